#include "pieces/Element.h"

void Element::Fields(engine::FieldTable<Element>& t) {
  t.Field("canMove", &Element::canMove)
      .Field("collision", &Element::collision);
}

void Element::Awake() { SetUp(); }
void Element::OnDestroy() {}
engine::Vector3 Element::Position() { return transform()->position(); }
void Element::Completed() {
  if (isCompleted) return;
  isCompleted = true;
  actionCompleted();
}
void Element::SetUp() {}
void Element::Die() { actionBreak(); }
void Element::OnTriggerEnterEvent(engine::SceneObject*) {}
void Element::OnTriggerStayEvent(engine::SceneObject*) {}
void Element::OnTriggerExitEvent(engine::SceneObject*) {}
