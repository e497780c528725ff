// BrainChangeSprite: a replacement picture for a brain level object. A recipe slot swaps it in when
// the slot is filled, on the placed object and on the slot itself; a placed object marked
// isHideObjCaused also takes the slot out of the scene.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace Pellar_Tavlin::Control {

class BrainChangeSprite : public engine::Behaviour {
 public:
  engine::SpriteRef sprite;  // the replacement
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // the object's own renderer, found at creation
  bool isHideObjCaused = false;

  static void Fields(engine::FieldTable<BrainChangeSprite>& t);

  // Placing this object fills a slot and deactivates the slot's object.
  bool IsHideObjCaused() const { return isHideObjCaused; }
  void IsHideObjCaused(bool value) { isHideObjCaused = value; }

  void Awake() override;
  // The renderer shows sprite; nothing when the object has no sprite renderer.
  void ChangeSprite();
};

}  // namespace Pellar_Tavlin::Control
