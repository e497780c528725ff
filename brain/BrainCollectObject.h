// BrainCollectObject: the catcher of a brain level, which must catch the right falling object often
// enough. What it reports: actionCollectObject, once it is full. The level controller sets the callback
// of the first active catcher when the level is created, before this object wakes.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainCollectObject : public engine::Behaviour {
 public:
  engine::Action<> actionCollectObject;

  // Report raises actionCollectObject: the catch count calls it when it reaches its goal.
  void Report();
};

}  // namespace Pellar_Tavlin::Control
