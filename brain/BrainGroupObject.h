// BrainGroupObject: the root of a set of pieces that solve a brain level together. What it reports:
// actionWinCheck, once the whole set is done. The level controller sets the callback of the first group
// when the level is created, before this object wakes.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainGroupObject : public engine::Behaviour {
 public:
  engine::Action<> actionWinCheck;

  // Report raises actionWinCheck: the group calls it when its last piece is done.
  void Report();
};

}  // namespace Pellar_Tavlin::Control
