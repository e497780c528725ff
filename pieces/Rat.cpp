#include "pieces/Rat.h"

void Rat::Fields(engine::FieldTable<Rat>& t) { t.Inherit<EnemyController>(); }

void Rat::OnCollisionTarget(engine::Component*) {}
void Rat::OnStartAttackAction() { EnemyController::OnStartAttackAction(); }
void Rat::OnAttackCompleted() { EnemyController::OnAttackCompleted(); }
