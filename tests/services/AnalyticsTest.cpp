// Analytics events as they reach the events file, attribution events and milestones, push
// messaging, and the realtime database as the game reaches it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "ServiceFixture.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/clients/AttributionClient.h"
#include "platform/clients/MessagingClient.h"
#include "services/AdjustLog.h"
#include "services/FireBaseRuntimeData.h"
#include "services/FirebaseCloundMessage.h"
#include "services/MyAnalytic.h"

using namespace Pellar_Tavlin::Control;

namespace {

// Calls the analytics, attribution, messaging and database wrappers and checks what the local
// clients end up with: lines in the events file, recorded tokens, log lines and stored values.
// AnalyticsTest handles the first three and the shipped settings file, while RuntimeDataTest
// handles the database. Database answers come through callbacks, so its helpers step frames until
// one arrives. FireBaseRuntimeData::Init has to run first, and again after a relaunch, for a
// request to succeed.
class AnalyticsTest : public services_test::ServiceFixture {
 protected:
  // Reads one JSON document per line, in the order written. A file that cannot be opened gives an
  // empty list, which the caller's size check then reports.
  std::vector<json::Document> FileLines(const std::string& name) const {
    std::vector<json::Document> lines;
    std::ifstream in(dataDir / name);
    std::string line;
    while (std::getline(in, line)) lines.push_back(json::Document::parse(line));
    return lines;
  }
};

TEST_F(AnalyticsTest, EventsReachTheFileWithAtMostOneParameter) {
  struct Case {
    std::function<void()> log;
    const char* name;
    json::Document parameters;
  };
  // An empty value drops the parameter altogether: level_complete with "" is written with an empty
  // object, not with an empty string. Numbers and names are built into the event name instead, so
  // stage 12 gives home_pass_stage_12_claim.
  const Case cases[] = {
      {[] { MyAnalytic::LogEvent(MyAnalytic::LEVEL_START, MyAnalytic::LEVEL_START, "level_4-level_7"); }, "level_start",
       {{"level_start", "level_4-level_7"}}},
      {[] { MyAnalytic::LogEvent(MyAnalytic::LEVEL_COMPLETE, MyAnalytic::LEVEL_COMPLETE, ""); }, "level_complete",
       json::Document::object()},
      {[] { MyAnalytic::LogEvent(MyAnalytic::AD_CLICK); }, "ad_click", json::Document::object()},
      {[] { MyAnalytic::LogEventLoginEventRewardDay(3); }, "login_event_day_3", json::Document::object()},
      {[] { MyAnalytic::LogEventHomePassStageClaim(12); }, "home_pass_stage_12_claim", json::Document::object()},
      {[] { MyAnalytic::LogEventLoginEventReCheckin(); }, "login_event_recheck_in", json::Document::object()},
      {[] { MyAnalytic::LogEventTaskMissionSkip("Play 3 levels"); }, "task_mission_skip",
       {{"task_mission_skip", "Play 3 levels"}}},
      {[] { MyAnalytic::LogEvent(MyAnalytic::BOBUS_MONEY_OUFIT); }, "bonus_money_outfit", json::Document::object()},
      {[] { MyAnalytic::LogEvent(MyAnalytic::FormatName(MyAnalytic::ALBUM_COMPLETE, "Garden")); }, "album_Garden_complete",
       json::Document::object()},
  };
  // All the events are logged before the file is read, and lines are matched to cases by position,
  // so the file has to keep the order of the calls.
  for (const Case& c : cases) c.log();
  const auto lines = FileLines(clients::AnalyticsClient::EventsFileName);
  // Fatal on a mismatch, because the loop uses the same index for the lines and the cases.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(lines[i]["name"], cases[i].name);
    EXPECT_EQ(lines[i]["parameters"], cases[i].parameters);
  }
}

