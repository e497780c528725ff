// The service stand-ins on their own: their settings file, the ad client's reports (always later,
// never inside the call), the realtime database's tree and its hostile keys, remote settings.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/clients/AdMediationClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/clients/RealtimeDatabase.h"
#include "platform/clients/RemoteSettingsClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/ui/Button.h"

namespace {

// Step moves time in whole frames of this length, so waits round up: 0.1 s is six frames, 0.05 s
// is three.
constexpr float kFrame = 1.0f / 60.0f;

// Gives each test its own temporary directory, runtime and list of warnings. The clients are
// reached through static calls, so a test sets their settings itself, through Fast or a
// clients.json, before using them.
class ClientsTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  // Optional so that SetUp can build it once the directory exists and TearDown can destroy it
  // ahead of the log sink and the directory.
  std::optional<engine::Runtime> runtime;
  std::vector<std::string> warnings;

  // mkdtemp overwrites the XXXXXX in place, so dir is taken from the pattern after the call. The
  // paths must point there before a test writes clients.json or remote-settings.json and expects
  // it to be read.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-clients-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    runtime.emplace();
    engine::Application::SetPaths(dir.string(), "");
    // The sink captures the fixture, so TearDown has to reset it before the fixture goes away.
    // Lines of other levels are dropped.
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Warning) warnings.push_back(line);
    });
  }
  // The runtime goes first, while the sink can still take what it logs and its directory still
  // exists.
  void TearDown() override {
    runtime.reset();
    engine::Log::Reset();
    std::filesystem::remove_all(dir);
  }
  // Runs frames until at least the given unscaled time has passed. The 1e-6 slack keeps rounding
  // in the summed frame times from adding an extra frame.
  void Step(float seconds) {
    const double end = runtime->time().unscaledTime + seconds;
    while (runtime->time().unscaledTime + 1e-6 < end) runtime->Frame(kFrame);
  }
  // Short delays that the Step calls are sized against: a load takes 0.1 s, so Step(0.2f) covers
  // it, and a show 0.5 s, so Step(1) covers it. A fill of 0 makes loads fail, 1 lets them succeed.
  void Fast(float fill = 1) {
    clients::ClientSettings s;
    s.ads.fill = fill;
    s.ads.loadSeconds = 0.1f;
    s.ads.showSeconds = 0.5f;
    s.database.answerSeconds = 0;
    s.remote.fetchSeconds = 0;
    clients::ClientSettings::Set(s);
  }
};

TEST_F(ClientsTest, SettingsFileIsReadAndBadPartsAreReported) {
  // Two parts are wrong, a string for a number and a list for signIn. The good values beside them
  // must still be taken, and each bad part gives one warning, in this order.
  std::ofstream(dir / "clients.json") << R"({"ads": {"fill": 0.25, "showSeconds": "long"}, "signIn": [],
                                            "database": {"fail": true}})";
  const clients::ClientSettings& s = clients::ClientSettings::Current();
  EXPECT_FLOAT_EQ(s.ads.fill, 0.25f);
  EXPECT_FLOAT_EQ(s.ads.showSeconds, clients::AdSettings{}.showSeconds) << "a wrong kind keeps the default";
  EXPECT_TRUE(s.database.fail);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("showSeconds"), std::string::npos);
  EXPECT_NE(warnings[1].find("signIn"), std::string::npos);
  // Unparsable text yields the defaults, hence a fill of 1. The second argument is the name the
  // warning reports.
  const clients::ClientSettings broken = clients::ClientSettings::Parse("{nope", "x.json");
  EXPECT_FLOAT_EQ(broken.ads.fill, 1.0f);
  EXPECT_NE(warnings.back().find("x.json"), std::string::npos);
}

