/*
 * Sorts each attack by its victim: a gift box is left to its own trigger, a daughter is lifted,
 * and the rest get the base class's strike. A lift runs on two tracks at once: the animation chain
 * in Lift, and two timers that land the hit and show its effect. The state field ties them
 * together, since the lift's callbacks go on only while it still says ENEMY_ATTACK. Taking a gift
 * uses ENEMY_PICKING in the same way and ends in a win.
 */
#include "pieces/Krampus.h"

#include <algorithm>

#include "data/AudioManager.h"
#include "data/util/Waits.h"
#include "pieces/BoxGift.h"
#include "pieces/DaughterController.h"
#include "pieces/PlayerController2.h"
#include "pieces/Spider.h"
#include "platform/tweens/Shortcuts.h"

using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Control::AudioManager;

namespace {

// The lift: the victim is caught, then the hit effect shows.
constexpr float kCatchDelay = 0.3f;
constexpr float kBlastDelay = 0.4f;

// A daughter comes in two forms, a DaughterController or a hero whose people type is daughter, and
// both must count as one.
bool IsDaughterTarget(engine::Component* victim) {
  if (dynamic_cast<DaughterController*>(victim)) return true;
  auto* hero = dynamic_cast<PlayerController2*>(victim);
  return hero && hero->PeopleType() == EPeopleType::PEOPLE_DAUGHTER;
}

}  // namespace

void Krampus::Fields(engine::FieldTable<Krampus>& t) {
  t.Inherit<EnemyController>()
      .Field("lift", &Krampus::lift)
      .Field("lift2", &Krampus::lift2)
      .Field("getGift", &Krampus::getGift)
      .Field("hand", &Krampus::hand)
      .Field("soundLift", &Krampus::soundLift);
}

void Krampus::Attack(engine::Component* victim) {
  // Of the level's elements only a gift box draws him.
  if (SetGifterRange(victim)) EnemyController::Attack(victim);
}

void Krampus::StartAttack() {
  engine::Component* victim = target.get();
  if (!victim) {
    EnemyController::StartAttack();
    return;
  }
  // The box's own trigger hands it over.
  if (dynamic_cast<BoxGift*>(victim)) return;
  if (!IsDaughterTarget(victim)) {
    EnemyController::StartAttack();
    return;
  }
  AudioManager::Instance()->PlayAudioFx(&soundLift);
  // Callbacks and calls into other pieces may outlast him, so they hold a reference and test it
  // before touching him again.
  engine::Ref<Krampus> self(this);
  Lift([self] {
    if (Krampus* me = self.get()) me->OnAttackCompleted();
  });
  if (!self) return;
  if (auto* hero = dynamic_cast<PlayerController2*>(victim)) {
    player = hero;
    hero->Attack(this, nullptr);
    if (!self) return;
  }
  OnCollisionTarget(target.get());
  if (!self) return;
  // Both waits start now, beside the lift animation rather than after it: the hit lands at 0.3 s,
  // the effect at 0.4 s.
  StartCoroutine(Util::WaitTime(kCatchDelay, [self] {
    if (Krampus* me = self.get()) me->OnStartAttackAction();
  }));
  StartCoroutine(Util::WaitTime(kBlastDelay, [self] {
    if (Krampus* me = self.get()) me->OnStartTakeDame();
  }));
}

void Krampus::Lift(std::function<void()> actionCompleted) {
  if (state == EEnemyState::ENEMY_ATTACK) return;
  // Set before the animator is looked up, so he counts as attacking even without one, though
  // actionCompleted then stays unrun.
  state = EEnemyState::ENEMY_ATTACK;
  auto* a = animator.get();
  if (!a) return;
  engine::Ref<Krampus> self(this);
  Pellar_Tavlin::Common::Extension::OnCompleted(
      a->PlayAnimation(lift, 0, false, 1.0f), [self, then = std::move(actionCompleted)] {
        Krampus* me = self.get();
        // A death or a win during the lift takes over the animation.
        if (!me || me->state != EEnemyState::ENEMY_ATTACK || !me->animator) return;
        // Every cycle of the carry reports back.
        Pellar_Tavlin::Common::Extension::OnCompleted(me->animator->PlayAnimation(me->lift2, 0, true, 1.0f),
                                                      [self, then] {
                                                        Krampus* k = self.get();
                                                        if (k && k->state == EEnemyState::ENEMY_ATTACK && then) then();
                                                      });
      });
}

