// BrainTapDifference: a spot of one of the two pictures of a spot-the-difference level. What it reports:
// actionChooseAnswer, once its difference has been found (a found difference reports from both
// pictures). The event is shared: the level controller adds its count to whatever the template or the
// object's twin already listens with, so nothing may assign it, only add to it.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainTapDifference : public engine::Behaviour {
 public:
  engine::Action<> actionChooseAnswer;

  // Report raises actionChooseAnswer: the tap judging calls it on a right tap.
  void Report();
};

}  // namespace Pellar_Tavlin::Control
