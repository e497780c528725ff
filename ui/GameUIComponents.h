// Registers the game screens' component types: the popup registry and base, the win, lose, rating
// and skin unlock popups, the HUD, the coin counter and flight, the lucky spin and the small pieces.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

void RegisterGameUIComponents(engine::ComponentRegistry& registry);