TEST_F(AnalyticsTest, LevelMilestonesByTheRunningLevel) {
  struct Case {
    int32_t running;
    const char* wrapper;  // nullptr: none
  };
  // The milestone is the level before the running one: running 11 reports level 10, while 12 would
  // be level 11, which has no event. Running 15 means level 14 and running 1 means level 0, so
  // both report nothing.
  const Case cases[] = {{2, "AdjustLogEventPlayLevel1"},   {11, "AdjustLogEventPlayLevel10"},
                        {12, nullptr},                      {13, nullptr},
                        {16, "AdjustLogEventPlayLevel15"},  {15, nullptr},
                        {1201, "AdjustLogEventPlayLevel1200"}, {1, nullptr}};
  // Every wrapper gets a token of its own, tok100, tok101 and so on, so the recorded token shows
  // which wrapper ran.
  auto ids = std::make_unique<ServiceSettings>();
  for (std::size_t i = 0; i < AdjustLog::WrapperNames().size(); ++i)
    ids->attributionTokens.push_back({AdjustLog::WrapperNames()[i], "tok" + std::to_string(100 + i)});
  // The catalogue takes ownership in the next statement and leaves ids null, so a copy is kept for
  // looking up the expected tokens.
  const ServiceSettings copy = *ids;
  Pellar_Tavlin::Data::Catalogue<ServiceSettings>::Set(std::move(ids));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.running);
    // Recorded events pile up from case to case, so each case checks growth by one or by none
    // rather than a total.
    const std::size_t before = clients::AttributionClient::Instance().Events().size();
    EXPECT_EQ(AdjustLog::AdjustLogEventLevelMilestone(c.running), c.wrapper != nullptr);
    const auto& events = clients::AttributionClient::Instance().Events();
    ASSERT_EQ(events.size(), before + (c.wrapper ? 1 : 0));
    if (c.wrapper) {
      EXPECT_EQ(events.back(), copy.TokenOf(c.wrapper));
    }
  }
}

