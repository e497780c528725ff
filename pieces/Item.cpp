/*
 * Turns a pickup's flight into one move tween, timed by the distance at the moment of the call.
 */
#include "pieces/Item.h"

#include <cmath>
#include <utility>

#include "platform/tweens/Shortcuts.h"

void Item::Fields(engine::FieldTable<Item>& t) {
  t.Field("skinName", &Item::skinName)
      .Field("speed", &Item::speed, 5.0f);
}

void Item::MoveToTarget(engine::Transform* target, std::function<void()> actionCompleted) {
  engine::Transform* self = transform();
  tweens::DOKill(self);
  if (!target) {
    if (actionCompleted) actionCompleted();
    return;
  }
  const engine::Vector3 to = target->position();
  const float d = (to - self->position()).magnitude();
  // From 10 units away at speed 5 the flight lasts 2 s; a zero, negative or non-finite speed gives
  // 0 s.
  const float seconds = (speed > 0.0f && std::isfinite(speed)) ? d / speed : 0.0f;
  tweens::DOMove(self, to, seconds).OnComplete([done = std::move(actionCompleted)] {
    if (done) done();
  });
}
