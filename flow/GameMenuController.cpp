/*
 * Runs the home menu: Init sets badges, lock covers and buttons from saved data, subscribes to
 * shared services and opens popups that are due. Popups mostly get a close callback built by Then,
 * which refreshes what that popup may have changed and does nothing once the menu is gone. Init
 * can run again on the same menu, so it removes its service and button listeners before adding
 * them. OnDisable drops the service subscriptions and LeaveTo the coin callbacks. Rooms are
 * reached through the functions in RoomHooks, and scene buttons come in through MenuButton and
 * Run.
 */
#include "flow/GameMenuController.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "data/util/UtilNumbers.h"
#include "data/util/Waits.h"
#include "flow/FxManager.h"
#include "flow/PoolManager.h"
#include "home/DecorManager.h"
#include "home/DecorResource.h"
#include "home/PetCollection.h"
#include "live/EventResource.h"
#include "live/PopupDailyReward.h"
#include "live/LoginEventManager.h"
#include "live/PigBankData.h"
#include "live/RoyalPassGame.h"
#include "live/TaskDataResources.h"
#include "live/TimeBank.h"
#include "platform/engine/object/SceneManager.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Network.h"
#include "platform/l10n/Localize.h"
#include "platform/tweens/Tween.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/CoinDisplay.h"
#include "ui/GamePopup.h"
#include "ui/ObjMoveUI.h"
#include "ui/PlayerSkin.h"
#include "ui/PopupBase.h"
#include "home/PopupDecor.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Control {

using Data::Config;
using Data::GameData;
using UI::GamePopup;

namespace {

// A label with a localization parameter keeps its translated phrase and gets only the number put
// into it, so level 12 fills VALUE with 12. Without that component the number replaces the whole
// text.
void SetParam(const engine::Ref<engine::Label>& label, int32_t value) {
  engine::Label* l = label.get();
  if (!l) return;
  if (auto* params = l->GetComponentInChildren<l10n::LocalizationParamsManager>(true))
    params->SetParameterValue("VALUE", std::to_string(value), true);
  else
    l->text(std::to_string(value));
}

GamePopup& Popups() { return *GamePopup::Instance(); }

// Opens the daily reward calendar; a claim there hides the menu's badge at once.
void OpenDailyReward(GameMenuController& menu, std::function<void()> actionClose) {
  Popups().ShowPopupDailyReward(std::move(actionClose));
  if (Daily::PopupDailyReward* calendar = Popups().popupDailyRewardHandler.get()) {
    // The callback holds the badge and not the menu, so a late call from the calendar finds
    // nothing to change once the badge is gone.
    engine::Ref<engine::SceneObject> badge = menu.dailyNoti;
    calendar->OnUpdate = [badge](bool shown) {
      if (engine::SceneObject* b = badge.get()) b->SetActive(shown);
    };
  }
}

}  // namespace

void GameMenuController::Fields(engine::FieldTable<GameMenuController>& t) {
  using C = GameMenuController;
  // Links may be left empty in a scene: code that uses a badge, button or label tests it first and
  // skips a missing one. decorManager is the exception, as it is passed to the room hooks without
  // a check. The last three values are delays in seconds.
  t.Ref("view1", &C::view1)
      .Ref("view2", &C::view2)
      .Ref("mother", &C::mother)
      .Ref("daughter", &C::daughter)
      .Ref("btnStartGame", &C::btnStartGame)
      .Ref("btnSetting", &C::btnSetting)
      .Ref("btnShop", &C::btnShop)
      .Ref("btnDaily", &C::btnDaily)
      .Ref("btnDebug", &C::btnDebug)
      .Ref("btnBrainMode", &C::btnBrainMode)
      .Ref("txtLevel", &C::txtLevel)
      .Ref("dailyNoti", &C::dailyNoti)
      .Ref("skinNoti", &C::skinNoti)
      .Ref("fbNoti", &C::fbNoti)
      .Ref("rankNoti", &C::rankNoti)
      .Ref("decorNoti", &C::decorNoti)
      .Ref("eventNoti", &C::eventNoti)
      .Ref("petNoti", &C::petNoti)
      .Ref("coinDisplay", &C::coinDisplay)
      .Field("objMoves", &C::objMoves)
      .Ref("decorManager", &C::decorManager)
      .Ref("btnDecor", &C::btnDecor)
      .Ref("fadeDecor", &C::fadeDecor)
      .Ref("notiMission", &C::notiMission)
      .Ref("fadeUnlockMission", &C::fadeUnlockMission)
      .Ref("txtUnlockMission", &C::txtUnlockMission)
      .Ref("txtTimeRemaind", &C::txtTimeRemaind)
      .Ref("bankNoti", &C::bankNoti)
      .Ref("fadeUnlockBrain", &C::fadeUnlockBrain)
      .Ref("brainModeNoti", &C::brainModeNoti)
      .Ref("btnRaceEvent", &C::btnRaceEvent)
      .Ref("fadeUnlockAlbum", &C::fadeUnlockAlbum)
      .Ref("cardNoti", &C::cardNoti)
      .Ref("fadeTutorialUpgradeDecor", &C::fadeTutorialUpgradeDecor)
      .Ref("btnDecorFade", &C::btnDecorFade)
      .Ref("btnLoginEvent", &C::btnLoginEvent)
      .Ref("notiLoginEvent", &C::notiLoginEvent)
      .Ref("btnTask", &C::btnTask)
      .Ref("notiTask", &C::notiTask)
      .Ref("btnRoyalPass", &C::btnRoyalPass)
      .Ref("notiRoyalPass", &C::notiRoyalPass)
      .Field("timeDelayDailyReward", &C::timeDelayDailyReward, 0.35f)
      .Field("timeDelayRoyalPassEnd", &C::timeDelayRoyalPassEnd, 0.5f)
      .Field("timeDelayHand", &C::timeDelayHand, 0.1f);
}

