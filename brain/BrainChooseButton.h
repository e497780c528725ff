// BrainChooseButton: an answer button of a brain level; the right one solves the riddle. What it
// reports: actionChooseAnswer, once the right button has been pressed. The level controller sets the
// callback when the level is created, before this object wakes, and hides every answer button once the
// win has been reported.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainChooseButton : public engine::Behaviour {
 public:
  engine::Action<> actionChooseAnswer;

  // Report raises actionChooseAnswer: the button's press calls it when it is the answer.
  void Report();
  // Takes the button off the screen (its object is deactivated).
  void Hide();
};

}  // namespace Pellar_Tavlin::Control
