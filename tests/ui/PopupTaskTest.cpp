// The task screen over the game's own templates and a small task catalogue, on the loopback time
// server: the overlay until the device clock agrees with the server's (179 s passes, 180 s fails),
// one redraw per server day (the first online opening, not again the same day, once on the next
// day), claims paying pass experience and counting on the big-gift bar, the big gift paying its
// coins once however the clocks move, skipping by rewarded ad, going offline, and the screen's
// listeners and close callback across reopenings. With NESTWICK_SHOTS naming a folder the offline
// overlay, rows in mixed states and the ready gift are drawn there.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/InternetCheck.h"
#include "data/TimeManager.h"
#include "live/PopupDailyMission.h"
#include "live/PopupTask.h"
#include "live/ProcessTask.h"
#include "live/RoyalPassDataResources.h"
#include "live/RoyalPassGame.h"
#include "live/TaskDataResources.h"
#include "live/TaskItem.h"
#include "live/TaskNewDay.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/Button.h"
#include "platform/l10n/Localization.h"
#include "platform/net/Http.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "services/ServiceSettings.h"
#include "tests/support/LevelComponents.h"
#include "tests/support/TestAds.h"
#include "tests/support/TimeServer.h"
#include "ui/CoinGeneration.h"
#include "ui/GamePopup.h"
#include "ui/PopupGit.h"
#include "tests/support/TestClock.h"

using namespace Pellar_Tavlin::UI;
using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Control::InternetCheck;
using Pellar_Tavlin::Control::TaskNewDay;
using Pellar_Tavlin::Control::TimeManager;
using Pellar_Tavlin::Other::CoinGeneration;
using engine::DateTime;

namespace {

constexpr int kBound = 30000;  // frames; only ends a hang
const engine::TimeSpan kZone(2, 0, 0);
const DateTime kNoon(2026, 6, 15, 12, 0, 0);  // local

class PopupTaskTest : public uitest::ScreenTest {
 protected:
  static void SetUpTestSuite() { server_ = new testsupport::TimeServer(); }
  static void TearDownTestSuite() {
    net::Shutdown();
    delete server_;
    server_ = nullptr;
  }
  static testsupport::TimeServer* server_;

  std::unique_ptr<engine::AssetDatabase> assets;
  GamePopup* popups = nullptr;
  CoinGeneration* flight = nullptr;
  TimeManager* clock = nullptr;
  int closes = 0, online = 0, offline = 0;
  bool watching = false;

  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);  // the gift box
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    Config::IsTest(false);
    engine::WallClock::SetTimeZoneOffset(kZone);
    DeviceAt(kNoon);
    ServerAt(kNoon);
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    clock = TimeManager::Instance();
    clock->url = server_->Url("/time");
    clock->gameObject()->AddComponent<TaskNewDay>();

    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_NE(popups, nullptr);
    flight = AddCoinFlight(root, popups, 3);

