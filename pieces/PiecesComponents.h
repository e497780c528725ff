// Registers the component types of the pieces folder (pins' shared parts, ropes, balls, the
// animation relay) and their enum member names with the component registry.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

void RegisterPiecesComponents(engine::ComponentRegistry& registry);
