#include "pieces/BoxGift.h"

void BoxGift::Fields(engine::FieldTable<BoxGift>& t) {
  t.Inherit<Element>();
}

void BoxGift::Die() { Element::Die(); }
void BoxGift::OnTriggerEnterEvent(engine::SceneObject* go) { Element::OnTriggerEnterEvent(go); }
void BoxGift::OnCollected() { Die(); }
