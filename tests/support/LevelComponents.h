// For tests that read the shipped settings through a registry of their own: the settings name the
// tutorial level, a template of pieces and the level flow, so those component types must be known.
#pragma once

#include "flow/LevelMap.h"
#include "pieces/PiecesComponents.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/gesture/GestureInput.h"
#include "services/ServiceComponents.h"

namespace testsupport {

// Adds the gesture, pieces, flow and service component types unless the registry has them.
inline void RegisterLevelComponents(engine::ComponentRegistry& registry) {
  if (registry.Find("LevelMap")) return;
  gesture::RegisterGestureComponents(registry);
  RegisterPiecesComponents(registry);
  RegisterFlowComponents(registry);
  RegisterServiceComponents(registry);
}

}  // namespace testsupport