void Krampus::HangFromHand(engine::Component* victim) {
  engine::SceneObject* h = hand.get();
  if (!h || !victim) return;
  engine::Transform* t = victim->transform();
  // Its body stops falling; it goes where the hand goes.
  if (auto* body = victim->GetComponent<engine::Rigidbody2D>()) {
    // The speed is cleared before the switch, because a kinematic body ignores gravity but would
    // still drift with any velocity left on it.
    body->velocity(engine::Vector2(0.0f, 0.0f));
    body->bodyType = engine::RigidbodyType2D::Kinematic;
  }
  // Held by the collar: the top of its box comes up to the hand, under it.
  float top = t->position().y;
  if (auto* box = victim->GetComponent<engine::BoxCollider2D>()) top = box->bounds().max().y;
  const engine::Vector3 grip = h->transform()->position();
  const engine::Vector3 at = t->position();
  t->SetParent(h->transform(), true);
  // With the hand at y 5, the box top at 3 and the pivot at 2, the victim rises by 2 to y 4. A top
  // already above the hand gives 0, so nobody is pulled down. Without a box the pivot counts as
  // the top.
  t->position(engine::Vector3(grip.x, at.y + std::max(0.0f, grip.y - top), at.z));
}

void Krampus::OnStartAttackAction() {
  if (type != EEnemyType::HIT || IsDead()) return;
  // The target is read anew when the wait ends; if it is gone by then, no cast matches and nobody
  // is hit.
  engine::Component* victim = target.get();
  if (auto* hero = dynamic_cast<PlayerController2*>(victim)) {
    if (hero->State() == EPlayerState::PLAYER_DIE || hero->Broom()) return;
    if (hero->PeopleType() == EPeopleType::PEOPLE_DAUGHTER) {
      HangFromHand(hero);
      hero->DieKrampus();
    } else {
      hero->DieEnemy();
    }
  } else if (auto* daughter = dynamic_cast<DaughterController*>(victim)) {
    HangFromHand(daughter);
    daughter->DieKrampus();
  } else if (auto* enemy = dynamic_cast<EnemyController*>(victim)) {
    if (enemy != this) enemy->DieNormal();
  } else if (auto* spider = dynamic_cast<SpiderAttack*>(victim)) {
    static_cast<Spider*>(spider)->Die();
  }
}

// Runs at the end of each carry cycle; with a daughter as target he stays in the attack state and
// the carry loops on.
void Krampus::OnAttackCompleted() {
  if (IsDead()) return;
  // He carries a daughter off for good.
  if (IsDaughterTarget(target.get())) return;
  Idle();
}

void Krampus::CollectBox() {
  engine::Ref<Krampus> self(this);
  GetGift([self] {
    Krampus* me = self.get();
    if (!me) return;
    // The box's completion is raised before the win, and self is tested again because that
    // completion may remove him.
    me->actionCollectCompleted();
    if (self) me->Win(nullptr);
  });
}

void Krampus::GetGift(std::function<void()> actionCompleted) {
  if (IsDead() || state == EEnemyState::ENEMY_PICKING) return;
  // Marked before the animation starts, so a second call while he is picking returns at once;
  // stopping his tweens then holds him where he stands.
  state = EEnemyState::ENEMY_PICKING;
  tweens::DOKill(transform());
  auto* a = animator.get();
  if (!a) return;
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(getGift, 0, false, 1.0f), std::move(actionCompleted));
}
