#include "pieces/EnemyController.h"

#include "pieces/PlayerController2.h"

void EnemyController::Fields(engine::FieldTable<EnemyController>& t) {
  t.Field("state", &EnemyController::state)
      .Field("type", &EnemyController::type)
      .Field("gender", &EnemyController::gender)
      .Field("model", &EnemyController::model)
      .Field("center", &EnemyController::center)
      .Field("idle", &EnemyController::idle)
      .Field("run", &EnemyController::run)
      .Field("win", &EnemyController::win)
      .Field("win2", &EnemyController::win2)
      .Field("lose", &EnemyController::lose)
      .Field("loseBomb", &EnemyController::loseBomb)
      .Field("loseIce", &EnemyController::loseIce)
      .Field("losePoison", &EnemyController::losePoison)
      .Field("soundIdle", &EnemyController::soundIdle)
      .Field("soundWin", &EnemyController::soundWin)
      .Field("soundLoseBomb", &EnemyController::soundLoseBomb)
      .Field("soundLose", &EnemyController::soundLose)
      .Field("soundAttack", &EnemyController::soundAttack)
      .Field("hp", &EnemyController::hp)
      .Field("speed", &EnemyController::speed)
      .Field("rangeSafe", &EnemyController::rangeSafe)
      .Field("attackRange", &EnemyController::attackRange)
      .Field("pointAttack", &EnemyController::pointAttack)
      .Field("bulletPrefab", &EnemyController::bulletPrefab)
      .Field("hit", &EnemyController::hit)
      .Field("effectBlast", &EnemyController::effectBlast)
      .Field("isGround", &EnemyController::isGround)
      .Field("isRight", &EnemyController::isRight)
      .Field("boxCheck", &EnemyController::boxCheck)
      .Field("checkVision", &EnemyController::checkVision)
      .Field("animator", &EnemyController::animator);
}

void EnemyController::Awake() { SetUp(); }
void EnemyController::Update() {}
void EnemyController::OnTriggerEnter2D(engine::Collider2D*) {}
void EnemyController::OnTriggerStay2D(engine::Collider2D*) {}
void EnemyController::OnTriggerExit2D(engine::Collider2D*) {}
void EnemyController::OnCollisionExit2D(const engine::Collision2D&) {}
bool EnemyController::CanMove() { return (!stick || !stick->IsMove()) && isGround && !isMoveTeleport; }
engine::Vector3 EnemyController::Position() { return transform()->position(); }
void EnemyController::DieNormal() {}
void EnemyController::TakeDame(float) {}
void EnemyController::SetUp() {}
void EnemyController::Attack(engine::Component*) {}
void EnemyController::StartAttack() {}
void EnemyController::OnStartAttackAction() {}
void EnemyController::Win(std::function<void()>) {}
void EnemyController::OnAttackCompleted() {}
void EnemyController::OnDieCompleted() {}
void EnemyController::Idle() {}
void EnemyController::Move() {}
void EnemyController::Flip() {}
void EnemyController::MoveToTarget(engine::Component*) {}
void EnemyController::Attack(std::function<void()>) {}
void EnemyController::OnStartTakeDame() {}
void EnemyController::DieBomb() {}
void EnemyController::DieFire() {}
void EnemyController::DieIce() {}
void EnemyController::DiePoison() {}
void EnemyController::Die(const std::string&) {}
