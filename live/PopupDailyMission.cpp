/*
 * Drives the daily mission screen from two sources: the clock's events and a per-frame look at the
 * network. Load puts the screen in its offline state, Update notices when the network differs from
 * that, and UpdateDisplay then asks for the server time and starts WaitServerTime. That coroutine
 * alone resets the mission and lifts the overlay. The clock subscriptions are dropped on closing
 * and on disabling.
 */
#include "live/PopupDailyMission.h"

#include "data/BridgeData.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "platform/engine/object/SceneManager.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Control::TimeManager;
using Data::GameData;

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(shown);
}
}  // namespace

void PopupDailyMission::Fields(engine::FieldTable<PopupDailyMission>& t) {
  t.Inherit<PopupBase>();
  t.Ref("connection", &PopupDailyMission::connection)
      .Ref("btnPlay", &PopupDailyMission::btnPlay)
      .Ref("fade", &PopupDailyMission::fade)
      .Ref("missionItem", &PopupDailyMission::missionItem)
      .Ref("txtRemaind", &PopupDailyMission::txtRemaind)
      .Ref("mother", &PopupDailyMission::mother)
      .Ref("daughter", &PopupDailyMission::daughter)
      .Ref("btnClose", &PopupDailyMission::btnClose);
}

void PopupDailyMission::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupDailyMission::Back));
  if (ButtonBase* b = btnPlay.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupDailyMission::StartGame));
}

void PopupDailyMission::Initialize(std::function<void()> close) {
  actionClose = std::move(close);
  TimeManager* time = TimeManager::Instance();
  // Removing first keeps one subscription on a screen opened again without a close in between.
  Unsubscribe();
  if (GameData::IsUpdateMission()) OnReloadData();
  else time->ActionUpdateTime += engine::Action<>::Bind(this, &PopupDailyMission::OnReloadData);
  // Added in both cases, so the countdown runs whether or not a new day was already waiting.
  time->ActionUpdate += engine::Action<>::Bind(this, &PopupDailyMission::OnUpdateRemind);
  UpdateAnim();
  Load();
  UpdateDisplay();
}

void PopupDailyMission::OnReloadData() {
  GameData::IsUpdateMission(false);
  // Clearing this flag lets WaitServerTime reset the mission once for the new day.
  GameData::IsResetDataMission(false);
  Load();
  UpdateDisplay();
}

void PopupDailyMission::UpdateAnim() {
  if (Data::PlayerSkinUI* view = mother.get()) view->MixSkinView("Hat7");
  if (Data::PlayerSkinUI* view = daughter.get()) view->MixSkinView("Hat9");
}

void PopupDailyMission::Load() {
  SetShown(connection, false);
  if (ButtonBase* b = btnPlay.get()) b->gameObject()->SetActive(false);
  // UpdateDisplay, called right after Load, therefore takes its offline branch. With a network up,
  // the next Update sees a difference and starts the time request; without one nothing differs and
  // the overlay stays.
  reachability = engine::NetworkReachability::NotReachable;
  MissionItem* item = missionItem.get();
  if (!item) return;
  item->ActionComplete = [](MissionItem*) {};
  // The current level is counted from 1, so being on level 4 means 3 levels are played.
  if (item->Type() == EMissionType::MISSION_PLAY_LEVEL) item->UpdateView(GameData::LevelMissionCurrent() - 1);
}

void PopupDailyMission::UpdateDisplay() {
  // A wait begun for an earlier state must not lift the overlay once the state has changed.
  if (waitRoutine_.IsValid()) StopCoroutine(waitRoutine_);
  waitRoutine_ = {};
  if (reachability != engine::NetworkReachability::NotReachable) {
    TimeManager::Instance()->RequestTime();
    // Only an active screen runs routines; a hidden one decides again in its first frame.
    if (isActiveAndEnabled()) waitRoutine_ = StartCoroutine(WaitServerTime());
    return;
  }
  if (ButtonBase* b = btnPlay.get()) b->gameObject()->SetActive(true);
  SetShown(fade, true);
  SetShown(connection, true);
}

engine::Coroutine PopupDailyMission::WaitServerTime() {
  // The screen can be destroyed during the wait, so after it the code goes through this reference
  // and not through the captured object.
  engine::Ref<PopupDailyMission> self(this);
  engine::WaitUntil loaded([] { return TimeManager::Instance()->IsLoadSuccess(); });
  co_await loaded;
  PopupDailyMission* me = self.get();
  if (!me) co_return;
  // Forgets the handle of this routine, so a later UpdateDisplay does not try to stop it.
  me->waitRoutine_ = {};
  if (TimeManager::Instance()->ChangeToNewDay() && !GameData::IsResetDataMission()) {
    // Set before the reset, so another wait on the same day, say after the network drops and
    // returns, leaves the progress alone.
    GameData::IsResetDataMission(true);
    GameData::IsStartMission(false);
    me->Reset();
    // Looked up again because Reset runs other objects' code, after which the screen may be gone.
    me = self.get();
    if (!me) co_return;
  }
  SetShown(me->fade, false);
  SetShown(me->connection, false);
  MissionItem* item = me->missionItem.get();
  // With a goal of 15, a count of 14 shows the button and 15 hides it; without a mission item it
  // stays hidden.
  if (ButtonBase* b = me->btnPlay.get())
    b->gameObject()->SetActive(item && item->countCurrent() != item->countMax);
}

void PopupDailyMission::Update() {
  const engine::NetworkReachability now = engine::Network::reachability();
  // Acts on a change only; otherwise each frame would stop the running wait and request the time
  // again.
  if (now == reachability) return;
  reachability = now;
  UpdateDisplay();
}

void PopupDailyMission::OnUpdateRemind() {
  if (engine::Label* l = txtRemaind.get()) l->text(TimeManager::Instance()->TimeRemaind());
}

void PopupDailyMission::Reset() {
  Control::BridgeData::UpdateLevelDailyMissionList();
  if (MissionItem* item = missionItem.get()) item->Reset();
}

void PopupDailyMission::StartGame() {
  if (!TimeManager::Instance()->IsLoadSuccess()) return;
  // WaitServerTime clears this flag at the daily reset, so the start is logged once between resets
  // and not at each press.
  if (!GameData::IsStartMission()) {
    GameData::IsStartMission(true);
    Control::MyAnalytic::LogEvent(Control::MyAnalytic::DAILY_MISSION_START);
  }
  // The game mode and level are set before the scene loads, so the new scene finds them in place.
  GameData::IsPlayNormalGame = false;
  GameData::LevelCurrentObj(nullptr);
  if (GamePopup* popups = GamePopup::Instance()) popups->HideAll();
  engine::SceneManager::LoadScene(2);
}

void PopupDailyMission::Back() {
  Unsubscribe();
  Close();
  // Runs a copy, because the callback may open the screen again and Initialize would then replace
  // actionClose while it is still running.
  if (auto action = actionClose) action();
}

// Covers a screen that is disabled without its close button, such as when StartGame hides the
// popups.
void PopupDailyMission::OnDisable() { Unsubscribe(); }

void PopupDailyMission::Unsubscribe() {
  // The clock may be gone when the scene ends; asking for it then would make a new one.
  TimeManager* time = engine::FindObjectOfType<TimeManager>();
  if (!time) return;
  time->ActionUpdateTime -= engine::Action<>::Bind(this, &PopupDailyMission::OnReloadData);
  time->ActionUpdate -= engine::Action<>::Bind(this, &PopupDailyMission::OnUpdateRemind);
}

}  // namespace Pellar_Tavlin::UI
