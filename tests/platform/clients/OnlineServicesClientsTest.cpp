// The online backend, local-notification, review and advertising-id stand-ins: what they keep across
// a relaunch, how the weekly statistic turns over on the wall clock, and how each one refuses.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/clients/AttributionClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/clients/LocalNotificationsClient.h"
#include "platform/clients/OnlineBackendClient.h"
#include "platform/clients/ReviewClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/WallClock.h"

namespace {

using clients::BackendError;
using clients::LeaderboardEntry;
using clients::OnlineBackendClient;

// Each step is a sixtieth of a second, so the 0.05 s answer delays set in SetUp last about three
// frames.
constexpr float kFrame = 1.0f / 60.0f;
// One day in ticks of 100 nanoseconds: 24 * 3600 * 10,000,000. Tests add multiples of it to `now`
// to move the wall clock.
constexpr int64_t kDay = 864000000000LL;

// Every test gets its own temporary data directory and a runtime over it. Relaunch swaps the
// runtime but keeps the directory, `now`, `settings` and `warnings`, so whatever a client still
// knows afterwards was kept outside the runtime. The helpers turn callback calls into plain return
// values by stepping frames until an answer arrives.
class OnlineClientsTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::optional<engine::Runtime> runtime;
  // Warnings gathered over the whole test. Relaunch does not clear them, so a test that relaunches
  // looks at the last one.
  std::vector<std::string> warnings;
  // The fixture's own copy of the settings, which Relaunch installs again. Change it through Use,
  // so that the change takes effect at once and also outlives a relaunch.
  clients::ClientSettings settings;
  // Wednesday 4 June 2025, 12:00 UTC.
  int64_t now = engine::DateTime(2025, 6, 4, 12, 0, 0).Ticks();

  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string;
    // afterwards it holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-online-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // Short but non-zero delays: answers still arrive on a later frame, yet well within the limit
    // in Await.
    settings.backend.answerSeconds = 0.05f;
    settings.notifications.initSeconds = 0.05f;
    settings.review.answerSeconds = 0.05f;
    Relaunch();
  }
  void TearDown() override {
    // The runtime goes first. The clock source and the log sink both capture this fixture, so they
    // must be reset before it is destroyed, and the directory is removed only when nothing is
    // running over it.
    runtime.reset();
    engine::WallClock::Reset();
    engine::Log::Reset();
    std::filesystem::remove_all(dir);
  }
  // A new process over the same data directory.
  void Relaunch() {
    runtime.reset();
    runtime.emplace();
    engine::Application::SetPaths(dir.string(), "");
    // The network, the clock, the log sink, the settings and the title id are all set again after
    // the new runtime exists, so a test that changed the network or the title id gets the usual
    // values back here.
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Reads `now` through the fixture at each call, so `now += kDay` moves the wall clock at once.
    // Stepping frames does not move it.
    engine::WallClock::SetUtcNowSource([this] { return now; });
    // With no offset, local time equals UTC, and the times built from DateTime::Now() can be
    // compared with `now` directly.
    engine::WallClock::SetTimeZoneOffset(0);
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Warning) warnings.push_back(line);
    });
    clients::ClientSettings::Set(settings);
    OnlineBackendClient::Instance().TitleId("1A2B3");
  }
  void Use(const std::function<void(clients::ClientSettings&)>& change) {
    // Changes the fixture's copy first and then installs it. Setting only the client's settings
    // would lose the change at the next Relaunch.
    change(settings);
    clients::ClientSettings::Set(settings);
  }
  // Steps frames until the flag is set; fails the test when 300 frames are not enough.
  void Await(const bool& done) {
    // `done` is a reference to the caller's flag, which a callback sets while a frame runs. 300
    // frames are five simulated seconds against a delay of 0.05. The ASSERT leaves only this
    // function, so a helper still returns its empty result after a timeout.
    for (int i = 0; i < 300 && !done; ++i) runtime->Frame(kFrame);
    ASSERT_TRUE(done) << "no answer within 300 frames";
  }

  // Synchronous helpers over the asynchronous calls: each answers the result or the error.
  std::string Login(const std::string& customId, std::optional<BackendError>* error = nullptr) {
    bool done = false;
    std::string id;
    OnlineBackendClient::Instance().LoginWithCustomID(
        customId, true,
        [&](const clients::BackendLoginResult& r) {
          id = r.PlayFabId;
          done = true;
        },
        [&](const BackendError& e) {
          // On refusal the id stays empty, and the error is handed over only if the caller asked
          // for it. A test that passes no pointer notices the refusal by the empty id.
          if (error) *error = e;
          done = true;
        });
    Await(done);
    return id;
  }
  // Answers nothing on success and the error on refusal, so ASSERT_FALSE(Submit(...)) reads as
  // "there was no error". The update applies to the player who logged in last.
  std::optional<BackendError> Submit(std::vector<clients::StatisticUpdate> updates) {
    bool done = false;
    std::optional<BackendError> error;
    OnlineBackendClient::Instance().UpdatePlayerStatistics(
        std::move(updates), [&] { done = true; },
        [&](const BackendError& e) {
          error = e;
          done = true;
        });
    Await(done);
    return error;
  }
  void Name(const std::string& name) {
    bool done = false;
    OnlineBackendClient::Instance().UpdateUserTitleDisplayName(name, [&](const std::string&) { done = true; },
                                                               [&](const BackendError& e) {
                                                                 // Records the failure and still sets the flag, so
                                                                 // the test reports the backend's own error instead
                                                                 // of a timeout.
                                                                 ADD_FAILURE() << e.GenerateErrorReport();
                                                                 done = true;
                                                               });
    Await(done);
  }
  // Without a version this asks for the current board; a version number picks one week of a weekly
  // statistic. A refusal is recorded as a failure, so an empty result in a passing test means that
  // the board itself was empty.
  std::vector<LeaderboardEntry> Board(const std::string& stat, int start, int count,
                                      std::optional<int32_t> version = std::nullopt) {
    bool done = false;
    std::vector<LeaderboardEntry> out;
    OnlineBackendClient::Instance().GetLeaderboard(
        stat, start, count, version,
        [&](const std::vector<LeaderboardEntry>& b) {
          out = b;
          done = true;
        },
        [&](const BackendError& e) {
          ADD_FAILURE() << e.GenerateErrorReport();
          done = true;
        });
    Await(done);
    return out;
  }
  // Asks for the part of the board around the logged-in player, so the result depends on which
  // Login came last.
  std::vector<LeaderboardEntry> Around(const std::string& stat, int count) {
    bool done = false;
    std::vector<LeaderboardEntry> out;
    OnlineBackendClient::Instance().GetLeaderboardAroundPlayer(
        stat, count,
        [&](const std::vector<LeaderboardEntry>& b) {
          out = b;
          done = true;
        },
        [&](const BackendError& e) {
          ADD_FAILURE() << e.GenerateErrorReport();
          done = true;
        });
    Await(done);
    return out;
  }
  // Lists the weeks of HighScore_Weekly, oldest first: the tests find version 0 at index 0 and the
  // newest week at the end.
  std::vector<clients::StatisticVersion> Versions() {
    bool done = false;
    std::vector<clients::StatisticVersion> out;
    OnlineBackendClient::Instance().GetPlayerStatisticVersions(
        "HighScore_Weekly",
        [&](const std::vector<clients::StatisticVersion>& v) {
          out = v;
          done = true;
        },
        [&](const BackendError& e) {
          ADD_FAILURE() << e.GenerateErrorReport();
          done = true;
        });
    Await(done);
    return out;
  }
};

