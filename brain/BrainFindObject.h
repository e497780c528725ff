// BrainFindObject: marks an object of a brain level as one of the things to find. It has no behaviour
// of its own.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainFindObject : public engine::Behaviour {};

}  // namespace Pellar_Tavlin::Control
