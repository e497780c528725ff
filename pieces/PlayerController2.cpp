#include "pieces/PlayerController2.h"

#include "pieces/Broom.h"
#include "pieces/DaughterController.h"
#include "pieces/PetController.h"
#include "pieces/Spider.h"

void PlayerController2::Fields(engine::FieldTable<PlayerController2>& t) {
  t.Field("state", &PlayerController2::state)
      .Field("model", &PlayerController2::model)
      .Field("center", &PlayerController2::center)
      .Field("boxCheck", &PlayerController2::boxCheck)
      .Field("playerModel", &PlayerController2::playerModel)
      .Field("peopleType", &PlayerController2::peopleType)
      .Field("collision", &PlayerController2::collision)
      .Field("foodTransform", &PlayerController2::foodTransform)
      .Field("neck", &PlayerController2::neck)
      .Field("pet", &PlayerController2::pet)
      .Field("idle", &PlayerController2::idle)
      .Field("idleBroom", &PlayerController2::idleBroom)
      .Field("winNormal1", &PlayerController2::winNormal1)
      .Field("winNormal2", &PlayerController2::winNormal2)
      .Field("winFood1", &PlayerController2::winFood1)
      .Field("winFood2", &PlayerController2::winFood2)
      .Field("winFoodChild1", &PlayerController2::winFoodChild1)
      .Field("winFoodChild2", &PlayerController2::winFoodChild2)
      .Field("attack", &PlayerController2::attack)
      .Field("open", &PlayerController2::open)
      .Field("pick", &PlayerController2::pick)
      .Field("sweeping", &PlayerController2::sweeping)
      .Field("walk", &PlayerController2::walk)
      .Field("walkBroom", &PlayerController2::walkBroom)
      .Field("lose", &PlayerController2::lose)
      .Field("loseFire", &PlayerController2::loseFire)
      .Field("loseBomb", &PlayerController2::loseBomb)
      .Field("loseIce", &PlayerController2::loseIce)
      .Field("losePoison", &PlayerController2::losePoison)
      .Field("loseSpide", &PlayerController2::loseSpide)
      .Field("death", &PlayerController2::death)
      .Field("getCoin", &PlayerController2::getCoin)
      .Field("loseKrampus", &PlayerController2::loseKrampus)
      .Field("soundWinNormal", &PlayerController2::soundWinNormal)
      .Field("soundWinFood", &PlayerController2::soundWinFood)
      .Field("soundWinFoodChild", &PlayerController2::soundWinFoodChild)
      .Field("soundLoseNormal", &PlayerController2::soundLoseNormal)
      .Field("soundLoseScare", &PlayerController2::soundLoseScare)
      .Field("soundLoseFire", &PlayerController2::soundLoseFire)
      .Field("soundLoseEnemy", &PlayerController2::soundLoseEnemy)
      .Field("soundGetBroom", &PlayerController2::soundGetBroom)
      .Field("soundAttackByBroom", &PlayerController2::soundAttackByBroom)
      .Field("soundIdle", &PlayerController2::soundIdle)
      .Field("soundLoseKrampus", &PlayerController2::soundLoseKrampus)
      .Field("isDieEnemy", &PlayerController2::isDieEnemy)
      .Field("playerSkin", &PlayerController2::playerSkin)
      .Field("animator", &PlayerController2::animator)
      .Field("checkVision", &PlayerController2::checkVision)
      .Field("isGround", &PlayerController2::isGround)
      .Field("isRight", &PlayerController2::isRight)
      .Field("isMoveFindTarget", &PlayerController2::isMoveFindTarget)
      .Field("isMoveRight", &PlayerController2::isMoveRight)
      .Field("isCollectCoin", &PlayerController2::isCollectCoin)
      .Field("canGetCoin", &PlayerController2::canGetCoin)
      .Field("win1", &PlayerController2::win1)
      .Field("win2", &PlayerController2::win2)
      .Field("soundWin", &PlayerController2::soundWin)
      .Field("soundLose", &PlayerController2::soundLose)
      .Field("isHavePet", &PlayerController2::isHavePet);
}

void PlayerController2::Awake() {}
void PlayerController2::OnDestroy() {}
void PlayerController2::Update() {}
void PlayerController2::Explosion() { DieBomb(); }
bool PlayerController2::CanMove() { return (!stick || !stick->IsMove()) && isGround && !isMoveTeleport; }
engine::Vector3 PlayerController2::Position() { return transform()->position(); }
void PlayerController2::Idle() {}
void PlayerController2::Move() {}
void PlayerController2::Jump() {}
void PlayerController2::MoveFindTarget(Pellar_Tavlin::Common::EStickMoveType) {}
void PlayerController2::StopMove() {}
void PlayerController2::MoveFlip() {}
void PlayerController2::Attack(IEnemy*, std::function<void()>) {}
void PlayerController2::Pick(IPicker*) {}
void PlayerController2::OpenChest(std::function<void()>) {}
void PlayerController2::GetCoin(std::function<void()>) {}
void PlayerController2::Sweeping(std::function<void()>) {}
void PlayerController2::Pick(std::function<void()>) {}
void PlayerController2::OnPick() { Idle(); }
void PlayerController2::PauseGetCoin() { canGetCoin = false; }
void PlayerController2::CollisionDaughter(DaughterController*) {}
void PlayerController2::Victory() {
  if (state == EPlayerState::PLAYER_DIE || state == EPlayerState::PLAYER_VICTORY) return;
  isMoveFindTarget = false;
  state = EPlayerState::PLAYER_VICTORY;
  actionUpdateState();
}
void PlayerController2::Die(const std::string&, bool) {
  if (state == EPlayerState::PLAYER_DIE) return;
  state = EPlayerState::PLAYER_DIE;
  actionUpdateState();
  actionPlayerDied();
}
void PlayerController2::DieNormal() { Die(lose, true); }
void PlayerController2::DieTrap() { Die(death, false); }
void PlayerController2::DieEnemy() { Die(death, false); }
void PlayerController2::DieIce() { Die(loseIce, false); }
void PlayerController2::DiePoison() { Die(losePoison, false); }
void PlayerController2::DieFire() { Die(loseFire, true); }
void PlayerController2::DieBomb() { Die(loseBomb, true); }
void PlayerController2::DieImpact() { Die("Die", true); }
void PlayerController2::DieKrampus() { Die(loseKrampus, true); }
void PlayerController2::OnTakeDameSpider(Spider*) {}
void PlayerController2::UpdateSkinCurrent() {}
void PlayerController2::SetObjectFollow(engine::SceneObject* obj) { objFollow = obj; }
bool PlayerController2::CheckRight(engine::SceneObject* go) { return go && go->transform()->position().x >= transform()->position().x; }
void PlayerController2::ResetCheck() { target = nullptr; targetCheckLeft = nullptr; targetCheckRight = nullptr; }
::Broom* PlayerController2::Broom() const { return broom.get(); }
