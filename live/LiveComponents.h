// Registers the live-event folder's component types.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

void RegisterLiveComponents(engine::ComponentRegistry& registry);
