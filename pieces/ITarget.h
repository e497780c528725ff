// ITarget: what a hero level counts toward its win. A target raises ActionCompleted once it has been
// done and ActionBreak when it was destroyed in a way that loses the level.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Interface {

class ITarget {
 public:
  virtual ~ITarget() = default;
  virtual bool IsCompleted() = 0;
  virtual void IsCompleted(bool value) = 0;
  // Both are read and replaced by the level map.
  virtual engine::Action<>& ActionCompleted() = 0;
  virtual engine::Action<>& ActionBreak() = 0;
};

}  // namespace Pellar_Tavlin::Interface
