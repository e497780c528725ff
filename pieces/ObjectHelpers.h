// Small checks and switches the puzzle pieces share on the scene objects they hold or touch.
#pragma once

#include "data/Constant.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace pieces {

// Shows or hides a held object; nothing when it is gone or was never set.
inline void Show(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(shown);
}

// Whether go (which may be null) is on the named layer.
inline bool OnLayer(const engine::SceneObject* go, const char* layer) {
  return go && go->layer() == engine::LayerMask::NameToLayer(layer);
}

// Whether go lies on a layer things rest on: "Ground", "Stone" and "IceBlock", and "Pin" too when
// pinsCount.
inline bool IsSurface(const engine::SceneObject* go, bool pinsCount) {
  using Pellar_Tavlin::Common::Constant;
  return OnLayer(go, Constant::LAYER_GROUND) || OnLayer(go, Constant::LAYER_STONE) ||
         OnLayer(go, Constant::LAYER_ICE_BLOCK) || (pinsCount && OnLayer(go, Constant::LAYER_PIN));
}

// The speed of the first body in go (its own or a child's), else of the body collider hangs on; 0
// without either.
inline float BodySpeed(engine::SceneObject* go, engine::Collider2D* collider) {
  engine::Rigidbody2D* body = go ? go->GetComponentInChildren<engine::Rigidbody2D>(true) : nullptr;
  if (!body && collider) body = collider->attachedRigidbody();
  return body ? body->velocity().magnitude() : 0.0f;
}

}  // namespace pieces
