// BrainSplitObject: a piece of a brain level to be pulled free of the others. What it reports:
// actionChangeSplitObject with +1 when the piece comes free and -1 when it is pushed back; the level
// controller sums the reports. It sets the callback when the level is created, before this object wakes.
#pragma once

#include <cstdint>

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainSplitObject : public engine::Behaviour {
 public:
  engine::Action<int32_t> actionChangeSplitObject;

  // Report raises actionChangeSplitObject(change): the drag contact calls it on a split or a join.
  void Report(int32_t change);
};

}  // namespace Pellar_Tavlin::Control
