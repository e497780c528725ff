// The leaderboard popup over the game's templates and the backend stand-in on a pinned server clock:
// the week settled against the backend's (2 minutes apart keeps it, 5 turns it and moves the
// session's wins), the clock offset measured again at 0 or past a day, the time left in the week,
// last week's chest by tier (5, 6, 16, 31) offered once per new week from Config.LevelShowAlbum on, find-me (8, 97, 40, absent),
// the two watchdogs' notices on engine time, closing mid-fetch and reopening from the close callback,
// and other players' portraits kept by name and flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RankFixture.h"
#include "home/PopupChestOpen.h"
#include "live/CountryResources.h"

namespace {

using namespace ranktest;
using engine::DateTime;
using Pellar_Tavlin::UI::PlayerInfoItem;

// The cases of a test share one popup: each sets the stored values and clocks first and opens the
// popup afterwards, because the week, the offset and the ranks are settled while it loads.
class PopupRankTest : public RankFixture {
 protected:
  // Moves the server, the device's trusted clock and the wall clock to t.
  void At(DateTime t) {
    // The three clocks move together so that the measured offset stays 0. If the device clock ran
    // ahead, the week start would be shifted by the difference, as the 420 minute cases below
    // show.
    serverNow = t;
    Pellar_Tavlin::Control::TimeManager::Instance()->TimeCurrentDay(t);
    testsupport::ClockAtLocal(t, engine::TimeSpan(0, 0, 0));
  }
  // Takes null on a first call and then only opens. Otherwise it closes first, so that the screen
  // goes through a whole new opening. The result can be null, so callers assert on it before use.
  PopupRank* Reopen(PopupRank* p) {
    if (p) p->Back();
    return OpenAndLoad();
  }
  static float ContentY(PopupRank* p) { return p->scrollView->content->localPosition().y; }
};

TEST_F(PopupRankTest, TheStoredWeekIsKeptWithinFourMinutesAndTurnedBeyond) {
  struct Case {
    int minutesAway;  // stored week start minus the backend's
    bool turns;
  };
  PopupRank* p = nullptr;
  // The limit is exclusive on the early side: a start 4 minutes before the backend's already turns
  // the week, while 2 minutes either way keeps it.
  for (const Case& c : {Case{2, false}, Case{-2, false}, Case{5, true}, Case{-4, true}}) {
    SCOPED_TRACE(c.minutesAway);
    const DateTime stored = kWeekStart.AddMinutes(c.minutesAway);
    GameData::DayWeeklyStart(stored);
    GameData::LevelWeekly(7);
    GameData::LevelWeekySession(3);
    // The log keeps growing over the cases, so each one compares against the counts taken just
    // before its own opening.
    const int restarts = CountInfo("restart week"), updates = CountInfo("Update Week");
    p = Reopen(p);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(CountInfo("restart week") - restarts, c.turns ? 1 : 0);
    EXPECT_EQ(CountInfo("Update Week") - updates, c.turns ? 0 : 1);
    EXPECT_EQ(GameData::LevelWeekySession(), 0) << "the session's wins are moved or discarded";
    // On a turn the session's 3 wins become the new week's count and replace the old 7. On a kept
    // week the 7 stands and the 3 are dropped, not added to make 10.
    EXPECT_EQ(GameData::LevelWeekly(), c.turns ? 3 : 7);
    // A kept week leaves the stored start alone, so a drift of 2 minutes is tolerated and not
    // corrected.
    EXPECT_EQ(GameData::DayWeeklyStart(), c.turns ? kWeekStart : stored);
    // The backend's weekly board holds what the player now counts.
    const auto& week = p->listPlayerWeekCurrent;
    auto mine = std::find_if(week.begin(), week.end(), [](const auto& r) { return r.id == GameData::PlayerID(); });
    ASSERT_NE(mine, week.end());
    EXPECT_EQ(mine->level, GameData::LevelWeekly());
    EXPECT_FALSE(Shown(p->fadeRewardWeek)) << "a backend with one week has no last week to reward";
  }
}

TEST_F(PopupRankTest, TheClockOffsetIsMeasuredAgainAtZeroOrPastADay) {
  // The device's trusted clock runs 7 hours ahead of the server's.
  Pellar_Tavlin::Control::TimeManager::Instance()->TimeCurrentDay(serverNow.AddHours(7));
  PopupRank* p = nullptr;
  // 0 counts as not measured, and a value beyond 1440 minutes either way is refused, so both give
  // the real 7 * 60 = 420. Exactly 1440 is still accepted, and so is 30, although the clocks are
  // really 420 apart.
  for (const auto& [stored, expected] : std::vector<std::pair<int32_t, int32_t>>{
           {0, 420}, {1500, 420}, {-1500, 420}, {1440, 1440}, {-1440, -1440}, {30, 30}}) {
    SCOPED_TRACE(stored);
    GameData::TimeSubPlayfabAndDevice(stored);
    p = Reopen(p);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GameData::TimeSubPlayfabAndDevice(), expected);
    EXPECT_EQ(GameData::DayWeeklyStart(), kWeekStart.AddMinutes(expected)) << "the week start in device time";
  }
}

