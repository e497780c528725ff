// The race screen over the game's own template and catalogue, opened through the registry, its
// network clock on a loopback web server's Date: the day's first showing (everybody at 0, lanes a
// permutation, the player fifth with the first badge), the bots' start at the next showing, ties
// before and after the prize, the bots' climb stopped at the race day's midnight, the prize paid
// once per race (reopening during the wait, a clock moved back, a day over unclaimed: prize, then a
// new race), the offline face, and the tick unhooked on closing. With NESTWICK_SHOTS naming a folder
// the faces are drawn there.
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/PopupRaceEvent.h"
#include "live/RaceItem.h"
#include "live/RaceResource.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "platform/l10n/Localization.h"
#include "platform/net/Http.h"
#include "tests/support/LevelComponents.h"
#include "tests/support/TestClock.h"
#include "tests/support/TimeServer.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/PopupRaceReward.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::NetworkReachability;
using Pellar_Tavlin::Control::TimeManager;
using Pellar_Tavlin::UI::GamePopup;
using Pellar_Tavlin::UI::PopupRaceEvent;
using Pellar_Tavlin::UI::PopupRaceReward;
using Pellar_Tavlin::UI::RaceItem;

namespace {

constexpr int kSecond = 60;  // frames
const engine::TimeSpan kZone(0, 0, 0);
const DateTime kNoon(2026, 6, 15, 12, 0, 0);

class PopupRaceEventTest : public uitest::ScreenTest {
 protected:
  std::unique_ptr<engine::AssetDatabase> assets;
  GamePopup* popups = nullptr;
  int closes = 0;

