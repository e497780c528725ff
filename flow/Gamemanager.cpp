/*
 * Takes one level from request to result. LoadLevelMap picks the entry and requests it
 * asynchronously; ShowLevelMap resets the scene, may play a cut scene or an interstitial, then
 * starts a coroutine that waits for the load, instances the level and hands it to ShowLevel. There
 * the map's win and lose events are bound to GameWin and GameLose, which request the next load
 * early and run the popup chain after a delay. Two shared values steer this: state decides which
 * requests and late callbacks still count, and _loadSerial drops answers of outdated loads. A load
 * must have been requested before ShowLevelMap, or the coroutine has nothing to wait for.
 */
#include "flow/Gamemanager.h"

#include "flow/LevelMap2.h"
#include "pieces/DaughterController.h"
#include "pieces/PlayerController2.h"
#include "pieces/Santa2.h"
#include "pieces/Thief2.h"

#include <cmath>

#include "data/AudioManager.h"
#include "data/BridgeData.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "data/util/Waits.h"
#include "flow/GameMenuController.h"
#include "flow/GamePlayController.h"
#include "flow/InputManager.h"
#include "flow/LevelDebug.h"
#include "flow/PoolManager.h"
#include "live/RaceResource.h"
#include "live/RoyalPassGame.h"
#include "live/WinStreakResource.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/ui/ModalDialog.h"
#include "platform/l10n/Localization.h"
#include "services/AdjustLog.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/GamePlayUI.h"
#include "ui/GamePopup.h"
#include "ui/PopupLose.h"
#include "pieces/Container.h"
#include "pieces/EContainerType.h"
#include "pieces/PlayerController.h"
#include "pieces/Husband.h"
#include "pieces/Thief.h"

namespace Pellar_Tavlin::Control {

using Common::EWinType;
using Data::Config;
using Data::GameData;
using Data::RaceResource;
using Data::WinStreakResource;

namespace {

// Mission is the run outside the normal game; the other three split the normal run by the list and
// index counter that supply the level.
enum class Family { Mission, Puzzle, Other, Normal };

// The family of the level played next; it follows the running level counter.
Family CurrentFamily() {
  // The mission flag is tested first, so the level rules below never apply to a mission run. When
  // both rules hold, the collection rule wins.
  if (!GameData::IsPlayNormalGame) return Family::Mission;
  if (Config::IsLevelCollection()) return Family::Puzzle;
  if (Config::IsLevelOther()) return Family::Other;
  return Family::Normal;
}

// Guards the level lists against a counter that ran past the end: a list of 3 entries asked for
// index 3, or an empty list, gives 0 instead of reading out of bounds. Callers go on with that 0
// as an entry number.
int32_t EntryAt(const std::vector<int32_t>& list, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(list.size())) return 0;
  return list[static_cast<size_t>(index)];
}

// ShowLevelMap uses these prefixes as keys for saved first-start marks, so a changed text would
// make levels already started count as new. Mission and Normal both fall to the default.
const char* IdPrefix(Family f) {
  switch (f) {
    case Family::Puzzle: return "levelPuzzle_";
    case Family::Other: return "levelOther_";
    default: return "level_";
  }
}

AdsManager* Ads() { return AdsManager::Instance(); }

// The trusted clock's day. Without a clock in the scene its stored value is read, so asking makes no
// clock (and no time request).
engine::DateTime TrustedToday() {
  // Date() cuts the time of day, so callers compare whole days.
  if (TimeManager* clock = engine::FindObjectOfType<TimeManager>()) return clock->TimeCurrentDay().Date();
  // The default text is itself a date, so a key that was never stored still parses and yields the
  // earliest day. Unreadable text ends at the same value.
  const std::string text =
      engine::PlayerPrefs::GetString(TimeManager::KeyTimeCurrentDay, engine::DateTime::MinValue().ToString());
  engine::DateTime value;
  return engine::DateTime::TryParse(text, value) ? value.Date() : engine::DateTime::MinValue();
}
AudioManager* Audio() { return AudioManager::Instance(); }

}  // namespace

// timeWinDelay is the wait between GameWin and WinChain, timeLoseDelay the one between GameLose
// and LoseChain, and timeLoadFailedMessage is the time given to the toast in OnLoadFailed.
void Gamemanager::Fields(engine::FieldTable<Gamemanager>& t) {
  t.Field("dontDestroy", &Gamemanager::dontDestroy)
      .Field("gamePlayController", &Gamemanager::gamePlayController)
      .Field("cameraFollow", &Gamemanager::cameraFollow)
      .Field("input", &Gamemanager::input)
      .Field("cameraUI", &Gamemanager::cameraUI)
      .Field("objFollow", &Gamemanager::objFollow)
      .Field("cutScene", &Gamemanager::cutScene)
      .Field("cutScene2", &Gamemanager::cutScene2)
      .Field("cutScene3", &Gamemanager::cutScene3)
      .Field("cutScene4", &Gamemanager::cutScene4)
      .Field("cutScene7", &Gamemanager::cutScene7)
      .Field("cutScene8", &Gamemanager::cutScene8)
      .Field("cutSceneHelpSanta", &Gamemanager::cutSceneHelpSanta)
      .Field("travelCutScenes", &Gamemanager::travelCutScenes)
      .Field("levelTransform", &Gamemanager::levelTransform)
      .Field("state", &Gamemanager::state)
      .Field("effect", &Gamemanager::effect)
      .Field("timeWinDelay", &Gamemanager::timeWinDelay, 2.0f)
      .Field("timeLoseDelay", &Gamemanager::timeLoseDelay, 1.0f)
      .Field("timeLoadFailedMessage", &Gamemanager::timeLoadFailedMessage, 3.0f)
      .Field("cameraMain", &Gamemanager::cameraMain);
}

// ---- Scene start and end ---------------------------------------------------------------------------

void Gamemanager::OnEnable() {
  // Objects the scene did not assign are created here, because level instances are parented to
  // levelTransform and the camera code needs something to follow.
  if (!levelTransform) {
    engine::SceneObject* level = engine::SceneObject::Create("_Level");
    levelTransform = level->transform();
  }
  if (!objFollow) objFollow = engine::SceneObject::Create("Obj Follow");
  // The rig's camera replaces whatever cameraMain was assigned; without a rig the assigned one
  // stays.
  if (CamFollow* rig = cameraFollow.get()) cameraMain = rig->GetComponentInChildren<engine::Camera>(true);
  // Runs once, until the stored flag is set. Both interstitial times start at this moment, so the
  // ad pacing has a starting point before an ad has been shown.
  if (!GameData::IsStart()) {
    GameData::IsStart(true);
    const engine::DateTime now = engine::DateTime::Now();
    Config::TimeAtInterstitialAdShow(now);
    Config::TimeAtInterstitialAdLoseShow(now);
  }
  // The ad pacing asks how the previous level ended; before the first result it counts as won.
  _isPreLevelWin = true;
}

void Gamemanager::Start() {
  // The request goes out before the transition, so loading already runs while the screen is being
  // covered.
  LoadLevelMap();
  // The Ref reads as null once the manager is gone. The delayed callbacks in these methods capture
  // one and test it instead of holding a bare this.
  engine::Ref<Gamemanager> self(this);
  auto show = [self] {
    if (Gamemanager* me = self.get()) me->ShowLevelMap();
  };
  if (HudController* c = gamePlayController.get()) c->Transition(show, nullptr);
  else show();
  Data::RoyalPassGame::UpdateDailyLogin(1);
}

