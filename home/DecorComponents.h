// Registers the home's scene component types: the rooms and their items with the item add-ons, the
// decor screens' entries, and the pet screens' entries.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

void RegisterHomeDecorComponents(engine::ComponentRegistry& registry);
