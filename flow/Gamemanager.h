// Gamemanager: the single manager of the gameplay scene. It loads the template of the current level
// by its asset key, puts one instance of it under the level parent, plays the story cut scenes due
// before it, wires the level map's outcome events, keeps the game state every piece reads, advances
// the stored level counters, paces the interstitial between levels, and serves the requests for the
// next level, a replay, a skip, one level back and the brain-teaser mode. The win and lose chains
// that follow the map's outcome events are here too.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/Singleton.h"
#include "flow/CamFollow.h"
#include "flow/LevelEnums.h"
#include "flow/LevelMap.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/media/Animator.h"
#include "pieces/CutSceneUI.h"
#include "pieces/TravelCutScene.h"
#include "platform/engine/render/Camera.h"
#include "platform/tweens/Sequence.h"

class PlayerController2;

namespace Pellar_Tavlin::Control {

class InputManager;
class LevelMap2;
class GamePlayController;
// The controller's type under another name: the manager's property of the same name hides it.
using HudController = GamePlayController;

enum class EGameState : int32_t {
  GAME_START = 0,
  GAME_PLAYING = 1,
  GAME_ENDING = 2,
  GAME_WATTING = 3,
  GAME_WIN = 4,
  GAME_LOSE = 5,
  GAME_PAUSE = 6,
  GAME_TUTORIAL = 7,
};

// Whether _levelLoad holds the template asked for last.
enum class EGameLoadData : int32_t { GAME_DATA_LOADING = 0, GAME_DATA_READY = 1 };

class Gamemanager : public Pattern::Singleton<Gamemanager> {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  // How far above the hero the win effect plays and the result view centres; Santa's view shifts
  // sideways toward the way he faces.
  static constexpr float kWinEffectHeight = 2.5f;
  static constexpr float kRoomHeightHero = 1.5f;
  static constexpr float kRoomSideSanta = 0.5f;

  engine::Ref<HudController> gamePlayController;
  engine::Ref<CamFollow> cameraFollow;
  engine::Ref<InputManager> input;
  engine::Ref<engine::Camera> cameraUI;
  engine::Ref<engine::SceneObject> objFollow;
  // The story cut scenes; an absent one is skipped.
  engine::Ref<engine::Animator> cutScene;
  engine::Ref<engine::Animator> cutScene2;
  engine::Ref<engine::Animator> cutScene3;
  engine::Ref<engine::Animator> cutScene4;
  engine::Ref<engine::Animator> cutScene7;
  engine::Ref<engine::Animator> cutScene8;
  engine::Ref<CutSceneHelpSanta> cutSceneHelpSanta;  // driven by code, with a skip button
  std::vector<TravelCutScene> travelCutScenes;  // played on request by index
  engine::Ref<engine::Transform> levelTransform;
  EGameState state = EGameState::GAME_START;
  EGameLoadData eGameLoadData = EGameLoadData::GAME_DATA_LOADING;
  engine::Ref<engine::SceneObject> effect;  // the win effect
  float timeWinDelay = 2.0f;
  float timeLoseDelay = 1.0f;
  // Seconds the failed-level message stays on screen.
  float timeLoadFailedMessage = 3.0f;

  TemplatePtr _levelLoad;
  engine::Ref<engine::SceneObject> _levelCurrent;
  engine::Ref<engine::SceneObject> objCache;
  engine::Ref<LevelMap> _levelMapCurrent;
  engine::Ref<LevelMap2> _levelMapCurrent2;
  engine::Ref<PlayerController2> player2;
  engine::Ref<engine::Camera> cameraMain;
  tweens::Sequence seqWin;
  tweens::Sequence seqLose;
  bool _isPreLevelWin = false;

  static void Fields(engine::FieldTable<Gamemanager>& t);

  // Makes "_Level" and "Obj Follow" when missing; the world camera is the first camera under the rig.
  // The first enable of the process starts the interstitial clocks.
  void OnEnable() override;
  // Loads the current level, shows it behind the HUD transition, and counts a daily login.
  void Start() override;
  void OnDisable() override;