// Stops the delayed win and lose chains, which would otherwise open popups for a manager that is
// no longer enabled.
void Gamemanager::OnDisable() { GameKill(); }

// ---- Loading and showing a level -------------------------------------------------------------------

int32_t Gamemanager::CurrentEntry() {
  // Each family pairs its own list with its own index. With a mission list of 12, 7, 30 and a
  // mission index of 1 the entry is 7; an index outside the list gives 0.
  switch (CurrentFamily()) {
    case Family::Mission: return EntryAt(GameData::LevelMissionList(), GameData::LevelMisstionIndexCurrent());
    case Family::Puzzle: return EntryAt(GameData::LevelCollectionList(), GameData::LevelCollectionIndexCurrent());
    case Family::Other: return EntryAt(GameData::LevelOtherList(), GameData::LevelOtherIndexCurrent());
    case Family::Normal: break;
  }
  return EntryAt(GameData::LevelList(), GameData::LevelIndexCurrent());
}

// Builds the level text for analytics. Puzzle entry 14 at level counter 20 gives
// "levelPuzzle_14-level_20"; a mission gives the entry alone, with a prefix that is spelled
// differently for the start event. It reads the running counters, so it has to be called before
// they are advanced.
std::string Gamemanager::LevelValue(bool startEvent) {
  const Family f = CurrentFamily();
  const std::string entry = std::to_string(CurrentEntry());
  if (f == Family::Mission) return (startEvent ? "levelMission_" : "levelMisstion_") + entry;
  return IdPrefix(f) + entry + "-level_" + std::to_string(GameData::LevelCurrent());
}

// Starts the load of the level the counters point to and returns at once; the result arrives
// through eGameLoadData or _loadFailed, which WaitForShowLevelMap polls. There are four ways: a
// mission, a debug level, the object kept from an earlier load, or a fresh request by family.
void Gamemanager::LoadLevelMap() {
  eGameLoadData = EGameLoadData::GAME_DATA_LOADING;
  _loadFailed = false;
  // Raised for every call, even one that ends without a request. If request 4 is still pending
  // when call 5 is made, the answer to 4 finds 5 here and changes nothing.
  const uint64_t serial = ++_loadSerial;
  engine::Ref<Gamemanager> self(this);
  // Applies the answer of this request unless a newer one was made meanwhile.
  auto await = [self, serial](BridgeData::LevelTask task, std::string what, bool remember) {
    task.ContinueWith([self, serial, what, remember](const BridgeData::LevelTask& t) {
      Gamemanager* me = self.get();
      if (!me || me->_loadSerial != serial) return;
      // An empty result counts as a failure too, since the coroutine would otherwise try to
      // instance nothing.
      if (t.IsFaulted() || t.IsCanceled() || !t.Result()) {
        engine::Log::Error("Gamemanager: the level " + what + " could not be loaded");
        me->_loadFailed = true;
        return;
      }
      me->_levelLoad = t.Result();
      // Mission and debug loads pass false, so they do not replace the object that a later normal
      // run may pick up from GameData.
      if (remember) GameData::LevelCurrentObj(t.Result());
      // Set after _levelLoad, because the waiting coroutine instances _levelLoad as soon as it
      // sees READY.
      me->eGameLoadData = EGameLoadData::GAME_DATA_READY;
    });
  };

  if (!GameData::IsPlayNormalGame) {
    const int32_t entry = CurrentEntry();
    await(BridgeData::GetLevelDailyMission(entry), "mission " + std::to_string(entry), false);
    return;
  }
  if (GameData::IsDebugLevel()) {
    const int32_t level = GameData::LevelCurrent();
    // A debug run knows just the level number; the table supplies the family, the index within it
    // and the asset name.
    const Data::LevelInfo* info = Data::DebugLevelResources::GetLevelInfoData(level);
    if (!info) {
      engine::Log::Error("Gamemanager: the debug level table has no record for level " + std::to_string(level));
      _loadFailed = true;
      return;
    }
    const auto setIndex = [](Common::ELevelLoadType type, int32_t index) {
      switch (type) {
        case Common::ELevelLoadType::LEVEL_GP2: GameData::LevelOtherIndexCurrent(index); break;
        case Common::ELevelLoadType::LEVEL_PUZZLE: GameData::LevelCollectionIndexCurrent(index); break;
        default: GameData::LevelIndexCurrent(index); break;
      }
    };
    setIndex(info->LevelType(), info->IndexLevelReal());
    // Each other family ends at its nearest following level: the nearer records are visited last.
    const auto& infos = Data::DebugLevelResources::Instance().ListLevelInfo();
    const int64_t last = std::min<int64_t>(static_cast<int64_t>(infos.size()), static_cast<int64_t>(level) + 5);
    // With level 10 and a long enough table this visits 15 down to 11. If 12 and 14 are both
    // puzzles, 14 is written first and 12 overwrites it, so the puzzle index ends at the nearer
    // one. Records of the current level's own type are skipped, or they would replace the index
    // set above. The 64-bit arithmetic keeps level + 5 from overflowing.
    for (int64_t n = last; n >= static_cast<int64_t>(level) + 1; --n) {
      const Data::LevelInfo* next = Data::DebugLevelResources::GetLevelInfoData(static_cast<int32_t>(n));
      if (next && next->LevelType() != info->LevelType()) setIndex(next->LevelType(), next->IndexLevelReal());
    }
    DataController::SaveLevelIndexCurrent();
    DataController::SaveLevelOtherIndexCurrent();
    DataController::SaveLevelCollectionIndexCurrent();
    DataController::SaveLevelCurrent();
    const std::string name = info->LevelRealName();
    await(BridgeData::GetLevel(name), "'" + name + "'", false);
    return;
  }
  BridgeData::CheckLoopLevel();
  // Taken when this manager has loaded nothing yet, as after a scene change. Later calls find
  // _levelLoad filled and make a real request, so code that wants a fresh load into an empty
  // manager must clear both objects, as GameReplayLevel does.
  if (!_levelLoad && GameData::LevelCurrentObj()) {
    _levelLoad = GameData::LevelCurrentObj();
    eGameLoadData = EGameLoadData::GAME_DATA_READY;
    return;
  }
  // The lists must be filled before CurrentEntry is asked, because an empty list would turn every
  // index into entry 0.
  if (GameData::LevelList().empty()) DataController::LoadLevelList(false);
  if (GameData::LevelCollectionList().empty()) DataController::LoadLevelCollectionList(false);
  if (GameData::LevelOtherList().empty()) DataController::LoadLevelOtherList(false);
  const int32_t entry = CurrentEntry();
  switch (CurrentFamily()) {
    case Family::Puzzle: await(BridgeData::GetLevelCollection(entry), "puzzle " + std::to_string(entry), true); break;
    case Family::Other: await(BridgeData::GetLevelOther(entry), "other " + std::to_string(entry), true); break;
    default: await(BridgeData::GetLevel(entry), std::to_string(entry), true); break;
  }
}

// Hides the maps without destroying them, so ShowCutSceneTravel can bring the same level back.
void Gamemanager::HideLiveLevelMaps() {
  if (LevelMap* map = _levelMapCurrent.get()) map->gameObject()->SetActive(false);
  if (LevelMap2* map2 = _levelMapCurrent2.get()) map2->gameObject()->SetActive(false);
}

