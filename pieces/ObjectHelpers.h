// Small checks and switches the puzzle pieces share on the scene objects they hold or touch.
#pragma once

#include "platform/engine/Engine.h"

namespace pieces {

// Shows or hides a held object; nothing when it is gone or was never set.
inline void Show(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(shown);
}

// Whether go (which may be null) is on the named layer.
inline bool OnLayer(const engine::SceneObject* go, const char* layer) {
  return go && go->layer() == engine::LayerMask::NameToLayer(layer);
}

}  // namespace pieces
