#include "pieces/Dog2.h"

#include <cmath>

#include "data/AudioManager.h"
#include "data/util/Waits.h"
#include "pieces/DaughterController.h"
#include "pieces/MeatDog.h"
#include "pieces/PlayerController2.h"
#include "pieces/Thief2.h"
#include "platform/tweens/Shortcuts.h"

using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Control::AudioManager;

namespace {

// Eating: the meat is gone this long after the dog reaches it.
constexpr float kEatDelay = 0.5f;
// The bite lands, then the hit effect shows.
constexpr float kBiteDelay = 0.4f;
constexpr float kBlastDelay = 0.5f;

}  // namespace

void Dog2::Fields(engine::FieldTable<Dog2>& t) { t.Inherit<EnemyController>(); }

void Dog2::Attack(engine::Component* victim) {
  IObjectChecker* checker = Checker(victim);
  if (!checker || IsDead() || state == EEnemyState::ENEMY_WIN || type == EEnemyType::NORMAL) return;
  const float dx = checker->Position().x - Position().x;
  if ((dx < 0.0f && isRight) || (dx > 0.0f && !isRight)) Flip();
  if (std::abs(dx) > attackRange) {
    MoveToTarget(victim);
    return;
  }
  tweens::DOKill(transform());
  if (victim == target.get()) return;
  target = victim;
  targetMove = nullptr;
  engine::Ref<Dog2> self(this);
  if (auto* meat = dynamic_cast<MeatDog*>(victim)) {
    // Given the meat the dog eats it and is content; nobody is bitten.
    state = EEnemyState::ENEMY_ATTACK;
    engine::Ref<MeatDog> food(meat);
    StartCoroutine(Util::WaitTime(kEatDelay, [self, food] {
      Dog2* me = self.get();
      if (!me || me->IsDead()) return;
      if (MeatDog* m = food.get()) m->gameObject()->SetActive(false);
      me->Win(nullptr);
    }));
    return;
  }
  AudioManager::Instance()->PlayAudioFx(&soundAttack);
  EnemyController::Attack([self] {
    if (Dog2* me = self.get()) me->OnAttackCompleted();
  });
  if (!self) return;
  if (auto* hero = dynamic_cast<PlayerController2*>(victim)) {
    player = hero;
    hero->Attack(this, nullptr);
    if (!self) return;
  }
  StartCoroutine(Util::WaitTime(kBiteDelay, [self] {
    if (Dog2* me = self.get()) me->OnStartAttackAction();
  }));
  StartCoroutine(Util::WaitTime(kBlastDelay, [self] {
    if (Dog2* me = self.get()) me->OnStartTakeDame();
  }));
}

void Dog2::OnStartAttackAction() {
  if (type != EEnemyType::HIT || IsDead()) return;
  engine::Component* victim = target.get();
  if (auto* hero = dynamic_cast<PlayerController2*>(victim)) {
    if (hero->State() != EPlayerState::PLAYER_DIE && !hero->Broom()) hero->DieEnemy();
  } else if (auto* daughter = dynamic_cast<DaughterController*>(victim)) {
    daughter->Die();
  } else if (auto* thief = dynamic_cast<Thief2*>(victim)) {
    thief->DieNormal();
  }
}

void Dog2::OnAttackCompleted() {
  if (!IsDead()) Idle();
}
