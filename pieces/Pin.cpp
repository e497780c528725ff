/*
 * Supplies the fields and touch defaults the pin kinds share: pressing and releasing here only
 * switch isSellected, while the body and sprite getters prefer a set reference over a search in
 * model.
 */
#include "pieces/Pin.h"

void Pin::Fields(engine::FieldTable<Pin>& t) {
  t.Field("type", &Pin::type)
      .Field("model", &Pin::model)
      .Field("speed", &Pin::speed, 10.0f)
      .Field("isSellected", &Pin::isSellected)
      .Field("isMove", &Pin::isMove)
      .Field("rig", &Pin::rig)
      .Field("sr", &Pin::sr);
}

void Pin::Sellect(engine::Vector3 /*pos*/) { isSellected = true; }

void Pin::UnSellect() { isSellected = false; }

engine::Rigidbody2D* Pin::Rig() const {
  if (engine::Rigidbody2D* r = rig.get()) return r;
  engine::SceneObject* m = model.get();
  // Only model itself is searched for a body, not its children as for the sprite.
  return m ? m->GetComponent<engine::Rigidbody2D>() : nullptr;
}

engine::SpriteRenderer* Pin::SR() const {
  if (engine::SpriteRenderer* s = sr.get()) return s;
  engine::SceneObject* m = model.get();
  return m ? m->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}
