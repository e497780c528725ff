/*
 * Sorts what touches a spider by layer and answers with a strike or a death. Awake subscribes to
 * the collision relay, whose events reach the virtual OnTriggerEnterEvent; SpiderAttack lets the
 * base handle fire, hero and daughter, then adds ice and stone. Delayed steps run as coroutines
 * holding Refs, because spider or victim may be gone by the time they fire. isDie is shared by
 * both classes and makes death happen once.
 */
#include "pieces/Spider.h"

#include "data/Constant.h"
#include "data/util/Waits.h"
#include "flow/FxManager.h"
#include "pieces/DaughterController.h"
#include "pieces/ObjectHelpers.h"
#include "pieces/PlayerController2.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Component::CollisionComponent;
using pieces::OnLayer;

namespace {

// Fire and ice take a moment to finish a spider; the striking spider's bite lands after this long.
constexpr float kMeltDelay = 0.25f;
constexpr float kBiteDelay = 0.25f;

}  // namespace

void Spider::Fields(engine::FieldTable<Spider>& t) {
  t.Inherit<Trap>()
      .Field("type", &Spider::type)
      .Field("collision", &Spider::collision)
      .Field("isDie", &Spider::isDie);
}

void SpiderAttack::Fields(engine::FieldTable<SpiderAttack>& t) {
  t.Inherit<Spider>()
      .Field("center", &SpiderAttack::center)
      .Field("animator", &SpiderAttack::animator)
      .Field("idle", &SpiderAttack::idle)
      .Field("dieFire", &SpiderAttack::dieFire)
      .Field("dieIce", &SpiderAttack::dieIce)
      .Field("die", &SpiderAttack::die)
      .Field("attack", &SpiderAttack::attack);
}

void Spider::Awake() {
  if (!collision) collision = GetComponentInChildren<CollisionComponent>(true);
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter += engine::Action<SceneObject*>::Bind(this, &Spider::OnTriggerEnterEvent);
  // Virtual, so a SpiderAttack starts its looping idle animation here while the plain spider does
  // nothing.
  Idle();
}

void Spider::OnDestroy() {
  // Names the same object and method as in Awake, so the relay drops this handler.
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &Spider::OnTriggerEnterEvent);
}

void Spider::OnTriggerEnterEvent(SceneObject* go) {
  if (isDie || !go) return;
  engine::Ref<Spider> self(this);
  if (OnLayer(go, Constant::LAYER_FIRE)) {
    StartCoroutine(Util::WaitTime(kMeltDelay, [self] {
      Spider* me = self.get();
      // Something else may have killed the spider during the wait; without this test the
      // evaporation effect would still appear.
      if (!me || me->isDie) return;
      if (FxManager* fx = FxManager::Instance()) fx->CreateFireEvaporation(me->transform()->position(), false, true);
      me->DieFire();
    }));
  } else if (OnLayer(go, Constant::LAYER_PLAYER)) {
    if (auto* hero = go->GetComponentInParent<PlayerController2>(true)) {
      engine::Ref<PlayerController2> victim(hero);
      Attack([self, victim] {
        if (self && victim) victim->OnTakeDameSpider(self.get());
      });
    }
  } else if (OnLayer(go, Constant::LAYER_TARGET)) {
    if (auto* daughter = go->GetComponentInParent<DaughterController>(true)) {
      engine::Ref<DaughterController> victim(daughter);
      Attack([self, victim] {
        if (self && victim) victim->OnTakeDameSpider(self.get());
      });
    }
  }
}

void Spider::DieFire() { Die(); }

void Spider::Die() {
  if (isDie) return;
  isDie = true;
  gameObject()->SetActive(false);
}

// Calls back before returning, so a plain spider's victim is hurt within the trigger event itself.
void Spider::Attack(std::function<void()> actionCompleted) {
  if (actionCompleted) actionCompleted();
}

void SpiderAttack::OnTriggerEnterEvent(SceneObject* go) {
  engine::Ref<SpiderAttack> self(this);
  Spider::OnTriggerEnterEvent(go);
  if (!self || !go) return;
  if (OnLayer(go, Constant::LAYER_ICE)) {
    StartCoroutine(Util::WaitTime(kMeltDelay, [self] {
      // Needs no isDie test of its own, because Die ignores a spider that is already dead.
      if (SpiderAttack* me = self.get()) me->DieIce();
    }));
  } else if (OnLayer(go, Constant::LAYER_STONE)) {
    DieNormal();
  }
}

void SpiderAttack::Idle() {
  if (isDie) return;
  if (auto* a = animator.get()) a->PlayAnimation(idle, 0, true, 1.0f);
}

void SpiderAttack::DieFire() { Die(dieFire, false); }

void SpiderAttack::Attack(std::function<void()> actionCompleted) {
  if (isDie) return;
  engine::Ref<SpiderAttack> self(this);
  if (auto* a = animator.get())
    Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(attack, 0, false, 1.0f), [self] {
      // Idle returns early once isDie is set, so a strike that ends after death does not replace
      // the death animation.
      if (SpiderAttack* me = self.get()) me->Idle();
    });
  // The bite runs on its own timer, not on the end of the animation, so it lands even without an
  // animator.
  StartCoroutine(Util::WaitTime(kBiteDelay, std::move(actionCompleted)));
}

// Unlike the base Die, this leaves the spider's own object active so that the death animation can
// be seen; switching off the relay's object is what ends the touches.
void SpiderAttack::Die(const std::string& anim, bool loop) {
  if (isDie) return;
  isDie = true;
  if (CollisionComponent* relay = collision.get()) relay->gameObject()->SetActive(false);
  if (auto* a = animator.get()) a->PlayAnimation(anim, 0, loop, 1.0f);
  gameObject()->layer(engine::LayerMask::NameToLayer(Constant::LAYER_DIE));
}

void SpiderAttack::DieNormal() { Die(die, false); }
void SpiderAttack::DieIce() { Die(dieIce, false); }