TEST_F(OnlineClientsTest, AccountsAreFoundByCustomIdAndSurviveARelaunch) {
  const std::string first = Login("device-1 time: 06/04/2025 12:00:00");
  ASSERT_EQ(first.size(), 16u);
  EXPECT_EQ(Login("device-1 time: 06/04/2025 12:00:00"), first) << "the same custom id finds the same account";
  // From here two accounts exist, and each lookup below has to pick the right one rather than the
  // only one.
  const std::string other = Login("device-2");
  EXPECT_NE(other, first);
  Relaunch();
  EXPECT_EQ(Login("device-1 time: 06/04/2025 12:00:00"), first);
  // A custom id shaped like SQL is only ever a value.
  const std::string hostile = Login("x'); DROP TABLE accounts; --");
  EXPECT_FALSE(hostile.empty());
  // Finding device-2 again with its old id shows that the accounts are still there after the odd
  // custom id was stored.
  EXPECT_EQ(Login("device-2"), other);
}

TEST_F(OnlineClientsTest, BoardsRankByValueThenByWhoGotThereFirst) {
  struct Player {
    const char* id;
    const char* name;
    int level;
  };
  // The order of this list decides the tie: Ann and Cid both have 20 and Ann submits first. `now`
  // stands still during the loop, so the wall clock cannot separate them.
  for (const Player& p : {Player{"a", "Ann-VN", 20}, Player{"b", "Bob-US", 35}, Player{"c", "Cid-VN", 20},
                          Player{"d", "Dee-FR", 5}}) {
    // Login switches the current player, and Name and Submit then act on that player. Dee is last
    // and therefore stays logged in for the Around calls below.
    Login(p.id);
    Name(p.name);
    ASSERT_FALSE(Submit({{"HighScore", p.level}, {"HighScore-VN", p.level}}));
  }
  const std::vector<LeaderboardEntry> board = Board("HighScore", 0, 10);
  ASSERT_EQ(board.size(), 4u);
  // 35 comes first, then the two 20s in order of arrival, then 5.
  const char* order[] = {"Bob-US", "Ann-VN", "Cid-VN", "Dee-FR"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(board[i].DisplayName, order[i]);
    EXPECT_EQ(board[i].Position, static_cast<int32_t>(i));
  }
  // Asks for five places from place 2 on a board of four, so only places 2 and 3 come back.
  // Position counts from the top of the whole board, not from the start of the page.
  const std::vector<LeaderboardEntry> page = Board("HighScore", 2, 5);
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0].Position, 2);
  // A start past the end is an empty page and not an error, since Board would have recorded an
  // error as a failure.
  EXPECT_TRUE(Board("HighScore", 9, 5).empty());
  EXPECT_TRUE(Board("HighScore-JP", 0, 5).empty()) << "a statistic nobody has is an empty board";

  // The logged-in player (Dee) first, and nothing for a statistic Dee has no value in.
  const std::vector<LeaderboardEntry> mine = Around("HighScore", 1);
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].DisplayName, "Dee-FR");
  EXPECT_EQ(mine[0].Position, 3);
  EXPECT_TRUE(Around("HighScore_Weekly", 1).empty());
  // Raising a value moves the player up; writing the same value keeps the place among ties.
  Login("a");
  // Ann already has 20. If the repeat counted as a new arrival, Cid would move ahead of her and
  // place 1 would be his.
  ASSERT_FALSE(Submit({{"HighScore", 20}}));
  EXPECT_EQ(Board("HighScore", 1, 1)[0].DisplayName, "Ann-VN");
  Login("c");
  // Cid goes from 20 to 40 and passes Bob's 35, so he moves from place 2 to place 0.
  ASSERT_FALSE(Submit({{"HighScore", 40}}));
  EXPECT_EQ(Board("HighScore", 0, 1)[0].DisplayName, "Cid-VN");
}

