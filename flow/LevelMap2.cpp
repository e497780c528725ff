#include "flow/LevelMap2.h"

#include "flow/LevelProgressUI.h"
#include "flow/SpawnManager.h"
#include "live/EventModel.h"
#include "pieces/BackGround.h"
#include "pieces/Ball.h"
#include "pieces/BonusStar.h"
#include "pieces/BoxGift.h"
#include "pieces/Chest.h"
#include "pieces/DaughterController.h"
#include "pieces/EnemyBoss.h"
#include "pieces/PinNormal.h"
#include "pieces/PlayerController2.h"
#include "pieces/PositionMap2.h"
#include "pieces/Thief2.h"

namespace Pellar_Tavlin::Control {

void LevelMap2::Fields(engine::FieldTable<LevelMap2>& t) {
  t.Field("targetValue", &LevelMap2::targetValue).Field("coinBonus", &LevelMap2::coinBonus);
}

void LevelMap2::Awake() {}
void LevelMap2::Start() {}
void LevelMap2::OnDestroy() {}
void LevelMap2::CheckTarget() {}
void LevelMap2::WinChest() {}
void LevelMap2::WinNormal() {}
void LevelMap2::TargetCompleted(EWinType) {}
void LevelMap2::CheckDieBoss() {}
void LevelMap2::ChangeMap() {}
void LevelMap2::GameLose() {}
void LevelMap2::OutBall(Ball*) { GameLose(); }
void LevelMap2::UpdateLevel() {}
void LevelMap2::FadeTime(std::function<void()>, float) {}
void LevelMap2::OnStartCollion(BonusStar* star) { if (star) coinBonus += star->Value(); }
void LevelMap2::AllTargetCompleted() {}

PlayerController2* LevelMap2::Player2() const { return player2.get(); }
Thief2* LevelMap2::Thief() const { return thief.get(); }
::EventModel* LevelMap2::EventModel() const { return eventModel.get(); }
::BoxGift* LevelMap2::BoxGift() const { return boxGift.get(); }

}  // namespace Pellar_Tavlin::Control
