#include "pieces/Dog2.h"

void Dog2::Fields(engine::FieldTable<Dog2>& t) { t.Inherit<EnemyController>(); }

void Dog2::Attack(engine::Component* victim) { EnemyController::Attack(victim); }
void Dog2::OnStartAttackAction() { EnemyController::OnStartAttackAction(); }
void Dog2::OnAttackCompleted() { EnemyController::OnAttackCompleted(); }