MenuRoomHooks& GameMenuController::RoomHooks() {
  // One table serves every menu instance and outlives scene changes. Each hook may be empty and is
  // tested before it is called.
  static MenuRoomHooks hooks;
  return hooks;
}

// Assigns in place, so references already taken from RoomHooks stay valid and simply see empty
// hooks.
void GameMenuController::ResetShared() { RoomHooks() = MenuRoomHooks{}; }

void GameMenuController::Start() { Init(); }

// Wraps a menu action so that it can outlive the menu. The lambda keeps a Ref and not a raw this
// pointer, and looks the menu up at the moment of the call; use it for any callback handed to a
// popup, tween or coroutine.
std::function<void()> GameMenuController::Then(std::function<void(GameMenuController&)> body) {
  engine::Ref<GameMenuController> self(this);
  return [self, body = std::move(body)] {
    if (GameMenuController* me = self.get()) body(*me);
  };
}

void GameMenuController::SetVisible(const engine::Ref<engine::SceneObject>& obj, bool visible) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(visible);
}

void GameMenuController::BindButton(const engine::Ref<UI::ButtonBase>& button, void (GameMenuController::*handler)()) {
  UI::ButtonBase* b = button.get();
  if (!b) return;
  // Removing an equal listener first means that a repeated Init still leaves one handler per
  // button, so one tap does not start the action twice.
  const auto listener = engine::Action<>::Bind(this, handler);
  b->onClick.RemoveListener(listener);
  b->onClick.AddListener(listener);
}

// ---- Start order ---------------------------------------------------------------------------------

