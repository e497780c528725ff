// IBoxGifter: a character that takes a gift box. The box sets ActionCollectCompleted to its own
// completion and calls CollectBox; the gifter plays its taking and then raises the action.
#pragma once

#include "platform/engine/Engine.h"

class IBoxGifter {
 public:
  virtual ~IBoxGifter() = default;
  virtual engine::Action<>& ActionCollectCompleted() = 0;
  virtual void CollectBox() = 0;
};