// Prepares the scene for the requested level. It makes no load of its own, which lets a replay
// after a loss use the load GameLose already began. It can return early for a cut scene and be
// entered again later, so steps that must happen once per level start belong after the cut scene
// branches.
void Gamemanager::ShowLevelMap() {
  Ads()->RequestAds();
  UI::GamePlayUI* hud = gamePlayController ? gamePlayController->GamePlayUI() : nullptr;
  if (hud) {
    hud->Defaut();
    if (!GameData::IsShowLevelTutorial()) hud->UIMove();
  }
  if (HudController* c = gamePlayController.get()) c->UpdateBG();
  if (InputManager* in = input.get()) in->Defaut();
  if (CamFollow* rig = cameraFollow.get()) rig->Defaut();
  PoolManager::ReleaseObjectAll();
  Ads()->ShowAdsBanner();
  Audio()->PauseAuido();
  Audio()->PauseAuidoFx();
  if (engine::SceneObject* fx = effect.get()) fx->SetActive(false);

  engine::Ref<Gamemanager> self(this);
  const int32_t level = GameData::LevelCurrent();
  // The room cut scene, then the decor popup; the level follows when the popup closes.
  if (engine::Animator* scene1 = cutScene.get();
      scene1 && level >= Config::LevelShowCutScene() && !GameData::IsShowCutScene()) {
    // The level start stops at this branch. It resumes by calling ShowLevelMap again from the
    // decor popup's close callback.
    HideLiveLevelMaps();
    Audio()->PauseAudioMusic();
    if (hud) hud->UIMove();
    scene1->gameObject()->SetActive(true);
    scene1->Play("Action");
    const float length = Common::Extension::GetAnimationLenght(scene1, "Action", 1.0f);
    tweens::DelayedCall(length, [self] {
      Gamemanager* me = self.get();
      if (!me) return;
      Ads()->HideAdsBanner();
      // Stored before the popup opens, because the second pass through ShowLevelMap tests this
      // flag; left unset, the same cut scene would start again.
      GameData::IsShowCutScene(true);
      MyAnalytic::LogEvent(MyAnalytic::FormatName(MyAnalytic::ROOM_UNLOCK, std::to_string(GameData::RoomIndexCurrent())));
      UI::GamePopup::Instance()->ShowPopupDecorShow([self](bool) {
        Gamemanager* again = self.get();
        if (!again) return;
        Audio()->PauseAuido();
        Audio()->PlayAudioBackGroundGamePlay();
        Ads()->ShowAdsBanner();
        if (engine::Animator* a = again->cutScene.get()) a->gameObject()->SetActive(false);
        if (again->gamePlayController) again->gamePlayController->Defaut();
        again->ShowLevelMap();
      });
    }, false);
    return;
  }
  // The second story cut scene leads back to the menu.
  if (engine::Animator* scene2 = cutScene2.get(); scene2 && GameData::IsShowCutScene() &&
                                                   level >= Config::LevelShowCutScene2() &&
                                                   !GameData::IsShowCutScene2()) {
    PlayCutSceneMenu();
    return;
  }

  // A pass that ended in one of the cut scenes above has returned already, so the start event is
  // sent when the level really goes ahead.
  MyAnalytic::LogEvent(MyAnalytic::LEVEL_START, MyAnalytic::LEVEL_START, LevelValue(true));
  const std::string firstId =
      GameData::IsPlayNormalGame ? IdPrefix(CurrentFamily()) + std::to_string(CurrentEntry())
                                 : "level_" + std::to_string(CurrentEntry());
  // The saved mark makes the first-start event a single one for this id. Unlike LevelValue, the id
  // leaves out the level counter, so puzzle entry 14 is "levelPuzzle_14" wherever it is met.
  if (!DataController::LoadDataByID(firstId)) {
    MyAnalytic::LogEvent(MyAnalytic::LEVEL_FIRST_START, MyAnalytic::LEVEL_FIRST_START, firstId);
    DataController::SaveDataByID(firstId, true);
  }

  // The pacing test runs at every level start, even when the interstitial plays before the win popup.
  const bool showInter = IsShowInter();
  // With the before-win setting on, Win shows the interstitial, so the level starts here without
  // one.
  if (!showInter || Config::IsShowInterAdsBeforeWin()) {
    StartShow();
    return;
  }
  // Holds the game in pause while the ad is up; the callback moves it on before the level is
  // instanced.
  state = EGameState::GAME_PAUSE;
  Ads()->ShowAdsInterstitial([self] {
    tweens::DelayedCall(0.05f, [self] {
      Gamemanager* me = self.get();
      if (!me) return;
      // The times are read in the ad's callback, so the next pacing interval does not include the
      // time the ad was on screen.
      const engine::DateTime now = engine::DateTime::Now();
      Config::TimeAtInterstitialAdShow(now);
      Config::TimeAtInterstitialAdLoseShow(now);
      me->state = EGameState::GAME_PLAYING;
      me->StartShow();
    }, false);
  });
}

void Gamemanager::StartShow() {
  // A newer request replaces a wait still pending, so one level is instanced, not two.
  _showRoutine.Stop();
  _showRoutine = StartCoroutine(WaitForShowLevelMap());
}

// Leaves the level alive but hidden and silent, with the HUD moved away. Whoever calls this has to
// bring back the map and the HUD when its scene ends.
void Gamemanager::CoverLevel() {
  HideLiveLevelMaps();
  Audio()->PauseAuido();
  Audio()->PauseAuidoFx();
  Audio()->PauseAudioMusic();
  if (gamePlayController) gamePlayController->UIMove();
}

// The state parameter hides the member of the same name: here it is the animator state to play,
// not the game state. The scene must not be null; both callers check it first.
void Gamemanager::PlayOverLevel(engine::Animator* scene, const std::string& state) {
  CoverLevel();
  scene->gameObject()->SetActive(true);
  scene->Play(state);
}

// Plays a travel scene over the running level and then restores that level. With three scenes,
// index 3 or -1 logs a warning and calls actionCompleted at once, so a caller waiting for the end
// is not left hanging.
void Gamemanager::ShowCutSceneTravel(int32_t index, std::function<void()> actionCompleted) {
  engine::Animator* scene = index >= 0 && index < static_cast<int32_t>(travelCutScenes.size())
                                ? travelCutScenes[static_cast<std::size_t>(index)].Animator()
                                : nullptr;
  if (!scene) {
    engine::Log::Warning("Gamemanager: no travel cut scene " + std::to_string(index));
    if (actionCompleted) actionCompleted();
    return;
  }
  const std::string state = travelCutScenes[static_cast<std::size_t>(index)].CutSceneName();
  PlayOverLevel(scene, state);
  const float length = Common::Extension::GetAnimationLenght(scene, state, 1.0f);
  engine::Ref<Gamemanager> self(this);
  // The animator may be gone before the delay ends, so it is held by a Ref and tested separately
  // from the manager.
  engine::Ref<engine::Animator> played(scene);
  tweens::DelayedCall(length, [self, played, actionCompleted] {
    Gamemanager* me = self.get();
    if (!me) return;
    if (engine::Animator* a = played.get()) a->gameObject()->SetActive(false);
    if (me->gamePlayController) me->gamePlayController->UIDefaut();
    if (LevelMap* map = me->_levelMapCurrent.get()) map->gameObject()->SetActive(true);
    if (LevelMap2* map2 = me->_levelMapCurrent2.get()) map2->gameObject()->SetActive(true);
    if (actionCompleted) actionCompleted();
  });
}