void GameMenuController::Init() {
  // Init runs from Start and again when the settings, debug or Facebook popups call back, so each
  // step added here must stand being repeated on a live menu.
  AudioManager::Instance()->PlayAudioBackGroundGameMenu();
  SetParam(txtLevel, GameData::LevelCurrent());
  // The start button goes through the connection check, not straight to StartGame.
  BindButton(btnStartGame, &GameMenuController::CheckInternet);
  BindButton(btnSetting, &GameMenuController::ShowPopupSetting);
  BindButton(btnShop, &GameMenuController::ShowPopupShop);
  BindButton(btnDaily, &GameMenuController::ShowPopupDailyReward);
  UpdateDisplay();
  // Pooled copies still out are taken back here, before UpdateDecor further down can order a new
  // tutorial hand; a release-all after that hand was made would take it away.
  PoolManager::ReleaseObjectAll();
  SetVisible(dailyNoti, GameData::HasReward());
  SetVisible(fbNoti, !GameData::IsLoginFB());

  const int32_t level = GameData::LevelCurrent();
  // Past the album level the rank badge comes on for two reasons. A week has gone by since the
  // stored start, so a start on the 1st counts from the same time on the 8th; or the weekly rank
  // is being opened for the first time, which IsOpenWeeklyRank records so that it happens once.
  if (level > Config::LevelShowAlbum()) {
    if (engine::DateTime::Now() >= GameData::DayWeeklyStart().AddDays(7)) GameData::IsShowNotiRank(true);
    if (!GameData::IsOpenWeeklyRank()) {
      GameData::IsOpenWeeklyRank(true);
      GameData::IsShowNotiRank(true);
    }
  }
  // An empty user name also lights the badge, because ShowPopupRank then leads to the login popup.
  SetVisible(rankNoti, GameData::UserName().empty() || GameData::IsShowNotiRank());
  SetVisible(petNoti, Data::PetCollection::HasNotification());
  UpdateEventNoti();
  ShowMissionState();

  const int32_t sealedMax = GameData::LevelBrainSealedMax();
  // With a cap of 10, the badge needs LevelBrainCurrent below 10 and LevelBrainClear below 9. The
  // cap used here is the one already saved; the value for the current level is stored near the end
  // of Init.
  SetVisible(brainModeNoti, level >= Config::LevelShowBrainMode() && GameData::LevelBrainCurrent() < sealedMax &&
                                GameData::LevelBrainClear() < sealedMax - 1);
  UIDefaut();
  SetVisible(daughter, GameData::IsShowCutScene2());

  // The steps are chained: wait, update check, then the calendar. If the update notice opens, the
  // calendar is handed to it as its close action, so the two do not open together. Each stage has
  // its own Then, because the menu may go away during any of the waits.
  if (Config::IsAutoShowDailyReward() && GameData::HasReward()) {
    tweens::DelayedCall(timeDelayDailyReward, Then([](GameMenuController& me) {
                          me.CheckNewUpdate(me.Then([](GameMenuController& m) {
                            OpenDailyReward(m, m.Then([](GameMenuController& x) { x.UpdateSkin(); }));
                          }));
                        }),
                        false)
        .SetTarget(this);
  } else {
    CheckNewUpdate(nullptr);
  }

  AdsManager::Instance()->HideAdsBanner();
  if (Other::CoinDisplay* coins = coinDisplay.get()) {
    coins->ActionClose(Then([](GameMenuController& me) { me.UpdateCoinDisplay(); }));
    coins->ActionUpdate(Then([](GameMenuController& me) { me.OnCoinChange(); }));
  }
  if (engine::Image* fade = fadeDecor.get()) fade->gameObject()->SetActive(!GameData::IsClickDecor());
  // Must come before UpdateDecor, which shows this cover again when the upgrade tutorial is due.
  SetVisible(fadeTutorialUpgradeDecor, false);
  UpdateDecor();
  UpdateSkin();
  SetVisible(decorNoti,
             Data::DecorResource::Instance().CanUpgrade() || Data::DecorResource::Instance().IsShowTurtorialSwitch());

  // The mission number has to exceed the count: with 5 missions, 6 means that all are done. The
  // popup then opens by itself until the gift has been received.
  if (GameData::LevelMissionCurrent() > Config::LevelMissionCount() && !GameData::IsReceiveGiftDailyMission())
    ShowPopupDailyMission();

  // Below the unlock level the lock cover shows the level needed and the clock is not subscribed
  // to. From that level on, the menu listens for the countdown and for the new day.
  if (level < Config::LevelShowMissionCount()) {
    if (engine::Label* t = txtTimeRemaind.get()) t->gameObject()->SetActive(false);
    SetVisible(fadeUnlockMission, true);
    SetParam(txtUnlockMission, Config::LevelShowMissionCount());
  } else {
    TimeManager* time = TimeManager::Instance();
    time->RequestTime();
    const auto remaind = engine::Action<>::Bind(this, &GameMenuController::OnUpdateTimeRemaind);
    const auto newDay = engine::Action<>::Bind(this, &GameMenuController::OnUpdateTime);
    // Each handler is removed before it is added, so a second Init does not make it run twice per
    // event. The bank subscription below follows the same pattern.
    time->ActionUpdate -= remaind;
    time->ActionUpdate += remaind;
    time->ActionUpdateTime -= newDay;
    time->ActionUpdateTime += newDay;
    SetVisible(fadeUnlockMission, false);
  }

  {
    const auto full = engine::Action<>::Bind(this, &GameMenuController::OnFullBank);
    Control::TimeBank::Instance()->ActionFullBank -= full;
    Control::TimeBank::Instance()->ActionFullBank += full;
  }
  SetVisible(fadeUnlockBrain, level < Config::LevelShowBrainMode());
  // The saved unlock flag opens the album even when the level is below the threshold.
  if (level >= Config::LevelShowAlbum() || GameData::IsShowAlbumUnlock()) {
    SetVisible(cardNoti, GameData::IsNewAlbumUnlock());
    SetVisible(fadeUnlockAlbum, false);
  } else {
    SetVisible(fadeUnlockAlbum, true);
    SetVisible(cardNoti, false);
  }
  // Stored on each Init, so the brain level cap follows the player's level.
  GameData::LevelBrainSealedMax(BrainSealedMaxFor(level));
  SetVisible(btnRaceEvent, GameData::IsStartNewRace() && !GameData::IsGetRewardRace());
  SetVisible(btnLoginEvent, Control::LoginEventManager::Instance()->IsHaveEvent());
  UpdateNotiLoginEvent();
  UpdateRoyalPassUI();
}

int32_t GameMenuController::BrainSealedMaxFor(int32_t levelCurrent) {
  const int32_t step = Config::LevelNormalStepIncreaseBrain();
  // Guards the division below; a step of zero or less unlocks nothing.
  if (step <= 0) return 0;
  // Integer division truncates toward zero; below level 40 the steps would count down, and no level
  // takes brain levels away: the count never goes below 0 nor past the last brain level.
  const int64_t steps = (static_cast<int64_t>(levelCurrent) - kLevelBrainCapStart) / step;
  // If the cap starts at 40, the step is 10 and the increase 5, level 65 gives 25 / 10 = 2 steps
  // and so 10 brain levels. The product is formed in 64 bits so that large settings cannot
  // overflow before the clamp.
  const int64_t unlocked = static_cast<int64_t>(Config::LevelBrainIncrease()) * steps;
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
  return static_cast<int32_t>(std::clamp<int64_t>(unlocked, 0, std::max(Config::LevelBrainMax(), 0)));
}

