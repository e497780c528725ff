// The daily mission screen over the game's own templates, opened through the registry built from the
// game's popup template, with the trusted clock asking a loopback web server for its Date: the view
// for counts below, at and above the goal (exact equality), the bar that never runs backwards, the
// claim (an unowned coin-sold outfit piece of the mother or the daughter, else the coin gift; paid
// once), the play button (nothing before the server time is known, then a mission level in the
// gameplay scene, the start logged once a day), the reset once per server day (also for a day that
// came while the screen was closed, and with a device clock ten minutes off), the offline overlay,
// the countdown, the close callback and the clock subscriptions it leaves behind, and the previews'
// teaser hats. With NESTWICK_SHOTS naming a folder the screen is drawn in progress, at the goal,
// claimed and offline.
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "data/util/SmallComponents.h"
#include "live/MissionItem.h"
#include "live/PopupDailyMission.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "platform/l10n/Localization.h"
#include "platform/net/Http.h"
#include "platform/tweens/Tweens.h"
#include "tests/support/LevelComponents.h"
#include "tests/support/TimeServer.h"
#include "ui/GamePopup.h"
#include "ui/PopupGit.h"
#include "ui/PopupNewSkin.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"
#include "tests/support/TestClock.h"

using namespace Pellar_Tavlin::UI;
using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::NetworkReachability;
using Pellar_Tavlin::Control::TimeManager;

namespace {

constexpr int kSecond = 60;  // frames
constexpr int kFrameBound = 30000;
const engine::TimeSpan kZone(2, 0, 0);
// The server's days, as HTTP dates (UTC); local time is two hours on.
constexpr const char* kDay1 = "Mon, 15 Jun 2026 10:00:00 GMT";
constexpr const char* kDay1Later = "Mon, 15 Jun 2026 16:00:00 GMT";
constexpr const char* kDay2 = "Tue, 16 Jun 2026 10:00:00 GMT";
constexpr const char* kDay3 = "Wed, 17 Jun 2026 10:00:00 GMT";

class PopupDailyMissionTest : public uitest::ScreenTest {
 protected:
  static void SetUpTestSuite() { server_ = new testsupport::TimeServer(); }
  static void TearDownTestSuite() {
    net::Shutdown();
    delete server_;
  }

