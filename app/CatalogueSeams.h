// Connects the data layer's hooks to the skin, decor and pet catalogues and registers the outfit
// components. The hooks reset with every runtime, so they are installed again after each reset.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

namespace app {

void RegisterCatalogueSeams(engine::ComponentRegistry& registry);

}  // namespace app
