// Connects the data layer's hooks to the skin, decor and pet catalogues and registers the outfit
// components. The hooks reset with every runtime, so the process-state list installs them again after
// each reset.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

namespace app {

void RegisterCatalogueSeams(engine::ComponentRegistry& registry);
// The data layer's hooks into the catalogues: the pin skin default, the decor pick, the menu music.
void InstallCatalogueSeams();

}  // namespace app
