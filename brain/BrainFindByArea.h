// BrainFindByArea: an object of a brain level that is right when tapped in its place. What it reports:
// actionChooseAnswer, once it has been tapped close enough to its target. The level controller sets the
// callback when the level is created, before this object wakes, so the object never assigns it itself.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainFindByArea : public engine::Behaviour {
 public:
  engine::Action<> actionChooseAnswer;

  // Report raises actionChooseAnswer: the tap judging calls it on a right tap.
  void Report();
};

}  // namespace Pellar_Tavlin::Control
