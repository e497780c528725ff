#include "flow/LevelMap.h"

#include "data/Config.h"
#include "data/Constant.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "flow/CamFollow.h"
#include "flow/FxManager.h"
#include "flow/GamePlayController.h"
#include "flow/Gamemanager.h"
#include "flow/Hand.h"
#include "flow/InputManager.h"
#include "flow/LevelDebug.h"
#include "flow/LevelProgressUI.h"
#include "flow/PoolManager.h"
#include "flow/SpawnManager.h"

namespace Pellar_Tavlin::Common {

void RegisterLevelEnumNames(engine::ComponentRegistry& registry) {
  registry.Enum<ELevelState>({{"LEVEL_PLAY", ELevelState::LEVEL_PLAY},
                              {"LEVEL_WIN", ELevelState::LEVEL_WIN},
                              {"LEVEL_LOSE", ELevelState::LEVEL_LOSE}});
  registry.Enum<ELevelTargetType>({{"LEVEL_KILL_THEM", ELevelTargetType::LEVEL_KILL_THEM},
                                   {"LEVEL_OPEN_THE_BOX", ELevelTargetType::LEVEL_OPEN_THE_BOX}});
  registry.Enum<EWinType>({{"WIN_NORMAL", EWinType::WIN_NORMAL}, {"WIN_CHEST", EWinType::WIN_CHEST}});
  registry.Enum<ELevelProgress>({{"LEVEL_PROGRESS_1", ELevelProgress::LEVEL_PROGRESS_1},
                                 {"LEVEL_PROGRESS_2", ELevelProgress::LEVEL_PROGRESS_2},
                                 {"LEVEL_PROGRESS_3", ELevelProgress::LEVEL_PROGRESS_3}});
  registry.Enum<ELevelLoadType>({{"LEVEL_NORMAL", ELevelLoadType::LEVEL_NORMAL},
                                 {"LEVEL_GP2", ELevelLoadType::LEVEL_GP2},
                                 {"LEVEL_PUZZLE", ELevelLoadType::LEVEL_PUZZLE}});
}

}  // namespace Pellar_Tavlin::Common

namespace Pellar_Tavlin::Control {

using Data::Config;
using Data::GameData;

void LevelMap::Fields(engine::FieldTable<LevelMap>& t) {
  t.Field("type", &LevelMap::type).Field("hand", &LevelMap::hand);
}

void LevelMap::UpdateLevel() {
  if (!isCheckWin) return;
  isCheckWin = false;
  if (LevelDebug::IsTest()) return;
  if (GameData::IsPlayNormalGame) {
    GameData::LevelCurrent(GameData::LevelCurrent() - 1);
    DataController::SaveLevelCurrent();
    // The family follows the lowered counter, the level that was played.
    if (Config::IsLevelCollection()) {
      GameData::LevelCollectionIndexCurrent(GameData::LevelCollectionIndexCurrent() - 1);
      DataController::SaveLevelCollectionIndexCurrent();
    } else if (Config::IsLevelOther()) {
      GameData::LevelOtherIndexCurrent(GameData::LevelOtherIndexCurrent() - 1);
      DataController::SaveLevelOtherIndexCurrent();
    } else {
      GameData::LevelIndexCurrent(GameData::LevelIndexCurrent() - 1);
      DataController::SaveLevelIndexCurrent();
    }
    return;
  }
  GameData::LevelMisstionIndexCurrent(GameData::LevelMisstionIndexCurrent() - 1);
  GameData::LevelMissionCurrent(GameData::LevelMissionCurrent() - 1);
  DataController::SaveLevelMissionIndexCurrent();
  DataController::SaveLevelMissionCurrent();
}

void LevelMap::PlaySoundIdle() {}

void LevelMap::HideHand() {
  if (engine::SceneObject* h = hand.get()) h->SetActive(false);
}

}  // namespace Pellar_Tavlin::Control

void RegisterFlowComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::Control;
  Pellar_Tavlin::Common::RegisterLevelEnumNames(registry);
  registry.Register<LevelMap>("LevelMap");
  RegisterGameStateNames(registry);
  registry.Register<Gamemanager>("Gamemanager");
  registry.Register<GamePlayController>("GamePlayController");
  registry.Register<InputManager>("InputManager");
  registry.Register<::CamFollow>("CamFollow");
  registry.Register<PoolManager>("PoolManager");
  registry.Register<SpawnManager>("SpawnManager");
  registry.Register<FxManager>("FxManager");
  registry.Register<FxRotation>("FxRotation");
  registry.Register<Hand>("Hand");
  registry.Register<TutorialElement>("TutorialElement");
  registry.Register<LevelTutAniamtor>("LevelTutAniamtor");
  registry.Register<LevelProgressUI>("LevelProgressUI");
  registry.Register<LevelMapProgress>("LevelMapProgress");
  registry.Register<GamePlayViewPresenter>("GamePlayViewPresenter");
  // Level templates name their layers; the table must be filled before any of them loads.
  Pellar_Tavlin::Common::Constant::UseLayerTable();
}
