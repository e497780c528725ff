#include "flow/Gamemanager.h"

#include "flow/InputManager.h"
#include "flow/PoolManager.h"
// --- Used by UpdateLevelCurrent ---
#include "data/Config.h"
#include "data/GameData.h"
#include "flow/LevelDebug.h"
#include "services/MyAnalytic.h"
// --- end ---

namespace Pellar_Tavlin::Control {

void Gamemanager::Fields(engine::FieldTable<Gamemanager>& t) {
  t.Field("dontDestroy", &Gamemanager::dontDestroy)
      .Field("cameraFollow", &Gamemanager::cameraFollow)
      .Field("input", &Gamemanager::input)
      .Field("cameraUI", &Gamemanager::cameraUI)
      .Field("state", &Gamemanager::state)
      .Field("cameraMain", &Gamemanager::cameraMain);
}

void Gamemanager::OnEnable() {
  if (CamFollow* rig = cameraFollow.get()) cameraMain = rig->GetComponentInChildren<engine::Camera>(true);
}

void Gamemanager::ShowLevelMap() {
  if (InputManager* in = input.get()) in->Defaut();
  if (CamFollow* rig = cameraFollow.get()) rig->Defaut();
  PoolManager::ReleaseObjectAll();
}

void Gamemanager::CameraDefaut() {
  if (CamFollow* rig = cameraFollow.get()) rig->Defaut();
}

// --- Used by the level map's win (smallest version until the level lifecycle is complete) ---
void Gamemanager::UpdateLevelCurrent() {
  using Data::Config;
  using Data::GameData;
  state = EGameState::GAME_ENDING;
  MyAnalytic::LogEvent("level_complete", "level_complete", std::to_string(GameData::LevelCurrent()));
  if (LevelDebug::IsTest || GameData::IsDebugLevel()) return;
  Config::InterstitialAdCountCurrent(Config::InterstitialAdCountCurrent() + 1);
  if (!GameData::IsPlayNormalGame) {
    GameData::LevelMisstionIndexCurrent(GameData::LevelMisstionIndexCurrent() + 1);
    GameData::LevelMissionCurrent(GameData::LevelMissionCurrent() + 1);
    return;
  }
  // The family is decided before LevelCurrent moves.
  if (Config::IsLevelCollection())
    GameData::LevelCollectionIndexCurrent(GameData::LevelCollectionIndexCurrent() + 1);
  else if (Config::IsLevelOther())
    GameData::LevelOtherIndexCurrent(GameData::LevelOtherIndexCurrent() + 1);
  else
    GameData::LevelIndexCurrent(GameData::LevelIndexCurrent() + 1);
  GameData::LevelCurrent(GameData::LevelCurrent() + 1);
}
// --- end ---

void RegisterGameStateNames(engine::ComponentRegistry& registry) {
  using E = EGameState;
  registry.Enum<E>({{"GAME_START", E::GAME_START}, {"GAME_PLAYING", E::GAME_PLAYING},
                    {"GAME_ENDING", E::GAME_ENDING}, {"GAME_WATTING", E::GAME_WATTING},
                    {"GAME_WIN", E::GAME_WIN}, {"GAME_LOSE", E::GAME_LOSE}, {"GAME_PAUSE", E::GAME_PAUSE},
                    {"GAME_TUTORIAL", E::GAME_TUTORIAL}});
}

}  // namespace Pellar_Tavlin::Control