  std::unique_ptr<engine::AssetDatabase> assets;
  engine::Ref<GamePopup> popups;
  int closes = 0;
  std::function<void()> onClose;
  std::vector<int> scenesLoaded;

  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    engine::WallClock::SetTimeZoneOffset(kZone.Ticks());
    // The device clock ten minutes ahead of the server's first day: the mission needs only the
    // server's time, never a device clock that agrees with it.
    DeviceClockAt(DateTime(2026, 6, 15, 12, 10, 0));
    engine::Network::reachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    l10n::LocalizationManager::SetLanguage("en");
    server_->SetDate(kDay1);
    runtime.RegisterScene(2, "Gameplay", [](engine::SceneData&) {});
    runtime.sceneLoaded.push_back([this](const engine::Scene& s) { scenesLoaded.push_back(s.buildIndex()); });
    BuildRegistry();
    GameData::LevelMissionCurrent(1);
  }
  void TearDown() override {
    engine::Network::ResetReachability();
    engine::WallClock::Reset();
    GameData::IsPlayNormalGame = true;
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  static void DeviceClockAt(const DateTime& local) { testsupport::ClockAtLocal(local, kZone); }
  // The registry as the game builds it (again after a scene load took it away), and the trusted
  // clock asking the loopback server.
  void BuildRegistry() {
    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_TRUE(popups);
    TimeManager::Instance()->url = server_->Url("/time");
  }
  PopupDailyMission* Open() {
    popups->ShowPopupDailyMission([this] {
      ++closes;
      if (onClose) onClose();
    });
    return popups->popupDailyMissionHandler.get();
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    return c && c->gameObject()->activeInHierarchy();
  }
  template <class P>
  static bool Open(const engine::Ref<P>& handler) {
    return handler && handler->gameObject()->activeSelf();
  }
  // Steps frames (leaving the server thread a moment) until the screen has the server time and its
  // overlay is gone; the bound only ends a hang.
  void WaitOnline(PopupDailyMission* p) {
    engine::Ref<PopupDailyMission> ref(p);
    int frames = 0;
    auto done = [&] {
      PopupDailyMission* me = ref.get();
      return me && TimeManager::Instance()->IsLoadSuccess() && !Shown(me->connection) && frames > 1;
    };
    for (; frames < kFrameBound && !done(); ++frames) {
      runtime.Frame(uitest::kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_LT(frames, kFrameBound) << "the server time never came";
  }
  // The bar settles (a goal's worth of bar takes a second).
  void Settle() { Frames(2 * kSecond); }
  // Presses a button inside a frame, as a tap does (a scene load then waits for the frame's end).
  void PressInFrame(ButtonBase* b) {
    engine::Ref<ButtonBase> ref(b);
    runtime.After(0.0f, [ref] {
      if (ButtonBase* me = ref.get()) me->Press();
    });
    Frames(2);
  }
  static std::string GiftAnimation(MissionItem* item) {
    skeleton::TrackEntry* e = item->gift->AnimationState()->GetCurrent(0);
    return e && e->Animation() ? e->Animation()->Name() : "";
  }
  static bool Pulsing(MissionItem* item) { return tweens::IsTweening(item->btnClaim->transform()); }
  // Every coin-sold piece owned except the one given (none: all owned).
  static void OwnAllCoinPiecesBut(const std::string& keep) {
    for (SkinData* s : SkinResources::Instance().GetSkinCoin())
      if (s->id != keep) s->isHas = true;
    for (SkinDaughterData* s : SkinDaughterResources::Instance().GetSkinCoin())
      if (s->id != keep) s->isHas = true;
  }
  static size_t CoinPiecesLeft() {
    return SkinResources::Instance().GetSkinCoin().size() + SkinDaughterResources::Instance().GetSkinCoin().size();
  }
  // A mission at count `played` of a goal of 5, shown offline (no clock involved) or online with
  // today's mission already set up (the fetch resets nothing).
  MissionItem* At(int played, bool online, PopupDailyMission** popup = nullptr) {
    engine::Network::reachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                         : NetworkReachability::NotReachable);
    if (online) {
      TimeManager::Instance()->TimeEndDay(DateTime(2026, 6, 16));
      GameData::IsResetDataMission(true);
    }
    PopupDailyMission* p = Open();
    EXPECT_NE(p, nullptr);
    if (!p) return nullptr;
    MissionItem* item = p->missionItem.get();
    item->countMax = 5;
    GameData::LevelMissionCurrent(played + 1);
    p->Load();
    p->UpdateDisplay();
    if (online) WaitOnline(p);
    if (popup) *popup = p;
    return item;
  }
  MissionItem* OfflineAt(int played, PopupDailyMission** popup = nullptr) { return At(played, false, popup); }
  MissionItem* OnlineAt(int played, PopupDailyMission** popup = nullptr) { return At(played, true, popup); }

  static inline testsupport::TimeServer* server_ = nullptr;
};

TEST_F(PopupDailyMissionTest, TheViewShowsTheCountAndOnlyTheExactGoalPulsesAndRings) {
  struct Case {
    int played;
    const char* text;
    bool completed;
    const char* gift;
  };
  for (const Case c : {Case{3, "3/5", false, "Idle2"}, Case{6, "6/5", false, "Idle2"}, Case{5, "5/5", true, "Rung"}}) {
    SCOPED_TRACE(c.text);
    PopupDailyMission* p = nullptr;
    MissionItem* item = OnlineAt(c.played, &p);
    ASSERT_NE(item, nullptr);
    Settle();
    EXPECT_EQ(item->txtProcess->text(), c.text);
    EXPECT_EQ(item->txtTitle->text(), "PLAY 5 LEVELS");
    EXPECT_EQ(item->txtDescription->text(), "Win 5 mission levels today to open the gift.");
    EXPECT_EQ(item->countCurrent(), c.played);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MISSIONITEM_COUNT_CURRENT" + item->id, -1), c.played);
    EXPECT_EQ(item->IsCompleted(), c.completed);
    EXPECT_EQ(Pulsing(item), c.completed);
    EXPECT_EQ(GiftAnimation(item), c.gift);
    EXPECT_EQ(Shown(item->deactive), !c.completed) << "the cover stays until the goal";
    EXPECT_FALSE(Shown(item->completed));
    EXPECT_TRUE(Shown(item->btnClaim));
    if (c.played == 3) SettledShot("daily_mission_in_progress");
    if (c.played == 5) SettledShot("daily_mission_goal_reached");
    // A refresh keeps a single pulse.
    if (c.completed) {
      p->Load();
      item->UpdateView(5);
      EXPECT_TRUE(Pulsing(item));
      item->UpdateView(4);
      EXPECT_FALSE(Pulsing(item));
    }
    popups->HideAll();
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyMissionTest, TheBarRunsForwardInTimeAndJumpsBackOrStaysWithoutANegativeDuration) {
  MissionItem* item = OfflineAt(0);
  ASSERT_NE(item, nullptr);
  Settle();
  ASSERT_FLOAT_EQ(item->process->fillAmount, 0.0f);
  item->UpdateView(3);  // 0.6 s for 3 of 5
  EXPECT_FLOAT_EQ(item->process->fillAmount, 0.0f) << "starts from the stored count";
  EXPECT_EQ(item->txtProcess->text(), "3/5");
  Frames(kSecond / 4);
  EXPECT_GT(item->process->fillAmount, 0.05f);
  EXPECT_LT(item->process->fillAmount, 0.55f);
  Settle();
  EXPECT_FLOAT_EQ(item->process->fillAmount, 0.6f);
  for (int count : {1, 1}) {  // below the stored count, then equal to it
    item->UpdateView(count);
    Frames(2);
    EXPECT_FLOAT_EQ(item->process->fillAmount, 0.2f);
    EXPECT_EQ(item->countCurrent(), 1);
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// The prize: the one unowned coin-sold piece of the mother, of the daughter, or none (3000 coins).
TEST_F(PopupDailyMissionTest, AClaimGivesTheUnownedCoinPieceOrTheCoinGiftOnce) {
  const std::string motherPiece = SkinResources::Instance().GetSkinCoin().at(0)->id;
  const std::string daughterPiece = SkinDaughterResources::Instance().GetSkinCoin().at(0)->id;
  struct Case {
    std::string keep;  // the only coin piece left unowned; "" for none
    std::function<bool(GamePopup&)> opened;
  };
  const std::vector<Case> cases = {
      {motherPiece, [](GamePopup& g) { return Open(g.popupNewSkinHandler); }},
      {daughterPiece, [](GamePopup& g) { return Open(g.popupDaughterNewSkinHandler); }},
      {"", [](GamePopup& g) { return Open(g.popupGitHandler) && g.popupGitHandler->coin == 3000; }},
  };
  int completes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keep.empty() ? "coins" : c.keep);
    GameData::IsReceiveGiftDailyMission(false);
    GameData::IDSkinMission("");
    OwnAllCoinPiecesBut(c.keep);
    ASSERT_EQ(CoinPiecesLeft(), c.keep.empty() ? 0u : 1u);
    MissionItem* item = OnlineAt(5);
    ASSERT_NE(item, nullptr);
    Settle();
    int claimed = 0;
    item->ActionClaim = [&](MissionItem*) { ++claimed; };
    item->btnClaim->Press();
    ++completes;
    EXPECT_TRUE(GameData::IsReceiveGiftDailyMission());
    EXPECT_EQ(GameData::IDSkinMission(), c.keep);
    EXPECT_FALSE(Shown(item->btnClaim));
    EXPECT_FALSE(Pulsing(item));
    EXPECT_EQ(GiftAnimation(item), "Open2");
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(uitest::LoggedEvents("daily_mission_complete"), completes);
    EXPECT_FALSE(c.opened(*popups)) << "the prize shows once the gift has opened";
    ASSERT_TRUE(StepUntil([&] { return c.opened(*popups); }, 3 * kSecond));
    EXPECT_EQ(CoinPiecesLeft(), 0u) << "the piece is owned";
    EXPECT_TRUE(Shown(item->completed));

    // A second claim, and the screen opened again, pay nothing.
    const int pushed = popups->Popup().Count();
    item->Claim();
    Frames(3 * kSecond);
    EXPECT_EQ(popups->Popup().Count(), pushed);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(uitest::LoggedEvents("daily_mission_complete"), completes);
    popups->HideAll();
    item = OnlineAt(5);
    Settle();
    EXPECT_EQ(popups->Popup().Count(), 1);
    if (c.keep.empty()) SettledShot("daily_mission_claimed");
    EXPECT_EQ(GiftAnimation(item), "Open3");
    EXPECT_TRUE(Shown(item->completed));
    EXPECT_FALSE(Shown(item->btnClaim));
    EXPECT_FALSE(Shown(item->deactive));
    EXPECT_FALSE(Pulsing(item));
    popups->HideAll();
    for (SkinData* s : SkinResources::Instance().GetAllSkin()) s->isHas = false;
    for (SkinDaughterData* s : SkinDaughterResources::Instance().GetAllSkin()) s->isHas = false;
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyMissionTest, AClaimBeforeTheGoalOrAGiftCutShortByReopeningStillPaysRight) {
  // Before the goal the cover holds the button; a claim that reaches it anyway pays nothing.
  MissionItem* item = OfflineAt(4);
  ASSERT_NE(item, nullptr);
  item->Claim();
  EXPECT_FALSE(GameData::IsReceiveGiftDailyMission());
  EXPECT_EQ(uitest::LoggedEvents("daily_mission_complete"), 0);
  popups->HideAll();

  // The screen closed while the gift opens: the prize is given when the screen opens again.
  OwnAllCoinPiecesBut(SkinResources::Instance().GetSkinCoin().at(0)->id);
  PopupDailyMission* p = nullptr;
  item = OfflineAt(5, &p);
  Settle();
  item->btnClaim->Press();
  p->Back();
  EXPECT_EQ(CoinPiecesLeft(), 1u);
  item = OfflineAt(5);
  Settle();
  EXPECT_EQ(CoinPiecesLeft(), 0u);
  EXPECT_TRUE(Open(popups->popupNewSkinHandler));
  EXPECT_EQ(GiftAnimation(item), "Open3");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyMissionTest, PlayWaitsForTheServerTimeThenStartsAMissionLevelAndLogsTheDaysFirstStart) {
  PopupDailyMission* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_FALSE(TimeManager::Instance()->IsLoadSuccess());
  p->StartGame();
  EXPECT_TRUE(GameData::IsPlayNormalGame);
  EXPECT_TRUE(scenesLoaded.empty());
  WaitOnline(p);
  EXPECT_FALSE(Shown(p->fade));
  ASSERT_TRUE(Shown(p->btnPlay)) << "the goal is not met";
  GameData::LevelCurrentObj(GameTemplate("coin_fly"));
  PressInFrame(p->btnPlay.get());
  EXPECT_FALSE(GameData::IsPlayNormalGame);
  EXPECT_EQ(GameData::LevelCurrentObj(), nullptr);
  EXPECT_EQ(scenesLoaded, std::vector<int>{2});
  EXPECT_EQ(uitest::LoggedEvents("daily_mission_start"), 1);
  EXPECT_FALSE(popups) << "the scene load took the menu's popups";

  // Back in a menu the same server day: the start is not logged again.
  GameData::IsPlayNormalGame = true;
  BuildRegistry();
  p = Open();
  WaitOnline(p);
  PressInFrame(p->btnPlay.get());
  EXPECT_EQ(scenesLoaded, (std::vector<int>{2, 2}));
  EXPECT_EQ(uitest::LoggedEvents("daily_mission_start"), 1);

  // The next server day logs it again.
  server_->SetDate(kDay2);
  DeviceClockAt(DateTime(2026, 6, 16, 12, 10, 0));
  BuildRegistry();
  p = Open();
  WaitOnline(p);
  PressInFrame(p->btnPlay.get());
  EXPECT_EQ(uitest::LoggedEvents("daily_mission_start"), 2);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyMissionTest, EachServerDayResetsTheMissionOnceAlsoForADayThatCameWhileClosed) {
  TimeManager* tm = TimeManager::Instance();
  PopupDailyMission* p = Open();
  ASSERT_NE(p, nullptr);
  p->missionItem->countMax = 5;
  WaitOnline(p);
  EXPECT_TRUE(GameData::IsResetDataMission()) << "the first day with a server time starts a mission";
  EXPECT_EQ(GameData::LevelMissionCurrent(), 1);

  // The day's progress and claim.
  auto play = [&](int played, bool claimed) {
    GameData::LevelMissionCurrent(played + 1);
    GameData::IsReceiveGiftDailyMission(claimed);
    GameData::IDSkinMission(claimed ? "mom_hat_2" : "");
    GameData::IsStartMission(true);
  };
  auto expectFresh = [&](PopupDailyMission* screen) {
    MissionItem* item = screen->missionItem.get();
    EXPECT_EQ(item->countCurrent(), 0);
    EXPECT_EQ(item->txtProcess->text(), "0/5");
    EXPECT_EQ(GameData::LevelMissionCurrent(), 1);
    EXPECT_EQ(GameData::LevelMisstionIndexCurrent(), 0);
    EXPECT_FALSE(GameData::IsReceiveGiftDailyMission());
    EXPECT_EQ(GameData::IDSkinMission(), "");
    EXPECT_FALSE(GameData::IsStartMission());
    EXPECT_TRUE(Shown(screen->btnPlay));
  };
  play(5, true);
  p->btnClose->Press();

  // A second fetch the same day keeps the day's mission.
  server_->SetDate(kDay1Later);
  p = Open();
  WaitOnline(p);
  EXPECT_EQ(p->missionItem->countCurrent(), 5);
  EXPECT_TRUE(GameData::IsReceiveGiftDailyMission());
  EXPECT_FALSE(Shown(p->btnPlay)) << "the goal is met";

  // The next server day, while the screen is open: one reset.
  server_->SetDate(kDay2);
  DeviceClockAt(DateTime(2026, 6, 16, 12, 10, 0));
  tm->RequestTime();
  ASSERT_TRUE(StepUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return !GameData::IsReceiveGiftDailyMission();
      },
      kFrameBound));
  WaitOnline(p);
  expectFresh(p);
  play(3, false);
  p->Load();
  Frames(2);
  tm->RequestTime();  // the same day again
  WaitOnline(p);
  EXPECT_EQ(p->missionItem->countCurrent(), 3) << "one reset a day";
  p->btnClose->Press();

  // A day that comes while the screen is closed is seen when it opens.
  server_->SetDate(kDay3);
  DeviceClockAt(DateTime(2026, 6, 17, 12, 10, 0));
  tm->RequestTime();
  // An answer of an earlier request may still land first: wait for the third day's.
  ASSERT_TRUE(StepUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return tm->IsLoadSuccess() && tm->TimeCurrentDay() >= DateTime(2026, 6, 17);
      },
      kFrameBound));
  EXPECT_TRUE(GameData::IsUpdateMission());
  EXPECT_TRUE(GameData::IsResetDataMission()) << "the closed screen no longer listens";
  EXPECT_EQ(GameData::LevelMissionCurrent(), 4);
  p = Open();
  EXPECT_FALSE(GameData::IsUpdateMission());
  WaitOnline(p);
  expectFresh(p);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyMissionTest, ClosingCallsBackOnceAndStopsListeningAndTheCallbackMayOpenItAgain) {
  TimeManager* tm = TimeManager::Instance();
  engine::Network::reachability(NetworkReachability::NotReachable);
  PopupDailyMission* p = Open();
  ASSERT_NE(p, nullptr);
  Frames(2);
  p->btnClose->Press();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  GameData::IsResetDataMission(true);
  tm->ActionUpdateTime();
  EXPECT_TRUE(GameData::IsResetDataMission()) << "no day update reaches a closed screen";
  p->txtRemaind->text("closed");
  Frames(2 * kSecond);
  EXPECT_EQ(p->txtRemaind->text(), "closed") << "no countdown on a closed screen";

  // A callback that opens the screen again finds it closed, so it opens, and it listens again.
  onClose = [this] {
    onClose = nullptr;
    Open();
  };
  p = Open();
  p->btnClose->Press();
  EXPECT_EQ(closes, 2);
  ASSERT_TRUE(p->gameObject()->activeSelf());
  tm->ActionUpdateTime();
  EXPECT_FALSE(GameData::IsResetDataMission());
  // Closed without its own logic (every popup hidden): it stops listening too.
  popups->HideAll();
  GameData::IsResetDataMission(true);
  tm->ActionUpdateTime();
  EXPECT_TRUE(GameData::IsResetDataMission());
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyMissionTest, OfflineTheOverlayAndThePlayButtonShowAndPlayDoesNothing) {
  engine::Network::reachability(NetworkReachability::NotReachable);
  const int requests = server_->TimeRequests();
  PopupDailyMission* p = Open();
  ASSERT_NE(p, nullptr);
  p->missionItem->countMax = 5;
  GameData::LevelMissionCurrent(3);
  p->Load();
  p->UpdateDisplay();
  Frames(3);
  EXPECT_TRUE(Shown(p->connection));
  EXPECT_TRUE(Shown(p->fade));
  EXPECT_TRUE(Shown(p->btnPlay));
  SettledShot("daily_mission_offline");
  PressInFrame(p->btnPlay.get());
  EXPECT_TRUE(GameData::IsPlayNormalGame);
  EXPECT_TRUE(scenesLoaded.empty());
  EXPECT_EQ(uitest::LoggedEvents("daily_mission_start"), 0);
  EXPECT_EQ(server_->TimeRequests(), requests) << "offline asks no server";

  // Back online: the server time lifts the overlay.
  engine::Network::reachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  WaitOnline(p);
  EXPECT_FALSE(Shown(p->fade));
  EXPECT_TRUE(Shown(p->btnPlay));
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyMissionTest, TheCountdownShowsTheClocksRestOfTheDayAndThePreviewsWearTheTeaserHats) {
  PopupDailyMission* p = Open();
  ASSERT_NE(p, nullptr);
  WaitOnline(p);
  // What the clock's text was when its second came (the screen listens first).
  std::string atTick;
  TimeManager::Instance()->ActionUpdate += [&] { atTick = TimeManager::Instance()->TimeRemaind(); };
  ASSERT_TRUE(StepUntil([&] { return !atTick.empty(); }, 2 * kSecond));
  EXPECT_EQ(p->txtRemaind->text(), atTick);
  EXPECT_TRUE(std::regex_match(p->txtRemaind->text(), std::regex("\\d\\d:\\d\\d:\\d\\d")));
  Frames(2 * kSecond);
  EXPECT_EQ(p->txtRemaind->text(), atTick);

  struct Case {
    engine::Ref<PlayerSkinUI> view;
    const char* hat;
  };
  for (const Case& c : {Case{p->mother, "Hat7"}, Case{p->daughter, "Hat9"}}) {
    SCOPED_TRACE(c.hat);
    skeleton::Skeleton* body = c.view->SkeletonGraphic()->Skeleton();
    const skeleton::Skin* teaser = body->Data().FindSkin(c.hat);
    ASSERT_NE(teaser, nullptr);
    ASSERT_NE(body->Skin(), nullptr);
    const skeleton::Part* worn = body->Skin()->GetAttachment("hat");
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->color, teaser->GetAttachment("hat")->color);
    EXPECT_EQ(worn->sides, teaser->GetAttachment("hat")->sides);
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

}  // namespace