// Needs cutScene2 to be assigned, which ShowLevelMap has tested before it calls.
void Gamemanager::PlayCutSceneMenu() {
  engine::Animator* scene2 = cutScene2.get();
  HideLiveLevelMaps();
  Audio()->PauseAudioMusic();
  if (gamePlayController) gamePlayController->UIMove();
  scene2->gameObject()->SetActive(true);
  scene2->Play("Action");
  // The menu scene begins loading while the cut scene plays, but its activation is held back until
  // the callback below allows it. That way the load time is hidden behind the scene.
  engine::AsyncOperation menu = engine::SceneManager::LoadSceneAsync(1);
  menu.allowSceneActivation(false);
  const float length = Common::Extension::GetAnimationLenght(scene2, "Action", 1.0f);
  // Captures no manager, because it touches just global data and the load operation. The flag is
  // stored before activation, so it is already set when the menu appears.
  tweens::DelayedCall(length, [menu]() mutable {
    Audio()->PauseAuido();
    GameData::IsShowCutScene2(true);
    menu.allowSceneActivation(true);
  }, false);
}

// Waits for the load, swaps the old level for the new one and then shows it or starts a story
// scene first. The manager is fetched again after every suspension, because it may have been
// destroyed in the meantime.
engine::Coroutine Gamemanager::WaitForShowLevelMap() {
  engine::Ref<Gamemanager> self(this);
  // A failed load never becomes ready: leave the level instead of waiting.
  engine::WaitUntil loaded([self] {
    // A vanished manager also ends the wait, so the coroutine can leave instead of polling
    // forever.
    Gamemanager* me = self.get();
    return !me || me->eGameLoadData == EGameLoadData::GAME_DATA_READY || me->_loadFailed;
  });
  co_await std::move(loaded);
  Gamemanager* me = self.get();
  if (!me) co_return;
  // The wait is over and the data is not ready, so the load has failed.
  if (me->eGameLoadData != EGameLoadData::GAME_DATA_READY) {
    me->OnLoadFailed();
    co_return;
  }
  me->state = EGameState::GAME_START;
  // The old level is removed only now that its successor is loaded; until then it stays in the
  // scene.
  if (me->_levelCurrent) me->DestroyLevelMap();
  engine::SceneObject* made = engine::Instantiate(
      me->_levelLoad, me->levelTransform ? me->levelTransform->gameObject() : nullptr);
  if (!made) {
    me->_loadFailed = true;
    me->OnLoadFailed();
    co_return;
  }
  // Kept inactive until ShowLevel, so that a story scene can play before the level is seen or
  // runs.
  made->SetActive(false);
  me->_levelCurrent = made;
  // The container belonged to the previous level; if kept, CameraRoom would prefer it over the new
  // map's own container.
  me->loseContainer = nullptr;
  // Gives the old level, which lives until the end of its frame, time to disappear before the new
  // map is read and shown.
  co_await engine::WaitForNextFrame();
  me = self.get();
  if (!me || !me->_levelCurrent) co_return;
  // A level carries one map type or the other, so one of these is normally null and the code tests
  // each before use.
  me->_levelMapCurrent = me->_levelCurrent->GetComponent<LevelMap>();
  me->_levelMapCurrent2 = me->_levelCurrent->GetComponent<LevelMap2>();
  // A true answer means the story scene has taken over and will call ShowLevel when it ends.
  if (me->PlayStoryCutScene()) co_return;
  me->ShowLevel();
}

// Looks for a story scene that fits the loaded level and has not been seen. It returns true if one
// was started; false tells the caller to show the level itself.
bool Gamemanager::PlayStoryCutScene() {
  LevelMap* map = _levelMapCurrent.get();
  LevelMap2* map2 = _levelMapCurrent2.get();
  if (!map && !map2) return false;
  // The first rule that holds picks the scene.
  struct Rule {
    // After the rules, a null store means that none held. A set store with a null scene means that
    // a rule held but the scene has no animator assigned for it.
    engine::Animator* scene = nullptr;
    const char* stateName = "";
    void (*store)(bool) = nullptr;
  } rule;
  const Container* pot = map ? map->ContainerObj() : nullptr;
  // One of the two maps exists here because of the early return, so map2 can be used whenever map
  // is null.
  const bool hasThief = map ? map->ThiefObj() != nullptr : map2->Thief() != nullptr;
  const bool isSanta = map2 && dynamic_cast<Santa2*>(map2->Player2());
  // One scene is played per level start, in this order. A level with a thief and Santa, with
  // scenes 3 and 4 both unseen, plays 3 now and leaves 4 for a later level that fits. Scene 7 also
  // waits until 4 has been seen, while scene 8 does not need scene 2.
  if (GameData::IsShowCutScene() && GameData::IsShowCutScene2() && !GameData::IsShowCutScene3() && hasThief)
    rule = {cutScene3.get(), "Action", [](bool v) { GameData::IsShowCutScene3(v); }};
  else if (GameData::IsShowCutScene() && GameData::IsShowCutScene2() && !GameData::IsShowCutScene4() && isSanta)
    rule = {cutScene4.get(), "Action4", [](bool v) { GameData::IsShowCutScene4(v); }};
  else if (GameData::IsShowCutScene() && GameData::IsShowCutScene2() && GameData::IsShowCutScene4() &&
           !GameData::IsShowCutScene7() && pot && pot->type == Common::EContainerType::CONTAINER_INFUSIONBAG)
    rule = {cutScene7.get(), "Action7", [](bool v) { GameData::IsShowCutScene7(v); }};
  else if (GameData::IsShowCutScene() && !GameData::IsShowCutScene8() && map && map->HusbandObj())
    rule = {cutScene8.get(), "Action8", [](bool v) { GameData::IsShowCutScene8(v); }};
  engine::Animator* scene = rule.scene;
  // Tried only when no rule above held, so a numbered scene takes precedence over this one.
  if (!rule.store && !GameData::IsShowCutSceneHelpSanta() && map2 && map2->BoxGift()) return PlayHelpSanta();
  // The rule's flag stays unset here, so the scene can still play in a later run that has its
  // animator.
  if (!scene) return false;
  PlayOverLevel(scene, rule.stateName);
  const float length = Common::Extension::GetAnimationLenght(scene, rule.stateName, 1.0f);
  engine::Ref<Gamemanager> self(this);
  engine::Ref<engine::Animator> played(scene);
  // store is copied out of the local rule, which no longer exists when the delay ends. The flag is
  // written after the full length, so a player who leaves midway sees the scene again.
  tweens::DelayedCall(length, [self, played, store = rule.store] {
    store(true);
    if (engine::Animator* a = played.get()) a->gameObject()->SetActive(false);
    if (Gamemanager* me = self.get()) me->ShowLevelAfterStory(false);
  }, false);
  return true;
}

// Unlike the numbered scenes, this one reports its own end through the callback given to Run, so
// no length is measured. Without the scene it returns false and the level is shown directly.
bool Gamemanager::PlayHelpSanta() {
  CutSceneHelpSanta* scene = cutSceneHelpSanta.get();
  if (!scene) return false;
  CoverLevel();
  Ads()->HideAdsBanner();
  scene->gameObject()->SetActive(true);
  engine::Ref<Gamemanager> self(this);
  engine::Ref<CutSceneHelpSanta> played(scene);
  scene->Run([self, played] {
    GameData::IsShowCutSceneHelpSanta(true);
    if (CutSceneHelpSanta* s = played.get()) s->gameObject()->SetActive(false);
    if (Gamemanager* me = self.get()) me->ShowLevelAfterStory(true);
  });
  return true;
}

