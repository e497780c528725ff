// The ranking road on the backend stand-in: login, display name, server time and weekly versions,
// the three submissions, the boards and the player's own ranks, each flag moving only as its answer
// says, and the failures that clear flags.
#include "services/PlayFabManager.h"

#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "services/OnlineSettings.h"

using namespace Pellar_Tavlin::Control;
using Pellar_Tavlin::Data::GameData;

namespace {

constexpr int64_t kDay = 864000000000LL;

class PlayFabManagerTest : public services_test::ServiceFixture {
 protected:
  PlayFabManager* manager = nullptr;

  void SetUp() override {
    ServiceFixture::SetUp();
    settings.backend.answerSeconds = 0.05f;
    Start();
  }
  // A new process with the test's rivals, the player Ann from VN, and the manager made.
  void Start() {
    Launch();
    clients::ClientSettings::Set(settings);
    auto online = std::make_unique<OnlineSettings>();
    online->titleId = "0A1B2";
    online->rivals = {{"Mai", "VN", 120, 9}, {"Leo", "US", 80, 4}, {"Kim", "VN", 10, 0}};
    Pellar_Tavlin::Data::Catalogue<OnlineSettings>::Set(std::move(online));
    DataController::LoadCustomID();  // as the start-up does
    GameData::UserName("Ann");
    GameData::CountryCode("VN");
    manager = PlayFabManager::Instance();
  }
  bool Wait(const bool& flag) { return StepUntil([&] { return flag; }); }

