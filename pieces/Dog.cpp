/*
 * Takes the dog from idling to one of two ends: eating and walking off, or dying. Win chains the
 * meal, the callback and the walk, while Lose sets isDie, which the chain checks before it lets
 * the dog walk. Hits arrive through the collision relay, which Awake binds and OnDestroy unbinds.
 */
#include "pieces/Dog.h"

#include <utility>

#include "data/Constant.h"
#include "data/util/Waits.h"
#include "pieces/Ball.h"
#include "platform/tweens/Shortcuts.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Component::CollisionComponent;

void Dog::Fields(engine::FieldTable<Dog>& t) {
  t.Field("idle", &Dog::idle, std::string("idle"))
      .Field("win1", &Dog::win1, std::string("win1"))
      .Field("walk", &Dog::walk, std::string("walk"))
      .Field("lose", &Dog::lose, std::string("lose"))
      .Field("speed", &Dog::speed, 5.0f)
      .Field("animator", &Dog::animator)
      .Field("collision", &Dog::collision)
      .Field("isDie", &Dog::isDie);
}

void Dog::Awake() {
  if (!animator) animator = GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true);
  if (!collision) collision = GetComponentInChildren<CollisionComponent>(true);
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter += engine::Action<SceneObject*>::Bind(this, &Dog::OnTriggerEnterEvent);
  if (auto* a = animator.get()) a->PlayAnimation(idle, 0, true, 1.0f);
}

void Dog::OnDestroy() {
  // A relay that outlives the dog would otherwise call into a destroyed object.
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &Dog::OnTriggerEnterEvent);
}

void Dog::Win(std::function<void()> pickCompleted) {
  tweens::DOKill(transform());
  engine::Ref<Dog> self(this);
  auto walkOff = [self, pickCompleted] {
    // Runs before the dog itself is checked, so the caller hears of the meal even when the dog
    // died or was destroyed during it.
    if (pickCompleted) pickCompleted();
    Dog* me = self.get();
    if (!me || me->isDie) return;
    engine::Transform* t = me->transform();
    engine::Vector3 s = t->localScale();
    t->localScale(engine::Vector3(-s.x, s.y, s.z));
    // At the default speed of 5 the walk of 10 units takes 10 / 5 = 2 seconds.
    if (auto* a = me->animator.get()) a->PlayAnimation(me->walk, 0, true, 1.0f);
    // A dog without speed stays where it ate rather than jumping the whole way at once.
    if (me->speed > 0.0f) tweens::DOMove(t, t->position() + t->right() * kWalkDistance, kWalkDistance / me->speed);
  };
  auto* a = animator.get();
  // With no animation to wait for, the callback and the walk follow at once.
  if (!a) {
    walkOff();
    return;
  }
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(win1, 0, false, 1.0f), walkOff);
}

void Dog::Lose() {
  if (isDie) return;
  // Set before ActionDie, so a handler that leads back here returns at once.
  isDie = true;
  if (auto* a = animator.get()) a->PlayAnimation(lose, 0, false, 1.0f);
  ActionDie();
}

void Dog::OnTriggerEnterEvent(SceneObject* go) {
  if (!go) return;
  if (go->layer() == engine::LayerMask::NameToLayer(Constant::LAYER_STONE)) {
    Lose();
    return;
  }
  const Ball* ball = go->GetComponentInParent<Ball>(true);
  if (ball && ball->type == Pellar_Tavlin::Common::EBallType::BALL_ROCK) Lose();
}
