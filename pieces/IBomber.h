// IBomber: what a bomb's blast acts on. Inside the blast radius a piece is hit (Explosion); inside the
// wider shake radius it is pushed away from the blast's centre (Vibration).
#pragma once

#include "platform/engine/Engine.h"

class IBomber {
 public:
  virtual ~IBomber() = default;
  // The implementer's own scene object (the one the blast measures distances to).
  virtual engine::SceneObject* GameObj() = 0;
  virtual void Explosion() = 0;
  // center: the blast's world position; force: the bomb's push strength.
  virtual void Vibration(engine::Vector3 center, float force) = 0;
};
