#include "pieces/Dog2.h"

#include "data/util/Waits.h"
#include "pieces/DaughterController.h"
#include "pieces/MeatDog.h"
#include "pieces/PlayerController2.h"
#include "pieces/Thief2.h"

using Pellar_Tavlin::Common::EPlayerState;

namespace {

// Eating: the meat is gone this long after the dog reaches it.
constexpr float kEatDelay = 0.5f;

}  // namespace

void Dog2::Fields(engine::FieldTable<Dog2>& t) { t.Inherit<EnemyController>(); }

void Dog2::Attack(engine::Component* victim) {
  // Unlike the other enemies it does not ask whether the victim can be approached.
  if (!Checker(victim) || IsDead() || state == EEnemyState::ENEMY_WIN || type == EEnemyType::NORMAL) return;
  if (!Approach(victim, attackRange)) return;
  if (auto* meat = dynamic_cast<MeatDog*>(victim)) {
    // Given the meat the dog eats it and is content; nobody is bitten.
    state = EEnemyState::ENEMY_ATTACK;
    engine::Ref<Dog2> self(this);
    engine::Ref<MeatDog> food(meat);
    StartCoroutine(Util::WaitTime(kEatDelay, [self, food] {
      Dog2* me = self.get();
      if (!me || me->IsDead()) return;
      if (MeatDog* m = food.get()) m->gameObject()->SetActive(false);
      me->Win(nullptr);
    }));
    return;
  }
  // Anybody else is bitten as any enemy strikes.
  StartAttack();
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