// showBanner is true just for the help scene, which hid the banner; the other story scenes leave
// the one from ShowLevelMap in place.
void Gamemanager::ShowLevelAfterStory(bool showBanner) {
  engine::Ref<Gamemanager> self(this);
  auto show = [self, showBanner] {
    Gamemanager* me = self.get();
    if (!me) return;
    Audio()->PauseAuido();
    Audio()->PlayAudioBackGroundGamePlay();
    if (showBanner) Ads()->ShowAdsBanner();
    me->ShowLevel();
  };
  if (HudController* c = gamePlayController.get()) c->Transition(show, nullptr);
  else show();
}

// The last step of a level start: the HUD returns, the level becomes active, its events are
// connected and play is opened.
void Gamemanager::ShowLevel() {
  if (gamePlayController) {
    gamePlayController->Defaut();
    gamePlayController->UIDefaut();
  }
  if (engine::SceneObject* level = _levelCurrent.get()) level->SetActive(true);
  if (LevelMap* map = _levelMapCurrent.get()) {
    // Each binding made here needs its counterpart in DestroyLevelMap, or an old map could still
    // report a result for the new level.
    map->ActionLevelWin += engine::Action<EWinType>::Bind(this, &Gamemanager::GameWin);
    map->ActionLevelLose += engine::Action<>::Bind(this, &Gamemanager::GameLose);
    map->ActionFollowPlayer += engine::Action<Container*>::Bind(this, &Gamemanager::GameFollow);
    map->PlaySoundIdle();
  }
  if (LevelMap2* map2 = _levelMapCurrent2.get()) {
    map2->ActionLevelWin += engine::Action<EWinType>::Bind(this, &Gamemanager::GameWin);
    map2->ActionLevelLose += engine::Action<>::Bind(this, &Gamemanager::GameLose);
    // CameraRoomHero, UpdateSkinPlayers and the win effect work with this reference;
    // DestroyLevelMap clears it.
    player2 = map2->Player2();
  }
  state = EGameState::GAME_PLAYING;
}

void Gamemanager::OnLoadFailed() {
  // Reached both when the load failed and when a loaded level could not be instanced.
  std::string message;
  if (!l10n::LocalizationManager::TryGetTranslation("Txt_Level_LoadFailed", message) || message.empty())
    message = "This level could not be loaded.";
  // The message stays over the menu that replaces this scene.
  if (engine::Toast* toast = engine::Toast::Show(message, timeLoadFailedMessage))
    engine::DontDestroyOnLoad(toast->gameObject());
  // No level can be played: nothing is ending any more, so the way home is open.
  state = EGameState::GAME_START;
  if (HudController* c = gamePlayController.get()) c->BackToHome();
  else engine::SceneManager::LoadScene(1);
}

void Gamemanager::DestroyLevelMap() {
  // The old map lives until the end of the frame: whatever it still reports is not this level's.
  if (LevelMap* map = _levelMapCurrent.get()) {
    map->ActionLevelWin -= engine::Action<EWinType>::Bind(this, &Gamemanager::GameWin);
    map->ActionLevelLose -= engine::Action<>::Bind(this, &Gamemanager::GameLose);
    map->ActionFollowPlayer -= engine::Action<Container*>::Bind(this, &Gamemanager::GameFollow);
  }
  if (LevelMap2* map2 = _levelMapCurrent2.get()) {
    map2->ActionLevelWin -= engine::Action<EWinType>::Bind(this, &Gamemanager::GameWin);
    map2->ActionLevelLose -= engine::Action<>::Bind(this, &Gamemanager::GameLose);
  }
  if (engine::SceneObject* level = _levelCurrent.get()) engine::Destroy(level);
  // Also clears anything else left under the parent. Destruction waits for the end of the frame,
  // so childCount does not shrink during the loop and no child is skipped.
  if (engine::Transform* parent = levelTransform.get())
    for (int i = 0; i < parent->childCount(); ++i) engine::Destroy(parent->GetChild(i)->gameObject());
  // The references are dropped at once, so code running later in this frame does not reach the
  // dying level.
  _levelCurrent = nullptr;
  _levelMapCurrent = nullptr;
  _levelMapCurrent2 = nullptr;
  player2 = nullptr;
}

// ---- State and counters ----------------------------------------------------------------------------

LevelMap2* Gamemanager::LevelMapCurrent2() const { return _levelMapCurrent2.get(); }
PlayerController2* Gamemanager::Player2() const { return player2.get(); }
void Gamemanager::Player2(PlayerController2* value) { player2 = value; }

void Gamemanager::GamePlay() { state = EGameState::GAME_PLAYING; }

void Gamemanager::GameSubmit() {
  // A submit counts only during play, so one that arrives late cannot overwrite a loss or a win.
  if (state == EGameState::GAME_PLAYING) state = EGameState::GAME_ENDING;
}

// Stops the pending popup chains only; the state and any load already begun stay as they are.
void Gamemanager::GameKill() {
  seqWin.Kill(false);
  seqLose.Kill(false);
}

bool Gamemanager::IsShowInter() { return Ads()->IsShowInter(GameData::LevelCurrent(), _isPreLevelWin); }

