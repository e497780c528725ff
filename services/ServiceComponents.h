// The services folder's entry points: its component types for templates, and the start of the
// process-wide service managers.
#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

void RegisterServiceComponents(engine::ComponentRegistry& registry);

namespace Pellar_Tavlin::Control {

// Makes the managers that live across scenes, on one object that survives scene loads (the ads
// facade with its client, the analytics start with remote settings and messaging, sign-in), starts
// attribution and then the analytics client; remote settings and the ads follow when it is ready.
// Once per runtime: a second call does nothing.
void StartServices();

}  // namespace Pellar_Tavlin::Control