  EGameState State() const { return state; }
  void State(EGameState value) { state = value; }
  LevelMap* LevelMapCurrent() const { return _levelMapCurrent.get(); }
  LevelMap2* LevelMapCurrent2() const;
  PlayerController2* Player2() const;
  void Player2(PlayerController2* value);
  CamFollow* CameraFollow() const { return cameraFollow.get(); }
  void CameraFollow(CamFollow* value) { cameraFollow = value; }
  engine::Camera* CameraMain() const { return cameraMain.get(); }
  engine::Camera* CameraUI() const { return cameraUI.get(); }
  HudController* GamePlayController() const { return gamePlayController.get(); }
  // The interstitial pacing test for the level about to start (it may restart the pacing counter).
  bool IsShowInter();
  // Whether the last load asked for failed: no template, and no wait will ever end.
  bool IsLoadFailed() const { return _loadFailed; }

  // Starts loading the current level's template into _levelLoad; the newest request wins.
  void LoadLevelMap();
  // Resets the scene for a new level and shows _levelLoad, with the cut scenes and the interstitial
  // due before it.
  void ShowLevelMap();
  // Instances _levelLoad once it is ready and starts play. A template that could not be loaded shows
  // a message and returns to the menu.
  engine::Coroutine WaitForShowLevelMap();
  void DestroyLevelMap();

  void GamePlay();
  void GameSubmit();
  void GameUndo() {}
  // Cancels the pending win and lose delays without running them.
  void GameKill();
  // Records a completed level: the counters of its family move on and are stored.
  void UpdateLevelCurrent();
  // Takes back what a recorded win advanced (the level maps' roll-back): the level counter and its
  // family's index, or a daily mission's two counters. Nothing in test mode or on a debug level.
  static void RollBackLevelCurrent();

  // The level map's outcome events.
  void GameWin(Common::EWinType type);
  void GameLose();
  void GameFollow(Container* container);
  // Frames the result scene for a win or lose popup (its scene object): the camera moves to a point
  // above the character the level ends on (on a lost hero level the thief that took the coins or
  // struck the hero down).
  void CameraRoom(engine::SceneObject* popup);
  // Each player of the live classic level re-dresses in the current outfits.
  void UpdateSkinPlayers();

  // Plays travel cut scene `index` over the level: the level hides, sounds, effects and music pause
  // and the HUD slides out while it runs; after its clip the scene hides, the HUD and the level come
  // back and actionCompleted runs. An index with no scene (or no animator) warns and runs
  // actionCompleted at once.
  void ShowCutSceneTravel(int32_t index, std::function<void()> actionCompleted);

  void GameNextLevel();
  void GameReplayLevel();
  void GameSkipLevel();
  // One level back, in memory only.
  void Back();
  void CameraDefaut();
  void UpdateTartgetText(Common::ELevelTargetType type);
  void GotoBrainMode();
  // The brain-teaser unlock popup when a new range of brain levels opened; else win.
  void CheckShowBrainToShowWin(std::function<void()> Win);
  void LogEventLevelComplete();

  // The analytics level value of the current level; mission runs spell the start event's prefix
  // apart from the others.
  static std::string LevelValue(bool startEvent);
  // The current family's level number at its current index; 0 when the index lies outside the list.
  static int32_t CurrentEntry();

 private:
  void WinChain(Common::EWinType type);
  void WinChainStreak(Common::EWinType type);
  void Win(Common::EWinType type);
  void LoseChain();
  bool IsShowRace() const;
  void ShowLevel();
  // Plays the story cut scene the level's cast calls for, then shows the level; false when none is
  // due (or its object is absent) and the level is to be shown at once.
  bool PlayStoryCutScene();
  // Santa asking for help, before the first hero level with a gift box.
  bool PlayHelpSanta();
  // Hides the live maps, pauses every sound and slides the HUD out, for a scene over the level.
  void CoverLevel();
  // After a story scene: the HUD transition, then the gameplay music (and the banner) and the level.
  void ShowLevelAfterStory(bool showBanner);
  void HideLiveLevelMaps();
  void CameraRoomHero(engine::SceneObject* popup, LevelMap2& map);
  // A cut scene over the level: the level hides, sounds, effects and music pause, the HUD slides
  // out, and the scene's object shows and plays state.
  void PlayOverLevel(engine::Animator* scene, const std::string& state);
  void PlayCutSceneMenu();
  void OnLoadFailed();
  void StartShow();

  engine::CoroutineHandle _showRoutine;
  uint64_t _loadSerial = 0;
  bool _loadFailed = false;
  engine::Ref<Container> loseContainer;
};

// Member names for templates.
void RegisterGameStateNames(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Control
