// Registers the brain-teaser folder's component types.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

void RegisterBrainComponents(engine::ComponentRegistry& registry);
