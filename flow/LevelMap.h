// LevelMap: sits on the root object of each level template. So far it only tags that root, so the
// level flows and the settings' tutorial level can find it. RegisterFlowComponents registers this
// folder's components.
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
