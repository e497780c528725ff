/*
 * Food ends in one of two ways here: it is eaten on reaching the hero's food point, or spoiled
 * after touching fire or ice. The two can overlap, because the spoil is delayed, and isCompleted
 * settles it: food marked as eaten no longer spoils.
 */
#include "pieces/FoodElement.h"

#include <cmath>
#include <utility>

#include "data/Constant.h"
#include "data/util/Waits.h"
#include "flow/FxManager.h"
#include "flow/Gamemanager.h"
#include "pieces/ObjectHelpers.h"
#include "pieces/PlayerController2.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/tweens/Shortcuts.h"

using engine::SceneObject;
using pieces::OnLayer;
using Pellar_Tavlin::Common::Constant;

void FoodElement::Fields(engine::FieldTable<FoodElement>& t) {
  t.Inherit<Element>()
      .Field("peopleType", &FoodElement::peopleType)
      .Field("skinName", &FoodElement::skinName)
      .Field("speed", &FoodElement::speed, 5.0f)
      .Field("objFollow", &FoodElement::objFollow);
}

void FoodElement::OnTriggerEnterEvent(SceneObject* go) {
  Element::OnTriggerEnterEvent(go);
  if (spoiling_ || !(OnLayer(go, Constant::LAYER_FIRE) || OnLayer(go, Constant::LAYER_ICE))) return;
  spoiling_ = true;
  // The wait outlives this call, so the callback holds a Ref and tests it again instead of
  // trusting the raw pointer.
  engine::Ref<FoodElement> self(this);
  StartCoroutine(Util::WaitTime(kSpoilDelay, [self] {
    FoodElement* me = self.get();
    // Food the hero has already eaten is no longer there to spoil.
    if (!me || me->isCompleted) return;
    if (FxManager* fx = FxManager::Instance()) fx->CreateFireEvaporation(me->transform()->position(), false, true);
    me->gameObject()->SetActive(false);
    me->Die();
  }));
}

void FoodElement::Completed(std::function<void()> action) {
  engine::Ref<FoodElement> self(this);
  // The caller's action may destroy the food, so self is tested again before any member is
  // touched. The flag is set before actionCompleted runs, so listeners already see the food as
  // done.
  auto arrive = [self, action = std::move(action)] {
    FoodElement* me = self.get();
    if (!me || me->isCompleted) return;
    if (action) action();
    if (!self) return;
    me->isCompleted = true;
    me->actionCompleted();
  };
  auto* manager = Pellar_Tavlin::Control::Gamemanager::Instance();
  const PlayerController2* hero = manager ? manager->Player2() : nullptr;
  const engine::Transform* point = hero ? hero->FoodTrasform() : nullptr;
  if (!point) {
    // No hero to eat it: it is eaten where it lies.
    arrive();
    return;
  }
  const engine::Vector3 to = point->position();
  const float d = (to - transform()->position()).magnitude();
  // Time is distance over speed: 10 units at speed 5 take 2 seconds. A zero, negative or infinite
  // speed gives 0 seconds instead of a bad division.
  const float seconds = speed > 0.0f && std::isfinite(speed) ? d / speed : 0.0f;
  // In flight it leaves the physics: nothing pushes it off course or touches it on the way.
  if (engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>()) body->simulated = false;
  tweens::DOKill(transform());
  tweens::DOMove(transform(), to, seconds).OnComplete(std::move(arrive));
}
