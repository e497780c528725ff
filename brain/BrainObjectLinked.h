// BrainObjectLinked: an object of a brain level to be joined to its target. What it reports:
// onLinkedObjectAction, once it has linked (the level is solved when every linked object has). The level
// controller sets the callback when the level is created, before this object wakes.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainObjectLinked : public engine::Behaviour {
 public:
  engine::Action<> onLinkedObjectAction;

  // Report raises onLinkedObjectAction: the link calls it once the link's mark has grown.
  void Report();
};

}  // namespace Pellar_Tavlin::Control
