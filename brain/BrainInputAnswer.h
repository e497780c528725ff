// BrainInputAnswer: the number panel of a brain level, solved by entering the right number. What it
// reports: actionChooseAnswer, once the confirmed number is right. The level controller sets the
// callback when the level is created, before this object wakes, and shows the panel a moment later.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainInputAnswer : public engine::Behaviour {
 public:
  engine::Action<> actionChooseAnswer;

  // Report raises actionChooseAnswer: the confirm button calls it on the right number.
  void Report();
  // Puts the panel on the screen (its object is activated).
  void Show();
};

}  // namespace Pellar_Tavlin::Control