TEST_F(OnlineClientsTest, TheWeeklyStatisticStartsANewVersionEachMonday) {
  Login("a");
  Name("Ann-VN");
  ASSERT_FALSE(Submit({{"HighScore_Weekly", 7}}));
  std::vector<clients::StatisticVersion> v = Versions();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].Version, 0);
  // The first version starts at midnight on the Monday of the current week, 2 June, and not at the
  // moment of the first submission on Wednesday.
  EXPECT_EQ(v[0].ActivationTime.Ticks(), engine::DateTime(2025, 6, 2, 0, 0, 0).Ticks()) << "the Monday before";

  // Wednesday 4 June plus five days. Noon is well past the Monday midnight at which the week
  // turns.
  now += 5 * kDay;  // Monday 9 June, 12:00: a new week
  v = Versions();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1].ActivationTime.Ticks(), engine::DateTime(2025, 6, 9, 0, 0, 0).Ticks());
  EXPECT_TRUE(Board("HighScore_Weekly", 0, 10).empty()) << "the new week starts empty";
  // The last argument is the version: 0 is the week of 2 June, where Ann's 7 was recorded.
  ASSERT_EQ(Board("HighScore_Weekly", 0, 10, 0).size(), 1u) << "last week's board stays readable";
  EXPECT_TRUE(Board("HighScore_Weekly", 0, 10, 5).empty()) << "a version still to come is empty";

  // Now Tuesday 24 June. The Mondays of 16 and 23 June passed without a call, and both still get a
  // version: 2, 9, 16 and 23 June make four.
  now += 15 * kDay;  // two more weeks pass unseen
  Relaunch();
  // A relaunched backend starts logged out, so the player has to log in again before asking.
  Login("a");
  EXPECT_EQ(Versions().size(), 4u);
}

