// The ads facade and its client on the local ad stand-in: rewarded ads watched, skipped and
// unavailable, interstitials with and without a client, the pacing test on a pinned clock, the
// load-retry back-off, app-open ads on resume, and the impression and revenue reports.
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/clients/AttributionClient.h"
#include "platform/engine/ui/Button.h"
#include "services/AdsManager.h"
#include "services/ApplovinManager.h"
#include "services/MyAnalytic.h"

using namespace Pellar_Tavlin::Control;
using clients::AdMediationClient;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;

namespace {

// Drives the ads facade and its client through the fixture's stepped frames, then checks callback
// counts, logged events and recorded revenue. SetUp builds both components on one scene object,
// and tests start the service with InitAds, either directly or through StartLoaded. Loads, shows
// and retries finish over stepped time, so a test waits with StepUntil for a state or with
// StepSeconds for a span. Pacing, test mode and the one-shot flag live in the static Config and
// GameData accessors, which tests set before they ask for an answer.
class AdsTest : public services_test::ServiceFixture {
 protected:
  AdsManager* ads = nullptr;
  ApplovinManager* client = nullptr;

  void SetUp() override {
    ServiceFixture::SetUp();
    Make();
  }
  // Builds a new pair and points ads and client at it. A test that calls Launch() calls this again
  // before it uses either pointer.
  void Make() {
    engine::SceneObject* root = engine::SceneObject::Create("Ads");
    ads = root->AddComponent<AdsManager>();
    client = root->AddComponent<ApplovinManager>();
    // The facade reaches the client through this field alone in these tests; setting it to nullptr
    // stands for having no client.
    ads->applovinManager = client;
  }
  // Starts the client and waits until both full-screen formats are loaded.
  void StartLoaded() {
    // ASSERT_TRUE returns from this helper only, so a failed wait is reported here while the
    // calling test carries on.
    ads->InitAds();
    ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded() && ads->IsInterLoaded(); })) << Log();
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : clients::AnalyticsClient::Instance().Events()) names.push_back(e.name);
    return names;
  }
  // Totals run over all the events the client holds, so a test with several shows expects the sum,
  // such as three banner requests after three ShowAdsBanner calls.
  int EventCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : clients::AnalyticsClient::Instance().Events()) n += e.name == name;
    return n;
  }
};

TEST_F(AdsTest, RewardedWatchedSkippedAndUnavailable) {
  struct Case {
    const char* name;
    float fill;
    bool skip;         // the player closes the ad before it completes
    bool test;         // Config.IsTest
    int opened;        // actionRewardAdOpen calls
    int closed;        // actionCloseRewardedAd calls
    bool earned;       // the flag it was given
  };
  const Case cases[] = {
      {"watched", 1, false, false, 1, 1, true},
      {"skipped", 1, true, false, 1, 1, false},
      {"unavailable", 0, false, false, 0, 0, false},
      {"test mode", 0, false, true, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with a new launch; the exact counts of one click and one request below hold
    // only if earlier cases' events are gone.
    Launch();
    // The fill has to be in place before InitAds, which starts the first loads.
    UseSettings([&](clients::ClientSettings& s) { s.ads.fill = c.fill; });
    Make();
    Config::IsTest(c.test);
    ads->InitAds();
    if (c.fill > 0) {
      ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }));
    } else {
      // With a fill of 0 there is no ready state to wait for, so a second passes and the ad must
      // still be missing.
      StepSeconds(1);
      ASSERT_FALSE(ads->IsLoaded());
    }
    int opened = 0, closed = 0;
    bool earned = false;
    // Both times are taken from callbacks, so that the gap between the ad hiding and the reward
    // callback can be measured below.
    double closedAt = -1, hiddenAt = -1;
    AdMediationClient::Instance().Rewarded.OnAdHiddenEvent +=
        [&](const std::string&, const clients::AdInfo&) { hiddenAt = Now(); };
    ads->ShowAdsRewared(
        [&](bool e) {
          ++closed;
          earned = e;
          closedAt = Now();
        },
        [&] { ++opened; });
    if (c.skip) {
      // The close button can be pressed only once an ad is up, and the open callback marks that
      // moment. Pressing it then ends the ad before it completes, so the reward flag arrives as
      // false.
      ASSERT_TRUE(StepUntil([&] { return opened == 1; }));
      ASSERT_NE(AdMediationClient::Instance().Showing(), nullptr);
      AdMediationClient::Instance().Showing()->CloseButton()->GetComponent<engine::Button>()->Press();
    }
    // The extra second leaves room for the reward callback, which comes some time after the ad has
    // hidden.
    StepSeconds(settings.ads.showSeconds + 1);
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(earned, c.earned);
    // Test mode is left out because its callback comes with no ad shown: closed is 1 and opened is
    // 0, so there is no hide time to compare with.
    if (c.closed && !c.test) {
      // The small tolerance absorbs floating-point rounding in the difference of two times.
      EXPECT_GE(closedAt - hiddenAt, ApplovinManager::RewardCloseDelaySeconds - 1e-4) << "waits after the close";
      EXPECT_EQ(EventCount(MyAnalytic::AD_REWARD_IMPRESSION), c.earned ? 1 : 0);
      EXPECT_TRUE(StepUntil([&] { return ads->IsLoaded(); })) << "the next rewarded ad loads";
    }
    // The click and the request are logged in all four cases, even when no ad is available or test
    // mode skips it.
    EXPECT_EQ(EventCount(MyAnalytic::AD_CLICK), 1);
    EXPECT_EQ(EventCount(MyAnalytic::AD_REWARD_REQUEST), 1);
    // The flag is static and the last case turns it on, so it is put back for whatever runs next.
    Config::IsTest(false);
  }
}

