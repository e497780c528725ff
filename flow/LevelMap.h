// LevelMap: the controller component at the root of every level template. For now it only marks the
// root that the level flows and the settings' tutorial level look for. RegisterFlowComponents adds
// this folder's component types to the registry.
#pragma once

#include "platform/engine/object/Component.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class LevelMap : public engine::Behaviour {
 public:
  static void Fields(engine::FieldTable<LevelMap>&) {}
};

}  // namespace Pellar_Tavlin::Control

// Registers the flow components (level map, game manager, input, camera, pools, effects, tutorial
// guides, stage indicator) and names the game's physics layers (levels refer to them by name).
void RegisterFlowComponents(engine::ComponentRegistry& registry);