  static void SetUpTestSuite() { server_ = new testsupport::TimeServer(); }
  static void TearDownTestSuite() {
    net::Shutdown();
    delete server_;
  }
  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    engine::WallClock::SetTimeZoneOffset(kZone);
    testsupport::ClockAtLocal(kNoon, kZone);
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    engine::Random::InitState(5);
    ServerAt(kNoon);
    TimeManager* tm = TimeManager::Instance();
    tm->url = server_->Url("/time");
    tm->requestTimeoutSeconds = 5.0;
    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_NE(popups, nullptr);
    AddCoinFlight(root, popups, 3);
    GameData::CoinCurrent(1000);
    engine::Network::reachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    EXPECT_EQ(Errors(), 0) << ErrorLines();
    engine::Network::ResetReachability();
    engine::WallClock::Reset();
    DataParam::coinX2Value = 1;
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  static void ServerAt(const DateTime& when) { server_->SetDate(when.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'")); }
  static RaceResource& Race() { return RaceResource::Instance(); }

  PopupRaceEvent* Open() {
    popups->ShowPopupRaceEvent([this] { ++closes; });
    return popups->popupRaceEventHandler.get();
  }
  // Steps frames until done, leaving the server thread a moment each frame; the bound ends a hang.
  template <class F>
  bool Await(F done) {
    for (int frames = 0; frames < 30000; ++frames) {
      if (done()) return true;
      runtime.Frame(uitest::kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Opens the screen and steps until the clock has answered and the standings are up (past the new
  // race's short delay, before the prize's wait ends).
  PopupRaceEvent* OpenOnline() {
    const int before = server_->TimeRequests();
    PopupRaceEvent* p = Open();
    EXPECT_NE(p, nullptr);
    if (!p) return nullptr;
    EXPECT_TRUE(Await([p, before] {
      return server_->TimeRequests() > before && TimeManager::Instance()->IsLoadSuccess() && !Shown(p->_popupNotInterNet);
    })) << "the screen never came online";
    Frames(kSecond / 2);
    return p;
  }
  bool RewardShown() const {
    PopupRaceReward* r = popups->popupRaceRewardHandler.get();
    return r && r->gameObject()->activeInHierarchy();
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
  }
  static RaceItem* Lane(PopupRaceEvent* p, int32_t lane) { return p->ListRaceItem.at(static_cast<std::size_t>(lane)).get(); }
  static std::string RankText(PopupRaceEvent* p, int32_t lane) { return Lane(p, lane)->_textCurentRank->text(); }
  static std::string LevelText(PopupRaceEvent* p, int32_t lane) { return Lane(p, lane)->_textGoalAchieved->text(); }
  // The badge stands 100 below the top of that lane.
  static bool BadgeOn(const engine::Ref<engine::RectTransform>& badge, PopupRaceEvent* p, int32_t lane) {
    if (!Shown(badge)) return false;
    RaceItem* item = Lane(p, lane);
    const engine::Vector3 at = item->transform()->localPosition();
    const float top = item->gameObject()->rectTransform()->rect().height() * 0.5f - 100.0f;
    return std::fabs(badge->localPosition().x - at.x) < 0.5f && std::fabs(badge->localPosition().y - (at.y + top)) < 0.5f;
  }
  // A race under way since `start` with the catalogue's bots at `head` levels on lanes 1 to N.
  static void Running(const DateTime& start, int32_t head, int32_t player) {
    GameData::IsStartNewRace(true);
    GameData::IsStartBotRace(true);
    GameData::IsGetRewardRace(false);
    GameData::RankRaceDay(1);
    GameData::NumRaceCurrent(player);
    GameData::LevelRaceLastLogin(player);
    Race().TimeStartDay(start);
    int32_t lane = 1;
    for (const RaceBotData& bot : Race().ListBotData) {
      bot.StartNewDay("Bot" + std::to_string(lane), "avatar_sun", "frame_wood", "", lane);
      bot.StartLevel(head);
      bot.CurrentLevel(head);
      ++lane;
    }
  }

  static inline testsupport::TimeServer* server_ = nullptr;
};

TEST_F(PopupRaceEventTest, TheDaysFirstShowingSetsUpARaceWithEverybodyAtZero) {
  PopupRaceEvent* p = OpenOnline();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(GameData::IsStartNewRace());
  EXPECT_FALSE(GameData::IsStartBotRace()) << "the bots wait for the next showing";
  EXPECT_EQ(Race().TimeStartDay().Date(), kNoon.Date());
  EXPECT_FALSE(Shown(p->fetch));
  std::set<int32_t> lanes;
  for (const RaceBotData& bot : Race().ListBotData) {
    lanes.insert(bot.LineStart());
    EXPECT_FALSE(bot.Name().empty());
    EXPECT_NE(AvatarResource::Instance().GetDataByGuid(bot.AvatarID()), nullptr) << bot.Guid();
    EXPECT_NE(FrameResource::Instance().GetDataByGuid(bot.FrameID()), nullptr) << bot.Guid();
    EXPECT_EQ(bot.CurrentLevel(), 0);
  }
  EXPECT_EQ(lanes, (std::set<int32_t>{1, 2, 3, 4}));
  // Everybody at 0 with the bots waiting: the player is fifth, yet carries the first badge.
  EXPECT_EQ(RankText(p, 0), "#5");
  EXPECT_EQ(LevelText(p, 0), "0");
  EXPECT_EQ(Lane(p, 0)->_textGoalTarget->text(), "/30");
  std::set<int32_t> ranks;
  for (const RaceBotData& bot : Race().ListBotData) {
    ranks.insert(bot.Rank());
    EXPECT_EQ(RankText(p, bot.LineStart()), "#" + std::to_string(bot.Rank()));
    if (bot.Rank() == 2) { EXPECT_TRUE(BadgeOn(p->Reward2, p, bot.LineStart())); }
    if (bot.Rank() == 3) { EXPECT_TRUE(BadgeOn(p->Reward3, p, bot.LineStart())); }
  }
  EXPECT_EQ(ranks, (std::set<int32_t>{2, 3, 4, 5}));
  EXPECT_TRUE(BadgeOn(p->Reward1, p, 0));
  EXPECT_EQ(p->txtReward1->text(), "500");
  EXPECT_EQ(p->txtReward3->text(), "150");
  Frames(3 * kSecond);
  EXPECT_FALSE(RewardShown());
  SettledShot("race_first_showing");

  // Every new race deals the lanes 1 to N out afresh.
  for (int32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    p->ResetNewDay();
    std::set<int32_t> dealt;
    for (const RaceBotData& bot : Race().ListBotData) dealt.insert(bot.LineStart());
    EXPECT_EQ(dealt, (std::set<int32_t>{1, 2, 3, 4})) << "seed " << seed;
  }
}

TEST_F(PopupRaceEventTest, TheNextShowingStartsTheBotsWithTheirHeadStarts) {
  PopupRaceEvent* p = OpenOnline();
  ASSERT_NE(p, nullptr);
  p->Back();
  EXPECT_EQ(closes, 1);
  ServerAt(DateTime(2026, 6, 15, 12, 0, 40));
  p = OpenOnline();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(GameData::IsStartBotRace());
  // The clock's own tick may add a second between its answer and the set-up.
  const double marked = (Race().TimeStartDay() - DateTime(2026, 6, 15, 12, 0, 40)).TotalSeconds();
  EXPECT_TRUE(marked >= 0.0 && marked <= 2.0) << "the bots' start is marked: " << Race().TimeStartDay();
  for (const RaceBotData& bot : Race().ListBotData) {
    EXPECT_GE(bot.StartLevel(), bot.MinStartLevel) << bot.Guid();
    EXPECT_LT(bot.StartLevel(), bot.MaxStartLevel) << bot.Guid();
    EXPECT_EQ(bot.CurrentLevel(), bot.StartLevel()) << "a second of racing climbs nothing yet";
    EXPECT_EQ(LevelText(p, bot.LineStart()), std::to_string(bot.CurrentLevel()));
  }
  // Ahead of nobody, the player's badge follows the rank now.
  EXPECT_EQ(RankText(p, 0), "#5");
  EXPECT_FALSE(Shown(p->Reward1) && BadgeOn(p->Reward1, p, 0));
  SettledShot("race_running");
}

TEST_F(PopupRaceEventTest, TiesGoToTheBotsUntilThePrizeFixesThePlayersPlace) {
  Race().ListBotData = {RaceBotData{"tie_a", 0, 0, 1.0e6f}, RaceBotData{"tie_b", 0, 0, 1.0e6f}};
  struct Case {
    const char* what;
    bool granted;
    int32_t rankDay;
    const char* player;
    int32_t a, b;
  } cases[] = {
      {"running, no prize yet", false, 1, "#3", 1, 2},
      {"prize granted at 2", true, 2, "#3", 1, 3},
  };
  for (const Case& c : cases) {
    Running(kNoon.AddHours(-1), 5, 5);
    GameData::IsGetRewardRace(c.granted);
    GameData::RankRaceDay(c.rankDay);
    PopupRaceEvent* p = OpenOnline();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(RankText(p, 0), c.player) << c.what;
    EXPECT_EQ(Race().ListBotData[0].Rank(), c.a) << c.what;
    EXPECT_EQ(Race().ListBotData[1].Rank(), c.b) << c.what;
    EXPECT_EQ(RankText(p, 1), "#" + std::to_string(c.a)) << c.what;
    EXPECT_EQ(RankText(p, 2), "#" + std::to_string(c.b)) << c.what;
    if (c.granted) {
      EXPECT_TRUE(BadgeOn(p->Reward2, p, 0)) << "the player's badge shows the place of the prize";
      EXPECT_TRUE(BadgeOn(p->Reward1, p, 1));
      EXPECT_TRUE(BadgeOn(p->Reward3, p, 2));
    } else {
      EXPECT_TRUE(BadgeOn(p->Reward3, p, 0));
      EXPECT_TRUE(BadgeOn(p->Reward1, p, 1));
      EXPECT_TRUE(BadgeOn(p->Reward2, p, 2));
    }
    p->Back();
  }
}

TEST_F(PopupRaceEventTest, ADayOverUnclaimedPaysTheFinalPlaceOnceThenStartsANewRace) {
  Race().ListBotData = {RaceBotData{"late", 0, 0, 600.0f}};
  const DateTime start(2026, 6, 15, 23, 0, 0);
  Running(start, 3, 4);
  ServerAt(DateTime(2026, 6, 15, 23, 30, 0));
  PopupRaceEvent* p = OpenOnline();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(LevelText(p, 1), "6");
  EXPECT_EQ(RankText(p, 0), "#2");
  Frames(3 * kSecond);
  EXPECT_FALSE(RewardShown()) << "nothing is due during the race's day below the goal";
  p->Back();

  ServerAt(DateTime(2026, 6, 16, 9, 0, 0));
  const int32_t coins = GameData::CoinCurrent();
  p = OpenOnline();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(LevelText(p, 1), "9") << "the bot stopped at the race day's midnight";
  EXPECT_FALSE(RewardShown());
  ASSERT_TRUE(StepUntil([this] { return RewardShown(); }, 3 * kSecond));
  EXPECT_EQ(uitest::LoggedEvents("race_event_win"), 1);
  SettledShot("race_day_over_reward");
  popups->popupRaceRewardHandler->Claim();
  EXPECT_EQ(GameData::CoinCurrent(), coins + 300) << "second place's coins";
  ASSERT_TRUE(StepUntil([this] { return !RewardShown(); }, 5 * kSecond));
  Frames(kSecond / 2);
  // The prize's close set up a new race for the new day.
  EXPECT_TRUE(GameData::IsStartNewRace());
  EXPECT_FALSE(GameData::IsStartBotRace());
  EXPECT_FALSE(GameData::IsGetRewardRace());
  EXPECT_EQ(GameData::NumRaceCurrent(), 0);
  EXPECT_EQ(Race().TimeStartDay().Date(), DateTime(2026, 6, 16, 0, 0, 0));
  EXPECT_EQ(LevelText(p, 1), "0");
  Frames(3 * kSecond);
  p->Back();
  p = OpenOnline();
  Frames(3 * kSecond);
  EXPECT_FALSE(RewardShown());
  EXPECT_EQ(uitest::LoggedEvents("race_event_win"), 1);
  EXPECT_EQ(GameData::CoinCurrent(), coins + 300);
}

TEST_F(PopupRaceEventTest, ThePrizeAtTheGoalIsPaidOnceWhateverTheShowingsAndTheClock) {
  // A count past the goal (an old or restored value) is cut down to it.
  Running(kNoon.AddHours(-2), 0, 33);
  const int32_t coins = GameData::CoinCurrent();
  // Closed during the prize's wait: nothing is offered; the next showing waits anew.
  PopupRaceEvent* p = OpenOnline();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(GameData::NumRaceCurrent(), 30);
  EXPECT_EQ(LevelText(p, 0), "30");
  EXPECT_EQ(RankText(p, 0), "#1");
  p->Back();
  Frames(3 * kSecond);
  EXPECT_FALSE(RewardShown()) << "a screen closed during its wait does nothing";
  p = OpenOnline();
  ASSERT_TRUE(StepUntil([this] { return RewardShown(); }, 3 * kSecond));
  EXPECT_EQ(GameData::RankRaceDay(), 1);
  EXPECT_EQ(uitest::LoggedEvents("race_event_win"), 1);
  popups->popupRaceRewardHandler->Claim();
  EXPECT_EQ(GameData::CoinCurrent(), coins + 500);
  ASSERT_TRUE(StepUntil([this] { return !RewardShown(); }, 5 * kSecond));
  p->Back();

  struct Showing {
    const char* what;
    DateTime clock;
  } showings[] = {
      {"reopened the same day", kNoon.AddMinutes(5)},
      {"the clock moved back a day", kNoon.AddDays(-1)},
      {"the next day: the granted race gives way to a new one", kNoon.AddDays(1)},
  };
  for (const Showing& s : showings) {
    ServerAt(s.clock);
    p = OpenOnline();
    ASSERT_NE(p, nullptr);
    Frames(3 * kSecond);
    EXPECT_FALSE(RewardShown()) << s.what;
    EXPECT_EQ(uitest::LoggedEvents("race_event_win"), 1) << s.what;
    EXPECT_EQ(GameData::CoinCurrent(), coins + 500) << s.what;
    p->Back();
  }
  EXPECT_TRUE(GameData::IsStartNewRace());
  EXPECT_FALSE(GameData::IsGetRewardRace());
  EXPECT_EQ(GameData::NumRaceCurrent(), 0);
}

TEST_F(PopupRaceEventTest, OfflineShowsOnlyTheNoConnectionPanelAndCountsNothing) {
  engine::Network::reachability(NetworkReachability::NotReachable);
  const int before = server_->TimeRequests();
  PopupRaceEvent* p = Open();
  ASSERT_NE(p, nullptr);
  Frames(3 * kSecond);
  EXPECT_TRUE(Shown(p->_popupNotInterNet));
  EXPECT_TRUE(Shown(p->fetch));
  EXPECT_EQ(server_->TimeRequests(), before) << "no clock request while offline";
  EXPECT_FALSE(GameData::IsStartNewRace());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(RaceResource::KeyTimeStartDay));
  SettledShot("race_offline");

  // The connection back: the clock is asked and the race set up.
  engine::Network::reachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_TRUE(Await([p] { return !Shown(p->_popupNotInterNet) && GameData::IsStartNewRace(); }));
  EXPECT_FALSE(Shown(p->fetch));
  // Lost again: the panel is back.
  engine::Network::reachability(NetworkReachability::NotReachable);
  Frames(2);
  EXPECT_TRUE(Shown(p->_popupNotInterNet));
}

TEST_F(PopupRaceEventTest, TheTickIsHookedOnceWhileShownAndTheCloseCallbackRunsAfterClosing) {
  TimeManager* clock = TimeManager::Instance();
  const std::size_t hooks = clock->ActionUpdate.size();
  PopupRaceEvent* p = OpenOnline();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(clock->ActionUpdate.size(), hooks + 1);
  popups->ShowPopupRaceEvent(nullptr);
  EXPECT_EQ(clock->ActionUpdate.size(), hooks + 1) << "opened again while shown: still hooked once";
  clock->timeRemaind = "01:02:03";
  clock->ActionUpdate();
  EXPECT_EQ(p->txtRemaind->text(), "01:02:03");
  // The callback opens the screen again: it runs once the screen is closed, and keeps its own.
  bool reopenedShown = false;
  p->_actionClose = [this, &reopenedShown] {
    popups->ShowPopupRaceEvent([this] { ++closes; });
    reopenedShown = popups->popupRaceEventHandler->gameObject()->activeInHierarchy();
  };
  p->Back();
  EXPECT_TRUE(reopenedShown);
  p->Back();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(clock->ActionUpdate.size(), hooks);
  clock->timeRemaind = "04:05:06";
  clock->ActionUpdate();
  EXPECT_EQ(p->txtRemaind->text(), "01:02:03") << "a closed screen no longer hears the tick";
}

}  // namespace
