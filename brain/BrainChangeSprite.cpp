/*
 * Swaps the object's picture through a renderer looked up once, on waking; a swap asked for before
 * then finds no renderer and changes nothing.
 */
#include "brain/BrainChangeSprite.h"

namespace Pellar_Tavlin::Control {

void BrainChangeSprite::Fields(engine::FieldTable<BrainChangeSprite>& t) {
  t.Field("sprite", &BrainChangeSprite::sprite).Field("isHideObjCaused", &BrainChangeSprite::isHideObjCaused);
}

void BrainChangeSprite::Awake() { _spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void BrainChangeSprite::ChangeSprite() {
  if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->sprite = sprite;
}

}  // namespace Pellar_Tavlin::Control
