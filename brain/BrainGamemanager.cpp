/*
 * Runs the brain scene from entry to exit around two separate steps, loading a template and
 * placing an instance of it. LoadLevelMap fills _levelLoad and sets stateGameLoadData, while
 * ShowLevelMap prepares the screen and starts a coroutine that waits for that flag, places the
 * level and binds its win and lose events. An outcome starts the next load at once, plus a delayed
 * sequence that leads to a popup, whose buttons come back as requests. The state field decides
 * which requests are accepted. Callbacks that use the manager later hold an engine::Ref and test
 * it first.
 */
#include "brain/BrainGamemanager.h"

#include <string>
#include <typeindex>

#include "brain/BrainGameUIHandle.h"
#include "data/AudioManager.h"
#include "data/BridgeData.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "flow/LevelDebug.h"
#include "flow/LevelMap3.h"
#include "flow/PoolManager.h"
#include "live/RaceResource.h"
#include "platform/engine/object/SceneManager.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/ui/ModalDialog.h"
#include "platform/gesture/GestureInput.h"
#include "platform/l10n/Localization.h"
#include "platform/tweens/Tween.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"
#include "brain/PopupWinBrain.h"

namespace Pellar_Tavlin::Control {

using Data::Config;
using Data::GameData;
using Data::RaceResource;

namespace {

AdsManager* Ads() { return AdsManager::Instance(); }
AudioManager* Audio() { return AudioManager::Instance(); }
UI::GamePopup* Popups() { return UI::GamePopup::Instance(); }

// The analytics value of a brain level: "levelBrain_" and its 0-based index.
std::string LevelId(int32_t index) { return "levelBrain_" + std::to_string(index); }
std::string CurrentId() { return LevelId(GameData::LevelBrainCurrent()); }

// Whether the template's root carries a brain level controller (a normal level does not).
bool IsBrainLevel(const engine::Template& level) {
  // Only the root's components are searched, and the match is on the exact type: a class derived
  // from LevelMap3 would not count.
  for (const engine::TemplateComponent& c : level.Root().components)
    if (c.type && c.type->Type() == std::type_index(typeid(LevelMap3))) return true;
  return false;
}

// The trusted clock's day. Without a clock in the scene its stored value is read, so asking makes no
// clock (and no time request).
engine::DateTime TrustedToday() {
  if (TimeManager* clock = engine::FindObjectOfType<TimeManager>()) return clock->TimeCurrentDay().Date();
  const std::string text =
      engine::PlayerPrefs::GetString(TimeManager::KeyTimeCurrentDay, engine::DateTime::MinValue().ToString());
  engine::DateTime value;
  // Text that does not parse gives the earliest date, so an unknown day can never pass for one
  // later than the race's start in IsShowRace.
  return engine::DateTime::TryParse(text, value) ? value.Date() : engine::DateTime::MinValue();
}

// Both interstitial stamps move to now once an interstitial has closed.
void StampInterstitialClosed() {
  const engine::DateTime now = engine::DateTime::Now();
  Config::TimeAtInterstitialAdShow(now);
  Config::TimeAtInterstitialAdLoseShow(now);
}

}  // namespace

// The three default times repeat the member initialisers in the header; a change to one belongs in
// both places.
void BrainGamemanager::Fields(engine::FieldTable<BrainGamemanager>& t) {
  t.Field("dontDestroy", &BrainGamemanager::dontDestroy)
      .Ref("levelRoot", &BrainGamemanager::levelRoot)
      .Ref("gameUi", &BrainGamemanager::gameUi)
      .Field("bgm", &BrainGamemanager::bgm)
      .Field("timeWinDelay", &BrainGamemanager::timeWinDelay, 2.0f)
      .Field("timeLoseDelay", &BrainGamemanager::timeLoseDelay, 1.0f)
      .Field("timeLoadFailedMessage", &BrainGamemanager::timeLoadFailedMessage, 3.0f);
}

engine::Camera* BrainGamemanager::CameraUI() const { return gameUi.get() ? gameUi.get()->CameraUI() : nullptr; }
engine::Label* BrainGamemanager::TxtLevelTarget() const { return gameUi.get() ? gameUi.get()->TxtLevelTarget() : nullptr; }

// ---- Scene start and end ---------------------------------------------------------------------------

void BrainGamemanager::Start() {
  isBackHome = false;
  Audio()->PlayAudioBackGround(bgm);
  // The menu may leave a normal level behind: it is not played here.
  if (const TemplatePtr held = GameData::LevelCurrentObj(); held && !IsBrainLevel(*held)) {
    DestroyLevelMap();
    // This has to happen before LoadLevelMap, which adopts LevelCurrentObj while _levelLoad is
    // empty and would otherwise bring the normal level into this scene.
    GameData::LevelCurrentObj(nullptr);
  }
  if (engine::Label* target = TxtLevelTarget()) target->gameObject()->SetActive(true);
  // Loading starts ahead of the curtain so the template can arrive while it plays. If it is still
  // missing when show runs, the coroutine behind ShowLevelMap waits for it.
  LoadLevelMap();
  engine::Ref<BrainGamemanager> self(this);
  auto show = [self] {
    if (BrainGamemanager* me = self.get()) me->ShowLevelMap();
  };
  if (BrainGameUIHandle* hud = gameUi.get()) {
    hud->Transition(show, nullptr);
    hud->Initialize();
  } else {
    show();
  }
  engine::Input::multiTouchEnabled(false);
}

void BrainGamemanager::OnDisable() { GameKill(); }

// ---- Loading and showing a level -------------------------------------------------------------------

void BrainGamemanager::LoadLevelMap() {
  stateGameLoadData = EGameLoadData::GAME_DATA_LOADING;
  _loadFailed = false;
  // Each request takes a new serial, and a result is kept only if its serial is still the newest.
  // If request 5 for one level finishes after request 6 for another, its 5 no longer equals
  // _loadSerial and the result is dropped.
  const uint64_t serial = ++_loadSerial;
  BridgeData::CheckLoopLevel();
  // The stored index is 0-based and the asset number 1-based: index 4 loads level 5.
  const int32_t number = GameData::LevelBrainCurrent() + 1;
  if (number > Config::LevelBrainMax()) return;
  // The template handed over from outside is used for the first load only. Later _levelLoad is
  // already set, and LevelCurrentObj may still hold the level just finished, so a fresh load is
  // needed. Until that load ends _levelLoad keeps the old template, which is why readiness is read
  // from stateGameLoadData and not from the pointer.
  if (!_levelLoad && GameData::LevelCurrentObj()) {
    _levelLoad = GameData::LevelCurrentObj();
    stateGameLoadData = EGameLoadData::GAME_DATA_READY;
    return;
  }
  engine::Ref<BrainGamemanager> self(this);
  BridgeData::GetLevelBrain(number).ContinueWith([self, serial, number](const BridgeData::LevelTask& t) {
    BrainGamemanager* me = self.get();
    if (!me || me->_loadSerial != serial) return;
    if (t.IsFaulted() || t.IsCanceled() || !t.Result()) {
      // Shown to the player as a message (see OnLoadFailed); not a fault of the run.
      engine::Log::Warning("BrainGamemanager: the brain level " + std::to_string(number) + " could not be loaded");
      me->_loadFailed = true;
      return;
    }
    me->_levelLoad = t.Result();
    GameData::LevelCurrentObj(t.Result());
    me->stateGameLoadData = EGameLoadData::GAME_DATA_READY;
  });
}

void BrainGamemanager::ShowLevelMap() {
  Ads()->RequestAds();
  if (BrainGameUIHandle* hud = gameUi.get()) {
    hud->UIDefaut();
    hud->Default();
    if (!GameData::IsShowLevelTutorial()) hud->UIMove();
  }
  PoolManager::ReleaseObjectAll();
  Ads()->ShowAdsBanner();
  Audio()->PauseAuido();
  Audio()->PauseAuidoFx();

  const int32_t index = GameData::LevelBrainCurrent();
  const std::string id = LevelId(index);
  MyAnalytic::LogEvent(MyAnalytic::LEVEL_BRAIN_START, "level_start", id);
  // The saved flag makes the first-start events go out once per level id; a replay finds it and
  // logs only the plain start.
  if (!DataController::LoadDataByID(id)) {
    MyAnalytic::LogEvent(MyAnalytic::LEVEL_BRAIN_FIRST_START, "level_first_start", id);
    const std::string normal = "level_" + std::to_string(GameData::LevelCurrent());
    if (index == 0) MyAnalytic::LogEvent(MyAnalytic::FIRST_LEVEL_PLAY_BRAIN_MODE, "level_first_start", normal);
    else if (index == 10) MyAnalytic::LogEvent(MyAnalytic::SECOND_LEVEL_PLAY_BRAIN_MODE, "level_first_start", normal);
    DataController::SaveDataByID(id, true);
  }

  // The pacing test runs at every level start, even when the interstitial plays before the win popup.
  const bool showInter = IsShowInter();
  if (!showInter || Config::IsShowInterAdsBeforeWin()) {
    StartShow();
    return;
  }
  // GAME_PAUSE keeps replay and the HUD's skip from acting while the interstitial is up.
  state = EGameState::GAME_PAUSE;
  engine::Ref<BrainGamemanager> self(this);
  Ads()->ShowAdsInterstitial([self] {
    tweens::DelayedCall(0.05f, [self] {
      BrainGamemanager* me = self.get();
      if (!me) return;
      StampInterstitialClosed();
      me->state = EGameState::GAME_PLAYING;
      me->StartShow();
    }, false);
  });
}

void BrainGamemanager::StartShow() {
  // A newer request replaces a wait still pending, so one level is placed, not two.
  _showRoutine.Stop();
  // A stopped run may already have placed its instance; _levelCurrent still points to it, so the
  // new run destroys it before placing its own.
  _showRoutine = StartCoroutine(WaitForShowLevelMap());
}

engine::Coroutine BrainGamemanager::WaitForShowLevelMap() {
  engine::Ref<BrainGamemanager> self(this);
  // A failed load never becomes ready: leave the level instead of waiting. A slow one is waited for.
  engine::WaitUntil loaded([self] {
    BrainGamemanager* me = self.get();
    // A destroyed manager ends the wait as well, and so does a failure, which leaves
    // stateGameLoadData at GAME_DATA_LOADING.
    return !me || me->stateGameLoadData == EGameLoadData::GAME_DATA_READY || me->_loadFailed;
  });
  co_await std::move(loaded);
  BrainGamemanager* me = self.get();
  if (!me) co_return;
  if (me->stateGameLoadData != EGameLoadData::GAME_DATA_READY) {
    me->OnLoadFailed();
    co_return;
  }
  me->state = EGameState::GAME_START;
  // The old level goes before the new one is made: DestroyLevelMap destroys every child of
  // levelRoot and would take a new instance with it.
  if (me->_levelCurrent) me->DestroyLevelMap();
  engine::SceneObject* made =
      engine::Instantiate(me->_levelLoad, me->levelRoot ? me->levelRoot->gameObject() : nullptr);
  if (!made) {
    me->_loadFailed = true;
    me->OnLoadFailed();
    co_return;
  }
  made->SetActive(false);
  me->_levelCurrent = made;
  // The new level stays inactive for one frame. Destroyed objects last until the end of the
  // current frame, so the old level is gone before this one becomes active. The manager and the
  // instance may both have vanished in the meantime, hence the fresh look at each.
  co_await engine::WaitForNextFrame();
  me = self.get();
  if (!me || !me->_levelCurrent) co_return;
  engine::SceneObject* level = me->_levelCurrent.get();
  me->_levelMapCurrent = level->GetComponent<LevelMap3>();
  if (LevelMap3* map = me->_levelMapCurrent.get())
    if (BrainGameUIHandle* hud = me->gameUi.get()) hud->UpdateLevelTargetText(map->LevelDescription());
  if (BrainGameUIHandle* hud = me->gameUi.get()) hud->UIDefaut();
  me->_isWinReported = false;
  // Kept apart from LevelBrainCurrent, which moves on when the riddle is solved, while this index
  // still names the level on screen. GameReplayLevel needs the difference.
  me->_levelIndexShown = GameData::LevelBrainCurrent();
  level->SetActive(true);
  // Activating the level can run its own code, so the manager is looked up again before it is
  // used.
  me = self.get();
  if (!me) co_return;
  if (LevelMap3* map = me->_levelMapCurrent.get()) {
    map->actionLevelWin += engine::Action<>::Bind(me, &BrainGamemanager::GameWin);
    map->actionLevelLose += engine::Action<>::Bind(me, &BrainGamemanager::GameLose);
  }
  // Input is turned on last, once the outcome events are bound and the state accepts play.
  me->state = EGameState::GAME_PLAYING;
  gesture::GestureInput::touchEnabled(true);
  gesture::GestureInput::mouseEnabled(true);
}

// Ends an attempt to show a level, whether the load failed or no instance could be made. A missing
// or empty translation falls back to the English text, so the message is never blank.
void BrainGamemanager::OnLoadFailed() {
  std::string message;
  if (!l10n::LocalizationManager::TryGetTranslation("Txt_Level_LoadFailed", message) || message.empty())
    message = "This level could not be loaded.";
  // The message stays over the menu that replaces this scene.
  if (engine::Toast* toast = engine::Toast::Show(message, timeLoadFailedMessage))
    engine::DontDestroyOnLoad(toast->gameObject());
  // No level can be played: nothing is ending any more, so the way home is open.
  state = EGameState::GAME_START;
  BackToHome();
}

void BrainGamemanager::DestroyLevelMap() {
  // The old controller lives until the end of the frame: whatever it still reports is not this level's.
  if (LevelMap3* map = _levelMapCurrent.get()) {
    map->actionLevelWin -= engine::Action<>::Bind(this, &BrainGamemanager::GameWin);
    map->actionLevelLose -= engine::Action<>::Bind(this, &BrainGamemanager::GameLose);
  }
  if (engine::SceneObject* level = _levelCurrent.get()) engine::Destroy(level);
  // Also clears whatever else sits under the root, such as a level this manager did not place
  // itself. The references are reset right away, although the objects last until the end of the
  // frame.
  if (engine::Transform* root = levelRoot.get())
    for (int i = 0; i < root->childCount(); ++i) engine::Destroy(root->GetChild(i)->gameObject());
  _levelCurrent = nullptr;
  _levelMapCurrent = nullptr;
}

// ---- Progress --------------------------------------------------------------------------------------

bool BrainGamemanager::IsShowInter() { return Ads()->IsShowInter(GameData::LevelBrainCurrent(), _isPreLevelWin); }

// A win may move the index up to the sealed maximum itself, one further than a skip may.
// GameNextLevel takes that last position as the end of the mode.
void BrainGamemanager::UpdateLevelBrainCurrent() { AdvanceLevelBrain(GameData::LevelBrainSealedMax()); }

// A skip: the last unlocked level is marked cleared and played again.
void BrainGamemanager::UpdateLevelCurrent() { AdvanceLevelBrain(GameData::LevelBrainSealedMax() - 1); }

// Shared by win and skip. With limit 10 and current 4, the cleared mark becomes 4 and current 5;
// if the mark was already 7 from earlier play it stays 7. At current 10 the mark is set to 10 and
// current does not move.
void BrainGamemanager::AdvanceLevelBrain(int32_t limit) {
  // GAME_ENDING comes first, even in a test run that stores nothing, because it makes replay and
  // home refuse until the outcome has been handled.
  state = EGameState::GAME_ENDING;
  // Logged before the index moves, so the id is that of the level just finished.
  MyAnalytic::LogEvent(MyAnalytic::LEVEL_BRAIN_COMPLETE, "level_complete", CurrentId());
  if (LevelDebug::IsTest) return;
  const int32_t current = GameData::LevelBrainCurrent();
  if (current < limit) {
    if (GameData::LevelBrainClear() < current) GameData::LevelBrainClear(current);
    GameData::LevelBrainCurrent(current + 1);
  } else {
    GameData::LevelBrainClear(current);
  }
  Config::InterstitialAdCountCurrent(Config::InterstitialAdCountCurrent() + 1);
  DataController::SaveLevelBrainCurrent();
}

// ---- Win -------------------------------------------------------------------------------------------

void BrainGamemanager::GameWin() {
  // GAME_ENDING is let through on purpose, since UpdateLevelBrainCurrent has already set it for a
  // solved riddle. That is why a repeated report has to be caught by _isWinReported, which is
  // reset when the next level is placed.
  if (state == EGameState::GAME_LOSE || state == EGameState::GAME_WIN || _isWinReported) return;
  _isWinReported = true;
  _isPreLevelWin = true;
  if (BrainGameUIHandle* hud = gameUi.get()) hud->UIMove();
  state = EGameState::GAME_ENDING;
  Ads()->HideAdsBanner();
  // Loads whatever level is now current, so the win delay doubles as loading time for the next
  // one.
  LoadLevelMap();
  engine::Ref<BrainGamemanager> self(this);
  seqWin.Kill(false);
  seqWin = tweens::NewSequence().AppendInterval(timeWinDelay).AppendCallback([self] {
    if (BrainGamemanager* me = self.get()) me->WinChain();
  });
}

void BrainGamemanager::WinChain() {
  const int32_t goal = RaceResource::Instance().GoalLevel();
  // The race count stops at the goal: with a goal of 10, a win takes 9 to 10 and the next win
  // leaves it at 10.
  if (GameData::NumRaceCurrent() < goal) GameData::NumRaceCurrent(GameData::NumRaceCurrent() + 1);
  if (engine::DateTime::Now() >= GameData::DayWeeklyStart().AddDays(7))
    GameData::LevelWeekySession(GameData::LevelWeekySession() + 1);
  else
    GameData::LevelWeekly(GameData::LevelWeekly() + 1);
  // Asked after the count has gone up, so the very win that reaches the goal can open the race
  // popup. The rest of the win flow then waits for that popup's callback.
  if (IsShowRace()) {
    engine::Ref<BrainGamemanager> self(this);
    Popups()->ShowPopupRaceEvent([self] {
      if (BrainGamemanager* me = self.get()) me->WinAfterRace();
    });
    return;
  }
  WinAfterRace();
}

void BrainGamemanager::WinAfterRace() {
  // Winning the second or third brain level marks the tutorial of the level before it seen.
  const int32_t current = GameData::LevelBrainCurrent();
  // With current 2, the level just won had index 1, and the key written is brain_tutorial_1.
  if (current == 2 || current == 3) engine::PlayerPrefs::SetInt("brain_tutorial_" + std::to_string(current - 1), 1);
  if (!gameObject()->activeInHierarchy()) return;
  if (Config::IsShowInterAdsBeforeWin()) {
    if (IsShowInter()) {
      if (state == EGameState::GAME_PLAYING || state == EGameState::GAME_LOSE) return;
      // Set before the ad so that a loss report can still overrule it, while another win report is
      // ignored.
      state = EGameState::GAME_WIN;
      Ads()->ShowAdsInterstitial([] { tweens::DelayedCall(0.05f, StampInterstitialClosed, false); });
      engine::Ref<BrainGamemanager> self(this);
      // The popup is timed from here, not from the ad's callback, so it still opens if that
      // callback never comes.
      tweens::DelayedCall(0.5f, [self] {
        if (BrainGamemanager* me = self.get()) me->ShowPopupWin();
      }, false);
      return;
    }
    if (state == EGameState::GAME_LOSE) return;
  } else if (state == EGameState::GAME_PLAYING || state == EGameState::GAME_LOSE) {
    return;
  }
  state = EGameState::GAME_WIN;
  ShowPopupWin();
}

void BrainGamemanager::ShowPopupWin() {
  engine::Ref<BrainGamemanager> self(this);
  // Wraps a method so that the manager is looked up when the button is pressed; a press after the
  // manager is gone does nothing.
  auto call = [self](void (BrainGamemanager::*op)()) {
    return [self, op] {
      if (BrainGamemanager* me = self.get()) (me->*op)();
    };
  };
  Popups()->ShowPopupWinBrain([] { UI::GamePopup::Instance()->Hide(); }, call(&BrainGamemanager::GameNextLevel),
                              call(&BrainGamemanager::GameReplayLevel), call(&BrainGamemanager::BackToHome));
}

bool BrainGamemanager::IsShowRace() const {
  if (engine::Network::reachability() == engine::NetworkReachability::NotReachable) return false;
  // The test uses the normal mode's level, not the brain level, and is strict: with a threshold of
  // 20, level 20 shows no race and level 21 may.
  if (GameData::LevelCurrent() <= Config::LevelShowRaceEvent()) return false;
  const engine::DateTime today = TrustedToday();
  const engine::DateTime raceDay = RaceResource::Instance().TimeStartDay().Date();
  // On a day after the race began the popup is due whatever the count. On the start day itself it
  // is due only with the goal reached and the reward not yet taken.
  if (today > raceDay) return true;
  return today == raceDay && GameData::NumRaceCurrent() >= RaceResource::Instance().GoalLevel() &&
         !GameData::IsGetRewardRace();
}

// ---- Lose ------------------------------------------------------------------------------------------

void BrainGamemanager::GameLose() {
  if (state == EGameState::GAME_LOSE) return;
  // A loss after a reported win ends that win: its continuation must not run.
  seqWin.Kill(false);
  state = EGameState::GAME_LOSE;
  // IsShowInter passes this flag to the pacing test, so the next level start is judged as
  // following a loss.
  _isPreLevelWin = false;
  if (Config::IsShowInterAdsLose()) Config::InterstitialAdCountCurrent(Config::InterstitialAdCountCurrent() + 1);
  if (BrainGameUIHandle* hud = gameUi.get()) hud->UIMove();
  MyAnalytic::LogEvent(MyAnalytic::LEVEL_BRAIN_FAILED, "level_failed", CurrentId());
  Ads()->HideAdsBanner();
  // Asks for the current level again during the lose delay, so that a replay from the popup has a
  // template ready or on its way.
  LoadLevelMap();
  engine::Ref<BrainGamemanager> self(this);
  seqLose.Kill(false);
  seqLose = tweens::NewSequence().AppendInterval(timeLoseDelay).AppendCallback([self] {
    if (BrainGamemanager* me = self.get()) me->LoseChain();
  });
}

void BrainGamemanager::LoseChain() {
  // A replay during the delay may already have the level back in play; the popup must not open
  // over it.
  if (state == EGameState::GAME_PLAYING || state == EGameState::GAME_WIN) return;
  engine::Ref<BrainGamemanager> self(this);
  auto call = [self](void (BrainGamemanager::*op)()) {
    return [self, op] {
      if (BrainGamemanager* me = self.get()) (me->*op)();
    };
  };
  auto skip = [self](std::function<void(bool)> actionWatched, std::function<void()> restoreState) {
    if (BrainGamemanager* me = self.get()) me->SkipLevel(std::move(actionWatched), std::move(restoreState));
  };
  Popups()->ShowPopupLose([] { UI::GamePopup::Instance()->Hide(); }, call(&BrainGamemanager::GameReplayLevel), skip,
                          call(&BrainGamemanager::GameNextLevel), call(&BrainGamemanager::BackToHome));
}

// ---- Requests --------------------------------------------------------------------------------------

void BrainGamemanager::GameNextLevel() {
  const int32_t sealed = GameData::LevelBrainSealedMax();
  // With a sealed maximum of 50, the end popup needs current at 50 and the cleared mark at 49 or
  // more. Otherwise the current level is loaded and shown.
  if (GameData::LevelBrainCurrent() >= sealed && GameData::LevelBrainClear() >= sealed - 1) {
    engine::Ref<BrainGamemanager> self(this);
    Popups()->ShowPopupReachEndBrainLevel(
        [self] {
          if (BrainGamemanager* me = self.get()) me->SwitchNormalMode();
        },
        [self] {
          if (BrainGamemanager* me = self.get()) me->BackToHome();
        });
    return;
  }
  LoadLevelMap();
  ShowLevelMap();
}

void BrainGamemanager::GameReplayLevel() {
  if (state == EGameState::GAME_ENDING) return;
  if (LevelMap3* map = _levelMapCurrent.get()) map->UpdateLevel();
  // From the win popup the win is taken back while _levelLoad already holds the next level: the
  // level that was won is loaded again and shown.
  if (state == EGameState::GAME_WIN) {
    // Example: index 4 was won and current moved to 5. Replay puts current back to 4 and saves it,
    // while the cleared mark stays. In play or after a loss the index is left alone and no load is
    // started here.
    if (GameData::LevelBrainCurrent() != _levelIndexShown) {
      GameData::LevelBrainCurrent(_levelIndexShown);
      DataController::SaveLevelBrainCurrent();
    }
    LoadLevelMap();
  } else if (state != EGameState::GAME_PLAYING && state != EGameState::GAME_LOSE) {
    return;
  }
  MyAnalytic::LogEvent(MyAnalytic::LEVEL_BRAIN_REPLAY, "level_replay", CurrentId() + "-" + CurrentId());
  Ads()->HideAdsBanner();
  ShowLevelMap();
}

void BrainGamemanager::SkipLevel(std::function<void(bool)> actionWatched, std::function<void()> restoreState) {
  Ads()->HideAdsBanner();
  engine::Ref<BrainGamemanager> self(this);
  // The skip is carried out before the caller hears true, so by then the progress has moved and
  // the new level has been requested. If the manager is gone, neither happens.
  auto skipped = [self](const std::function<void(bool)>& watched) {
    BrainGamemanager* me = self.get();
    if (!me) return;
    GameData::IsShowAds(true);
    me->GameSkipLevel();
    if (watched) watched(true);
  };
  // A test build skips without an ad, so restoreState is not called on this path.
  if (Config::IsTest()) {
    skipped(actionWatched);
    return;
  }
  Ads()->ShowAdsRewared(
      [skipped, actionWatched](bool watched) {
        // An ad that was not watched to its reward leaves the level as it is; the caller only
        // hears false.
        if (!watched) {
          if (actionWatched) actionWatched(false);
          return;
        }
        skipped(actionWatched);
      },
      std::move(restoreState));
}

void BrainGamemanager::Skip() {
  if (state != EGameState::GAME_PLAYING) return;
  SkipLevel(nullptr, nullptr);
}

void BrainGamemanager::GameSkipLevel() {
  // A skip logs two events, this one and the completion inside UpdateLevelCurrent. Both carry the
  // skipped level's id unless the index moves first, so this line has to stay ahead of the update.
  MyAnalytic::LogEvent(MyAnalytic::LEVEL_BRAIN_SKIP, "level_skip", CurrentId());
  UpdateLevelCurrent();
  LoadLevelMap();
  ShowLevelMap();
}

void BrainGamemanager::BackToHome() {
  // isBackHome makes a second press harmless: without it the menu would be loaded twice. It is
  // reset in Start.
  if (state == EGameState::GAME_ENDING || isBackHome) return;
  isBackHome = true;
  PoolManager::ReleaseObjectAll();
  Audio()->PauseAuido();
  Audio()->PauseAuidoFx();
  GameKill();
  engine::AsyncOperation menu = engine::SceneManager::LoadSceneAsync(1);
  // The menu loads in the background but is held back until the curtain's action releases it, so
  // the scene change happens behind the curtain.
  menu.allowSceneActivation(false);
  if (UI::PopupWinBrain* win = Popups()->Get<UI::PopupWinBrain>()) win->Close();
  if (engine::SceneObject* level = _levelCurrent.get()) level->SetActive(false);
  // Cleared so that the next scene does not inherit this mode's template.
  GameData::LevelCurrentObj(nullptr);
  Ads()->HideAdsBanner();
  engine::Ref<BrainGamemanager> self(this);
  auto leave = [self, menu]() mutable {
    tweens::DelayedCall(0.2f, [self, menu]() mutable {
      // The closed curtain stays closed while the menu takes over.
      if (BrainGamemanager* me = self.get())
        if (BrainGameUIHandle* hud = me->gameUi.get())
          if (skeleton::SkeletonGraphic* g = hud->TransitionGraphic(); g && g->AnimationState())
            g->AnimationState()->TimeScale(0.0f);
      // Runs even if the manager is already gone; otherwise the held menu would never take over.
      menu.allowSceneActivation(true);
    }, false);
  };
  // Without a HUD there is no curtain to wait for, and only the 0.2 second delay remains.
  if (BrainGameUIHandle* hud = gameUi.get()) hud->Transition(leave, nullptr);
  else leave();
}

void BrainGamemanager::SwitchNormalMode() {
  Audio()->PauseAuido();
  Audio()->PauseAuidoFx();
  GameKill();
  Ads()->HideAdsBanner();
  Popups()->HideAll();
  // The mode flag is set and the brain template dropped before the scene loads, so that the new
  // scene finds both already changed.
  GameData::IsPlayNormalGame = true;
  GameData::LevelCurrentObj(nullptr);
  engine::SceneManager::LoadScene(2);
}

void BrainGamemanager::GameKill() {
  seqWin.Kill(false);
  seqLose.Kill(false);
}

}  // namespace Pellar_Tavlin::Control