// Takes back the counters UpdateLevelCurrent advanced, so the level just won can be played again.
// The interstitial count is not lowered.
void Gamemanager::RollBackLevelCurrent() {
  // A win in test mode or on a debug level advanced no counter: there is nothing to take back.
  if (LevelDebug::IsTest || GameData::IsDebugLevel()) return;
  if (GameData::IsPlayNormalGame) {
    // The level counter goes first. If a puzzle win moved it from 20 to 21 and the collection
    // index from 3 to 4, it must be 20 again before the family is asked, or the index of level
    // 21's family would be lowered instead.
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

// Records a finished level and moves the counters to the next one. The event is logged first,
// while the counters still name the finished level, and it is logged for test and debug levels
// too.
void Gamemanager::UpdateLevelCurrent() {
  state = EGameState::GAME_ENDING;
  MyAnalytic::LogEvent(MyAnalytic::LEVEL_COMPLETE, MyAnalytic::LEVEL_COMPLETE, LevelValue(false));
  if (LevelDebug::IsTest || GameData::IsDebugLevel()) return;
  // Taken before any counter moves, because the raised level counter may already belong to another
  // family.
  const Family family = CurrentFamily();
  if (family == Family::Mission) {
    // A mission has its own index and count; the normal level counter is left alone.
    Config::InterstitialAdCountCurrent(Config::InterstitialAdCountCurrent() + 1);
    GameData::LevelMisstionIndexCurrent(GameData::LevelMisstionIndexCurrent() + 1);
    DataController::SaveLevelMissionIndexCurrent();
    GameData::LevelMissionCurrent(GameData::LevelMissionCurrent() + 1);
    DataController::SaveLevelMissionCurrent();
    return;
  }
  switch (family) {
    case Family::Puzzle:
      GameData::LevelCollectionIndexCurrent(GameData::LevelCollectionIndexCurrent() + 1);
      DataController::SaveLevelCollectionIndexCurrent();
      break;
    case Family::Other:
      GameData::LevelOtherIndexCurrent(GameData::LevelOtherIndexCurrent() + 1);
      DataController::SaveLevelOtherIndexCurrent();
      break;
    default:
      GameData::LevelIndexCurrent(GameData::LevelIndexCurrent() + 1);
      DataController::SaveLevelIndexCurrent();
      break;
  }
  GameData::LevelCurrent(GameData::LevelCurrent() + 1);
  Config::InterstitialAdCountCurrent(Config::InterstitialAdCountCurrent() + 1);
  DataController::SaveLevelCurrent();
}

// ---- Win -------------------------------------------------------------------------------------------

void Gamemanager::GameWin(EWinType type) {
  // A loss is final: a win reported afterwards is ignored. GameLose, on the other hand, may still
  // cancel a win that is waiting for its delay.
  if (state == EGameState::GAME_LOSE) return;
  _isPreLevelWin = true;
  if (gamePlayController) gamePlayController->UIMove();
  state = EGameState::GAME_ENDING;
  Ads()->HideAdsBanner();
  // The win effect plays above the hero on a hero level; on a classic level where it stands until
  // the level's characters can be framed.
  if (engine::SceneObject* fx = effect.get()) {
    if (_levelMapCurrent2)
      if (PlayerController2* hero = player2.get())
        fx->transform()->position(hero->transform()->position() + engine::Vector3(0.0f, kWinEffectHeight, 0.0f));
    fx->SetActive(true);
  }
  // Uses the win delay and the popups to load the next level. In a mission run this stops after
  // the last one: with a count of 5, a mission counter of 6 starts no load.
  if (GameData::IsPlayNormalGame || GameData::LevelMissionCurrent() <= Config::LevelMissionCount()) LoadLevelMap();
  engine::Ref<Gamemanager> self(this);
  // A second win report restarts the delay instead of running the chain twice.
  seqWin.Kill(false);
  seqWin = tweens::NewSequence().AppendInterval(timeWinDelay).AppendCallback([self, type] {
    if (Gamemanager* me = self.get()) me->WinChain(type);
  });
}

// Decides whether the race popup comes before the win popups. The day after the race's start day,
// or later, it always does; on the start day itself only if the goal is reached and the reward not
// yet taken; on an earlier day never. Being offline or at too low a level rules it out first.
bool Gamemanager::IsShowRace() const {
  if (engine::Network::reachability() == engine::NetworkReachability::NotReachable) return false;
  if (GameData::LevelCurrent() <= Config::LevelShowRaceEvent()) return false;
  const engine::DateTime today = TrustedToday();
  const engine::DateTime raceDay = RaceResource::Instance().TimeStartDay().Date();
  if (today > raceDay) return true;
  return today == raceDay && GameData::NumRaceCurrent() >= RaceResource::Instance().GoalLevel() &&
         !GameData::IsGetRewardRace();
}

// Runs once the win delay is over. It settles the counters and events, then passes through the
// race, streak and brain popups to Win, each step starting the next when its popup closes.
void Gamemanager::WinChain(EWinType type) {
  const int32_t level = GameData::LevelCurrent();
  // A level counter of 5 leaves the streak alone, 6 raises it; mission wins do not count.
  if (GameData::IsPlayNormalGame && level > 5) GameData::WinStreak(GameData::WinStreak() + 1);
  // The race count stops at the goal: with a goal of 10 it goes from 9 to 10 and then stays.
  if (level > Config::LevelShowRaceEvent() && GameData::NumRaceCurrent() < RaceResource::Instance().GoalLevel())
    GameData::NumRaceCurrent(GameData::NumRaceCurrent() + 1);
  // From seven days after the stored week start, a win adds to the session value instead of the
  // weekly level count.
  if (engine::DateTime::Now() >= GameData::DayWeeklyStart().AddDays(7))
    GameData::LevelWeekySession(GameData::LevelWeekySession() + 1);
  else
    GameData::LevelWeekly(GameData::LevelWeekly() + 1);
  const int32_t streak = GameData::WinStreak();
  // Read after the raise above and compared for equality, so a streak of 10 sends its event and 11
  // sends none.
  if (streak == 20) MyAnalytic::LogEvent(MyAnalytic::WIN_STREAK_20);
  else if (streak == 15) MyAnalytic::LogEvent(MyAnalytic::WIN_STREAK_15);
  else if (streak == 10) {
    MyAnalytic::LogEvent(MyAnalytic::WIN_STREAK_10);
    AdjustLog::AdjustLogEventWinStreak10();
  }
  LogEventLevelComplete();
  engine::Ref<Gamemanager> self(this);
  if (IsShowRace()) {
    UI::GamePopup::Instance()->ShowPopupRaceEvent([self, type] {
      if (Gamemanager* me = self.get()) me->WinChainStreak(type);
    });
    return;
  }
  WinChainStreak(type);
}

void Gamemanager::WinChainStreak(EWinType type) {
  engine::Ref<Gamemanager> self(this);
  // The rest of the chain is packed into one callback, so it runs the same way whether the streak
  // popup is shown first or not.
  auto next = [self, type] {
    Gamemanager* me = self.get();
    if (!me) return;
    me->CheckShowBrainToShowWin([self, type] {
      if (Gamemanager* again = self.get()) again->Win(type);
    });
  };
  const WinStreakResource& ladder = WinStreakResource::Instance();
  const int32_t streak = GameData::WinStreak();
  // The popup needs a streak that lies on the ladder. With a ladder of 10 steps, streaks 1 to 10
  // show it, while 0 and 11 go straight on.
  if (GameData::IsPlayNormalGame && ladder.CanCollect() && streak > 0 && streak <= ladder.Count() &&
      gamePlayController) {
    gamePlayController->ShowPopupWinStreak(next);
    return;
  }
  next();
}

// Offers the brain mode when the level has unlocked a new part of it. Win is the continuation: it
// runs at once when there is nothing to offer, otherwise it is handed to the popup.
void Gamemanager::CheckShowBrainToShowWin(std::function<void()> Win) {
  const int32_t increase = Config::LevelBrainIncrease();
  const double ratio = increase != 0 ? static_cast<double>(Config::LevelBrainMax()) / increase : 0.0;
  // Counts the steps after the first one. A maximum of 50 with an increase of 20 gives 2.5,
  // rounded up to 3, so 2 further steps; with the mode opening at level 30 and 15 levels per step,
  // last is 60. The division is done in double to keep the fraction that the rounding needs. An
  // increase of 0 gives -1 steps, which puts last below the opening level when the step is
  // positive.
  const int64_t steps = static_cast<int64_t>(std::ceil(ratio)) - 1;
  const int64_t last = Config::LevelShowBrainMode() + static_cast<int64_t>(Config::LevelNormalStepIncreaseBrain()) * steps;
  const int32_t level = GameData::LevelCurrent();
  UI::GamePopup* popups = UI::GamePopup::Instance();
  engine::Ref<Gamemanager> self(this);
  auto goNow = [self] {
    if (Gamemanager* me = self.get()) me->GotoBrainMode();
  };
  if (Config::LevelShowBrainMode() <= level && level <= last) {
    const int32_t unlocked = GameMenuController::BrainSealedMaxFor(level);
    // This part was already offered, so the win goes on without a popup.
    if (GameData::LevelBrainSealedMax() >= unlocked) {
      if (Win) Win();
      return;
    }
    // Stored before the popup opens, so the next win in the same step does not offer it again.
    GameData::LevelBrainSealedMax(unlocked);
    popups->ShowPopupUnlockNewBrainLevel(goNow, std::move(Win));
    return;
  }
  // Below the window there is nothing to offer. Past it the popup comes once, and only for a
  // player who has no progress in the brain mode.
  if (level <= last || GameData::IsShowPopupBrain() || GameData::LevelBrainCurrent() != 0) {
    if (Win) Win();
    return;
  }
  GameData::IsShowPopupBrain(true);
  popups->ShowPopupUnlockNewBrainLevel(goNow, std::move(Win));
}

void Gamemanager::Win(EWinType type) {
  // The popups before this may have stayed open while the manager was switched off; then no win
  // popup is wanted.
  if (!gameObject()->activeInHierarchy()) return;
  HudController* controller = gamePlayController.get();
  engine::Ref<Gamemanager> self(this);
  auto showPopup = [self, type] {
    Gamemanager* me = self.get();
    if (me && me->gamePlayController) me->gamePlayController->ShowPopupWin(type, false);
  };
  if (Config::IsShowInterAdsBeforeWin()) {
    if (IsShowInter()) {
      // Either state means the win is outdated: another level is in play or a loss has replaced
      // it.
      if (state == EGameState::GAME_PLAYING || state == EGameState::GAME_LOSE) return;
      state = EGameState::GAME_WIN;
      // The ad's callback stores just the pacing times. It does not open the popup, which has its
      // own timer below.
      Ads()->ShowAdsInterstitial([] {
        tweens::DelayedCall(0.05f, [] {
          const engine::DateTime now = engine::DateTime::Now();
          Config::TimeAtInterstitialAdShow(now);
          Config::TimeAtInterstitialAdLoseShow(now);
        }, false);
      });
      // Counted from the ad request, not from its end, so the popup appears even if the ad's
      // callback does not come.
      tweens::DelayedCall(0.5f, showPopup, false);
      return;
    }
    // Without an ad in this mode only a loss stops the popup.
    if (state == EGameState::GAME_LOSE) return;
    state = EGameState::GAME_WIN;
    if (controller) controller->ShowPopupWin(type, false);
    return;
  }
  if (state == EGameState::GAME_PLAYING || state == EGameState::GAME_LOSE) return;
  state = EGameState::GAME_WIN;
  if (controller) controller->ShowPopupWin(type, false);
}

// Logs the finished level from a counter that already names the next one: counter 2 sends
// level_complete_1 and counter 11 sends level_complete_10. Outside that range only the milestone
// call is made.
void Gamemanager::LogEventLevelComplete() {
  const int32_t level = GameData::LevelCurrent();
  if (level >= 2 && level <= 11)
    MyAnalytic::LogEvent("level_complete_" + std::to_string(level - 1));
  AdjustLog::AdjustLogEventLevelMilestone(level);
}

// ---- Lose ------------------------------------------------------------------------------------------

void Gamemanager::GameLose() {
  // Repeated loss reports are dropped, so the streak is not reset twice and the loss is counted
  // once.
  if (state == EGameState::GAME_LOSE) return;
  // A loss after a reported win ends that win: its chain must not run.
  seqWin.Kill(false);
  _isPreLevelWin = false;
  state = EGameState::GAME_LOSE;
  WinStreakResource& ladder = WinStreakResource::Instance();
  // A completed ladder is not taken away. With 10 steps, a streak of 4 is cached and set to 0,
  // while a streak of 10 stays.
  if (GameData::IsPlayNormalGame && ladder.CanCollect() && GameData::WinStreak() < ladder.Count()) {
    // Must come before the reset, because LoseChain reads the lost value from the cache after the
    // delay.
    GameData::WinStreakCache = GameData::WinStreak();
    GameData::WinStreak(0);
    ladder.MakeupData();
    ladder.Reset();
  }
  if (Config::IsShowInterAdsLose()) Config::InterstitialAdCountCurrent(Config::InterstitialAdCountCurrent() + 1);
  if (gamePlayController) gamePlayController->UIMove();
  MyAnalytic::LogEvent(MyAnalytic::LEVEL_FAILED, MyAnalytic::LEVEL_FAILED, LevelValue(false));
  Ads()->HideAdsBanner();
  // The counters have not moved, so this requests the same level again; a replay from the lose
  // popup then needs only ShowLevelMap.
  LoadLevelMap();
  engine::Ref<Gamemanager> self(this);
  seqLose.Kill(false);
  seqLose = tweens::NewSequence().AppendInterval(timeLoseDelay).AppendCallback([self] {
    if (Gamemanager* me = self.get()) me->LoseChain();
  });
}

void Gamemanager::LoseChain() {
  // The player may have started again during the delay; then the lose popup no longer belongs to
  // the screen.
  if (state == EGameState::GAME_PLAYING || state == EGameState::GAME_WIN) return;
  HudController* controller = gamePlayController.get();
  if (!controller) return;
  const WinStreakResource& ladder = WinStreakResource::Instance();
  const int32_t lost = GameData::WinStreakCache;
  // A lost streak of 1 is not announced, only 2 and more. The lose popup then follows from the
  // close callback, so the two do not overlap.
  if (GameData::IsPlayNormalGame && ladder.CanCollect() && lost > 1 && lost < ladder.Count()) {
    engine::Ref<HudController> c(controller);
    controller->ShowPopupLostStreak([c] {
      if (HudController* again = c.get()) again->ShowPopupLose();
    });
    return;
  }
  controller->ShowPopupLose();
}

// Keeps the container the map reported for CameraRoom, which prefers it to the map's own one. It
// is cleared when the next level is instanced.
void Gamemanager::GameFollow(Container* container) {
  loseContainer = container;
}

// Frames the character that matters behind a result popup. A helper object is moved to the wanted
// spot and the rig follows that, so the characters themselves are never used as the target. Hero
// levels are handed to CameraRoomHero.
void Gamemanager::CameraRoom(engine::SceneObject* popup) {
  if (!objCache) objCache = engine::SceneObject::Create("Obj Cache");
  if (LevelMap2* map2 = LevelMapCurrent2()) {
    CameraRoomHero(popup, *map2);
    return;
  }
  LevelMap* map = LevelMapCurrent();
  CamFollow* rig = cameraFollow.get();
  if (!popup || !map || !rig) return;
  // The kind of popup is told by whether it contains a PopupLose; anything else is framed as a
  // win.
  const bool isLose = popup->GetComponentInChildren<UI::PopupLose>(true) != nullptr;
  rig->UpdateCamSize(true);
  engine::Transform* cache = objCache->transform();
  Thief* thief = map->ThiefObj();
  // After a loss to a thief who holds coins, the thief is shown instead of the player.
  if (isLose && thief && thief->Coin() > 0) {
    cache->position(thief->transform()->position() + engine::Vector3(0.0f, 3.0f, 0.0f));
  } else {
    Container* container = loseContainer ? loseContainer.get() : map->ContainerObj();
    PlayerController* player = container && container->player ? container->player.get() : map->Player();
    if (!player) return;
    const engine::Vector3 at = player->transform()->position();
    float offset = 0.0f;
    // Half the horizontal distance puts the view midway between the two: a player at x 2 and a
    // container at x 6 give an offset of 2, so the view is at 4.
    if (container && container->IsHasModel()) offset = (container->transform()->position().x - at.x) * 0.5f;
    cache->position(engine::Vector3(at.x + offset, at.y + 3.0f, 0.0f));
  }
  objFollow = objCache;
  // A ghost container's loss keeps the camera where it is.
  Container* framed = loseContainer ? loseContainer.get() : map->ContainerObj();
  if (isLose && framed && framed->type == Common::EContainerType::CONTAINER_GHOST) return;
  rig->SetTarget(objFollow.get());
  rig->StartRoom(objFollow.get(), popup);
}

// The counterpart for hero levels. It relies on CameraRoom having created objCache, so it should
// not be called on its own.
void Gamemanager::CameraRoomHero(engine::SceneObject* popup, LevelMap2& map) {
  CamFollow* rig = cameraFollow.get();
  PlayerController2* hero = player2.get();
  if (!popup || !rig) return;
  const bool isLose = popup->GetComponentInChildren<UI::PopupLose>(true) != nullptr;
  rig->UpdateCamSize(false);
  const engine::Vector3 above(0.0f, kRoomHeightHero, 0.0f);
  engine::Transform* cache = objCache->transform();
  Thief2* thief = map.Thief();
  // On a lost level the thief is framed if he holds coins or if the hero reports IsDieEnemy;
  // otherwise the hero is.
  if (isLose && thief && (thief->Coin() > 0 || (hero && hero->IsDieEnemy()))) {
    cache->position(thief->transform()->position() + above);
  } else {
    if (!hero) return;
    // The sideways shift below follows the sign of the hero's x scale, so it turns with a mirrored
    // hero. It is left out after a loss.
    engine::Vector3 at = hero->transform()->position() + above;
    // Santa stands beside his gift: the view frames both.
    if (!isLose && dynamic_cast<Santa2*>(map.Player2()))
      at.x += hero->transform()->localScale().x >= 0.0f ? kRoomSideSanta : -kRoomSideSanta;
    cache->position(at);
  }
  objFollow = objCache;
  rig->SetTarget(objFollow.get());
  rig->StartRoom(objFollow.get(), popup);
}

void Gamemanager::UpdateSkinPlayers() {
  if (LevelMap2* map2 = LevelMapCurrent2()) {
    // Only the first daughter among the targets is updated; the search stops there.
    for (const engine::Ref<engine::Component>& t : map2->Targets())
      if (auto* daughter = dynamic_cast<DaughterController*>(t.get())) {
        daughter->UpdateSkin();
        break;
      }
    if (PlayerController2* hero = player2.get()) hero->UpdateSkinCurrent();
    return;
  }
  LevelMap* map = LevelMapCurrent();
  if (!map) return;
  // A map with several players updates all of them, since Player() would give only one.
  if (map->IsMorePlayer()) {
    for (const engine::Ref<PlayerController>& ref : map->Players())
      if (PlayerController* p = ref.get()) p->UpdateSkinCurrent();
  } else if (PlayerController* p = map->Player()) {
    p->UpdateSkinCurrent();
  }
}

// ---- Requests --------------------------------------------------------------------------------------

void Gamemanager::GameNextLevel() {
  // Requests the level anew even if GameWin already did; an answer to that earlier request which
  // is still on its way is dropped by its serial.
  LoadLevelMap();
  ShowLevelMap();
}

void Gamemanager::GameReplayLevel() {
  if (state == EGameState::GAME_ENDING) return;
  // Read before UpdateLevel runs on the maps, so it describes the run that has just ended.
  const bool wasWon = (_levelMapCurrent && _levelMapCurrent->isCheckWin) ||
                      (_levelMapCurrent2 && _levelMapCurrent2->isCheckWin);
  if (LevelMap* map = _levelMapCurrent.get()) map->UpdateLevel();
  if (LevelMap2* map2 = _levelMapCurrent2.get()) map2->UpdateLevel();
  // From the win popup the counters are rolled back and _levelLoad already holds the next level:
  // reload the one that was played and show it again.
  if (state == EGameState::GAME_WIN && wasWon) {
    MyAnalytic::LogEvent(MyAnalytic::LEVEL_REPLAY, MyAnalytic::LEVEL_REPLAY, LevelValue(false));
    Ads()->HideAdsBanner();
    // Both objects have to go. Clearing only _levelLoad would make LoadLevelMap take the kept
    // object, which is the next level and not the one to replay.
    GameData::LevelCurrentObj(nullptr);
    _levelLoad = nullptr;
    LoadLevelMap();
    ShowLevelMap();
    return;
  }
  // In both states _levelLoad belongs to the level being played, or GameLose has already requested
  // it again, so no new load is made here.
  if (state != EGameState::GAME_PLAYING && state != EGameState::GAME_LOSE) return;
  MyAnalytic::LogEvent(MyAnalytic::LEVEL_REPLAY, MyAnalytic::LEVEL_REPLAY, LevelValue(false));
  Ads()->HideAdsBanner();
  ShowLevelMap();
}

void Gamemanager::GameSkipLevel() {
  // Nothing is skipped while a level ends or during the tutorial, whatever the run.
  if (state == EGameState::GAME_ENDING || state == EGameState::GAME_TUTORIAL) return;
  // Logged before the counters move, so the event names the skipped level.
  MyAnalytic::LogEvent(MyAnalytic::LEVEL_SKIP, MyAnalytic::LEVEL_SKIP, LevelValue(false));
  // UpdateLevelCurrent leaves the counters alone on a debug level, so the level is raised by hand
  // and LoadLevelMap derives the indexes from the debug table. On other levels a skip also logs
  // the level as complete.
  if (GameData::IsDebugLevel()) GameData::LevelCurrent(GameData::LevelCurrent() + 1);
  else UpdateLevelCurrent();
  LoadLevelMap();
  ShowLevelMap();
}

void Gamemanager::Back() {
  GameData::LevelCurrent(GameData::LevelCurrent() - 1);
  LoadLevelMap();
  ShowLevelMap();
}

void Gamemanager::CameraDefaut() {
  if (CamFollow* rig = cameraFollow.get()) rig->Defaut();
}

void Gamemanager::UpdateTartgetText(Common::ELevelTargetType type) {
  if (gamePlayController) gamePlayController->UpdateLevelTargetText(type);
}

void Gamemanager::GotoBrainMode() {
  Audio()->PauseAuido();
  Audio()->PauseAuidoFx();
  // A win or lose chain still waiting would otherwise open its popup during the scene change.
  GameKill();
  Ads()->HideAdsBanner();
  UI::GamePopup::Instance()->HideAll();
  // Leaves no mission run and no kept level behind, so the next gameplay scene starts from the
  // normal counters and makes a fresh load.
  GameData::IsPlayNormalGame = true;
  GameData::LevelCurrentObj(nullptr);
  engine::SceneManager::LoadScene(3);
}

// Ties the enum values to their text names for the component registry. The spelling is part of the
// name, GAME_WATTING included, so text that uses these names has to match it exactly.
void RegisterGameStateNames(engine::ComponentRegistry& registry) {
  using E = EGameState;
  registry.Enum<E>({{"GAME_START", E::GAME_START}, {"GAME_PLAYING", E::GAME_PLAYING},
                    {"GAME_ENDING", E::GAME_ENDING}, {"GAME_WATTING", E::GAME_WATTING},
                    {"GAME_WIN", E::GAME_WIN}, {"GAME_LOSE", E::GAME_LOSE}, {"GAME_PAUSE", E::GAME_PAUSE},
                    {"GAME_TUTORIAL", E::GAME_TUTORIAL}});
  registry.Enum<EGameLoadData>({{"GAME_DATA_LOADING", EGameLoadData::GAME_DATA_LOADING},
                                {"GAME_DATA_READY", EGameLoadData::GAME_DATA_READY}});
}

}  // namespace Pellar_Tavlin::Control
