/*
 * Wears a cover down step by step while the chosen eraser stays in the trigger. The alpha is read
 * once at start and then counted in _alpha, and _isErase ends the work for good.
 */
#include "brain/BrainEraseObject.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace Pellar_Tavlin::Control {

namespace {

constexpr float kErasedAlpha = 0.01f;

// The collider belongs to obj: on it, or on a child moving with obj's body.
bool BelongsTo(const engine::Collider2D* collider, const engine::SceneObject* obj) {
  if (!collider || !obj) return false;
  if (collider->gameObject() == obj) return true;
  const engine::Rigidbody2D* body = collider->attachedRigidbody();
  return body && body->gameObject() == obj;
}

}  // namespace

void BrainEraseObject::Fields(engine::FieldTable<BrainEraseObject>& t) {
  t.Field("_eraseObj", &BrainEraseObject::_eraseObj)
      .Field("_image", &BrainEraseObject::_image)
      .Field("_speedErase", &BrainEraseObject::_speedErase, 0.01f);
}

void BrainEraseObject::Start() {
  if (engine::SpriteRenderer* cover = _image.get()) _alpha = cover->color.a;
}

void BrainEraseObject::OnTriggerStay2D(engine::Collider2D* other) {
  if (_isErase || !BelongsTo(other, _eraseObj.get())) return;
  // Taken per contact call and not scaled by time: from 1.0 at 0.01 a call, the cover lasts about
  // 99 calls.
  _alpha -= _speedErase;
  engine::SpriteRenderer* cover = _image.get();
  // Writes the whole colour, so a tint or alpha set elsewhere is lost at the next contact.
  if (cover) cover->color = engine::Color(1.0f, 1.0f, 1.0f, _alpha);
  if (_alpha > kErasedAlpha) return;
  _isErase = true;
  if (cover) cover->gameObject()->SetActive(false);
}

}  // namespace Pellar_Tavlin::Control