TEST_F(AdsTest, AWatchedRewardThatShowsTheNextAdFromItsCallbackIsSafe) {
  StartLoaded();
  int closes = 0;
  // The lambda captures its own std::function by reference so it can pass itself on. That variable
  // must therefore outlive the pending callbacks, and the steps below finish them within the test.
  std::function<void(bool)> again = [&](bool) {
    // Called back into from the close: asks for another ad while the next one is still loading.
    if (++closes == 1) ads->ShowAdsRewared(again);
  };
  ads->ShowAdsRewared(again);
  StepSeconds(settings.ads.showSeconds + 1);
  EXPECT_EQ(closes, 1) << "the second request found no ready ad, so no callback";
  // The next ad has loaded by now, so this request is shown and its close makes the count 2. The
  // test on 1 stops the callback from asking again.
  ads->ShowAdsRewared(again);
  StepSeconds(settings.ads.showSeconds + 1);
  EXPECT_EQ(closes, 2);
}

TEST_F(AdsTest, InterstitialRunsItsCompletionOnceWhateverHappens) {
  int completed = 0;
  // No client at all: the level flow still goes on.
  ads->applovinManager = nullptr;
  // With no client nothing will ever close, so the completion has to run inside the call itself;
  // the count is checked without stepping a frame.
  ads->ShowAdsInterstitial([&] { ++completed; });
  EXPECT_EQ(completed, 1);
  // A client with nothing ready yet: at once.
  ads->applovinManager = client;
  ads->ShowAdsInterstitial([&] { ++completed; });
  EXPECT_EQ(completed, 2);
  // A ready one: when it closes, and the next one loads.
  StartLoaded();
  ads->ShowAdsInterstitial([&] { ++completed; });
  // Still 2 right after the call: for a ad that is shown, the completion waits for the close.
  EXPECT_EQ(completed, 2);
  EXPECT_TRUE(StepUntil([&] { return completed == 3; }));
  EXPECT_EQ(EventCount(MyAnalytic::AD_INTERSTITIAL_IMPRESSION), 1);
  EXPECT_TRUE(StepUntil([&] { return ads->IsInterLoaded(); }));
  // Two more seconds would expose a second, late run of the same completion.
  StepSeconds(2);
  EXPECT_EQ(completed, 3);
}