// Badge and countdown exclude each other: before the gift is received the badge shows, afterwards
// the time left does. Below the unlock level both are hidden.
void GameMenuController::ShowMissionState() {
  const bool shown = GameData::LevelCurrent() >= Config::LevelShowMissionCount();
  const bool received = GameData::IsReceiveGiftDailyMission();
  SetVisible(notiMission, !received && shown);
  if (engine::Label* t = txtTimeRemaind.get()) t->gameObject()->SetActive(received && shown);
}

void GameMenuController::OnDisable() {
  // The services are searched for, inactive ones included, and a missing one is skipped, because
  // they may be destroyed before the menu when a scene is torn down. Bind has to name the same
  // object and method as in Init for the removal to match.
  if (Control::TimeBank* bank = engine::FindObjectOfType<Control::TimeBank>(true))
    bank->ActionFullBank -= engine::Action<>::Bind(this, &GameMenuController::OnFullBank);
  const auto taskDone = engine::Action<>::Bind(this, &GameMenuController::UpdateNotiTask);
  for (const auto& task : Data::TaskDataResources::Instance().listTaskDataCurrent)
    if (task) task->ActionComplete -= taskDone;
  if (TimeManager* time = engine::FindObjectOfType<TimeManager>(true)) {
    time->ActionUpdate -= engine::Action<>::Bind(this, &GameMenuController::OnUpdateTimeRemaind);
    time->ActionUpdateTime -= engine::Action<>::Bind(this, &GameMenuController::OnUpdateTime);
  }
}

// ---- Leaving ---------------------------------------------------------------------------------------

bool GameMenuController::IsNotInternet() const {
  // Reachability tells only whether the device has a network, not whether a server answers. With
  // the setting off, the game starts without the test.
  return Config::IsCheckInternet() && engine::Network::reachability() == engine::NetworkReachability::NotReachable;
}

void GameMenuController::CheckInternet() {
  if (IsNotInternet())
    Popups().ShowPopupInternet(nullptr);
  else
    StartGame();
}

void GameMenuController::DetachCoinListeners() {
  if (Other::CoinDisplay* coins = coinDisplay.get()) {
    // Empties both callbacks that Init set, so the coin display no longer calls into a menu that
    // is being left.
    coins->ActionClose(nullptr);
    coins->ActionUpdate(nullptr);
  }
}

// Shared way out to another scene: popups are hidden and coin callbacks cleared before the load is
// asked for. A new exit should go through here to get the same cleanup.
void GameMenuController::LeaveTo(int sceneIndex) {
  Popups().HideAll();
  DetachCoinListeners();
  engine::SceneManager::LoadScene(sceneIndex);
}

void GameMenuController::StartGame() {
  // Set before the load, so the flag is already in place when the next scene starts.
  GameData::IsPlayNormalGame = true;
  LeaveTo(kSceneGamePlay);
}

void GameMenuController::StartBrainGame() { LeaveTo(kSceneBrain); }

void GameMenuController::GotoBrainMode() {
  // Below kLevelBrainChoice the popup's second callback starts the normal game scene; from that
  // level on, the level chooser's callback loads the brain scene. Both skip the connection check.
  if (GameData::LevelCurrent() < kLevelBrainChoice)
    Popups().ShowPopupBrainMode(nullptr, Then([](GameMenuController& me) { me.StartGame(); }));
  else
    Popups().ShowPopupBrainChooseLevel(nullptr, Then([](GameMenuController& me) { me.StartBrainGame(); }));
}

// ---- Feature screens ---------------------------------------------------------------------------------

void GameMenuController::ShowPopupSetting() {
  Popups().ShowPopupSetting(Then([](GameMenuController& me) { me.Init(); }));
}

void GameMenuController::ShowPopupShop() {
  // The first visit removes the tutorial hand and saves the click, so later visits leave any hand
  // alone.
  if (!GameData::IsClickSkin()) {
    DestroyHand();
    GameData::IsClickSkin(true);
  }
  Popups().ShowPopupSkin(Then([](GameMenuController& me) {
    // The skin screen can change both what is worn and what is still affordable, so UpdateSkin
    // refreshes the figure and the badges together.
    me.UpdateEventNoti();
    me.UpdateSkin();
  }));
}

void GameMenuController::ShowPopupDailyReward() {
  OpenDailyReward(*this, Then([](GameMenuController& me) { me.UpdateSkin(); }));
}

void GameMenuController::ShowPopupPigBank() {
  Popups().ShowPopupPigBank(Then([](GameMenuController& me) {
    const Data::PigBankData& bank = Data::PigBankData::Instance();
    me.SetVisible(me.bankNoti, bank.IsFull() ? true : bank.CanUpgradePig());
  }));
}

