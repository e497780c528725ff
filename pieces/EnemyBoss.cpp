#include "pieces/EnemyBoss.h"

void EnemyBoss::Fields(engine::FieldTable<EnemyBoss>& t) {
  t.Inherit<EnemyController>()
      .Field("progressState", &EnemyBoss::progressState)
      .Field("m_positionMap2", &EnemyBoss::m_positionMap2)
      .Field("m_positionTele", &EnemyBoss::m_positionTele)
      .Field("m_hpBoss", &EnemyBoss::m_hpBoss);
}

void EnemyBoss::Update() { EnemyController::Update(); }
void EnemyBoss::SetUp() { EnemyController::SetUp(); }
void EnemyBoss::OnDieCompleted() { EnemyController::OnDieCompleted(); }