// The server keeps its own clock: the weeks turn and the time answers by it, whatever the device's
// wall clock says, and the seeded rivals fill every country board they belong to.
TEST_F(OnlineClientsTest, WeeksTurnOnTheServersClockNotTheDevicesAndSeedsFillTheCountryBoards) {
  engine::DateTime server(2025, 6, 4, 12, 0, 0, engine::DateTimeKind::Utc);
  // The source captures `server` by reference, so assigning to that variable below moves the
  // backend's time at once.
  OnlineBackendClient::Instance().ServerClock([&server] { return server; });
  ASSERT_TRUE(OnlineBackendClient::Instance().SeedPlayers(
      {{"Mai-VN", {{"HighScore", 120}, {"HighScore-VN", 120}, {"HighScore_Weekly", 9}}},
       {"Leo-US", {{"HighScore", 80}, {"HighScore-US", 80}}},
       {"Kim-VN", {{"HighScore", 60}, {"HighScore-VN", 60}, {"HighScore_Weekly", 4}}}}));
  // This player submits nothing and so appears on no board; the counts below are the seeded rivals
  // alone.
  Login("a");
  EXPECT_EQ(Versions().size(), 1u);

  // The device now says 24 June while the server still says 4 June. Weeks counted by the device
  // would give four versions here.
  now += 20 * kDay;  // the device's clock alone moves: the server's week stays
  EXPECT_EQ(Versions().size(), 1u);
  server = server.AddDays(5);  // Monday 9 June on the server
  const std::vector<clients::StatisticVersion> v = Versions();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1].ActivationTime.Ticks(), engine::DateTime(2025, 6, 9, 0, 0, 0).Ticks());
  // Mai and Kim were seeded with a weekly value and Leo was not, so two entries carry over into
  // the new week.
  EXPECT_EQ(Board("HighScore_Weekly", 0, 10).size(), 2u) << "the seeded rivals play the new week";

  bool done = false;
  engine::DateTime answered;
  OnlineBackendClient::Instance().GetTime(
      [&](const engine::DateTime& t) {
        answered = t;
        done = true;
      },
      nullptr);
  Await(done);
  // The answer is 9 June, the server's date, although the device's clock is fifteen days ahead of
  // it.
  EXPECT_EQ(answered.Ticks(), server.Ticks());

  std::vector<std::string> vn;
  for (const LeaderboardEntry& e : Board("HighScore-VN", 0, 10)) vn.push_back(e.DisplayName);
  EXPECT_EQ(vn, (std::vector<std::string>{"Mai-VN", "Kim-VN"}));
  ASSERT_EQ(Board("HighScore-US", 0, 10).size(), 1u);
  // The clock source refers to a local variable of this test, so it is removed before that
  // variable goes out of scope.
  OnlineBackendClient::Instance().ServerClock(nullptr);
}

TEST_F(OnlineClientsTest, SeededRivalsAreAddedOnceAndPlayEveryWeek) {
  std::vector<clients::SeededPlayer> rivals = {{"Mai-VN", {{"HighScore", 120}, {"HighScore_Weekly", 9}}},
                                               {"Leo-US", {{"HighScore", 80}}}};
  ASSERT_TRUE(OnlineBackendClient::Instance().SeedPlayers(rivals));
  // The same list again: players already there are left as they are, and the call still reports
  // success.
  ASSERT_TRUE(OnlineBackendClient::Instance().SeedPlayers(rivals));
  Login("a");
  const std::vector<LeaderboardEntry> board = Board("HighScore", 0, 10);
  ASSERT_EQ(board.size(), 2u) << "seeding twice adds nobody twice";
  EXPECT_EQ(board[0].DisplayName, "Mai-VN");
  // Wednesday 11 June, in the following week. Nobody submits anything, so Mai's 9 can only come
  // from her seed.
  now += 7 * kDay;
  const std::vector<LeaderboardEntry> week = Board("HighScore_Weekly", 0, 10);
  ASSERT_EQ(week.size(), 1u);
  EXPECT_EQ(week[0].StatValue, 9);
}