void GameMenuController::ShowPopupEvent() {
  Popups().ShowPopupEvent(Then([](GameMenuController& me) {
    me.UpdateEventNoti();
    me.UpdateSkin();
  }));
}

void GameMenuController::ShowPopupRank() {
  // Without a user name the login popup opens in place of the ranking, and its badge stays on if
  // the player closes it still unnamed. Closing the ranking itself turns the badge off.
  if (GameData::UserName().empty()) {
    Popups().ShowPopupLogin(
        Then([](GameMenuController& me) { me.SetVisible(me.rankNoti, GameData::UserName().empty()); }), true);
  } else {
    Popups().ShowPopupRank(Then([](GameMenuController& me) { me.SetVisible(me.rankNoti, false); }));
  }
}

void GameMenuController::ShowPopupFB() {
  // The first callback only refreshes the badge; the second runs the whole of Init again.
  Popups().ShowPopupFaceBook(Then([](GameMenuController& me) { me.SetVisible(me.fbNoti, !GameData::IsLoginFB()); }),
                             Then([](GameMenuController& me) { me.Init(); }));
}

void GameMenuController::ShowPopupDebug() {
  Popups().ShowPopupDebug(Then([](GameMenuController& me) { me.Init(); }));
}

void GameMenuController::ShowPopupPet() {
  Popups().ShowPopupPet(
      Then([](GameMenuController& me) { me.SetVisible(me.petNoti, Data::PetCollection::HasNotification()); }));
}

void GameMenuController::ShowPopupCardCollection() {
  Popups().ShowPopupCardCollection(
      Then([](GameMenuController& me) { me.SetVisible(me.cardNoti, GameData::IsNewAlbumUnlock()); }));
}

void GameMenuController::ShowPopupDailyMission() {
  Popups().ShowPopupDailyMission(Then([](GameMenuController& me) {
    me.ShowMissionState();
    me.UpdateSkin();
  }));
}

void GameMenuController::ShowPopupRaceEvent() { Popups().ShowPopupRaceEvent(nullptr); }

void GameMenuController::ShowPopupLoginEvent() {
  Popups().ShowPopupLoginXmasEvent(Then([](GameMenuController& me) { me.UpdateNotiLoginEvent(); }));
}

void GameMenuController::ShowPopupTask() {
  Popups().ShowPopupTask(Then([](GameMenuController& me) {
    me.UpdateNotiTask();
    me.UpdateNotiRoyalPass();
    me.CheckTaskComplete();
  }));
}

void GameMenuController::ShowPopupRoyalPass() {
  Popups().ShowPopupRoyalPass(Then([](GameMenuController& me) {
    me.UpdateNotiRoyalPass();
    me.UpdateSkin();
  }));
}

void GameMenuController::ShowPopupDecor() { ActiveDecor(); }

void GameMenuController::ActiveDecor() {
  // The hooks and the popup run code outside this class that could remove the menu, so this
  // reference is checked again before members are used further down.
  engine::Ref<GameMenuController> self(this);
  MenuRoomHooks& rooms = RoomHooks();
  Data::DecorManager* manager = decorManager.get();
  // ActiveDecor can be reached again while the decor popup is open, for example from the room's
  // own callback. This test keeps the panels from moving out twice and a second popup from
  // opening.
  if (!Popups().Get<UI::PopupDecor>()) {
    UIMove();
    if (rooms.movePlayer) rooms.movePlayer(manager);
    if (rooms.activeViewDecor) rooms.activeViewDecor(manager);
    // The close callback undoes the opening steps: UpdateDecor shows the proper room, the player
    // figure is put back through its hook, and the panels return. The badges come last, since the
    // visit may have changed them.
    Popups().ShowPopupDecor(manager, Then([](GameMenuController& me) {
                              MenuRoomHooks& hooks = RoomHooks();
                              me.UpdateDecor();
                              if (hooks.defautPlayer) hooks.defautPlayer(me.decorManager.get());
                              me.UIMoveBack();
                              me.UpdateDisplay();
                              if (GameData::LevelCurrent() >= Config::LevelShowAlbum())
                                me.SetVisible(me.cardNoti, GameData::IsNewAlbumUnlock());
                              me.SetVisible(me.decorNoti, Data::DecorResource::Instance().IsShowTurtorialSwitch());
                            }));
  }
  GameMenuController* me = self.get();
  if (!me) return;
  // This part runs whether or not the popup was already open. Saving the click also stops
  // UpdateDecor from ordering the first-visit hand again.
  if (!GameData::IsClickDecor()) {
    me->DestroyHand();
    GameData::IsClickDecor(true);
    if (rooms.viewFirstItem) rooms.viewFirstItem(me->decorManager.get());
  }
}