TEST_F(PopupRankTest, TheWeeklyClockShowsDaysAndHoursOrHoursAndMinutes) {
  // The flag picks the form, and what does not fit is cut, not rounded: 4619 minutes are 3 days, 4
  // hours and 59 minutes, and the 59 are dropped.
  EXPECT_EQ(PopupRank::ConvertMinuteToTime(3 * 1440 + 4 * 60 + 59, true), "3d 4h");
  EXPECT_EQ(PopupRank::ConvertMinuteToTime(5 * 60 + 7, false), "5h 7m");
  EXPECT_EQ(PopupRank::ConvertMinuteToTime(0, false), "0h 0m");

  struct Case {
    DateTime server;
    std::string shown;
  };
  PopupRank* p = nullptr;
  for (const Case& c : {Case{kWeekStart.AddDays(7).AddMinutes(-(3 * 1440 + 4 * 60 + 30)), "3d 4h"},
                        Case{kWeekStart.AddDays(7).AddMinutes(-(5 * 60 + 7)), "5h 7m"},
                        Case{kWeekStart.AddDays(6), "24h 0m"}}) {
    SCOPED_TRACE(c.shown);
    At(c.server);
    p = Reopen(p);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtRemaind->text(), c.shown);
  }
}

TEST_F(PopupRankTest, LastWeeksChestIsOfferedOnceByItsTier) {
  struct Case {
    int32_t rank;  // on last week's board
    int32_t tier;  // 0: no overlay
    const char* caption;
    int32_t level = 60;  // Config.LevelShowAlbum is 50
  };
  PopupRank* p = nullptr;
  int week = 0;
  // The first four ranks walk down the tiers: 5 still earns tier 3, 6 gives tier 2, 16 gives tier
  // 1 and 31 nothing. Rank 2 checks a caption of its own. Rank 3 would earn a chest, but level 49
  // is one short of the required 50.
  for (const Case& c : {Case{5, 3, "TxtRankTh"}, Case{6, 2, "TxtRankTh"}, Case{16, 1, "TxtRankTh"}, Case{31, 0, ""},
                        Case{2, 3, "TxtRank2"}, Case{3, 0, "", 49}}) {
    SCOPED_TRACE(c.rank);
    // A week in which the player plays to that rank...
    const DateTime weekStart = kWeekStart.AddDays(14 * week++);
    At(weekStart.AddDays(2));
    // With the start of this week stored, the opening keeps the week. A turn here would replace
    // the weekly count set on the next line with the session's wins, and the rank would be lost.
    GameData::DayWeeklyStart(weekStart);
    GameData::LevelWeekly(WeeklyFor(c.rank));
    // Earlier cases have already added chests, and the checks below expect a plain 0 or 1 for this
    // case alone.
    GameData::NumChest1Open(0), GameData::NumChest2Open(0), GameData::NumChest3Open(0);
    GameData::LevelCurrent(c.level);
    p = Reopen(p);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Shown(p->fadeRewardWeek));
    ASSERT_EQ(p->adapter->GetRankMyPlayerinWeekCurrent(), c.rank);
    // ... and the opening that sees the next one.
    At(weekStart.AddDays(9));
    GameData::LevelWeekySession(2);
    p = Reopen(p);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GameData::LevelWeekly(), 2);
    // A rank past maxRankReward3 is answered as 0, the same as for a player who is on no board.
    // The level plays no part here: it holds back the chest, not the rank.
    EXPECT_EQ(p->adapter->GetRankMyPlayerinWeekPrevious(), c.rank <= p->maxRankReward3 ? c.rank : 0);
    EXPECT_EQ(Pellar_Tavlin::Data::Config::LevelShowAlbum(), 50);
    if (c.tier == 0) {
      EXPECT_FALSE(Shown(p->fadeRewardWeek));
      EXPECT_EQ(GameData::NumChest1Open() + GameData::NumChest2Open() + GameData::NumChest3Open(), 0);
      continue;
    }
    ASSERT_TRUE(Shown(p->fadeRewardWeek));
    const engine::SpriteRef chests[] = {p->spriteChest1, p->spriteChest2, p->spriteChest3};
    // Tiers count from 1 and the array from 0, so tier 3 is chests[2].
    EXPECT_EQ(p->imgChest->sprite, chests[c.tier - 1]);
    // The chest is counted as soon as the overlay is offered: these checks run before btnClaimWeek
    // is pressed.
    EXPECT_EQ(GameData::NumChest1Open(), c.tier == 1);
    EXPECT_EQ(GameData::NumChest2Open(), c.tier == 2);
    EXPECT_EQ(GameData::NumChest3Open(), c.tier == 3);
    // Exactly one caption may show. Rank 2 has its own object, while ranks such as 5, 6 and 16
    // share TxtRankTh, which gets the number as a parameter.
    for (const engine::Ref<engine::SceneObject>* caption : {&p->txtRank1, &p->txtRank2, &p->txtRank3, &p->txtRankTh})
      EXPECT_EQ(Shown(*caption), (*caption)->name() == c.caption) << (*caption)->name();
    if (std::string(c.caption) == "TxtRankTh") {
      EXPECT_EQ(p->txtRankTh->GetComponent<l10n::LocalizationParamsManager>()->GetParameterValue("Value"),
                std::to_string(c.rank));
    }

    p->btnClaimWeek->Press();
    EXPECT_FALSE(Shown(p->fadeRewardWeek));
    auto* chest = popups->popupChestOpenHandler.get();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->gameObject()->activeSelf());
    // The tier is handed on to the chest popup, so what is opened matches the chest shown and
    // counted.
    EXPECT_EQ(chest->typeChestMove, c.tier);
    chest->Close();
    Frames(5);

    // The same week seen again offers nothing.
    p = Reopen(p);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Shown(p->fadeRewardWeek)) << "once per new week";
  }
}