TEST_F(AnalyticsTest, ShippedIdentifiersAreWellFormedAndDistinct) {
  const std::string path = std::string(NESTWICK_ASSETS_DIR) + "/resources/ServiceSettings.json";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  const json::Document d = json::Document::parse(in);
  // True for an empty string too, which is why a length check stands beside each use.
  auto allOf = [](const std::string& s, const char* chars) { return s.find_first_not_of(chars) == std::string::npos; };
  const char* hex = "0123456789abcdef";
  for (const char* unit : {"bannerAdUnitId", "intertitialAdUnit", "rewardAdUnit", "AppOpenAdUnitId"}) {
    const std::string id = d[unit];
    EXPECT_EQ(id.size(), 16u) << unit;
    EXPECT_TRUE(allOf(id, hex)) << unit;
  }
  const std::string key = d["adServiceKey"];
  EXPECT_EQ(key.size(), 86u);
  EXPECT_TRUE(allOf(key, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"));
  std::set<std::string> wrappers, tokens;
  for (const auto& t : d["attributionTokens"]) {
    wrappers.insert(t["wrapper"].get<std::string>());
    const std::string token = t["token"];
    EXPECT_EQ(token.size(), 6u);
    EXPECT_TRUE(allOf(token, "abcdefghijklmnopqrstuvwxyz0123456789"));
    // The second member returned by insert is false when the token is already in the set, which
    // exposes a duplicate.
    EXPECT_TRUE(tokens.insert(token).second) << "two wrappers share " << token;
  }
  // Comparing whole sets catches both a wrapper without a token and a token for a wrapper the code
  // does not know.
  EXPECT_EQ(wrappers, std::set<std::string>(AdjustLog::WrapperNames().begin(), AdjustLog::WrapperNames().end()));
}

TEST_F(AnalyticsTest, MessagingSubscribesAndLogsSenders) {
  auto* messaging = engine::SceneObject::Create("Messaging")->AddComponent<FirebaseCloundMessage>();
  messaging->Init();
  // The subscription is checked only after a frame has passed, and the delivered message below is
  // given one as well.
  runtime->Frame(services_test::kFrame);
  EXPECT_TRUE(clients::MessagingClient::Instance().IsSubscribed("new_update"));
  clients::MessagingClient::Instance().Deliver({"/topics/new_update", {{"version", "2.0"}}});
  runtime->Frame(services_test::kFrame);
  EXPECT_TRUE(LoggedLine("Received a new message from: /topics/new_update"));
  // Gone with its object: no handler left behind.
  engine::DestroyImmediate(messaging->gameObject());
  clients::MessagingClient::Instance().Deliver({"late", {}});
  runtime->Frame(services_test::kFrame);
  EXPECT_FALSE(LoggedLine("from: late"));
}

// Turns the paired success and failure callbacks into counters a test can check in sequence.
class RuntimeDataTest : public services_test::ServiceFixture {
 protected:
  struct Outcome {
    int succeeded = 0, failed = 0;
    clients::DataSnapshot snapshot;
    bool written = false;
  };
  // The callbacks write to the caller's Outcome by reference, so it must live until one of them
  // has run; the wait sees to that. Each call needs a new Outcome, since one that already holds a
  // count would end the wait at once.
  void Get(const std::string& key, Outcome& o) {
    FireBaseRuntimeData::GetData(
        key,
        [&o](const clients::DataSnapshot& s) {
          ++o.succeeded;
          o.snapshot = s;
        },
        [&o] { ++o.failed; });
    ASSERT_TRUE(StepUntil([&o] { return o.succeeded + o.failed > 0; }));
  }
  // Waits in the same way as Get and needs a new Outcome too, but leaves the snapshot untouched.
  void Update(const std::string& key, const json::Document& v, Outcome& o) {
    FireBaseRuntimeData::UpdateData(key, v, [&o] { ++o.succeeded; }, [&o] { ++o.failed; });
    ASSERT_TRUE(StepUntil([&o] { return o.succeeded + o.failed > 0; }));
  }
};

TEST_F(RuntimeDataTest, ReadsAndWritesOnlyAfterTheStart) {
  Outcome early;
  // Before Init the request still answers, through the failure callback, so a caller is not left
  // waiting.
  Get("GIFT_CODE/T/ABC", early);
  EXPECT_EQ(early.failed, 1) << "the database exists only after the analytics client started";
  FireBaseRuntimeData::Init();
  Outcome empty;
  // Slashes at either end make no difference: the key of the snapshot is the last segment, ABC.
  Get("/GIFT_CODE/T/ABC/", empty);
  EXPECT_EQ(empty.succeeded, 1) << "a path holding nothing still succeeds";
  EXPECT_FALSE(empty.snapshot.Exists);
  EXPECT_EQ(empty.snapshot.Key, "ABC");
  Outcome wrote, read;
  Update("GIFT_CODE/T/ABC", true, wrote);
  EXPECT_EQ(wrote.succeeded, 1);
  // Reading the parent returns its children as one object, so the single write below it comes back
  // as {"ABC": true}.
  Get("/GIFT_CODE/T/", read);
  ASSERT_TRUE(read.snapshot.Exists);
  EXPECT_EQ(read.snapshot.Value, json::Document({{"ABC", true}}));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Log();
}

TEST_F(RuntimeDataTest, FailuresReachTheCallerAsWarnings) {
  FireBaseRuntimeData::Init();
  struct Case {
    const char* name;
    bool offline, fail;
    const char* key;
  };
  const Case cases[] = {{"offline", true, false, "GIFT_CODE/A"},
                        {"service failing", false, true, "GIFT_CODE/A"},
                        {"a key with a dot", false, false, "GIFT_CODE/a.b"},
                        {"a key with brackets", false, false, "GIFT_CODE/[0]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both conditions are set for every case, so the two bad keys run online with a working
    // service and fail because of the key alone.
    engine::Network::reachability(c.offline ? engine::NetworkReachability::NotReachable
                                            : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    UseSettings([&](clients::ClientSettings& s) { s.database.fail = c.fail; });
    Outcome read, write;
    Get(c.key, read);
    Update(c.key, 1, write);
    EXPECT_EQ(read.failed, 1);
    EXPECT_EQ(write.failed, 1);
    EXPECT_EQ(read.succeeded + write.succeeded, 0);
    // A failed request is expected to stay below error level in the log, as the callback already
    // tells the caller.
    EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Log();
  }
  engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(RuntimeDataTest, TheConditionalWriteHasOneWinner) {
  FireBaseRuntimeData::Init();
  int wins = 0, answers = 0;
  for (int player = 0; player < 2; ++player)
    FireBaseRuntimeData::UpdateDataIf("GIFT_CODE/T/USED", std::nullopt, true, [&](bool written) {
      ++answers;
      wins += written;
    });
  ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
  EXPECT_EQ(wins, 1);
}

TEST_F(RuntimeDataTest, WrittenValuesSurviveARelaunch) {
  FireBaseRuntimeData::Init();
  Outcome wrote;
  // One write stores a whole tree, and the read after the relaunch reaches a single leaf inside it
  // by the longer path A/coins.
  Update("GIFT_CODE/T", {{"A", {{"coins", 100}}}, {"B", false}}, wrote);
  Launch();
  FireBaseRuntimeData::Init();
  Outcome read;
  Get("GIFT_CODE/T/A/coins", read);
  ASSERT_TRUE(read.snapshot.Exists);
  EXPECT_EQ(read.snapshot.Value, 100);
}

}  // namespace