void GameMenuController::ShowDecorUpgradeTutorial() {
  SetVisible(fadeTutorialUpgradeDecor, false);
  DestroyHand();
  MyAnalytic::LogEvent("tutorial_card_collection_complete");
  // Must be saved before ActiveDecor: when the decor popup closes, UpdateDecor tests this flag and
  // would otherwise start the tutorial once more.
  GameData::IsShowTutorialUpgradeDecor(true);
  ActiveDecor();
}

void GameMenuController::HidePopup() { Popups().Hide(); }

void GameMenuController::UIMove() {
  for (const auto& panel : objMoves)
    if (auto* p = panel.get()) p->Move(nullptr);
}

void GameMenuController::UIMoveBack() {
  for (const auto& panel : objMoves)
    if (auto* p = panel.get()) p->MoveBack();
}

void GameMenuController::UIDefaut() {
  for (const auto& panel : objMoves)
    if (auto* p = panel.get()) p->Defaut();
}

void GameMenuController::Run(EMenuOperation operation) {
  using O = EMenuOperation;
  // Each operation a scene button can name maps to one method. A value without a case falls out of
  // the switch and does nothing, so a new operation needs an entry here as well as in
  // RegisterMenuNames.
  switch (operation) {
    case O::CheckInternet:
      return CheckInternet();
    case O::StartGame:
      return StartGame();
    case O::GotoBrainMode:
      return GotoBrainMode();
    case O::StartBrainGame:
      return StartBrainGame();
    case O::ShowPopupSetting:
      return ShowPopupSetting();
    case O::ShowPopupShop:
      return ShowPopupShop();
    case O::ShowPopupDailyReward:
      return ShowPopupDailyReward();
    case O::ShowPopupPigBank:
      return ShowPopupPigBank();
    case O::ShowPopupEvent:
      return ShowPopupEvent();
    case O::ShowPopupRank:
      return ShowPopupRank();
    case O::ShowPopupFB:
      return ShowPopupFB();
    case O::ShowPopupDebug:
      return ShowPopupDebug();
    case O::ShowPopupPet:
      return ShowPopupPet();
    case O::ShowPopupCardCollection:
      return ShowPopupCardCollection();
    case O::ShowPopupDailyMission:
      return ShowPopupDailyMission();
    case O::ShowPopupRaceEvent:
      return ShowPopupRaceEvent();
    case O::ShowPopupLoginEvent:
      return ShowPopupLoginEvent();
    case O::ShowPopupTask:
      return ShowPopupTask();
    case O::ShowPopupRoyalPass:
      return ShowPopupRoyalPass();
    case O::ShowPopupDecor:
      return ShowPopupDecor();
    case O::ShowDecorUpgradeTutorial:
      return ShowDecorUpgradeTutorial();
    case O::HidePopup:
      return HidePopup();
  }
}

// ---- Refreshes ---------------------------------------------------------------------------------------

void GameMenuController::UpdateDisplay() { UpdateBankNoti(); }

void GameMenuController::UpdateBankNoti() {
  // Only ever shows the badge; the bank screen's close decides when it hides.
  const Data::PigBankData& bank = Data::PigBankData::Instance();
  if (bank.CanUpgradePig()) SetVisible(bankNoti, true);
  if (bank.IsFull()) SetVisible(bankNoti, true);
}

void GameMenuController::UpdateSkin() {
  SetVisible(dailyNoti, GameData::HasReward());
  SetVisible(skinNoti, Data::SkinResources::Instance().CanBuySkin() || Data::SkinPinResources::Instance().CanBuySkin());
  // Once the cutscene has been shown, the figure belongs to the room and is redrawn through its
  // hook; before that, the menu's own mother figure is updated.
  if (GameData::IsShowCutScene()) {
    if (MenuRoomHooks& rooms = RoomHooks(); rooms.updateSkin) rooms.updateSkin(decorManager.get());
  } else if (Data::PlayerSkinUI* figure = mother.get()) {
    figure->UpdateSkin(nullptr, true, "");
  }
  UpdateDisplay();
}

void GameMenuController::UpdateEventNoti() { SetVisible(eventNoti, Data::EventResource::Instance().CanClaimGift()); }

void GameMenuController::UpdateNotiLoginEvent() {
  SetVisible(notiLoginEvent, Control::LoginEventManager::Instance()->IsHaveCheckin());
}

void GameMenuController::UpdateRoyalPassUI() {
  SetVisible(btnRoyalPass, Data::RoyalPassGame::IsHaveEvent());
  UpdateNotiRoyalPass();
  UpdateTaskUI();
  // The end notice waits timeDelayRoyalPassEnd seconds and opens through Then, so it is dropped if
  // the menu has gone by that time.
  if (Data::RoyalPassGame::IsShowHomePassEnd()) {
    tweens::DelayedCall(timeDelayRoyalPassEnd, Then([](GameMenuController& me) {
                          Popups().ShowPopupRoyalPassEnd(me.Then([](GameMenuController& m) { m.UpdateSkin(); }));
                        }),
                        false)
        .SetTarget(this);
  }
}