TEST_F(OnlineClientsTest, UserDataAndServerTime) {
  Login("a");
  bool done = false;
  OnlineBackendClient::Instance().UpdateUserData({{"backup", "{\"coin\":5}"}, {"other", "x"}}, [&] { done = true; },
                                                 [&](const BackendError& e) { ADD_FAILURE() << e.GenerateErrorReport(); });
  Await(done);
  // The flag is used again for each call. Left true, it would make the next Await return before
  // the answer had come.
  done = false;
  // An empty value removes the key. An update touches only the keys it names, so "backup" stays,
  // as the read after the relaunch shows.
  OnlineBackendClient::Instance().UpdateUserData({{"other", ""}}, [&] { done = true; }, nullptr);
  Await(done);
  Relaunch();
  Login("a");
  done = false;
  std::map<std::string, std::string> data;
  OnlineBackendClient::Instance().GetUserData(
      [&](const std::map<std::string, std::string>& d) {
        data = d;
        done = true;
      },
      nullptr);
  Await(done);
  EXPECT_EQ(data, (std::map<std::string, std::string>{{"backup", "{\"coin\":5}"}}));
  done = false;
  engine::DateTime server;
  OnlineBackendClient::Instance().GetTime(
      [&](const engine::DateTime& t) {
        server = t;
        done = true;
      },
      nullptr);
  Await(done);
  // With no server clock set, the backend answers the device's wall clock, which is `now`.
  EXPECT_EQ(server.Ticks(), now);
}

TEST_F(OnlineClientsTest, RefusalsReachTheErrorCallbackOnly) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* error;
  };
  // Each case makes one change that must cause a login to be refused, and names the error code
  // expected for it.
  const Case cases[] = {
      {"offline", [] { engine::Network::reachability(engine::NetworkReachability::NotReachable); }, "ServiceUnavailable"},
      {"failing", [this] { Use([](auto& s) { s.backend.fail = true; }); }, "ServiceUnavailable"},
      {"this call fails", [this] { Use([](auto& s) { s.backend.failCalls = {"LoginWithCustomID"}; }); },
       "ServiceUnavailable"},
      {"another title", [this] { Use([](auto& s) { s.backend.titleId = "FFFFF"; }); }, "InvalidTitleId"},
      {"no title", [] { OnlineBackendClient::Instance().TitleId(""); }, "InvalidTitleId"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Going back to default settings undoes what the previous case changed through Use; the short
    // delay then has to be set again.
    settings = clients::ClientSettings{};
    settings.backend.answerSeconds = 0.05f;
    Relaunch();
    // The change has to come after Relaunch, which would otherwise put the network and the title
    // id back to their working values.
    c.arrange();
    std::optional<BackendError> error;
    // The id is filled only by the success callback, so an empty one shows that this callback did
    // not run.
    EXPECT_EQ(Login("a", &error), "");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Error, c.error);
    EXPECT_EQ(error->Call, "LoginWithCustomID");
    EXPECT_NE(error->GenerateErrorReport().find("LoginWithCustomID"), std::string::npos);
  }
  // Before any login, a call that needs one is refused.
  settings = clients::ClientSettings{};
  settings.backend.answerSeconds = 0.05f;
  Relaunch();
  // The login state does not survive a relaunch, so this update comes from nobody and is refused
  // with its own code.
  const std::optional<BackendError> early = Submit({{"HighScore", 1}});
  ASSERT_TRUE(early);
  EXPECT_EQ(early->Error, "NotAuthenticated");
}

