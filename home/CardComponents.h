// The card screens' component types (card views, chest opening, albums, home cards, the win-streak
// reward screen), registered with the game's screens.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

void RegisterCardComponents(engine::ComponentRegistry& registry);