void GameMenuController::UpdateNotiRoyalPass() { SetVisible(notiRoyalPass, Data::RoyalPassGame::IsHaveReward()); }

void GameMenuController::UpdateTaskUI() {
  // Tasks belong to the royal pass event, so their button appears and disappears with the pass
  // button.
  SetVisible(btnTask, Data::RoyalPassGame::IsHaveEvent());
  UpdateNotiTask();
  CheckTaskComplete();
}

void GameMenuController::UpdateNotiTask() { SetVisible(notiTask, Data::TaskDataResources::Instance().IsCanCollect()); }

void GameMenuController::CheckTaskComplete() {
  const auto& tasks = Data::TaskDataResources::Instance().listTaskDataCurrent;
  // isCheckTask lets the subscription happen once, however often the refreshes call this. An empty
  // list leaves the flag unset, so a later call can still subscribe when tasks have arrived.
  if (isCheckTask || tasks.empty()) return;
  isCheckTask = true;
  const auto taskDone = engine::Action<>::Bind(this, &GameMenuController::UpdateNotiTask);
  for (const auto& task : tasks)
    if (task) task->ActionComplete += taskDone;
}

void GameMenuController::OnUpdateTimeRemaind() {
  if (engine::Label* t = txtTimeRemaind.get()) t->text(TimeManager::Instance()->TimeRemaind());
}

void GameMenuController::OnUpdateTime() {
  // A new day makes the mission gift available again, so the badge replaces the countdown. Init
  // subscribes this only from the unlock level on.
  SetVisible(notiMission, true);
  if (engine::Label* t = txtTimeRemaind.get()) t->gameObject()->SetActive(false);
}

void GameMenuController::OnFullBank() { SetVisible(bankNoti, true); }

void GameMenuController::UpdateCoinDisplay() {
  UpdateDisplay();
  // When the coin popup closes above an open decor popup, the room view has to be activated again;
  // without the decor popup there is nothing to restore.
  if (Popups().Get<UI::PopupDecor>()) {
    if (MenuRoomHooks& rooms = RoomHooks(); rooms.activeViewDecor) rooms.activeViewDecor(decorManager.get());
  }
}

void GameMenuController::OnCoinChange() {
  // Runs on coin changes, so just the badges that depend on what the player can afford are tested
  // again.
  SetVisible(skinNoti, Data::SkinResources::Instance().CanBuySkin() || Data::SkinPinResources::Instance().CanBuySkin());
  SetVisible(decorNoti, Data::DecorResource::Instance().CanUpgrade());
}

// ---- Rooms and the decor tutorials --------------------------------------------------------------------

void GameMenuController::DestroyHand() {
  if (engine::SceneObject* h = hand.get()) engine::Destroy(h);
  // Clearing the reference makes a second call do nothing.
  hand = nullptr;
}

void GameMenuController::MakeHandOnDecorButton() {
  UI::ButtonBase* button = btnDecor.get();
  if (!button) return;
  engine::Transform* anchor = button->transform();
  // Asked for without a timed release, because the hand must stay until DestroyHand removes it.
  engine::SceneObject* made = FxManager::Instance()->CreateHand(anchor->position(), false);
  if (!made) return;
  // CreateHand resets the scale to 1, so this always gives half size. Parenting with true keeps
  // the hand's place and size in the world, after which it moves along with the button.
  made->transform()->localScale(made->transform()->localScale() * 0.5f);
  made->transform()->SetParent(anchor, true);
  hand = made;
}

void GameMenuController::UpdateDecor() {
  MenuRoomHooks& rooms = RoomHooks();
  Data::DecorManager* manager = decorManager.get();
  // The init hook comes first, ahead of the hooks that show or hide the room.
  if (rooms.init) rooms.init(manager);
  // The saved cutscene flag picks the layout: view2 with the room once it has been shown, view1
  // with the room hidden before. The room gets ActiveDecor as its callback, which is how it opens
  // the decor popup.
  if (GameData::IsShowCutScene()) {
    SetVisible(view2, true);
    SetVisible(view1, false);
    if (rooms.showRoom) rooms.showRoom(manager, Then([](GameMenuController& me) { me.ActiveDecor(); }));
    if (!GameData::IsClickDecor()) {
      if (engine::Image* fade = fadeDecor.get()) fade->gameObject()->SetActive(false);
      // The coroutine belongs to this menu, so the hand is not made if the menu goes away during
      // the wait.
      StartCoroutine(Util::WaitTime(timeDelayHand, Then([](GameMenuController& me) { me.MakeHandOnDecorButton(); })));
    }
  } else {
    SetVisible(view2, false);
    SetVisible(view1, true);
    if (rooms.hideRoom) rooms.hideRoom(manager);
  }
  if (!GameData::IsShowTutorialUpgradeDecor()) {
    const int32_t exp = rooms.expOldRoomLevel ? rooms.expOldRoomLevel(manager) : 0;
    // Too little experience marks the tutorial as done without showing it: if the threshold is
    // 100, a value of 60 ends it for good, while 100 starts it. A missing hook counts as 0.
    if (exp < Data::RoomLevelResource::Instance().ExpToUpgradeLevel()) {
      GameData::IsShowTutorialUpgradeDecor(true);
    } else {
      MyAnalytic::LogEvent("tutorial_card_collection_start");
      SetVisible(fadeTutorialUpgradeDecor, true);
      StartCoroutine(Util::WaitTime(timeDelayHand, Then([](GameMenuController& me) {
                                      // The position is copied after the wait, so the cover button
                                      // lands where the decor button is at that moment, and the
                                      // hand is then placed at the same spot.
                                      UI::ButtonBase* cover = me.btnDecorFade.get();
                                      UI::ButtonBase* button = me.btnDecor.get();
                                      if (cover && button)
                                        cover->transform()->position(button->transform()->position());
                                      me.MakeHandOnDecorButton();
                                    })));
    }
  }
}