TEST_F(AdsTest, EveryImpressionReportsItsRevenue) {
  StartLoaded();
  // An empty function is passed as the completion, so the close also has to cope with having
  // nothing to call.
  ads->ShowAdsInterstitial({});
  StepSeconds(settings.ads.showSeconds + 0.5f);
  const auto& events = clients::AnalyticsClient::Instance().Events();
  // Points into the client's own event list, so it is used before anything else is logged.
  const clients::AnalyticsEvent* impression = nullptr;
  // Keeps the last match when several events share the name.
  for (const auto& e : events)
    if (e.name == "ad_impression") impression = &e;
  ASSERT_NE(impression, nullptr);
  std::vector<std::string> names;
  for (const auto& p : impression->parameters) names.push_back(p.name);
  // The order is part of the check, since the lines below read the value at index 0 and the unit
  // name at index 4.
  EXPECT_EQ(names, (std::vector<std::string>{"value", "ad_platform", "ad_format", "currency", "ad_unit_name", "ad_source"}));
  EXPECT_EQ(std::get<double>(impression->parameters[0].value), settings.ads.revenue);
  EXPECT_EQ(std::get<std::string>(impression->parameters[4].value), "00000000000000a1");
  const auto& revenues = clients::AttributionClient::Instance().Revenues();
  // Fatal on a wrong size, because the lines after it index the first record.
  ASSERT_EQ(revenues.size(), 1u);
  EXPECT_EQ(revenues[0].Source, "applovin_max_sdk");
  EXPECT_EQ(revenues[0].Currency, "USD");
  EXPECT_EQ(revenues[0].AdRevenueUnit, "00000000000000a1");
  EXPECT_EQ(revenues[0].AdRevenueNetwork, settings.ads.network);
}

