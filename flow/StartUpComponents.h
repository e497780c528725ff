// Registers the start-up and menu components: the loading screen and its launcher, the intro cues,
// the backdrop and loading-cover helpers, the menu controller with its button bindings, and the
// piggy-bank timer the menu listens to.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

void RegisterStartUpComponents(engine::ComponentRegistry& registry);