// ---- Update notice -------------------------------------------------------------------------------------

void GameMenuController::CheckNewUpdate(std::function<void()> actionClose) {
  // Each way out either calls actionClose itself or passes it to the popup. Init relies on this to
  // open the daily calendar, so a new early return must call it too.
  const float installed = Util::ConvertVersion(engine::Application::version());
  const float published = Util::ConvertVersion(GameData::VersionApp());
  if (installed >= published) {
    if (actionClose) actionClose();
    return;
  }
  // The saved choices must be loaded before they are compared and possibly saved again below.
  DataController::LoadStatusUpdate();
  DataController::LoadVersionDontUpdate();
  // A version newer than the one the player declined lifts the mute: with 1.2 declined, a
  // published 1.3 sets the flag back to false, while a published 1.2 leaves it as it was.
  if (published > GameData::VersionDontUpdate) {
    GameData::IsDontShowUpdate = false;
    DataController::SaveStatusUpdate();
  }
  // The notice is also held back up to and including LevelShowUpdate, so at a setting of 10 it
  // first appears at level 11.
  if (GameData::IsDontShowUpdate || GameData::LevelCurrent() <= Config::LevelShowUpdate()) {
    if (actionClose) actionClose();
    return;
  }
  Popups().ShowPopupNewUpdate(std::move(actionClose));
}

// ---- Scene bindings -------------------------------------------------------------------------------------

void MenuButton::Fields(engine::FieldTable<MenuButton>& t) { t.Field("operation", &MenuButton::operation); }

// Hooks the click to the engine button on the same object; without one the component does nothing.
// OnDestroy removes the listener with an identical Bind.
void MenuButton::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener(engine::Action<>::Bind(this, &MenuButton::Click));
}

void MenuButton::OnDestroy() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.RemoveListener(engine::Action<>::Bind(this, &MenuButton::Click));
}

void MenuButton::Click() {
  // The menu is searched for at each click, so the button needs no link to it and a click without
  // a menu has no effect.
  if (GameMenuController* menu = engine::FindObjectOfType<GameMenuController>()) menu->Run(operation);
}

// Gives each operation the text name by which scene data can refer to it. Renaming an entry breaks
// scenes that use the old name, and the list has to stay in step with the enum and the switch in
// Run.
void RegisterMenuNames(engine::ComponentRegistry& registry) {
  using O = EMenuOperation;
  registry.Enum<O>({{"CheckInternet", O::CheckInternet},
                    {"StartGame", O::StartGame},
                    {"GotoBrainMode", O::GotoBrainMode},
                    {"StartBrainGame", O::StartBrainGame},
                    {"ShowPopupSetting", O::ShowPopupSetting},
                    {"ShowPopupShop", O::ShowPopupShop},
                    {"ShowPopupDailyReward", O::ShowPopupDailyReward},
                    {"ShowPopupPigBank", O::ShowPopupPigBank},
                    {"ShowPopupEvent", O::ShowPopupEvent},
                    {"ShowPopupRank", O::ShowPopupRank},
                    {"ShowPopupFB", O::ShowPopupFB},
                    {"ShowPopupDebug", O::ShowPopupDebug},
                    {"ShowPopupPet", O::ShowPopupPet},
                    {"ShowPopupCardCollection", O::ShowPopupCardCollection},
                    {"ShowPopupDailyMission", O::ShowPopupDailyMission},
                    {"ShowPopupRaceEvent", O::ShowPopupRaceEvent},
                    {"ShowPopupLoginEvent", O::ShowPopupLoginEvent},
                    {"ShowPopupTask", O::ShowPopupTask},
                    {"ShowPopupRoyalPass", O::ShowPopupRoyalPass},
                    {"ShowPopupDecor", O::ShowPopupDecor},
                    {"ShowDecorUpgradeTutorial", O::ShowDecorUpgradeTutorial},
                    {"HidePopup", O::HidePopup}});
}

}  // namespace Pellar_Tavlin::Control
