#include "flow/Gamemanager.h"

#include "flow/InputManager.h"
#include "flow/PoolManager.h"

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

void RegisterGameStateNames(engine::ComponentRegistry& registry) {
  using E = EGameState;
  registry.Enum<E>({{"GAME_START", E::GAME_START}, {"GAME_PLAYING", E::GAME_PLAYING},
                    {"GAME_ENDING", E::GAME_ENDING}, {"GAME_WATTING", E::GAME_WATTING},
                    {"GAME_WIN", E::GAME_WIN}, {"GAME_LOSE", E::GAME_LOSE}, {"GAME_PAUSE", E::GAME_PAUSE},
                    {"GAME_TUTORIAL", E::GAME_TUTORIAL}});
}

}  // namespace Pellar_Tavlin::Control
