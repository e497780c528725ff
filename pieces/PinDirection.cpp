/*
 * Slides a latch pin back and forth by a signed length, disMax, whose sign tells which way the
 * next slide goes. Init sets it from the latches and isOpen after the base step, and each
 * completed slide negates it. isOpen itself stays at the starting state.
 */
#include "pieces/PinDirection.h"

void PinDirection::Fields(engine::FieldTable<PinDirection>& t) {
  t.Inherit<PinNormal>()
      .Field("direction", &PinDirection::direction)
      .Field("latch1", &PinDirection::latch1)
      .Field("latch2", &PinDirection::latch2)
      .Field("offsetX", &PinDirection::offsetX, 0.25f)
      .Field("isOpen", &PinDirection::isOpen)
      .Field("isUpdateStatus", &PinDirection::isUpdateStatus);
}

float PinDirection::Size() const {
  const engine::SceneObject* a = latch1.get();
  const engine::SceneObject* b = latch2.get();
  if (!a || !b) return offsetX;
  return engine::Vector3::Distance(a->transform()->position(), b->transform()->position()) + offsetX;
}

void PinDirection::Init() {
  PinNormal::Init();
  const float size = Size();
  // Latches 2 apart with offsetX 0.25 give 2.25: a closed pin starts with 2.25, an open one with
  // -2.25.
  disMax = isOpen ? -size : size;
}

void PinDirection::OnMovePinCompleted() {
  // The base completion step is not called, as the pin has to stay for the slide back.
  isMove = false;
  disMax = -disMax;
  FlipArrow();
  ActionMoveCompleted(this);
}

void PinDirection::FlipArrow() {
  if (engine::SceneObject* arrow = direction.get()) {
    engine::Vector3 s = arrow->transform()->localScale();
    s.x = -s.x;
    arrow->transform()->localScale(s);
  }
}

void PinDirection::DefaultEditor() {
  engine::SceneObject* m = model.get();
  engine::SceneObject* l2 = latch2.get();
  engine::SpriteRenderer* sprite = SR();
  if (!m || !l2 || !sprite) return;
  engine::Transform* mt = m->transform();
  // With offsetX 0.25 and a sprite 1 wide, the model lands 0.75 from latch2, against its own right
  // axis.
  mt->position(l2->transform()->position() + mt->right() * (offsetX - sprite->localBounds().size().x));
  if (isOpen) {
    mt->position(mt->position() + mt->right() * disMax);
    FlipArrow();
  }
  isUpdateStatus = isOpen;
}

void PinDirection::ChangeEditor() {
  // Without this exit each call would shift the model and flip the arrow again.
  if (isOpen == isUpdateStatus) return;
  isUpdateStatus = isOpen;
  const float size = Size();
  disMax = isOpen ? -size : size;
  if (engine::SceneObject* m = model.get()) {
    engine::Transform* mt = m->transform();
    mt->position(mt->position() + mt->right() * disMax);
  }
  FlipArrow();
}