TEST_F(OnlineClientsTest, AnswersAfterAResetGoNowhere) {
  int calls = 0;
  OnlineBackendClient::Instance().LoginWithCustomID("a", true, [&](const auto&) { ++calls; },
                                                    [&](const auto&) { ++calls; });
  // The runtime is replaced while the answer is still on its way. The 30 frames after it are half
  // a second, ten times the answer delay, so an answer that survived would have arrived by then.
  // Both callbacks count, so neither kind may come through.
  Relaunch();
  for (int i = 0; i < 30; ++i) runtime->Frame(kFrame);
  EXPECT_EQ(calls, 0);
}

TEST_F(OnlineClientsTest, NotificationsAreRefusedBeforeInitializeAndKeptAcrossARelaunch) {
  auto& notes = clients::LocalNotificationsClient::Instance();
  clients::LocalNotification n;
  n.Id = 7;
  n.Group = "channel_repeat";
  n.Title = "Daily";
  // First due at 12:10 and then every ten minutes; the times checked after the relaunch follow
  // from this.
  n.DeliveryTime = engine::DateTime::Now().AddMinutes(10);
  n.RepeatIntervalSeconds = 600;
  std::string error;
  EXPECT_FALSE(notes.Schedule(n, &error));
  EXPECT_EQ(error, "Must call Initialize() first.");
  bool ready = false;
  notes.Initialize({{"channel_repeat", "Nova", "Daily Newsletter"}}, [&] { ready = true; });
  EXPECT_FALSE(notes.IsInitialized()) << "registration finishes later";
  Await(ready);
  clients::LocalNotification stray = n;
  stray.Id = 8;
  // Only channels given to Initialize are accepted, so this one is refused although the client is
  // ready.
  stray.Group = "channel_unknown";
  EXPECT_FALSE(notes.Schedule(stray, &error));
  ASSERT_TRUE(notes.Schedule(n, &error)) << error;
  ASSERT_TRUE(notes.Schedule(n)) << "the same id replaces";
  EXPECT_EQ(notes.Pending().size(), 1u);

  Relaunch();
  // The instance is fetched again after the relaunch instead of using the earlier reference.
  auto& again = clients::LocalNotificationsClient::Instance();
  EXPECT_FALSE(again.IsInitialized()) << "each run registers its channels";
  ASSERT_EQ(again.Pending().size(), 1u);
  EXPECT_EQ(again.Pending()[0].Title, "Daily");
  // Twenty-five minutes on: shown twice, kept once in the shown list, still pending for its next time.
  std::vector<int32_t> delivered;
  again.delivered = [&](const clients::LocalNotification& d) { delivered.push_back(d.Id); };
  // Moves the clock to 12:25, past the due times 12:10 and 12:20. No frame is stepped afterwards,
  // so it is the call to Shown() that brings the list up to date and runs the handler.
  now += 25LL * 60 * 10000000;
  ASSERT_EQ(again.Shown().size(), 1u);
  // Two due times have passed, but the handler hears of the notification once.
  EXPECT_EQ(delivered, std::vector<int32_t>{7});
  ASSERT_EQ(again.Pending().size(), 1u);
  // The next repeat after 12:25 is 12:30, five minutes ahead. Repeats keep to the original times
  // and are not counted from the moment of catching up.
  EXPECT_EQ(again.Pending()[0].DeliveryTime.Ticks(), engine::DateTime::Now().AddMinutes(5).Ticks());
  // Cancelling clears what is pending and dismissing clears what was shown. The relaunch then
  // checks that both lists were also saved as empty.
  again.CancelAll();
  again.DismissAll();
  Relaunch();
  EXPECT_TRUE(clients::LocalNotificationsClient::Instance().Pending().empty());
  EXPECT_TRUE(clients::LocalNotificationsClient::Instance().Shown().empty());
}

