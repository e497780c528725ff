/*
 * Decides what a rat's contact and bite do to each kind of victim, while the inherited type,
 * target and death check decide whether they apply.
 */
#include "pieces/Rat.h"

#include "pieces/DaughterController.h"
#include "pieces/PlayerController2.h"
#include "pieces/Thief2.h"

void Rat::Fields(engine::FieldTable<Rat>& t) { t.Inherit<EnemyController>(); }

void Rat::OnCollisionTarget(engine::Component* victim) {
  if (type != EEnemyType::HIT || IsDead()) return;
  // A thief bites back.
  if (auto* thief = dynamic_cast<Thief2*>(victim)) thief->OnTakeDameRat(this);
}

void Rat::OnStartAttackAction() {
  if (type != EEnemyType::HIT || IsDead()) return;
  // The bite kills; the rat does not stop to triumph.
  if (auto* hero = dynamic_cast<PlayerController2*>(target.get())) {
    // A hero already dead is left alone, so its death is not started twice.
    if (hero->State() != Pellar_Tavlin::Common::EPlayerState::PLAYER_DIE && !hero->Broom()) hero->DieEnemy();
  } else if (auto* daughter = dynamic_cast<DaughterController*>(target.get())) {
    daughter->Die();
  }
}

// A rat killed during its bite must not return to idle.
void Rat::OnAttackCompleted() {
  if (!IsDead()) Idle();
}
