// BrainTapObject: an object of a brain level to tap; the right one solves the riddle. What it reports:
// actionChooseAnswer, once the right object has been tapped. The level controller sets the callback when
// the level is created, before this object wakes, so the object never assigns it itself.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainTapObject : public engine::Behaviour {
 public:
  engine::Action<> actionChooseAnswer;

  // Report raises actionChooseAnswer: the tap judging calls it on a right tap.
  void Report();
};

}  // namespace Pellar_Tavlin::Control
