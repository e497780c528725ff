// Registers the component types of the data folder (audio, trusted time, connectivity, memory
// control, the leaderboard reader and the small designer components) with the component registry.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

void RegisterDataComponents(engine::ComponentRegistry& registry);
