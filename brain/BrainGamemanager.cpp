#include "brain/BrainGamemanager.h"

#include "brain/BrainGameUIHandle.h"
#include "flow/LevelMap3.h"

namespace Pellar_Tavlin::Control {

void BrainGamemanager::Fields(engine::FieldTable<BrainGamemanager>& t) {
  t.Ref("levelRoot", &BrainGamemanager::levelRoot)
      .Ref("gameUi", &BrainGamemanager::gameUi)
      .Field("bgm", &BrainGamemanager::bgm)
      .Field("timeWinDelay", &BrainGamemanager::timeWinDelay, 2.0f)
      .Field("timeLoseDelay", &BrainGamemanager::timeLoseDelay, 1.0f);
}

engine::Camera* BrainGamemanager::CameraUI() const { return gameUi.get() ? gameUi.get()->CameraUI() : nullptr; }
engine::Label* BrainGamemanager::TxtLevelTarget() const { return gameUi.get() ? gameUi.get()->TxtLevelTarget() : nullptr; }
bool BrainGamemanager::IsShowInter() { return false; }
void BrainGamemanager::LoadLevelMap() {}
void BrainGamemanager::ShowLevelMap() {}
void BrainGamemanager::DestroyLevelMap() {}
void BrainGamemanager::UpdateLevelBrainCurrent() { state = EGameState::GAME_ENDING; }
void BrainGamemanager::GameWin() {}
void BrainGamemanager::GameLose() {}
void BrainGamemanager::GameNextLevel() {}
void BrainGamemanager::GameReplayLevel() {}
void BrainGamemanager::SkipLevel(std::function<void(bool)>, std::function<void()>) {}
void BrainGamemanager::Skip() {}
void BrainGamemanager::GameSkipLevel() {}
void BrainGamemanager::UpdateLevelCurrent() {}
void BrainGamemanager::BackToHome() {}
void BrainGamemanager::SwitchNormalMode() {}
void BrainGamemanager::GameKill() {}
bool BrainGamemanager::IsShowRace() const { return false; }

}  // namespace Pellar_Tavlin::Control