TEST_F(ClientsTest, AdReportsComeLaterAndInOrder) {
  Fast();
  auto& ads = clients::AdMediationClient::Instance();
  std::vector<std::string> seen;
  // Builds a handler that appends its label. The label pointer is captured by value because the
  // parameter is gone when the event fires; seen is shared by reference to record the order across
  // events.
  auto note = [&seen](const char* what) {
    return [&seen, what](const std::string&, const clients::AdInfo&) { seen.push_back(what); };
  };
  ads.Rewarded.OnAdLoadedEvent += note("loaded");
  ads.Rewarded.OnAdDisplayedEvent += note("displayed");
  ads.Rewarded.OnAdRevenuePaidEvent += note("revenue");
  ads.Rewarded.OnAdHiddenEvent += note("hidden");
  ads.Rewarded.OnAdReceivedRewardEvent +=
      [&seen](const std::string&, const clients::AdReward&, const clients::AdInfo&) { seen.push_back("reward"); };
  ads.Rewarded.OnAdDisplayFailedEvent +=
      [&seen](const std::string&, const clients::AdError&, const clients::AdInfo&) { seen.push_back("display failed"); };
  ads.Show(clients::AdFormat::Rewarded, "r");
  EXPECT_TRUE(seen.empty()) << "never inside the call";
  Step(0.1f);
  EXPECT_EQ(seen, std::vector<std::string>{"display failed"}) << "nothing was ready";
  seen.clear();
  ads.Load(clients::AdFormat::Rewarded, "r");
  ads.Load(clients::AdFormat::Rewarded, "r");  // already loading: one load
  EXPECT_TRUE(seen.empty());
  // Two Load calls were made, so a second "loaded" here would mean they were not merged.
  Step(0.2f);
  EXPECT_EQ(seen, std::vector<std::string>{"loaded"});
  ads.Show(clients::AdFormat::Rewarded, "r");
  ASSERT_NE(ads.Showing(), nullptr);
  // Readiness ends when the show starts, not when the ad is hidden.
  EXPECT_FALSE(ads.IsReady(clients::AdFormat::Rewarded, "r")) << "a shown ad is spent";
  Step(1);
  // The list was not cleared after the load, so "loaded" still leads. The reward comes before the
  // ad is hidden.
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "displayed", "revenue", "reward", "hidden"}));
  EXPECT_EQ(ads.Showing(), nullptr);
}

