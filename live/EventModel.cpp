/*
 * Moves a collected token to a target and then calls back. Action grows the token in place and
 * goes on to MoveToTargetByPosition, which moves the transform; MoveToTargetByRig moves the body
 * instead and ends in AfterLanding.
 */
#include "live/EventModel.h"

#include <cmath>

#include "platform/engine/physics/Collider2D.h"
#include "platform/tweens/Shortcuts.h"
#include "platform/tweens/Tweens.h"

void EventModel::Fields(engine::FieldTable<EventModel>& t) {
  t.Field("rig", &EventModel::rig).Field("sr", &EventModel::sr).Field("col", &EventModel::col);
}

void EventModel::Action(engine::Vector3 pos, std::function<void()> actionCompleted) {
  gameObject()->SetActive(true);
  engine::Transform* t = transform();
  // Earlier tweens on the transform would fight the new ones over the same values.
  tweens::DOKill(t);
  if (engine::Rigidbody2D* body = rig.get()) {
    // Physics must let go of the body, or it would move the token while the tweens do.
    body->simulated = false;
    body->freezeRotation(true);
  }
  tweens::DOLocalRotate(t, engine::Vector3(0.0f, 0.0f, 0.0f), kGrow).SetEase(tweens::Ease::OutBack);
  if (engine::SpriteRenderer* r = sr.get()) r->sortingOrder = kFlyOrder;
  engine::Ref<EventModel> self(this);
  tweens::DOScale(t, t->localScale() * kGrowScale, kGrow)
      .SetEase(tweens::Ease::OutBack)
      .OnComplete([self, pos, actionCompleted] {
        EventModel* me = self.get();
        if (!me) return;
        // Runs alongside the move below, both for kFly, so the token reaches its final size as it
        // arrives.
        tweens::DOScale(me->transform(), kFlyScale, kFly).SetEase(tweens::Ease::OutExpo);
        me->MoveToTargetByPosition(pos, actionCompleted);
      });
}

void EventModel::MoveToTargetByPosition(engine::Vector3 pos, std::function<void()> actionCompleted) {
  if (engine::Collider2D* c = col.get()) c->enabled(false);
  tweens::DOMove(transform(), pos, kFly).SetEase(tweens::Ease::OutExpo).OnComplete([actionCompleted] {
    if (actionCompleted) actionCompleted();
  });
}

void EventModel::MoveToTargetByRig(engine::Vector3 pos, std::function<void()> actionCompleted) {
  engine::Rigidbody2D* body = rig.get();
  if (body) tweens::DOKill(body);
  if (engine::Collider2D* c = col.get()) c->enabled(false);
  // Without a body there is nothing to tween: the token jumps to the target and completes at once.
  if (!body) {
    transform()->position(pos);
    if (actionCompleted) actionCompleted();
    return;
  }
  // The speed it came in with, taken once; a slow token still travels at kRigSpeed.
  const float v = body->velocity().magnitude();
  const float speed = v > kRigSpeed ? v : kRigSpeed;
  // Time is distance over speed: 6 units away at 12 units a second, if that is above kRigSpeed,
  // takes 0.5 seconds.
  const float seconds = (transform()->position() - pos).magnitude() / speed;
  engine::Ref<EventModel> self(this);
  // A time that is not finite becomes 0, so the tween never gets a NaN or infinite length.
  tweens::DOMove(body, engine::Vector2(pos.x, pos.y), std::isfinite(seconds) ? seconds : 0.0f)
      .OnComplete([self, done = std::move(actionCompleted)]() mutable {
        EventModel* me = self.get();
        if (!me) return;
        // A token hidden meanwhile runs no routines: it finishes now.
        if (me->gameObject()->activeInHierarchy()) me->StartCoroutine(me->AfterLanding(std::move(done)));
        else if (done) done();
      });
}

engine::Coroutine EventModel::AfterLanding(std::function<void()> actionCompleted) {
  engine::Ref<EventModel> self(this);
  co_await engine::WaitForFixedUpdate{};  // the tween's last move lands at the next step
  // The token can be destroyed during the wait, so it is tested again before calling back.
  if (self && actionCompleted) actionCompleted();
}

void EventModel::UpdateModel(const engine::SpriteRef& icon) {
  if (engine::SpriteRenderer* r = sr.get()) r->sprite = icon;
}
