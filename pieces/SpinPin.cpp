/*
 * Each frame adds speed times the frame time to angle, signed by diretion, and hands the sum to
 * the rigidbody or, without one, to the model's transform. Start first takes angle from the
 * current pose, so the turning continues from where the bar was placed. A press enters through
 * Move, flips isRight, and lets UpdateRotation carry that into diretion before listeners are told.
 */
#include "pieces/SpinPin.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/object/Time.h"

void SpinPin::Fields(engine::FieldTable<SpinPin>& t) {
  t.Inherit<Pin>()
      .Field("isRight", &SpinPin::isRight, true)
      .Field("tap", &SpinPin::tap)
      .Field("listPinSprite", &SpinPin::listPinSprite)
      .Field("length", &SpinPin::length)
      .Field("angle", &SpinPin::angle)
      .Field("diretion", &SpinPin::diretion, 1);
}

void SpinPin::ShowTap(bool show) {
  if (engine::SceneObject* t = tap.get()) t->SetActive(show);
}

void SpinPin::Start() {
  ShowTap(false);
  const engine::Rigidbody2D* body = Rig();
  const float now = body ? body->rotation() : (model ? model->transform()->eulerAngles().z : 0.0f);
  // Wraps the starting pose into one turn: -90 becomes 270.
  angle = engine::Mathf::Repeat(now, 360.0f);
  UpdateRotation();
}

void SpinPin::Update() {
  // At speed 90, a 0.02 s frame and diretion -1, angle goes from 270 to 268.2.
  angle += speed * engine::Time::deltaTime() * static_cast<float>(diretion);
  Rotation(angle);
}

void SpinPin::Rotation(float value) {
  if (engine::Rigidbody2D* body = Rig())
    body->MoveRotation(value);
  else if (engine::SceneObject* m = model.get())
    m->transform()->eulerAngles(engine::Vector3(0.0f, 0.0f, value));
}

void SpinPin::Reverse() {
  isRight = !isRight;
  UpdateRotation();
  ActionChangeRotation(this);
}

void SpinPin::Move(engine::Vector3 /*newPos*/) {
  // isMove stays set until UnSellect, so further Move calls in one press do nothing.
  if (isMove) return;
  isMove = true;
  Reverse();
}

void SpinPin::ChangeRotation() { Reverse(); }

void SpinPin::Sellect(engine::Vector3 pos) {
  Pin::Sellect(pos);
  ShowTap(true);
}

void SpinPin::UnSellect() {
  Pin::UnSellect();
  isMove = false;
  ShowTap(false);
}

void SpinPin::UpdateSize() {
  for (const engine::Ref<engine::SpriteRenderer>& bar : listPinSprite) {
    if (engine::SpriteRenderer* s = bar.get()) {
      // The height is read before the draw mode changes, since only the width is replaced.
      const engine::Vector3 drawn = s->localBounds().size();
      s->drawMode = engine::SpriteDrawMode::Sliced;
      s->size = engine::Vector2(length, drawn.y);
    }
  }
}
