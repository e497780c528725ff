// Registers the component types of the pieces folder (the pins, ropes, balls, the character
// components) and their enum member names with the component registry.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

void RegisterPiecesComponents(engine::ComponentRegistry& registry);