    auto pass = std::make_unique<RoyalPassDataResources>();  // no levels: experience only adds up
    pass->timeStart = "1-6-2026";
    pass->timeEnd = "1-7-2026";
    Catalogue<RoyalPassDataResources>::Set(std::move(pass));
    InstallTasks();
    GameData::CoinCurrent(1000);
    Pellar_Tavlin::Control::DataController::SaveCoinCurrent();
  }
  void TearDown() override {
    engine::Time::timeScale(1.0f);
    engine::Network::reachability(engine::NetworkReachability::NotReachable);
    engine::WallClock::Reset();
    TaskDataResources::Install(nullptr);
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  static std::string HttpDate(const DateTime& local) {
    return DateTime(local.Ticks() - kZone.Ticks()).ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
  }
  static void DeviceAt(const DateTime& local) { testsupport::ClockAtLocal(local, kZone); }
  static void ServerAt(const DateTime& local) { server_->SetDate(HttpDate(local)); }

  static std::shared_ptr<TaskData> Task(const std::string& id, ETaskType type, int32_t count, int32_t reward) {
    auto t = std::make_shared<TaskData>();
    t->id = id;
    t->type = type;
    t->count = count;
    t->reward = reward;
    t->desc = id;
    return t;
  }
  // One task per group, so every draw gives the same five, in draw order: coins, spend, pins,
  // daughter, outfit. With the default bonus of 10 % they pay 11, 22, 11, 33 and 17.
  static void InstallTasks() {
    auto c = std::make_unique<TaskDataResources>();
    c->taskGroupMediumData.listTaskMain = {Task("coins", ETaskType::COLLECT_COIN, 3, 10)};
    c->taskGroupConditionData.listTaskMain = {Task("spend", ETaskType::SPEND_COIN, 2, 20)};
    c->taskGroupEasyData.listTaskMain = {Task("pins", ETaskType::PULL_THE_PIN, 1, 10)};
    c->taskGroupHardData.listTaskMain = {Task("daughter", ETaskType::SAVE_DAUGHTER, 5, 30)};
    c->taskGroupNormalData.listTaskMain = {Task("outfit", ETaskType::CHANGE_OUTFIT, 2, 15)};
    TaskDataResources::Install(std::move(c));
  }
  static std::shared_ptr<TaskData> Catalogued(const std::string& id) { return TaskDataResources::Instance().GetDataByID(id); }

  PopupTask* Screen() { return popups->popupTaskHandler.get(); }
  PopupTask* Open() {
    popups->ShowPopupTask([this] { ++closes; });
    PopupTask* p = Screen();
    if (p && !watching) {
      watching = true;
      InternetCheck* check = p->internetCheck.get();
      check->ActionHaveInternet += engine::Action<>::Keyed(&online, [this] { ++online; });
      check->ActionNotHaveInternet += engine::Action<>::Keyed(&offline, [this] { ++offline; });
    }
    return p;
  }
  void CloseAndOpen(PopupTask* p) {
    p->btnClose->Press();
    ASSERT_EQ(Open(), p) << "the screen is reused";
  }
  // Steps frames, leaving the server's thread a moment each frame, until done() holds.
  template <class F>
  bool Served(F done) {
    for (int i = 0; i < kBound; ++i) {
      if (done()) return true;
      runtime.Frame(gametest::kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The check raised its online event `times` more times than `from`.
  bool Online(int from, int times) {
    return Served([&] { return online >= from + times; });
  }
  bool Fetch() {
    clock->RequestTime();
    return Served([&] { return clock->IsLoadSuccess(); });
  }
  // A new server day, the device clock moving with it.
  // An answer of an earlier request may still land first: it waits for the new day's.
  bool NextDay(int days = 1) {
    const DateTime at = kNoon.AddDays(days);
    DeviceAt(at);
    ServerAt(at);
    clock->RequestTime();
    return Served([&] { return clock->IsLoadSuccess() && clock->TimeCurrentDay() >= at.Date(); });
  }

  static bool Shown(const engine::SceneObject* o) { return o && o->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& r) {
    if constexpr (std::is_base_of_v<engine::SceneObject, T>) return Shown(r.get());
    else return r && Shown(r->gameObject());
  }
  static bool Overlay(PopupTask* p) { return Shown(p->internetCheck->connection); }
  static TaskItem* Row(PopupTask* p, size_t i) { return p->listItem.at(i).get(); }
  static std::vector<std::string> RowIds(PopupTask* p) {
    std::vector<std::string> ids;
    for (const auto& r : p->listItem) ids.push_back(r && r->taskData ? r->taskData->ID() : "?");
    return ids;
  }
  static std::string GiftAnimation(PopupTask* p) {
    Gift* gift = p->processTask->gift.get();
    skeleton::SkeletonPlayer* player = gift ? gift->giftGraphic.get() : nullptr;
    skeleton::TrackEntry* entry = player && player->AnimationState() ? player->AnimationState()->GetCurrent(0) : nullptr;
    return entry && entry->Animation() ? entry->Animation()->Name() : "";
  }
  // Fills every current task and claims it through its row.
  static void ClaimAll(PopupTask* p) {
    for (const auto& ref : p->listItem) {
      TaskItem* row = ref.get();
      row->taskData->UpdateCount(row->taskData->Count());
      row->UpdateUI();
      row->btnClaim->Press();
    }
  }
  static const std::vector<std::string>& Drawn() {
    static const std::vector<std::string> ids = {"coins", "spend", "pins", "daughter", "outfit"};
    return ids;
  }
};

testsupport::TimeServer* PopupTaskTest::server_ = nullptr;

TEST_F(PopupTaskTest, StaysBehindTheOverlayUntilTheDeviceClockIsWithinTheBound) {
  // The trusted clock's own second must not move during a check: only the offsets are compared.
  engine::Time::timeScale(0.0f);
  PopupTask* p = nullptr;
  for (int offset : {180, -180}) {
    SCOPED_TRACE(offset);
    ServerAt(kNoon.AddSeconds(offset));
    const int before = offline;
    p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Served([&] { return offline > before; }));
    const int requests = server_->TimeRequests();
    Frames(60);
    EXPECT_EQ(server_->TimeRequests(), requests) << "a disagreeing clock does not ask again and again";
    EXPECT_TRUE(Overlay(p));
    EXPECT_TRUE(p->listItem.empty());
    EXPECT_FALSE(Shown(p->processTask));
    EXPECT_FALSE(Shown(p->timeRemaind));
    EXPECT_FALSE(p->isReload);
    p->btnClose->Press();
  }
  ServerAt(kNoon.AddSeconds(179));
  const int before = online;
  p = Open();
  ASSERT_TRUE(Online(before, 1));
  EXPECT_FALSE(Overlay(p));
  EXPECT_EQ(RowIds(p), Drawn()) << "the failed checks did not use up the day's draw";
  EXPECT_TRUE(Shown(p->processTask));
  EXPECT_TRUE(Shown(p->timeRemaind));
  // Twelve hours less 179 s to the server's midnight.
  EXPECT_EQ(p->timeRemaind->txtTime->text(), "11h 57m");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupTaskTest, TasksAreRedrawnOncePerServerDay) {
  PopupTask* p = Open();
  ASSERT_TRUE(Online(0, 2));  // the drawing pass, then the check the redraw started over
  EXPECT_EQ(RowIds(p), Drawn());
  EXPECT_TRUE(RoyalPassGame::IsReloadTask());
  EXPECT_FALSE(Overlay(p));
  TaskDataResources::Instance().UpdateTaskCountByType(ETaskType::COLLECT_COIN, 2);
  TaskDataResources::Instance().UpdateTaskCountByType(ETaskType::PULL_THE_PIN, 1);
  p->UpdateUI();
  Row(p, 2)->btnClaim->Press();
  const TaskItem* first = Row(p, 0);

  // The same day: reopening keeps the rows and their progress, and so does another fetch.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    const int requests = server_->TimeRequests();
    CloseAndOpen(p);
    Frames(30);
    EXPECT_EQ(server_->TimeRequests(), requests) << "rows of this day need no new check";
    EXPECT_EQ(Row(p, 0), first);
    EXPECT_EQ(Catalogued("coins")->Value(), 2);
    EXPECT_TRUE(Catalogued("pins")->IsClaimed());
    EXPECT_EQ(p->taskCompleteCurrent, 1);
    ASSERT_TRUE(Fetch());
    EXPECT_TRUE(RoyalPassGame::IsReloadTask());
  }

  // The next server day: the flag is cleared by the fetch, the next opening redraws once.
  ASSERT_TRUE(NextDay());
  EXPECT_FALSE(RoyalPassGame::IsReloadTask());
  RoyalPassGame::IsGiftClaimed(true);
  const int before = online;
  CloseAndOpen(p);
  EXPECT_TRUE(Overlay(p)) << "checked again";
  ASSERT_TRUE(Online(before, 2));
  EXPECT_EQ(RowIds(p), Drawn());
  EXPECT_NE(Row(p, 0), first);
  EXPECT_EQ(Catalogued("coins")->Value(), 0);
  EXPECT_FALSE(Catalogued("pins")->IsClaimed());
  EXPECT_EQ(p->taskCompleteCurrent, 0);
  EXPECT_TRUE(RoyalPassGame::IsReloadTask());
  EXPECT_FALSE(RoyalPassGame::IsGiftClaimed()) << "the big gift is re-armed";

  // Not again that day, however often the clock is fetched.
  TaskDataResources::Instance().UpdateTaskCountByType(ETaskType::COLLECT_COIN, 1);
  ASSERT_TRUE(Fetch());
  CloseAndOpen(p);
  Frames(30);
  EXPECT_EQ(Catalogued("coins")->Value(), 1);
  // A restart the same day: a new screen goes through the check without drawing.
  popups->HideAll();
  const int again = online;
  p->isReload = false;
  p = Open();
  ASSERT_TRUE(Online(again, 1));
  EXPECT_EQ(Catalogued("coins")->Value(), 1);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupTaskTest, ClaimsPayExperienceAndTheBigGiftPaysItsCoinsOnce) {
  PopupTask* p = Open();
  ASSERT_TRUE(Online(0, 2));
  ProcessTask* bar = p->processTask.get();
  EXPECT_EQ(bar->valueMax, 5);
  EXPECT_EQ(GiftAnimation(p), "idle");
  EXPECT_FALSE(Shown(bar->btnClaim));

  // Mixed states for the picture: one claimed, one full, one under way, two untouched.
  TaskDataResources& tasks = TaskDataResources::Instance();
  tasks.UpdateTaskCountByType(ETaskType::PULL_THE_PIN, 1);
  tasks.UpdateTaskCountByType(ETaskType::SPEND_COIN, 2);
  tasks.UpdateTaskCountByType(ETaskType::COLLECT_COIN, 1);
  p->UpdateUI();
  Row(p, 2)->btnClaim->Press();
  Row(p, 2)->Claim();  // a second tap on the claimed row
  EXPECT_FLOAT_EQ(RoyalPassGame::ExpCurrent(), 11.0f);
  EXPECT_EQ(bar->valueCurrent, 1);
  EXPECT_TRUE(Shown(Row(p, 1)->btnClaim));
  EXPECT_FALSE(Shown(Row(p, 1)->btnWatch));
  EXPECT_TRUE(Shown(Row(p, 0)->btnWatch));
  EXPECT_TRUE(Shown(Row(p, 2)->groupComplete));
  EXPECT_FALSE(Shown(Row(p, 2)->processUI));
  EXPECT_EQ(Row(p, 3)->txtReward->text(), "33");
  EXPECT_EQ(Row(p, 4)->txtReward->text(), "17") << "ceil(1.1 x 15)";
  EXPECT_EQ(Row(p, 0)->lTxtDesc->Term(), "Txt_TaskItem_Desc_coins");
  SettledShot("task_rows");
  Frames(40);  // the bars' half-second runs
  EXPECT_EQ(Row(p, 0)->processUI->text->text(), "1/3");
  EXPECT_EQ(bar->processUI->text->text(), "1/5");

  // Claiming the last task makes the gift shake and shows its button.
  ClaimAll(p);
  EXPECT_FLOAT_EQ(RoyalPassGame::ExpCurrent(), 94.0f) << "11 + 22 + 11 + 33 + 17";
  EXPECT_EQ(p->taskCompleteCurrent, 5);
  EXPECT_EQ(GiftAnimation(p), "shake");
  ASSERT_TRUE(Shown(bar->btnClaim));
  SettledShot("task_gift_ready");

  // Opening: a second tap while it plays is ignored; the coins come through the coin gift.
  bar->btnClaim->Press();
  bar->Claim();
  EXPECT_TRUE(Shown(p->fadeGift));
  EXPECT_EQ(GiftAnimation(p), "open1");
  ASSERT_TRUE(StepUntil([&] { return Shown(popups->popupGitHandler); }, 600));
  PopupGit* git = popups->popupGitHandler.get();
  EXPECT_EQ(git->txtCoin->text(), "+3000");
  EXPECT_FALSE(Shown(p->fadeGift));
  EXPECT_TRUE(RoyalPassGame::IsGiftClaimed());
  EXPECT_FALSE(Shown(bar->btnClaim));
  git->btnOpen->Press();
  ASSERT_TRUE(StepUntil([] { return GameData::CoinCurrent() == 4000; }, 600));
  EXPECT_EQ(uitest::StoredCoins(), 4000);

  // However the clocks move the same day, the gift stays open and pays nothing more.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    popups->HideAll();
    if (pass == 1) p->isReload = false;  // through the check, as a new screen after a restart would
    const int from = online;
    ASSERT_EQ(Open(), p);
    if (pass == 1) {
      ASSERT_TRUE(Online(from, 1));
    }
    ASSERT_TRUE(Fetch());
    Frames(60);
    EXPECT_FALSE(Shown(bar->btnClaim));
    EXPECT_EQ(GiftAnimation(p), "idle-open");
    bar->Claim();
    Frames(120);
    EXPECT_FALSE(Shown(popups->popupGitHandler));
    EXPECT_EQ(GameData::CoinCurrent(), 4000);
  }
  EXPECT_FLOAT_EQ(RoyalPassGame::ExpCurrent(), 94.0f);

  // The next day re-arms it, with nothing claimed yet.
  ASSERT_TRUE(NextDay());
  const int before = online;
  CloseAndOpen(p);
  ASSERT_TRUE(Online(before, 2));
  EXPECT_EQ(p->taskCompleteCurrent, 0);
  EXPECT_EQ(GiftAnimation(p), "idle");
  EXPECT_FALSE(Shown(bar->btnClaim));
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupTaskTest, GoingOfflineClearsTheRowsAndTheListenersStayOneEach) {
  engine::Network::reachability(engine::NetworkReachability::NotReachable);
  const int requests = server_->TimeRequests();
  PopupTask* p = Open();
  ASSERT_NE(p, nullptr);
  Frames(30);
  EXPECT_TRUE(Overlay(p));
  EXPECT_TRUE(p->listItem.empty());
  EXPECT_FALSE(Shown(p->processTask));
  EXPECT_EQ(server_->TimeRequests(), requests);
  SettledShot("task_offline");

  engine::Network::reachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_TRUE(Online(0, 2));
  ASSERT_EQ(p->listItem.size(), 5u);
  InternetCheck* check = p->internetCheck.get();
  const size_t newDay = check->ActionChangeNewDay.size(), up = check->ActionHaveInternet.size(),
               down = check->ActionNotHaveInternet.size();
  EXPECT_EQ(newDay, 1u);
  EXPECT_EQ(up, 2u);  // the screen's and this test's
  for (int i = 0; i < 3; ++i) {
    CloseAndOpen(p);
    popups->HideAll();  // closed without its button
    ASSERT_EQ(Open(), p);
    p->Initialize([this] { ++closes; });  // set up twice in one opening
  }
  EXPECT_EQ(check->ActionChangeNewDay.size(), newDay);
  EXPECT_EQ(check->ActionHaveInternet.size(), up);
  EXPECT_EQ(check->ActionNotHaveInternet.size(), down);
  EXPECT_EQ(closes, 3) << "one call per press of the close button";

  const int before = offline;
  engine::Network::reachability(engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(Served([&] { return offline > before; }));
  EXPECT_EQ(offline, before + 1);
  EXPECT_TRUE(p->listItem.empty());
  EXPECT_TRUE(Overlay(p));
  EXPECT_FALSE(Shown(p->processTask));
  Frames(2);
  EXPECT_EQ(p->contentTask->childCount(), 0);

  // Closed, the screen hears nothing; its close callback ran once per press.
  p->btnClose->Press();
  EXPECT_EQ(closes, 4);
  EXPECT_EQ(check->ActionHaveInternet.size(), up - 1);
  EXPECT_EQ(check->ActionChangeNewDay.size(), 0u);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupTaskTest, ADeviceClockTenMinutesOffKeepsTheTasksOfflineWhileTheMissionRunsOnServerTime) {
  ServerAt(kNoon.AddSeconds(600));
  const int before = offline;
  PopupTask* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(Served([&] { return offline > before; }));
  EXPECT_TRUE(Overlay(p));
  EXPECT_TRUE(p->listItem.empty());
  p->btnClose->Press();

  // The mission screen needs only the server's time, and it has it.
  GameData::LevelMissionCurrent(1);
  popups->ShowPopupDailyMission({});
  PopupDailyMission* m = popups->popupDailyMissionHandler.get();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(Served([&] {
    PopupDailyMission* me = popups->popupDailyMissionHandler.get();
    return me && clock->IsLoadSuccess() && !Shown(me->connection);
  }));
  EXPECT_TRUE(Shown(m->btnPlay)) << "the goal is not met";
  EXPECT_TRUE(TaskDataResources::Instance().listTaskDataCurrent.empty()) << "no tasks were drawn";
  EXPECT_FALSE(RoyalPassGame::IsReloadTask());
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupTaskTest, CallbacksThatCloseOrReopenTheScreenAreSafe) {
  // The close callback opens the screen again: it is listening, once, and the next close still
  // reaches the new callback.
  int reopened = 0;
  popups->ShowPopupTask([this, &reopened] {
    ++reopened;
    popups->ShowPopupTask([this] { ++closes; });
  });
  PopupTask* p = Screen();
  watching = true;
  ASSERT_TRUE(Served([&] { return !p->listItem.empty(); }));
  p->btnClose->Press();
  EXPECT_EQ(reopened, 1);
  EXPECT_TRUE(Shown(p->gameObject()));
  EXPECT_EQ(p->internetCheck->ActionHaveInternet.size(), 1u);
  p->btnClose->Press();
  EXPECT_EQ(reopened, 1);
  EXPECT_EQ(closes, 1);

  // An online handler that closes the screen before the screen's own handler runs.
  InternetCheck* check = p->internetCheck.get();
  int closedBy = 0;
  check->ActionHaveInternet += engine::Action<>::Keyed(&closedBy, [&] {
    ++closedBy;
    if (PopupTask* s = Screen()) s->btnClose->Press();
  });
  RoyalPassGame::IsReloadTask(false);
  p->isReload = false;
  Open();
  ASSERT_TRUE(Served([&] { return closedBy > 0; }));
  Frames(30);
  EXPECT_FALSE(Shown(p->gameObject()));
  EXPECT_EQ(check->ActionHaveInternet.size(), 1u);  // only the closing one is left
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// Skipping by rewarded ad on the local ad stand-in.
class PopupTaskAdTest : public PopupTaskTest {
 protected:
  void SetUp() override {
    PopupTaskTest::SetUp();
    ads = testsupport::StartQuickAds();
    ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, kBound));
  }
  Pellar_Tavlin::Control::AdsManager* ads = nullptr;
};