TEST_F(PopupRankTest, ASecondNewWeekWithoutPlayDoesNotPayLastTimesChestAgain) {
  At(kWeekStart.AddDays(2));
  GameData::LevelWeekly(WeeklyFor(4));
  PopupRank* p = OpenAndLoad();
  ASSERT_NE(p, nullptr);
  At(kWeekStart.AddDays(9));
  p = Reopen(p);
  ASSERT_TRUE(Shown(p->fadeRewardWeek));
  p->btnClaimWeek->Press();
  popups->popupChestOpenHandler->Close();
  // The player skips a whole week, so is on no board of the week before the next opening.
  At(kWeekStart.AddDays(23));
  // The opening on day 9 already counted one chest of this tier, so without the reset the last
  // check would read 1.
  GameData::NumChest3Open(0);
  p = Reopen(p);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->adapter->GetRankMyPlayerinWeekPrevious(), 0);
  EXPECT_FALSE(Shown(p->fadeRewardWeek));
  EXPECT_EQ(GameData::NumChest3Open(), 0);
}

TEST_F(PopupRankTest, FindMeScrollsToThePlayersRow) {
  struct Case {
    int32_t rank;
    enum { Stay, Bottom, To } move;
    float y;
  };
  PopupRank* p = nullptr;
  // The target offset is rank * 118 - 590: rank 40 gives 4720 - 590 = 4130 and rank 95 gives
  // 10620. Rank 95 still scrolls to its own offset, while 96 goes to the end of the list. The y of
  // the Stay and Bottom cases is not used.
  for (const Case& c : {Case{8, Case::Stay, 0}, Case{97, Case::Bottom, 0}, Case{40, Case::To, 4130.0f},
                        Case{96, Case::Bottom, 0}, Case{95, Case::To, 95 * 118.0f - 590.0f}}) {
    SCOPED_TRACE(c.rank);
    GameData::LevelCurrent(WorldLevelFor(c.rank));
    p = Reopen(p);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->adapter->GetRankMyPlayerinWorld(), c.rank);
    ASSERT_EQ(p->listPlayerWorld.size(), 100u);
    Frames(10);
    // Stay is checked against the offset read just before the press, so it does not matter where
    // the list stood after the previous case.
    const float before = ContentY(p);
    p->btnFindMe->Press();
    Frames(10);
    if (c.move == Case::Stay) { EXPECT_FLOAT_EQ(ContentY(p), before); }
    if (c.move == Case::Bottom) { EXPECT_NEAR(p->scrollView->verticalNormalizedPosition(), 0.0f, 1e-3f); }
    if (c.move == Case::To) { EXPECT_FLOAT_EQ(ContentY(p), c.y); }
  }
}