TEST_F(OnlineClientsTest, ADeliveryHandlerMayScheduleAndCancelAgain) {
  auto& notes = clients::LocalNotificationsClient::Instance();
  bool ready = false;
  notes.Initialize({{"channel_noti", "Cygnus", "Newsletter Announcement"}}, [&] { ready = true; });
  Await(ready);
  for (int32_t id : {1, 2}) {
    clients::LocalNotification n;
    n.Id = id;
    n.Group = "channel_noti";
    // The id doubles as the delay: number 1 is due at 12:01 and number 2 at 12:02.
    n.DeliveryTime = engine::DateTime::Now().AddMinutes(id);
    ASSERT_TRUE(notes.Schedule(n));
  }
  int calls = 0;
  notes.delivered = [&](const clients::LocalNotification& d) {
    ++calls;
    // Calls back in while the list is being worked through: cancels the other, schedules a new one.
    notes.Cancel(2);
    // Works on a copy, which keeps the registered channel. It needs a new id and a time ahead of
    // the clock, since the copied time has already passed.
    clients::LocalNotification next = d;
    next.Id = 3;
    next.DeliveryTime = engine::DateTime::Now().AddMinutes(60);
    EXPECT_TRUE(notes.Schedule(next));
  };
  now += 90LL * 10000000;  // a minute and a half: only the first is due
  // Asking for the shown list starts the delivery, and the handler runs inside this call. Number 2
  // is cancelled there before it was due, which leaves only number 3 pending.
  EXPECT_EQ(notes.Shown().size(), 1u);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(notes.Pending().size(), 1u);
  EXPECT_EQ(notes.Pending()[0].Id, 3);
}

TEST_F(OnlineClientsTest, ABrokenNotificationListIsReportedAndStartsEmpty) {
  // The file is written before this test first uses the client, so it is found when the list is
  // first read. The first entry's time lies in 2022, long past, and the second has an id that is
  // not a number. The temporary stream closes at the end of the statement, so the text is on disk
  // by then.
  std::ofstream(dir / clients::LocalNotificationsClient::FileName)
      << R"({"pending": [{"id": 1, "deliveryTicks": 638000000000000000}, {"id": "x"}]})";
  EXPECT_EQ(clients::LocalNotificationsClient::Instance().Pending().size(), 0u) << "the readable one was due";
  EXPECT_EQ(clients::LocalNotificationsClient::Instance().Shown().size(), 1u);
  // The unreadable entry is dropped with a single warning, and the readable one beside it is kept.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("pending"), std::string::npos);
  // This time the text is not JSON at all, so nothing can be kept and the warning names the file
  // itself.
  std::ofstream(dir / clients::LocalNotificationsClient::FileName, std::ios::trunc) << "{oops";
  Relaunch();
  EXPECT_TRUE(clients::LocalNotificationsClient::Instance().Pending().empty());
  EXPECT_NE(warnings.back().find(clients::LocalNotificationsClient::FileName), std::string::npos);
}

TEST_F(OnlineClientsTest, ReviewFlowsAndTheAdvertisingId) {
  // The working pass comes first, so the single launch counted after the loop is its own.
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failing" : "working");
    Use([fail](auto& s) { s.review.fail = fail; });
    bool done = false, ok = false;
    clients::ReviewInfo info;
    clients::ReviewClient::Instance().RequestReviewFlow([&](bool good, const clients::ReviewInfo& i) {
      ok = good;
      info = i;
      done = true;
    });
    EXPECT_FALSE(done) << "never inside the call";
    Await(done);
    EXPECT_EQ(ok, !fail);
    // The token is filled exactly when the request succeeded.
    EXPECT_EQ(info.Empty(), fail);
    bool over = false;
    // In the failing pass the token is empty. The completion callback must still come, or a caller
    // waiting for the review to end would wait forever.
    clients::ReviewClient::Instance().LaunchReviewFlow(info, [&] { over = true; });
    Await(over);
  }
  EXPECT_EQ(clients::ReviewClient::Instance().Launches(), 1) << "an empty token launches nothing";

  std::string first, second;
  clients::AttributionClient::Instance().GetGoogleAdId([&](const std::string& id) { first = id; });
  EXPECT_TRUE(first.empty());
  // One frame is enough here, as the advertising id has no delay setting; it only must not arrive
  // inside the call.
  runtime->Frame(kFrame);
  EXPECT_EQ(first.size(), 36u);
  Relaunch();
  clients::AttributionClient::Instance().GetGoogleAdId([&](const std::string& id) { second = id; });
  runtime->Frame(kFrame);
  EXPECT_EQ(second, first) << "the device keeps its advertising id";
}

}  // namespace