TEST_F(PopupTaskAdTest, ASkipFillsTheTaskForAWatchedAdOnlyAndTheClaimIsStillThePlayers) {
  PopupTask* p = Open();
  ASSERT_TRUE(Online(0, 2));
  TaskItem* row = Row(p, 1);  // "spend", 2 to do
  int completions = 0;
  row->taskData->ActionComplete += engine::Action<>::Keyed(&completions, [&] { ++completions; });

  // Closed early: nothing.
  row->btnWatch->Press();
  ASSERT_TRUE(StepUntil([] { return clients::AdMediationClient::Instance().Showing() != nullptr; }, kBound));
  clients::AdMediationClient::Instance().Showing()->CloseButton()->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, kBound));
  Frames(30);
  EXPECT_EQ(row->taskData->Value(), 0);
  EXPECT_EQ(uitest::LoggedEvents(Pellar_Tavlin::Control::MyAnalytic::TASK_MISSION_SKIP), 0);
  EXPECT_TRUE(Shown(row->btnWatch));

  // Watched: full, claimable, not claimed, no completion raised, the skip reported with the task.
  row->btnWatch->Press();
  ASSERT_TRUE(StepUntil([&] { return row->taskData->Value() == 2; }, kBound));
  EXPECT_FALSE(row->taskData->IsClaimed());
  EXPECT_TRUE(Shown(row->btnClaim));
  EXPECT_FALSE(Shown(row->btnWatch));
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(RoyalPassGame::ExpCurrent(), 0.0f);
  ASSERT_EQ(uitest::LoggedEvents("task_mission_skip"), 1);
  for (const auto& e : clients::AnalyticsClient::Instance().Events()) {
    if (e.name != "task_mission_skip") continue;
    ASSERT_EQ(e.parameters.size(), 1u);
    EXPECT_EQ(e.parameters[0].name, "task_mission_skip");
    EXPECT_EQ(std::get<std::string>(e.parameters[0].value), "spend");
  }
  row->btnClaim->Press();
  EXPECT_FLOAT_EQ(RoyalPassGame::ExpCurrent(), 22.0f);

  // Test mode fills at once, without an ad.
  Config::IsTest(true);
  TaskItem* other = Row(p, 3);
  other->btnWatch->Press();
  EXPECT_EQ(other->taskData->Value(), 5);
  EXPECT_TRUE(Shown(other->btnClaim));
  EXPECT_EQ(clients::AdMediationClient::Instance().Showing(), nullptr);
  EXPECT_EQ(uitest::LoggedEvents("task_mission_skip"), 1);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupTaskTest, TheTestControlShowsOnlyInTestModeAndRedrawsAtOnce) {
  PopupTask* p = Open();
  ASSERT_TRUE(Online(0, 2));
  EXPECT_FALSE(Shown(p->groupDebug));
  TaskDataResources::Instance().UpdateTaskCountByType(ETaskType::COLLECT_COIN, 2);
  Config::IsTest(true);
  CloseAndOpen(p);
  ASSERT_TRUE(Shown(p->btnNextTest));
  const int before = online;
  p->btnNextTest->Press();
  ASSERT_TRUE(Online(before, 1));
  EXPECT_EQ(Catalogued("coins")->Value(), 0);
  EXPECT_TRUE(RoyalPassGame::IsReloadTask());
  EXPECT_EQ(p->listItem.size(), 5u);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// The redraw flag's watch on the trusted clock: listening once while enabled, not at all after.
TEST(TaskNewDayTest, ClearsTheRedrawFlagOnEachNewDayWhileEnabled) {
  engine::Runtime runtime;
  engine::PlayerPrefs::UseInMemory();
  TimeManager* clock = TimeManager::Instance();
  const size_t base = clock->ActionUpdateTime.size();
  engine::SceneObject* managers = engine::SceneObject::Create("Managers");
  managers->AddComponent<TaskNewDay>();
  EXPECT_EQ(clock->ActionUpdateTime.size(), base + 1);
  managers->SetActive(false);
  managers->SetActive(true);
  EXPECT_EQ(clock->ActionUpdateTime.size(), base + 1) << "enabled again, still one";

  RoyalPassGame::IsReloadTask(true);
  clock->UpdateTime();
  EXPECT_FALSE(RoyalPassGame::IsReloadTask());

  managers->SetActive(false);
  EXPECT_EQ(clock->ActionUpdateTime.size(), base);
  RoyalPassGame::IsReloadTask(true);
  clock->UpdateTime();
  EXPECT_TRUE(RoyalPassGame::IsReloadTask());
  // The clock going first leaves nothing to remove, and no new clock is made for it.
  managers->SetActive(true);
  engine::DestroyImmediate(clock->gameObject());
  managers->SetActive(false);
  EXPECT_EQ(engine::FindObjectOfType<TimeManager>(), nullptr);
}

}  // namespace
