// BrainOutSideScreen: an object of a brain level to be pushed off the screen. What it reports: onWinCheck,
// once it has left the screen (the level is solved when every such object has). The level controller sets
// the callback when the level is created, before this object wakes.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainOutSideScreen : public engine::Behaviour {
 public:
  engine::Action<> onWinCheck;

  // Report raises onWinCheck: the screen-bounds check calls it once the object is out.
  void Report();
};

}  // namespace Pellar_Tavlin::Control
