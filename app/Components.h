// The one place every folder's component types are registered, so templates can name them.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

namespace app {

// Registers the engine's and the game's component types once and returns the shared registry.
engine::ComponentRegistry& Components();

}  // namespace app
