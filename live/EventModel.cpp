#include "live/EventModel.h"

#include <algorithm>

#include "platform/engine/object/Time.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/tweens/Shortcuts.h"
#include "platform/tweens/Tweens.h"

void EventModel::Fields(engine::FieldTable<EventModel>& t) {
  t.Field("rig", &EventModel::rig).Field("sr", &EventModel::sr).Field("col", &EventModel::col);
}

void EventModel::Action(engine::Vector3 pos, std::function<void()> actionCompleted) {
  gameObject()->SetActive(true);
  engine::Transform* t = transform();
  tweens::DOKill(t);
  if (engine::Rigidbody2D* body = rig.get()) {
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
  if (body) tweens::DOKill(body->transform());
  if (engine::Collider2D* c = col.get()) c->enabled(false);
  if (!body) {
    transform()->position(pos);
    if (actionCompleted) actionCompleted();
    return;
  }
  StartCoroutine(RigMove(engine::Vector2(pos.x, pos.y), std::move(actionCompleted)));
}

engine::Coroutine EventModel::RigMove(engine::Vector2 target, std::function<void()> actionCompleted) {
  engine::Ref<EventModel> self(this);
  for (;;) {
    EventModel* me = self.get();
    engine::Rigidbody2D* body = me ? me->rig.get() : nullptr;
    if (!body) co_return;
    const engine::Vector2 at = body->position();
    const engine::Vector2 to = target - at;
    const float distance = to.magnitude();
    const float step = std::max(kRigSpeed, body->velocity().magnitude()) * engine::Time::fixedDeltaTime();
    if (distance <= step) {
      body->MovePosition(target);
      break;
    }
    body->MovePosition(at + to * (step / distance));
    co_await engine::WaitForFixedUpdate{};
  }
  co_await engine::WaitForFixedUpdate{};  // the last move lands at the next step
  if (self && actionCompleted) actionCompleted();
}

void EventModel::UpdateModel(const engine::SpriteRef& icon) {
  if (engine::SpriteRenderer* r = sr.get()) r->sprite = icon;
}