// Limits are strict for count and time but inclusive for the level. With 3, 3 and 25 s, level 3
// with count 4 after 25.5 s is due, while count 3 or exactly 25.0 s is not.
TEST_F(AdsTest, PacingOnThePinnedClock) {
  StartLoaded();
  const engine::DateTime start = engine::DateTime::Now();
  struct Case {
    const char* name;
    bool showAds;       // GameData.IsShowAds before the test
    bool test;          // Config.IsTest
    bool lose;          // Config.IsShowInterAdsLose
    bool won;           // the previous level was won
    int32_t level;
    int32_t count;      // InterstitialAdCountCurrent
    double sinceShow;   // seconds since TimeAtInterstitialAdShow
    double sinceLose;   // seconds since TimeAtInterstitialAdLoseShow
    bool answer;
    // Kept apart from answer because the two can differ: when losses are counted, a true answer
    // leaves this stamp alone.
    bool stampMoved;    // TimeAtInterstitialAdShow set to now
  };
  // First level 3, count 3, 25 s.
  const Case cases[] = {
      {"all due", false, false, false, true, 3, 4, 25.5, 0, true, true},
      {"rewarded ad just watched", true, false, false, true, 3, 4, 100, 0, false, false},
      {"test mode", false, true, false, true, 3, 4, 100, 0, false, false},
      {"below the first level", false, false, false, true, 2, 4, 100, 0, false, false},
      {"count equal to the setting", false, false, false, true, 3, 3, 100, 0, false, false},
      {"exactly 25 s", false, false, false, true, 3, 4, 25.0, 0, false, false},
      {"losses counted, won: the win stamp", false, false, true, true, 5, 4, 26, 0, true, false},
      {"losses counted, lost: the lose stamp", false, false, true, false, 5, 4, 3, 26, true, false},
      {"losses counted, lost too soon", false, false, true, false, 5, 4, 100, 20, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All settings and state are written again for each case, since IsShowInter itself changes the
    // flag, the counter and the stamp.
    Config::InterstitialAdFirstShowCount(3);
    Config::InterstitialAdShowCount(3);
    Config::TimeInterAdShow(25);
    Config::TimeInterAdShowLose(25);
    Config::IsShowInterAdsLose(c.lose);
    Config::IsTest(c.test);
    GameData::IsShowAds(c.showAds);
    Config::InterstitialAdCountCurrent(c.count);
    // The clock stands still during the case, so the stamp can later be compared with this value
    // for exact equality.
    const engine::DateTime now = engine::DateTime::Now();
    Config::TimeAtInterstitialAdShow(now.AddSeconds(-c.sinceShow));
    Config::TimeAtInterstitialAdLoseShow(now.AddSeconds(-c.sinceLose));
    // When losses are counted, the previous result picks the stamp. After a loss, 26 s on the lose
    // stamp is enough although the win stamp is only 3 s old; 20 s is refused although the win
    // stamp is 100 s old.
    EXPECT_EQ(ads->IsShowInter(c.level, c.won), c.answer);
    EXPECT_FALSE(GameData::IsShowAds()) << "the one-shot flag is cleared by any test";
    // A true answer restarts the counter at 1, not 0; a false one leaves it as it was.
    EXPECT_EQ(Config::InterstitialAdCountCurrent(), c.answer ? 1 : c.count);
    EXPECT_EQ(Config::TimeAtInterstitialAdShow() == now, c.stampMoved);
  }
  Config::IsTest(false);
  (void)start;
}

TEST_F(AdsTest, PacingAcrossALaunchWithTheDefaults) {
  StartLoaded();
  // Counter 1 at launch, stamps set when the level screen first opens; each completed level adds 1.
  Config::InterstitialAdFirstShowCount(3);
  Config::InterstitialAdShowCount(3);
  Config::TimeInterAdShow(25);
  Config::TimeAtInterstitialAdShow(engine::DateTime::Now());
  int32_t level = 1;
  std::vector<int32_t> shownAt;
  // Traced: level 2 has count 2 at 10 s and level 3 has count 3 at 20 s, both refused. Level 4 has
  // count 4 at 30 s, so it shows, and the count returns to 1 with a new stamp. The same three
  // steps lead to 7 and 10.
  for (int played = 0; played < 9; ++played) {
    clockTicks += engine::TimeSpan::TicksPerSecond * 10;  // each level takes 10 s
    Config::InterstitialAdCountCurrent(Config::InterstitialAdCountCurrent() + 1);
    ++level;
    if (ads->IsShowInter(level, true)) shownAt.push_back(level);
  }
  // 3 completed levels and more than 25 s each time: after levels 3, 6, 9 (so at 4, 7, 10).
  EXPECT_EQ(shownAt, (std::vector<int32_t>{4, 7, 10}));
}

TEST_F(AdsTest, FailedLoadsRetryWithADoublingDelay) {
  // Loads fail without any loading time, so the gap between two failures is the retry delay alone.
  UseSettings([](clients::ClientSettings& s) {
    s.ads.fill = 0;
    s.ads.loadSeconds = 0;
  });
  std::vector<double> failures;
  AdMediationClient::Instance().Interstitial.OnAdLoadFailedEvent +=
      [&](const std::string&, const clients::AdError&) { failures.push_back(Now()); };
  ads->InitAds();
  const float dt = 0.05f;
  // Eight failures enclose seven gaps, 2+4+8+16+32+64+64 = 190 s or 3800 steps of 0.05 s, so this
  // wait passes its own limit and step size.
  ASSERT_TRUE(StepUntil([&] { return failures.size() >= 8; }, 6000, dt));
  std::vector<int> gaps;
  // The cast drops the fraction that stepping adds, so a gap of 2.05 s counts as 2.
  for (std::size_t i = 1; i < failures.size(); ++i) gaps.push_back(static_cast<int>(failures[i] - failures[i - 1]));
  EXPECT_EQ(gaps, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
  // One success sets the delay back to 2 s.
  UseSettings([](clients::ClientSettings& s) { s.ads.fill = 1; });
  ASSERT_TRUE(StepUntil([&] { return ads->IsInterLoaded(); }, 2000, dt));
  EXPECT_EQ(client->_retryAttempt, 0);
  // Loads must fail again before the ad is shown, because its close starts the next load.
  UseSettings([](clients::ClientSettings& s) { s.ads.fill = 0; });
  ads->ShowAdsInterstitial({});
  // The size is also the index of the next failure, so the two entries from here on enclose the
  // first delay after the success.
  const std::size_t before = failures.size();
  ASSERT_TRUE(StepUntil([&] { return failures.size() >= before + 2; }, 2000, dt));
  EXPECT_EQ(static_cast<int>(failures[before + 1] - failures[before]), 2);
  // The retry delays themselves.
  const float expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
  // Attempt 0 gives 1 s, yet the first gap measured above is 2 s, the value for attempt 1. From
  // attempt 6 on the delay stays at 64 s.
  for (int attempt = 0; attempt < 9; ++attempt) EXPECT_EQ(ApplovinManager::RetryDelaySeconds(attempt), expected[attempt]);
}

TEST_F(AdsTest, AppOpenOnResume) {
  StartLoaded();
  auto showing = [] { return AdMediationClient::Instance().Showing() != nullptr; };
  // The first resume only loads.
  ads->OnApplicationPause(true);
  ads->OnApplicationPause(false);
  EXPECT_FALSE(showing());
  ASSERT_TRUE(StepUntil([&] { return AdMediationClient::Instance().IsReady(clients::AdFormat::AppOpen, "00000000000000d1"); }));
  // The next shows it.
  ads->OnApplicationPause(false);
  EXPECT_TRUE(showing());
  // The ad has to finish and the following one has to load before the next part can tell a skipped
  // resume from one with nothing ready.
  StepSeconds(settings.ads.showSeconds + 1);
  ASSERT_TRUE(StepUntil([&] { return AdMediationClient::Instance().IsReady(clients::AdFormat::AppOpen, "00000000000000d1"); }));
  // After a rewarded ad, the first resume shows none, the one after may.
  ads->ShowAdsRewared([](bool) {});
  StepSeconds(settings.ads.showSeconds + 1);
  ads->OnApplicationPause(false);
  EXPECT_FALSE(showing());
  ads->OnApplicationPause(false);
  EXPECT_TRUE(showing());
  StepSeconds(settings.ads.showSeconds + 1);
  // With the second network switched on, no app-open ad at all.
  Config::IsAdmob(true);
  // Two resumes, because a single one can show nothing for another reason, as the parts above do.
  ads->OnApplicationPause(false);
  ads->OnApplicationPause(false);
  EXPECT_FALSE(showing());
}

TEST_F(AdsTest, InitialisedTwiceSetsTheFormatsUpOnce) {
  // Both calls come before any frame is stepped, so the second arrives while the first is still
  // under way.
  ads->InitAds();
  ads->InitAds();
  StepSeconds(1);
  EXPECT_TRUE(client->isInitialized);
  EXPECT_EQ(EventCount(MyAnalytic::AD_INTERSTITIAL_REQUEST), 1) << "one interstitial load, not two";
}

TEST_F(AdsTest, BannerAndItsEvents) {
  ads->ShowAdsBanner();  // before the service is ready: nothing to show
  EXPECT_EQ(EventCount(MyAnalytic::AD_BANNER_IMPRESSION), 0);
  ads->InitAds();
  StepSeconds(1);
  ads->ShowAdsBanner();
  StepSeconds(1);
  EXPECT_TRUE(AdMediationClient::Instance().IsBannerShowing("00000000000000b1"));
  ads->HideAdsBanner();
  EXPECT_FALSE(AdMediationClient::Instance().IsBannerShowing("00000000000000b1"));
  ads->ShowAdsBanner();
  StepSeconds(0.1f);
  // All three ShowAdsBanner calls log a request, including the one before the service was ready;
  // only the two later ones lead to an impression.
  EXPECT_EQ(EventCount(MyAnalytic::AD_BANNER_REQUEST), 3);
  EXPECT_EQ(EventCount(MyAnalytic::AD_BANNER_IMPRESSION), 2);
  EXPECT_EQ(clients::AttributionClient::Instance().Revenues().size(), 2u) << "a revenue record per banner shown";
}

TEST_F(AdsTest, ReadinessBehindTheBeforeWinSwitch) {
  Config::IsShowInterAdsBeforeWin(true);
  // The getter does not simply return what was set: it is true only while the switch is on and an
  // ad is loaded, so it still reads false here.
  EXPECT_FALSE(Config::IsShowInterAdsBeforeWin()) << "nothing loaded yet";
  StartLoaded();
  EXPECT_TRUE(Config::IsShowInterAdsBeforeWin());
  Config::IsShowInterAdsBeforeWin(false);
  EXPECT_FALSE(Config::IsShowInterAdsBeforeWin());
}

}  // namespace
