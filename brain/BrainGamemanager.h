// BrainGamemanager: the single manager of the brain-teaser scene. It loads the current brain level's
// template by its asset key, places one instance under the level root, wires the level controller's
// win and lose events, and runs the between-level flow: interstitials, analytics, the stored brain
// progress, the race popup, the win popup and the shared lose popup. It serves next, replay, skip,
// home and switch-to-normal requests from the HUD and the popups. It judges no riddle: the level
// controller tells it that the level is solved.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/Singleton.h"
#include "data/Sound.h"
#include "flow/Gamemanager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Label.h"
#include "platform/tweens/Sequence.h"

namespace Pellar_Tavlin::Control {

class BrainGameUIHandle;
class LevelMap3;

class BrainGamemanager : public Pattern::Singleton<BrainGamemanager> {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  EGameState state = EGameState::GAME_START;
  EGameLoadData stateGameLoadData = EGameLoadData::GAME_DATA_LOADING;
  engine::Ref<engine::Transform> levelRoot;
  engine::Ref<BrainGameUIHandle> gameUi;
  Data::Sound bgm;
  float timeWinDelay = 2.0f;
  float timeLoseDelay = 1.0f;
  // Seconds the failed-level message stays on screen.
  float timeLoadFailedMessage = 3.0f;
  TemplatePtr _levelLoad;
  engine::Ref<engine::SceneObject> _levelCurrent;
  engine::Ref<LevelMap3> _levelMapCurrent;
  bool _isPreLevelWin = false;
  tweens::Sequence seqWin;
  tweens::Sequence seqLose;
  bool isBackHome = false;

  static void Fields(engine::FieldTable<BrainGamemanager>& t);

  // Plays the mode's music, drops a normal level left by the menu, loads the current brain level
  // and shows it behind the HUD transition.
  void Start() override;
  // Leaving the scene cancels the pending win and lose continuations.
  void OnDisable() override;

  EGameState State() const { return state; }
  void State(EGameState value) { state = value; }
  EGameLoadData StateGameLoadData() const { return stateGameLoadData; }
  void StateGameLoadData(EGameLoadData value) { stateGameLoadData = value; }
  // The HUD's UI camera, given to every canvas of a level; null without a HUD.
  engine::Camera* CameraUI() const;
  // The HUD's question label; null without a HUD.
  engine::Label* TxtLevelTarget() const;
  LevelMap3* LevelMapCurrent() const { return _levelMapCurrent.get(); }
  // The interstitial pacing test for the brain level about to start (it may restart the pacing).
  bool IsShowInter();

  // Starts loading the current brain level's template into _levelLoad; the newest request wins.
  // Past the last brain level nothing is loaded and the load stays pending.
  void LoadLevelMap();
  // Resets the HUD, ads and sounds for a new level and shows _levelLoad once it is loaded, after a
  // level-start interstitial when one is due. A template that fails to load shows a message and
  // returns to the menu.
  void ShowLevelMap();
  void DestroyLevelMap();
  // The level controller's report of a solved riddle, before its win delay.
  void UpdateLevelBrainCurrent();
  // The level controller's outcome events.
  void GameWin();
  void GameLose();
  void GameNextLevel();
  void GameReplayLevel();
  // A rewarded ad, then the skip; actionWatched hears whether it was watched, restoreState runs
  // when the ad opens.
  void SkipLevel(std::function<void(bool)> actionWatched, std::function<void()> restoreState);
  void Skip();
  void GameSkipLevel();
  void UpdateLevelCurrent();
  void BackToHome();
  void SwitchNormalMode();
  // Cancels the pending win and lose continuations without running them.
  void GameKill();
  bool IsShowRace() const;
  // Whether the last load asked for failed: no template, and no wait for it will ever end.
  bool IsLoadFailed() const { return _loadFailed; }

 private:
  // Moves the brain level on up to limit (at the limit it is marked cleared and stays), and stores it.
  void AdvanceLevelBrain(int32_t limit);
  engine::Coroutine WaitForShowLevelMap();
  void StartShow();
  void OnLoadFailed();
  void WinChain();
  void WinAfterRace();
  void ShowPopupWin();
  void LoseChain();

  engine::CoroutineHandle _showRoutine;
  uint64_t _loadSerial = 0;
  bool _loadFailed = false;
  // This level's win was reported: a second report is not another win.
  bool _isWinReported = false;
  // The index of the level on screen: a replay from the win popup shows it again.
  int32_t _levelIndexShown = 0;
};

}  // namespace Pellar_Tavlin::Control