TEST_F(ClientsTest, AdsOfflineOrUnfilledFailToLoad) {
  struct Case {
    float fill;
    bool offline;
    int32_t code;
  };
  // Each case has one cause of failure: no fill while online, then full fill while offline.
  const Case cases[] = {{0, false, clients::AdMediationClient::ErrorNoFill},
                        {1, true, clients::AdMediationClient::ErrorNoNetwork}};
  for (const Case& c : cases) {
    Fast(c.fill);
    engine::Network::reachability(c.offline ? engine::NetworkReachability::NotReachable
                                            : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto& ads = clients::AdMediationClient::Instance();
    int32_t code = 0;
    // Assigned rather than added, so the second pass replaces the first pass's handler, which
    // refers to a code variable that no longer exists.
    ads.Interstitial.OnAdLoadFailedEvent = [&code](const std::string&, const clients::AdError& e) { code = e.Code; };
    ads.Load(clients::AdFormat::Interstitial, "i");
    Step(0.3f);
    EXPECT_EQ(code, c.code);
    EXPECT_FALSE(ads.IsReady(clients::AdFormat::Interstitial, "i"));
  }
  // Reachability is set through a static call, so it is put back to keep later tests from starting
  // offline.
  engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ClientsTest, TheAdOverlayCoversTheGameAndSurvivesASceneLoad) {
  Fast();
  runtime->RegisterScene(0, "A", [](engine::SceneData&) {});
  runtime->RegisterScene(1, "B", [](engine::SceneData&) {});
  auto& ads = clients::AdMediationClient::Instance();
  int hidden = 0;
  ads.Interstitial.OnAdHiddenEvent += [&hidden](const std::string&, const clients::AdInfo&) { ++hidden; };
  ads.Load(clients::AdFormat::Interstitial, "i");
  Step(0.2f);
  ads.Show(clients::AdFormat::Interstitial, "i");
  runtime->LoadScene(1);
  // Long enough for the scene change to run, yet short of the 0.5 s show time, so the ad should
  // still be up.
  Step(0.1f);
  ASSERT_NE(ads.Showing(), nullptr);
  // Only 0.2 s have been stepped since Show by the check below, so the hidden report comes from
  // this press and not from the show time running out.
  ads.Showing()->CloseButton()->GetComponent<engine::Button>()->Press();
  Step(0.1f);
  EXPECT_EQ(hidden, 1);
}

TEST_F(ClientsTest, DatabaseKeepsATreeAndTakesKeysLiterally) {
  Fast();
  auto& db = clients::RealtimeDatabase::Instance();
  // Answers arrive on a later frame even with a zero delay, hence the Step before the task is
  // read. A failed read yields an empty snapshot, so the test goes on without asking a failed task
  // for its result.
  auto get = [&](const std::string& path) {
    auto t = db.GetValueAsync(path);
    Step(0.05f);
    EXPECT_TRUE(t.IsCompletedSuccessfully()) << path;
    return t.IsCompletedSuccessfully() ? t.Result() : clients::DataSnapshot{};
  };
  auto set = [&](const std::string& path, json::Document v) {
    auto t = db.SetValueAsync(path, std::move(v));
    Step(0.05f);
    EXPECT_TRUE(t.IsCompletedSuccessfully()) << path;
  };
  set("a", {{"b", 1}, {"c", {{"d", "x"}}}});
  EXPECT_EQ(get("a/c/d").Value, "x");
  set("a/c/e", 2);
  // Writing a/c/e adds beside d; the siblings on the path are kept.
  EXPECT_EQ(get("a").Value, json::Document({{"b", 1}, {"c", {{"d", "x"}, {"e", 2}}}}));
  set("a/b/deeper", true);  // a leaf becomes an object
  // The old value 1 at a/b is gone, replaced by the object that holds the new child.
  EXPECT_EQ(get("a/b").Value, json::Document({{"deeper", true}}));
  set("a/c", nullptr);  // removes the subtree
  EXPECT_FALSE(get("a/c/d").Exists);
  EXPECT_FALSE(get("a/c").Exists);
  // A key that would change the statement if it were pasted into SQL is only a key.
  const std::string hostile = "x'); DELETE FROM nodes; --";
  set(hostile, 5);
  EXPECT_EQ(get(hostile).Value, 5);
  EXPECT_TRUE(get("a/b").Exists);
  // A prefix that is not a parent is not read as one.
  set("ab", 1);
  // The key "ab" begins with the text "a" but is no child of it, so it stays out; c is missing
  // because it was removed above.
  EXPECT_EQ(get("a").Value, json::Document({{"b", {{"deeper", true}}}}));
  std::string out;
  // A $ in a key is refused, while leading, trailing and repeated slashes are dropped: "//a///b/"
  // becomes "a/b".
  EXPECT_FALSE(clients::RealtimeDatabase::NormalisePath("a/$b", out));
  EXPECT_TRUE(clients::RealtimeDatabase::NormalisePath("//a///b/", out));
  EXPECT_EQ(out, "a/b");
}

TEST_F(ClientsTest, RemoteValuesComeFromTheLocalFileOnceActivated) {
  Fast();
  std::ofstream(dir / "remote-settings.json") << R"({"A": "x", "B": true, "C": 7, "D": [1]})";
  auto& remote = clients::RemoteSettingsClient::Instance();
  // A is in both the defaults and the file, E in the defaults alone, which tells an override from
  // a fallback.
  remote.SetDefaultsAsync({{"A", "default"}, {"E", "e"}});
  EXPECT_EQ(remote.GetValue("A").Source, clients::ValueSource::DefaultValue);
  auto fetch = remote.FetchAsync(engine::TimeSpan::Zero());
  Step(0.05f);
  ASSERT_TRUE(fetch.IsCompletedSuccessfully());
  EXPECT_EQ(remote.GetValue("A").StringValue, "default") << "fetched, not yet active";
  // Activation swaps the fetched values in at once, with no Step needed before they are read.
  remote.ActivateAsync();
  EXPECT_EQ(remote.GetValue("A").StringValue, "x");
  // Booleans and numbers are handed out as text, so true reads "true" and 7 reads "7".
  EXPECT_EQ(remote.GetValue("B").StringValue, "true");
  EXPECT_EQ(remote.GetValue("C").StringValue, "7");
  EXPECT_EQ(remote.GetValue("D").Source, clients::ValueSource::StaticValue) << "a list is no setting";
  // Activating the file does not discard defaults for keys it lacks.
  EXPECT_EQ(remote.GetValue("E").StringValue, "e");
  EXPECT_EQ(remote.Info().LastFetchStatus, clients::LastFetchStatus::Success);
}

}  // namespace
