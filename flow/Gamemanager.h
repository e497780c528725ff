// Gamemanager: the single manager of the gameplay scene. It holds the game state every piece reads,
// the level cameras, the input dispatcher and the live level map, and resets input, camera and pools
// whenever a level map is shown.
#pragma once

#include "data/Singleton.h"
#include "flow/CamFollow.h"
#include "flow/LevelMap.h"
#include "platform/engine/render/Camera.h"

namespace Pellar_Tavlin::Control {

class InputManager;

enum class EGameState {
  GAME_START = 0,
  GAME_PLAYING = 1,
  GAME_ENDING = 2,
  GAME_WATTING = 3,
  GAME_WIN = 4,
  GAME_LOSE = 5,
  GAME_PAUSE = 6,
  GAME_TUTORIAL = 7,
};

class Gamemanager : public Pattern::Singleton<Gamemanager> {
 public:
  engine::Ref<CamFollow> cameraFollow;
  engine::Ref<InputManager> input;
  engine::Ref<engine::Camera> cameraUI;
  EGameState state = EGameState::GAME_START;
  engine::Ref<engine::Camera> cameraMain;
  engine::Ref<LevelMap> _levelMapCurrent;

  static void Fields(engine::FieldTable<Gamemanager>& t);

  // The world camera is the first camera under the camera rig.
  void OnEnable() override;

  EGameState State() const { return state; }
  void State(EGameState value) { state = value; }
  LevelMap* LevelMapCurrent() const { return _levelMapCurrent.get(); }
  CamFollow* CameraFollow() const { return cameraFollow.get(); }
  void CameraFollow(CamFollow* value) { cameraFollow = value; }
  engine::Camera* CameraMain() const { return cameraMain.get(); }
  engine::Camera* CameraUI() const { return cameraUI.get(); }

  // Resets the scene for a new level: input back to idle, the camera back to its start, every pooled
  // object back in its pool.
  void ShowLevelMap();
  void CameraDefaut();

  // --- Used by the level map's win (smallest version until the level lifecycle is complete) ---
  // Records a completed level: state GAME_ENDING, "level_complete" logged, then (unless a level test
  // or debug level runs) the current family's index, LevelCurrent and the interstitial counter rise
  // by one; the stored ones are stored.
  void UpdateLevelCurrent();
  // --- end ---
};

// Member names for templates.
void RegisterGameStateNames(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Control
