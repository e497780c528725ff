#include "pieces/Krampus.h"

void Krampus::Fields(engine::FieldTable<Krampus>& t) {
  t.Inherit<EnemyController>()
      .Field("lift", &Krampus::lift)
      .Field("lift2", &Krampus::lift2)
      .Field("getGift", &Krampus::getGift)
      .Field("hand", &Krampus::hand)
      .Field("soundLift", &Krampus::soundLift);
}

void Krampus::Attack(engine::Component* victim) { EnemyController::Attack(victim); }
void Krampus::StartAttack() { EnemyController::StartAttack(); }
void Krampus::OnStartAttackAction() { EnemyController::OnStartAttackAction(); }
void Krampus::OnAttackCompleted() { EnemyController::OnAttackCompleted(); }
void Krampus::CollectBox() {}
void Krampus::Lift(std::function<void()>) {}
void Krampus::GetGift(std::function<void()>) {}
