#include "pieces/DaughterController.h"

#include "pieces/Spider.h"

void DaughterController::Fields(engine::FieldTable<DaughterController>& t) {
  t.Field("body", &DaughterController::body)
      .Field("model", &DaughterController::model)
      .Field("state", &DaughterController::state)
      .Field("idle", &DaughterController::idle)
      .Field("win", &DaughterController::win)
      .Field("lose", &DaughterController::lose)
      .Field("loseFire", &DaughterController::loseFire)
      .Field("loseIce", &DaughterController::loseIce)
      .Field("losePoison", &DaughterController::losePoison)
      .Field("loseSpider", &DaughterController::loseSpider)
      .Field("die", &DaughterController::die)
      .Field("dieKrampus", &DaughterController::dieKrampus)
      .Field("neck", &DaughterController::neck)
      .Field("skeEgg", &DaughterController::skeEgg)
      .Field("isGround", &DaughterController::isGround)
      .Field("animator", &DaughterController::animator)
      .Field("playerSkin", &DaughterController::playerSkin);
}

void DaughterController::Awake() {}
void DaughterController::OnDestroy() {}
void DaughterController::Update() {}
void DaughterController::OnTriggerEnter2D(engine::Collider2D*) {}
void DaughterController::OnTriggerStay2D(engine::Collider2D*) {}
void DaughterController::OnTriggerExit2D(engine::Collider2D*) {}
bool DaughterController::CanMove() { return stick && stick->IsMove() ? false : isGround; }
engine::Vector3 DaughterController::Position() { return transform()->position(); }
void DaughterController::Explosion() { LoseFire(); }
void DaughterController::UpdateSkin() {}
void DaughterController::Win() {}
void DaughterController::Lose() {}
void DaughterController::LoseFire() {}
void DaughterController::LoseIce() {}
void DaughterController::LosePoison() {}
void DaughterController::DieSpide() {}
void DaughterController::Die() {
  if (state == EPlayerState::PLAYER_DIE) return;
  state = EPlayerState::PLAYER_DIE;
  actionBreak();
}
void DaughterController::DieKrampus() {}
void DaughterController::Cry() {}
void DaughterController::Idle() {}
void DaughterController::Flip() {}
void DaughterController::Completed() {
  if (isCompleted) return;
  isCompleted = true;
  actionCompleted();
}
void DaughterController::SetObjectFollow(engine::SceneObject* obj) { objFollow = obj; }
void DaughterController::OnTakeDameSpider(Spider*) {}
bool DaughterController::IsRight() { return true; }
