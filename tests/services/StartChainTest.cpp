// The service start: the analytics client's check, then remote settings registered, fetched and
// applied, then the ad client 0.1 s after the fetch was handled; a failed check starts nothing.
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/clients/MessagingClient.h"
#include "platform/clients/RemoteSettingsClient.h"
#include "services/AdsManager.h"
#include "services/ApplovinManager.h"
#include "services/FireBaseRuntimeData.h"
#include "services/FirebaseApp.h"
#include "services/RemoteConfig.h"
#include "services/ServiceComponents.h"

using namespace Pellar_Tavlin::Control;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;

namespace {

// Runs the service start frame by frame and records the time at which each stage first becomes
// visible, so that tests can compare the order and the gaps. The stages are polled from public
// state after each frame, which makes the times exact to one frame. A stamp of -1 means the stage
// was never seen, and the failure test relies on that. Remote values come from a file in the data
// directory, which a test has to write before calling RunStart.
class StartChainTest : public services_test::ServiceFixture {
 protected:
  // Frame times at which each step was first seen.
  double ready = -1, defaultsRegistered = -1, applied = -1, adsStarted = -1, adsInitialised = -1;

  // Steps the start and notes when each step shows: readiness, the registered defaults, the
  // remote values in Config, the ad client asked to start, its formats set up.
  void RunStart(int frames = 120) {
    StartServices();
    auto* client = &clients::AdMediationClient::Instance();
    for (int i = 0; i < frames; ++i) {
      runtime->Frame(services_test::kFrame);
      const double t = Now();
      FirebaseApp* app = FirebaseApp::Instance();
      // The test for a negative stamp keeps the first sighting; later frames leave it alone.
      if (ready < 0 && app->IsReady()) ready = t;
      // One key serves as the probe: its source stops being StaticValue once a default or a
      // fetched value stands behind it.
      if (defaultsRegistered < 0 &&
          clients::RemoteSettingsClient::Instance().GetValue("INTER_AD_SHOW_COUNT").Source !=
              clients::ValueSource::StaticValue)
        defaultsRegistered = t;
      // 40 is the value the test files supply, while the default is 25. Without such a file this
      // stamp stays at -1 even though the start went through.
      if (applied < 0 && Config::TimeInterAdShow() == 40) applied = t;
      if (adsStarted < 0 && !client->SdkKey().empty()) adsStarted = t;
      ApplovinManager* ads = AdsManager::Instance()->applovinManager.get();
      if (adsInitialised < 0 && ads && ads->isInitialized) adsInitialised = t;
    }
  }
};

TEST_F(StartChainTest, ReadyThenSettingsThenAdsAfterAPause) {
  WriteDataFile("remote-settings.json",
                R"({"TIME_INTER_AD_SHOW_DELAY": "40", "IS_SHOW_INTER_ADS_BEFORE_WIN": "TRUE", "VERSION_APP": "2.3"})");
  RunStart();
  ASSERT_GT(ready, 0) << Log();
  // Equality is allowed because both stages may show within the same frame.
  EXPECT_GE(defaultsRegistered, ready);
  ASSERT_GT(applied, 0) << Log();
  EXPECT_GT(applied, defaultsRegistered) << "the fetch answers later than the registration";
  ASSERT_GT(adsStarted, 0) << Log();
  // The stamps fall on whole frames, so the gap may exceed the delay by up to two frames. With a
  // delay of 0.1 s and frames of 1/60 s it must lie between about 0.1 and 0.133 s; the 1e-4
  // absorbs rounding.
  EXPECT_GE(adsStarted - applied, RemoteConfig::AdStartDelaySeconds - 1e-4);
  EXPECT_LT(adsStarted - applied, RemoteConfig::AdStartDelaySeconds + 2 * services_test::kFrame);
  EXPECT_GT(adsInitialised, adsStarted);
  // A flag in capitals reads as the same flag; defaults stand for keys the file does not hold.
  EXPECT_TRUE(Config::Instance().isShowInterAdsBeforeWin);
  EXPECT_EQ(GameData::VersionApp(), "2.3");
  EXPECT_EQ(GameData::DescritptionApp(), "New Update");
  EXPECT_EQ(Config::InterstitialAdShowCount(), 3);
  EXPECT_EQ(Config::ProcessCount(), 10);
  // Messaging and the database come with the ready client.
  EXPECT_TRUE(clients::MessagingClient::Instance().IsSubscribed("/topics/new_update"));
  EXPECT_TRUE(FireBaseRuntimeData::database());
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Log();
}

TEST_F(StartChainTest, AFetchThatFailsOrHoldsBadValuesStillStartsTheAds) {
  struct Case {
    const char* name;
    bool offline;
    bool throttle;
    const char* file;  // nullptr: none
    int32_t showCount;     // INTER_AD_SHOW_COUNT afterwards
    int32_t timeShow;      // TIME_INTER_AD_SHOW_DELAY afterwards
    const char* logLine;
  };
  // Offline and throttled fetches leave the defaults 3 and 25 although the file says 7. "seven"
  // does not fall back to that 3 but ends as 2, while the valid 40 beside it is still applied, so
  // one bad value does not spoil the others.
  const Case cases[] = {
      {"offline", true, false, R"({"INTER_AD_SHOW_COUNT": "7"})", 3, 25, "Fetch encountered an error."},
      {"throttled", false, true, R"({"INTER_AD_SHOW_COUNT": "7"})", 3, 25, "Fetch throttled until"},
      {"not a number", false, false, R"({"INTER_AD_SHOW_COUNT": "seven", "TIME_INTER_AD_SHOW_DELAY": 40})", 2, 40,
       "is not a whole number"},
      {"no file", false, false, nullptr, 3, 25, "Fetch completed successfully!"},
      {"broken file", false, false, "{not json", 3, 25, "Fetch failed for unknown reason"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch();
    // The data directory survives a Launch, so the previous case's file would otherwise still be
    // read in the "no file" case.
    std::filesystem::remove(dataDir / "remote-settings.json");
    if (c.file) WriteDataFile("remote-settings.json", c.file);
    UseSettings([&](clients::ClientSettings& s) { s.remote.throttle = c.throttle; });
    engine::Network::reachability(c.offline ? engine::NetworkReachability::NotReachable
                                            : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    logged.clear();
    // All cases run on one fixture object; a stamp left over from the previous case would let the
    // adsStarted check pass without a start.
    adsStarted = applied = ready = defaultsRegistered = adsInitialised = -1;
    RunStart();
    EXPECT_GT(adsStarted, 0) << Log();
    EXPECT_EQ(Config::InterstitialAdShowCount(), c.showCount);
    EXPECT_EQ(Config::TimeInterAdShow(), c.timeShow);
    EXPECT_TRUE(LoggedLine(c.logLine)) << Log();
    EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Log();
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
}

TEST_F(StartChainTest, AFailedDependencyCheckStartsNothingElse) {
  UseSettings([](clients::ClientSettings& s) { s.analytics.dependencyStatus = "UnavailableUpdaterequired"; });
  // 180 frames are 3 s, far beyond the 0.05 s check, so the stages below are absent because they
  // never ran and not because time was short.
  RunStart(180);
  EXPECT_LT(ready, 0);
  EXPECT_LT(defaultsRegistered, 0);
  EXPECT_LT(adsStarted, 0) << "no remote settings, so no ads";
  EXPECT_FALSE(clients::MessagingClient::Instance().IsSubscribed("/topics/new_update"));
  EXPECT_FALSE(FireBaseRuntimeData::database());
  EXPECT_TRUE(LoggedLine("UnavailableUpdaterequired")) << Log();
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << "the game goes on: " << Log();
}

TEST_F(StartChainTest, StartingTwiceMakesOneSetOfManagers) {
  StartServices();
  // No frame runs between the two calls, so the second must recognise managers that have not been
  // stepped yet.
  StartServices();
  EXPECT_EQ(engine::FindObjectsOfType<FirebaseApp>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<AdsManager>().size(), 1u);
}

}  // namespace