TEST_F(PopupRankTest, APlayerOffTheBoardShowsTheClientsOwnRankAndFindMeDoesNothing) {
  GameData::LevelCurrent(1);
  PopupRank* p = OpenAndLoad();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->adapter->GetRankMyPlayerinWorld(), 0);
  ASSERT_TRUE(Shown(p->playerInfo));
  // Rank 0 means the player is not among the rows, so the client's own rank is used. The row caps
  // it as 99+, while the parameter below carries the plain 100.
  EXPECT_EQ(p->playerInfo->txtPlayerRank->text(), "99+") << "the client's own rank, 100 unless read";
  EXPECT_EQ(p->txtPlayerRankParam->GetParameterValue("VALUE"), "100");
  EXPECT_TRUE(Shown(p->playerInfo->you));
  Frames(10);
  const float before = ContentY(p);
  p->ShowPositionPlayer();
  Frames(10);
  EXPECT_FLOAT_EQ(ContentY(p), before);

  // A rank the client did read is shown in its place.
  p->playFabManager->RankMyPlayerInWorld(57);
  // Leaving the world board and coming back fills the player's row again, this time with the new
  // rank.
  p->ButtonCountryPressed();
  p->ButtonWorldPressed();
  EXPECT_EQ(p->playerInfo->txtPlayerRank->text(), "57");
}

TEST_F(PopupRankTest, TheWatchdogsTurnTheNoticeOnEngineTime) {
  struct Case {
    const char* what;
    bool offline;
    std::vector<std::string> failing;
    float stillWaitingAt;
    float givenUpAt;
    const char* notice;
  };
  // Each pair of times brackets a limit: without a connection or the server's time the popup gives
  // up between 9.5 and 10.5 seconds, without boards or scores between 14.5 and 17.5.
  const std::vector<Case> cases = {
      {"offline", true, {}, 9.5f, 10.5f, "Txt_Rank_CheckInternet"},
      {"no time", false, {"GetTime"}, 9.5f, 10.5f, "Txt_Rank_CheckInternet"},
      {"no boards", false, {"GetLeaderboard"}, 14.5f, 17.5f, "Txt_Rank_NotGetData"},
      {"no scores", false, {"UpdatePlayerStatistics"}, 14.5f, 17.5f, "Txt_Rank_NotGetData"},
  };
  PopupRank* p = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set in every case, so the offline state of the first one does not carry over. Network and
    // failing calls must be in place before Open, which starts the fetch.
    engine::Network::reachability(c.offline ? engine::NetworkReachability::NotReachable
                                            : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    settings.backend.failCalls = c.failing;
    clients::ClientSettings::Set(settings);
    if (p) p->Back();
    // Open is used and not Reopen, because in these cases the boards never arrive.
    p = Open();
    ASSERT_NE(p, nullptr);
    Seconds(c.stillWaitingAt);
    EXPECT_EQ(Notice(p), "Txt_Rank_Connecting");
    // Only the difference is added: 9.5 seconds have passed already, so 1 more makes 10.5.
    Seconds(c.givenUpAt - c.stillWaitingAt);
    EXPECT_EQ(Notice(p), c.notice);
    EXPECT_TRUE(Shown(p->fetch));
    EXPECT_FALSE(Shown(p->playerInfo));
    EXPECT_FALSE(p->btnWorld->interactable());
    EXPECT_FALSE(p->btnWeek->interactable());
    // For the first two cases this also runs past the later limit of 17.5 seconds, so the second
    // watchdog must not replace the notice of the first.
    Seconds(30.0f);
    EXPECT_EQ(Notice(p), c.notice) << "nothing moves once a watchdog gave up";
    EXPECT_FALSE(p->isGetDataSucess);
  }
}

