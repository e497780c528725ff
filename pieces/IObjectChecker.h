// IObjectChecker: something a character can see along its vision rays and walk to. CanMove says it
// rests on a surface and may be approached; once completed it no longer draws anyone.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Interface {

class IObjectChecker {
 public:
  virtual ~IObjectChecker() = default;
  virtual bool CanMove() = 0;
  virtual engine::Vector3 Position() = 0;
  virtual bool IsCompleted() = 0;
  virtual void IsCompleted(bool value) = 0;
  // Read and replaced by whoever walks to it; raised when it has been reached.
  virtual engine::Action<>& ActionCompleted() = 0;
};

}  // namespace Pellar_Tavlin::Interface