  // The ranking screen's road, up to the boards; false at the first step that does not finish.
  bool Road(int32_t level, int32_t weekLevel) {
    manager->ResetRequest();
    if (!manager->IsLogined) manager->RequestLogin();
    if (!StepUntil([&] { return manager->IsLogined && manager->IsUpdate; })) return false;
    manager->CheckTimeServer();
    manager->GetWeeklyStatisticVersion();
    if (!StepUntil([&] { return manager->IsCheckTimeServer && manager->IsCheckTimeWeek; })) return false;
    manager->SubmitScoreWorld(level);
    manager->SubmitScoreCountry(level);
    manager->SubmitScoreWeekly(weekLevel);
    if (!StepUntil([&] { return manager->IsSubmitedWorld && manager->IsSubmitedCountry && manager->IsSubmitedWeek; }))
      return false;
    StepSeconds(1.0f);
    manager->RequestLeaderboardWorld(100);
    manager->RequestLeaderboardCountry(100);
    manager->RequestLeaderboardWeekCurrent(100);
    if (manager->numWeekyLeaderboardVersion >= 2) manager->RequestLeaderboardWeekPrevious(100);
    else manager->IsLoadedWeekPrevious = true;
    return StepUntil([&] {
      return manager->IsLoadedWolrd && manager->IsLoadedCountry && manager->IsLoadedWeekCurrent &&
             manager->IsLoadedWeekPrevious;
    });
  }
  static std::vector<std::string> Names(const std::vector<PlayerLeaderboardEntry>& board) {
    std::vector<std::string> out;
    for (const auto& e : board) out.push_back(e.DisplayName);
    return out;
  }
};

TEST_F(PlayFabManagerTest, TheRoadEndsWithTheBoards) {
  EXPECT_EQ(manager->rankMyPlayerInWorld, 100);
  EXPECT_EQ(manager->levelMyPlayerInWorld, 1);
  EXPECT_TRUE(manager->listPlayerLeaderBoardWeeklyCurrent.empty());
  ASSERT_TRUE(Road(95, 6)) << Log();
  EXPECT_TRUE(LoggedLine("login sucess"));
  EXPECT_TRUE(LoggedLine("update display name success"));
  EXPECT_FALSE(GameData::PlayerID().empty()) << "the profile's player id is kept";
  EXPECT_EQ(Names(manager->GetDataPlayerLeaderBoardWorld()), (std::vector<std::string>{"Mai-VN", "Ann-VN", "Leo-US", "Kim-VN"}));
  EXPECT_EQ(Names(manager->GetDataPlayerLeaderBoardCountry()), (std::vector<std::string>{"Mai-VN", "Ann-VN", "Kim-VN"}));
  EXPECT_EQ(Names(manager->GetDataPlayerLeaderBoardWeekCurrent()), (std::vector<std::string>{"Mai-VN", "Ann-VN", "Leo-US"}));
  EXPECT_TRUE(manager->GetDataPlayerLeaderBoardWeekPrevious().empty()) << "one weekly version: not asked for";
  EXPECT_EQ(manager->numWeekyLeaderboardVersion, 1);
  // Sunday 1 June 2025 12:00 UTC: the week began on Monday 26 May.
  EXPECT_EQ(manager->dateTimeWeeklyStart.Ticks(), engine::DateTime(2025, 5, 26, 0, 0, 0).Ticks());
  EXPECT_EQ(manager->dateTimeServer.Ticks(), clockTicks);

  manager->RequestLeaderboardAroundPlayer();
  ASSERT_TRUE(Wait(manager->IsLoadedPlayer));
  StepSeconds(0.2f);
  EXPECT_EQ(manager->rankMyPlayerInWorld, 2);
  EXPECT_EQ(manager->rankMyPlayerInCountry, 2);
  EXPECT_EQ(manager->rankMyPlayerInWeekCurrent, 2);
  EXPECT_EQ(manager->levelMyPlayerInWeek, 6);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Log();

  // A week later: the previous week's board is Ann's old week.
  clockTicks += 7 * kDay;
  ASSERT_TRUE(Road(96, 1));
  EXPECT_EQ(manager->numWeekyLeaderboardVersion, 2);
  EXPECT_EQ(manager->dateTimeWeeklyStart.Ticks(), engine::DateTime(2025, 6, 2, 0, 0, 0).Ticks());
  EXPECT_EQ(Names(manager->GetDataPlayerLeaderBoardWeekPrevious()), (std::vector<std::string>{"Mai-VN", "Ann-VN", "Leo-US"}));
  EXPECT_EQ(manager->GetDataPlayerLeaderBoardWeekCurrent().size(), 3u) << "the rivals play the new week too";
}

TEST_F(PlayFabManagerTest, ADisplayNameAlreadyRightNeedsNoRequest) {
  ASSERT_TRUE(Road(5, 1));
  Start();  // a new run: the backend already has "Ann-VN"
  logged.clear();
  manager->RequestLogin();
  ASSERT_TRUE(Wait(manager->IsLogined));
  // The profile answer follows the login answer by one answer time; IsUpdate comes with it.
  ASSERT_TRUE(Wait(manager->IsUpdate));
  EXPECT_FALSE(LoggedLine("update display name success"));
  // A changed name is sent and becomes IsUpdate a second later.
  GameData::UserName("Bea");
  manager->ResetRequest();
  manager->RequestLogin();
  ASSERT_TRUE(StepUntil([&] { return LoggedLine("update display name success"); }));
  EXPECT_FALSE(manager->IsUpdate);
  const double asked = Now();
  ASSERT_TRUE(Wait(manager->IsUpdate));
  EXPECT_GE(Now() - asked, 1.0);
}

TEST_F(PlayFabManagerTest, FailuresClearTheirFlags) {
  ASSERT_TRUE(Road(20, 2));
  struct Case {
    const char* what;
    const char* failing;
    std::function<void()> ask;
    std::function<bool()> cleared;  // the flags the failure clears
    std::function<bool()> kept;     // flags it leaves alone
  };
  const Case cases[] = {
      {"submit", "UpdatePlayerStatistics", [&] { manager->SubmitScoreWeekly(3); },
       [&] { return !manager->IsSubmitedWorld && !manager->IsSubmitedCountry && !manager->IsSubmitedWeek; },
       [&] { return manager->IsLoadedWolrd; }},
      {"board", "GetLeaderboard", [&] { manager->RequestLeaderboardWeekCurrent(10); },
       [&] { return !manager->IsLoadedWolrd && !manager->IsLoadedCountry; },
       [&] { return manager->IsLoadedWeekCurrent && manager->IsSubmitedWorld; }},
      {"server time", "GetTime", [&] { manager->CheckTimeServer(); }, [&] { return !manager->IsCheckTimeServer; },
       [&] { return manager->IsCheckTimeWeek; }},
      {"login", "LoginWithCustomID", [&] { manager->RequestLogin(); }, [&] { return !manager->IsLogined; },
       [&] { return manager->IsUpdate; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseSettings([&](auto& s) { s.backend.failCalls = {}; });
    ASSERT_TRUE(Road(20, 2));
    UseSettings([&](auto& s) { s.backend.failCalls = {c.failing}; });
    logged.clear();
    c.ask();
    EXPECT_TRUE(StepUntil(c.cleared));
    EXPECT_TRUE(c.kept());
    EXPECT_EQ(Count(engine::LogLevel::Error), 0) << "a backend failure is a warning";
    EXPECT_GT(Count(engine::LogLevel::Warning), 0);
  }
  EXPECT_TRUE(LoggedLine("login fail"));
}

TEST_F(PlayFabManagerTest, OwnRanks) {
  // No statistic yet: every answer has no entry and nothing changes.
  manager->RequestLogin();
  ASSERT_TRUE(Wait(manager->IsUpdate));
  manager->RequestLeaderboardAroundPlayer();
  StepSeconds(0.5f);
  EXPECT_FALSE(manager->IsLoadedPlayer);
  EXPECT_FALSE(manager->isloadPlayerError);
  EXPECT_EQ(manager->rankMyPlayerInWorld, 100);
  EXPECT_EQ(manager->rankMyPlayerInCountry, 100);
  EXPECT_EQ(manager->rankMyPlayerInWeekCurrent, 100);
  EXPECT_EQ(manager->levelMyPlayerInWorld, 1);
  EXPECT_EQ(manager->levelMyPlayerInWeek, 1);

  // World 150 puts Ann first; the country value (140) is what the world level reads in the end.
  manager->SubmitScoreWorld(150);
  manager->SubmitScoreCountry(140);
  ASSERT_TRUE(StepUntil([&] { return manager->IsSubmitedWorld && manager->IsSubmitedCountry; }));
  UseSettings([](auto& s) { s.backend.failCalls = {"GetLeaderboardAroundPlayer"}; });
  manager->RequestLeaderboardAroundPlayer();
  ASSERT_TRUE(Wait(manager->isloadPlayerError));
  UseSettings([](auto& s) { s.backend.failCalls = {}; });
  manager->RequestLeaderboardAroundPlayer();
  ASSERT_TRUE(StepUntil([&] { return manager->rankMyPlayerInCountry == 1; }));
  StepSeconds(0.2f);
  EXPECT_EQ(manager->rankMyPlayerInWorld, 1);
  EXPECT_FALSE(manager->IsLoadedPlayer) << "an earlier failure keeps the player unloaded";
  EXPECT_EQ(manager->levelMyPlayerInWorld, 140);
  manager->isloadPlayerError = false;
  manager->RequestLeaderboardAroundPlayer();
  EXPECT_TRUE(Wait(manager->IsLoadedPlayer));
}

TEST_F(PlayFabManagerTest, TheTitleIdIsGivenOnlyWhenTheClientHasNone) {
  EXPECT_EQ(manager->titleId, "0A1B2");
  clients::OnlineBackendClient::Instance().TitleId("");
  manager->UpdateTitleId();
  EXPECT_EQ(clients::OnlineBackendClient::Instance().TitleId(), "0A1B2");
  clients::OnlineBackendClient::Instance().TitleId("FFFFF");
  manager->UpdateTitleId();
  EXPECT_EQ(clients::OnlineBackendClient::Instance().TitleId(), "FFFFF");
  // A backend serving another title refuses this one.
  clients::OnlineBackendClient::Instance().TitleId("");
  UseSettings([](auto& s) { s.backend.titleId = "C0FFE"; });
  manager->RequestLogin();
  ASSERT_TRUE(StepUntil([&] { return LoggedLine("login fail"); }));
  EXPECT_FALSE(manager->IsLogined);
}

}  // namespace