TEST_F(PopupRankTest, ClosingMidFetchStopsEverythingAndReopeningFromTheCallbackBindsOnce) {
  PopupRank* p = Open();
  ASSERT_NE(p, nullptr);
  // Half a second leaves the popup between the start of the fetch and its end, with both watchdogs
  // still pending.
  Seconds(0.5f);
  p->Back();
  EXPECT_EQ(closes, 1);
  Seconds(30.0f);
  EXPECT_EQ(Notice(p), "Txt_Rank_Connecting") << "no watchdog ran on the closed screen";
  EXPECT_FALSE(LoggedInfo("Update Week")) << "no step of the chain ran after closing";
  EXPECT_FALSE(p->isGetDataSucess);

  // A close callback that opens the screen again.
  int reopened = 0;
  // The inner call passes no callback, so a later close does not open the popup again. The test
  // keeps using p, which relies on the same popup object being shown each time.
  popups->ShowPopupRank([this, &reopened] {
    ++reopened;
    popups->ShowPopupRank(nullptr);
  });
  ASSERT_TRUE(AwaitBoards(p));
  p->Back();
  EXPECT_EQ(reopened, 1);
  // The callback has to run after the popup has hidden itself. In the other order the close would
  // switch off the screen that was just reopened.
  EXPECT_TRUE(p->gameObject()->activeSelf());
  ASSERT_TRUE(AwaitBoards(p));
  EXPECT_EQ(p->listPlayerItems.size(), 100u) << "rows are made once";
  // This is the third showing of the same popup. Handlers added at each one without being removed
  // would count 3, and one press would run them 3 times.
  for (const engine::Ref<Pellar_Tavlin::UI::ButtonBase>* tab : {&p->btnWorld, &p->btnCountry, &p->btnAllTime, &p->btnWeek})
    EXPECT_EQ((*tab)->onClick.GetListenerCount(), 1) << (*tab)->gameObject()->name();
  p->btnWeek->Press();
  EXPECT_TRUE(p->isWeek);
  EXPECT_TRUE(Shown(p->objClock));
  EXPECT_FALSE(Shown(p->btnWorld));
  p->btnAllTime->Press();
  EXPECT_FALSE(p->isWeek);
  EXPECT_TRUE(Shown(p->btnWorld));
}

TEST_F(PopupRankTest, PortraitsAreKeptByNameAndFlag) {
  PopupRank* p = OpenAndLoad();
  ASSERT_NE(p, nullptr);
  p->ButtonWeekPressed();
  // Every row of the shown board has a portrait under its name + flag.
  for (const auto& row : p->listPlayerWeekCurrent) {
    // The key is the name directly followed by the flag's name, as in Rival0flag_VN. A row without
    // a flag is kept under the bare name.
    const std::string key = row.name + (row.flag ? row.flag->name : "");
    EXPECT_EQ(p->dicAvatar.count(key), 1u) << key;
    EXPECT_EQ(p->dicFrame.count(key), 1u) << key;
  }
  // The same name under another flag is another player: "Rival0" is from VN; a US one joins.
  ASSERT_TRUE(p->dicAvatar.count("Rival0flag_VN"));
  const std::string avatar = p->dicAvatar["Rival0flag_VN"].Guid();
  const std::string frame = p->dicFrame["Rival0flag_VN"].Guid();
  const std::size_t before = p->dicAvatar.size();
  p->UpdatePlayeInfo({Pellar_Tavlin::Data::PlayerInfo(1, Pellar_Tavlin::Data::CountryResources::Instance().GetFlag("US"),
                                                      "Rival0", 5, "other")});
  EXPECT_EQ(p->dicAvatar.size(), before + 1);
  EXPECT_TRUE(p->dicAvatar.count("Rival0flag_US"));

  p = Reopen(p);
  ASSERT_NE(p, nullptr);
  // Comparing ids shows that the portrait was kept and not drawn anew when the popup loaded its
  // boards again.
  EXPECT_EQ(p->dicAvatar["Rival0flag_VN"].Guid(), avatar) << "kept across openings";
  EXPECT_EQ(p->dicFrame["Rival0flag_VN"].Guid(), frame);
}

}  // namespace
