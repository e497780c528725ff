/*
 * Drives the ad mediation client through its events. InitAds starts the service, and its first
 * report subscribes the handlers, creates the banner and starts the interstitial and rewarded
 * loads. From then on the handlers keep the cycle going: a closed ad triggers the next load, and a
 * failed interstitial or rewarded load schedules a retry. Callers' callbacks are stored when an ad
 * is shown and run from the event handlers. canShowAppOpen is shared by the formats, so that a
 * full-screen ad holds back the app-open ad that would otherwise follow it.
 */
#include "services/ApplovinManager.h"

#include <algorithm>

#include "platform/clients/AnalyticsClient.h"
#include "platform/clients/AttributionClient.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/NumberText.h"
#include "services/AdjustLog.h"
#include "services/MyAnalytic.h"
#include "services/ServiceSettings.h"

namespace Pellar_Tavlin::Control {
namespace {

using clients::AdError;
using clients::AdFormat;
using clients::AdInfo;
using clients::AdMediationClient;
using clients::AdReward;

AdMediationClient& Client() { return AdMediationClient::Instance(); }

using InfoEvent = engine::Action<const std::string&, const AdInfo&>;
using FailEvent = engine::Action<const std::string&, const AdError&>;
using DisplayFailEvent = engine::Action<const std::string&, const AdError&, const AdInfo&>;
using RewardEvent = engine::Action<const std::string&, const AdReward&, const AdInfo&>;

// Text for the log lines only; both services receive the number itself.
std::string RevenueText(double revenue) { return engine::Format("{0}", revenue); }

}  // namespace

// The ids are copied once, so a later change in the settings does not reach a component that
// already exists.
ApplovinManager::ApplovinManager() {
  const ServiceSettings& s = ServiceSettings::Instance();
  bannerAdUnitId = s.bannerAdUnitId;
  intertitialAdUnit = s.intertitialAdUnit;
  rewardAdUnit = s.rewardAdUnit;
  AppOpenAdUnitId = s.AppOpenAdUnitId;
}

void ApplovinManager::Fields(engine::FieldTable<ApplovinManager>&) {}

float ApplovinManager::RetryDelaySeconds(int32_t attempt) {
  // The clamp sets the range of delays and keeps the shift valid however many failures pile up.
  // Attempt 1 gives 2 s, 3 gives 8 s, 6 gives 64 s and 9 still gives 64 s; zero or a negative
  // attempt gives 1 s.
  const int32_t exponent = std::clamp(attempt, 0, MaxRetryExponent);
  return static_cast<float>(1 << exponent);
}

void ApplovinManager::InitAds() {
  AdMediationClient& client = Client();
  // Without this flag a second InitAds would register the same handler again.
  if (!subscribedInit_) {
    subscribedInit_ = true;
    // Registered before InitializeSdk, so a report raised during that call is not missed.
    client.OnSdkInitializedEvent += engine::Action<>::Bind(this, &ApplovinManager::OnSdkInitialized);
  }
  client.SetSdkKey(ServiceSettings::Instance().adServiceKey);
  client.InitializeSdk();
}

void ApplovinManager::OnSdkInitialized() {
  // Later reports skip the setup, which would otherwise double every format handler and with it
  // the logging and loading. The flag also opens the banner and app-open methods, which do nothing
  // before it is set.
  if (!isInitialized) {
    isInitialized = true;
    engine::Log::Info("Ad service initialised");
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeAppOpenAds();
    // Tells Unsubscribe that the format handlers are in place and have to be removed.
    subscribedFormats_ = true;
  }
  canShowAppOpen = true;
}

// Creates the banner but does not ask for it to be shown; ShowBanner does that later with the same
// unit id.
void ApplovinManager::InitializeBannerAds() {
  Client().CreateBanner(bannerAdUnitId, clients::BannerPosition::BottomCenter);
  Client().Banner.OnAdRevenuePaidEvent += InfoEvent::Bind(this, &ApplovinManager::OnAdRevenuePaidEvent);
}

void ApplovinManager::InitializeInterstitialAds() {
  clients::AdEvents& e = Client().Interstitial;
  e.OnAdLoadedEvent += InfoEvent::Bind(this, &ApplovinManager::OnInterstitialLoaded);
  e.OnAdLoadFailedEvent += FailEvent::Bind(this, &ApplovinManager::OnInterstitialLoadFailed);
  e.OnAdHiddenEvent += InfoEvent::Bind(this, &ApplovinManager::OnInterstitialHidden);
  e.OnAdDisplayFailedEvent += DisplayFailEvent::Bind(this, &ApplovinManager::OnInterstitialDisplayFailed);
  e.OnAdRevenuePaidEvent += InfoEvent::Bind(this, &ApplovinManager::OnAdRevenuePaidEvent);
  // The first load comes after the handlers are attached, so its result finds them in place.
  LoadInterstitial();
}

// The reward and closing handlers work as a pair: the first sets isWatched, the second reads it
// after a short delay.
void ApplovinManager::InitializeRewardedAds() {
  clients::AdEvents& e = Client().Rewarded;
  e.OnAdLoadedEvent += InfoEvent::Bind(this, &ApplovinManager::OnRewardedLoaded);
  e.OnAdLoadFailedEvent += FailEvent::Bind(this, &ApplovinManager::OnRewardedLoadFailed);
  e.OnAdDisplayedEvent += InfoEvent::Bind(this, &ApplovinManager::OnRewardedDisplayed);
  e.OnAdRevenuePaidEvent += InfoEvent::Bind(this, &ApplovinManager::OnAdRevenuePaidEvent);
  e.OnAdHiddenEvent += InfoEvent::Bind(this, &ApplovinManager::OnRewardedHidden);
  e.OnAdDisplayFailedEvent += DisplayFailEvent::Bind(this, &ApplovinManager::OnRewardedDisplayFailed);
  e.OnAdReceivedRewardEvent += RewardEvent::Bind(this, &ApplovinManager::OnRewardedReceivedReward);
  LoadRewardedAd();
}

// No load starts here. The first ShowAppOpenAds that finds no ad ready starts it.
void ApplovinManager::InitializeAppOpenAds() {
  clients::AdEvents& e = Client().AppOpen;
  e.OnAdHiddenEvent += InfoEvent::Bind(this, &ApplovinManager::OnAppOpenHidden);
  e.OnAdRevenuePaidEvent += InfoEvent::Bind(this, &ApplovinManager::OnAdRevenuePaidEvent);
}

// Mirrors the Initialize methods one for one. A subscription added there needs its removal here,
// or the client could call into a destroyed component.
void ApplovinManager::Unsubscribe() {
  AdMediationClient& client = Client();
  if (subscribedInit_) client.OnSdkInitializedEvent -= engine::Action<>::Bind(this, &ApplovinManager::OnSdkInitialized);
  // A component destroyed before the service reported has only the initialisation handler to
  // remove.
  if (!subscribedFormats_) return;
  client.Banner.OnAdRevenuePaidEvent -= InfoEvent::Bind(this, &ApplovinManager::OnAdRevenuePaidEvent);
  clients::AdEvents& i = client.Interstitial;
  i.OnAdLoadedEvent -= InfoEvent::Bind(this, &ApplovinManager::OnInterstitialLoaded);
  i.OnAdLoadFailedEvent -= FailEvent::Bind(this, &ApplovinManager::OnInterstitialLoadFailed);
  i.OnAdHiddenEvent -= InfoEvent::Bind(this, &ApplovinManager::OnInterstitialHidden);
  i.OnAdDisplayFailedEvent -= DisplayFailEvent::Bind(this, &ApplovinManager::OnInterstitialDisplayFailed);
  i.OnAdRevenuePaidEvent -= InfoEvent::Bind(this, &ApplovinManager::OnAdRevenuePaidEvent);
  clients::AdEvents& r = client.Rewarded;
  r.OnAdLoadedEvent -= InfoEvent::Bind(this, &ApplovinManager::OnRewardedLoaded);
  r.OnAdLoadFailedEvent -= FailEvent::Bind(this, &ApplovinManager::OnRewardedLoadFailed);
  r.OnAdDisplayedEvent -= InfoEvent::Bind(this, &ApplovinManager::OnRewardedDisplayed);
  r.OnAdRevenuePaidEvent -= InfoEvent::Bind(this, &ApplovinManager::OnAdRevenuePaidEvent);
  r.OnAdHiddenEvent -= InfoEvent::Bind(this, &ApplovinManager::OnRewardedHidden);
  r.OnAdDisplayFailedEvent -= DisplayFailEvent::Bind(this, &ApplovinManager::OnRewardedDisplayFailed);
  r.OnAdReceivedRewardEvent -= RewardEvent::Bind(this, &ApplovinManager::OnRewardedReceivedReward);
  clients::AdEvents& a = client.AppOpen;
  a.OnAdHiddenEvent -= InfoEvent::Bind(this, &ApplovinManager::OnAppOpenHidden);
  a.OnAdRevenuePaidEvent -= InfoEvent::Bind(this, &ApplovinManager::OnAdRevenuePaidEvent);
}

void ApplovinManager::OnDestroy() { Unsubscribe(); }

// ---- Banner

void ApplovinManager::ShowBanner() {
  // Before the service has set the banner up there is nothing to show.
  if (!isInitialized) return;
  Client().ShowBanner(bannerAdUnitId);
  // The banner impression is counted on each show call, not on an event from the client.
  MyAnalytic::LogEvent(MyAnalytic::AD_BANNER_IMPRESSION);
  AdjustLog::AdjustLogEventBannerImpression();
}

void ApplovinManager::HideBanner() {
  if (isInitialized) Client().HideBanner(bannerAdUnitId);
}

// ---- Interstitial

void ApplovinManager::Schedule(const char* name, float seconds, void (ApplovinManager::*load)()) {
  // Cancelling first leaves one pending load per name, so two failures in a row do not end in two
  // loads.
  CancelInvoke(name);
  engine::Ref<ApplovinManager> self(this);
  Invoke(
      name,
      [self, load] {
        if (ApplovinManager* me = self.get()) (me->*load)();
      },
      seconds);
}

// Every interstitial load counts as a request in analytics, including retries and the reload after
// closing. For rewarded ads AdsManager logs the request when the player asks for one.
void ApplovinManager::LoadInterstitial() {
  MyAnalytic::LogEvent(MyAnalytic::AD_INTERSTITIAL_REQUEST);
  Client().Load(AdFormat::Interstitial, intertitialAdUnit);
}

bool ApplovinManager::IsInterReady() const { return Client().IsReady(AdFormat::Interstitial, intertitialAdUnit); }

void ApplovinManager::ShowIntertitial(std::function<void()> acInter) {
  // Returns without storing or running acInter, so the caller has to check readiness and continue
  // the flow itself.
  if (!IsInterReady()) return;
  // Stored before Show, so that the closing handler finds this callback and not the previous one.
  _acInter = std::move(acInter);
  // Closing a full-screen ad can look like a resume; the cleared flag makes ShowAppOpenAds pass
  // over one ready ad.
  canShowAppOpen = false;
  Client().Show(AdFormat::Interstitial, intertitialAdUnit);
}

// A success ends the run of failures, so the next failure waits 2 s again.
void ApplovinManager::OnInterstitialLoaded(const std::string&, const AdInfo&) { _retryAttempt = 0; }

void ApplovinManager::OnInterstitialLoadFailed(const std::string&, const AdError& error) {
  // Counted before the delay is computed, so the first failure waits 2 s and the second 4 s.
  ++_retryAttempt;
  const float delay = RetryDelaySeconds(_retryAttempt);
  engine::Log::Info(engine::Format("Interstitial failed to load ({0}: {1}); retrying in {2} s", error.Code,
                                   error.Message, delay));
  Schedule("LoadInterstitial", delay, &ApplovinManager::LoadInterstitial);
}

void ApplovinManager::OnInterstitialHidden(const std::string&, const AdInfo&) {
  // Kept until the next show replaces it; copied so that a callback showing another ad is safe.
  if (std::function<void()> done = _acInter) done();
  // The impression is logged at closing, after the caller's callback has run.
  MyAnalytic::LogEvent(MyAnalytic::AD_INTERSTITIAL_IMPRESSION);
  AdjustLog::AdjustLogEventInterImpression();
  LoadInterstitial();
}

// A failed display loads a replacement at once, without the growing delay of a failed load.
void ApplovinManager::OnInterstitialDisplayFailed(const std::string&, const AdError&, const AdInfo&) {
  LoadInterstitial();
}

// ---- Rewarded

void ApplovinManager::Request() {
  if (!IsRewardedReady()) LoadRewardedAd();
}

void ApplovinManager::LoadRewardedAd() {
  // Each load starts with no reward earned, so the result of the previous ad cannot carry over to
  // the next one.
  isWatched = false;
  Client().Load(AdFormat::Rewarded, rewardAdUnit);
}

bool ApplovinManager::IsRewardedReady() const { return Client().IsReady(AdFormat::Rewarded, rewardAdUnit); }

void ApplovinManager::ShowReward(std::function<void(bool)> onClaimReward, std::function<void()> onRewardAdOpen) {
  if (!IsRewardedReady()) return;
  canShowAppOpen = false;
  _acRewarded = std::move(onClaimReward);
  _onRewardAdDisplay = std::move(onRewardAdOpen);
  Client().Show(AdFormat::Rewarded, rewardAdUnit);
}

void ApplovinManager::OnRewardedLoaded(const std::string&, const AdInfo&) { _rewardRetryAttempt = 0; }

void ApplovinManager::OnRewardedLoadFailed(const std::string&, const AdError& error) {
  // Rewarded failures have their own counter, so trouble with interstitials does not lengthen this
  // delay.
  ++_rewardRetryAttempt;
  const float delay = RetryDelaySeconds(_rewardRetryAttempt);
  engine::Log::Info(engine::Format("Rewarded ad failed to load ({0}: {1}); retrying in {2} s", error.Code,
                                   error.Message, delay));
  Schedule("LoadRewardedAd", delay, &ApplovinManager::LoadRewardedAd);
}

void ApplovinManager::OnRewardedDisplayed(const std::string&, const AdInfo&) {
  if (std::function<void()> opened = _onRewardAdDisplay) opened();
}

void ApplovinManager::OnRewardedReceivedReward(const std::string&, const AdReward&, const AdInfo&) {
  // Only noted here; the caller learns of it from the delayed call that OnRewardedHidden
  // schedules.
  isWatched = true;
  MyAnalytic::LogEvent(MyAnalytic::AD_REWARD_IMPRESSION);
  AdjustLog::AdjustLogEventRewardImpression();
}

// The caller is told after a delay, and isWatched is read when the timer fires. A reward reported
// up to 0.15 s after the closing therefore still counts as earned.
void ApplovinManager::OnRewardedHidden(const std::string&, const AdInfo&) {
  engine::Ref<ApplovinManager> self(this);
  Invoke(
      "RewardedClosed",
      [self] {
        ApplovinManager* me = self.get();
        if (!me) return;
        const bool earned = me->isWatched;
        if (std::function<void(bool)> closed = me->_acRewarded) closed(earned);
        // Loading comes last because it clears isWatched. The reference is resolved again since
        // the callback may have destroyed this component.
        if ((me = self.get())) me->LoadRewardedAd();
      },
      RewardCloseDelaySeconds);
}

void ApplovinManager::OnRewardedDisplayFailed(const std::string&, const AdError&, const AdInfo&) { LoadRewardedAd(); }

// ---- App-open

void ApplovinManager::LoadAppOpen() { Client().Load(AdFormat::AppOpen, AppOpenAdUnitId); }

// After an interstitial or rewarded ad has cleared canShowAppOpen, the first resume with an ad
// ready shows nothing and sets the flag, and the second one shows the ad. A resume with none ready
// starts a load and leaves the flag as it was.
void ApplovinManager::ShowAppOpenAds() {
  if (!isInitialized) return;
  if (!Client().IsReady(AdFormat::AppOpen, AppOpenAdUnitId)) {
    LoadAppOpen();
    return;
  }
  if (canShowAppOpen) Client().Show(AdFormat::AppOpen, AppOpenAdUnitId);
  else canShowAppOpen = true;
}

// Loads the next ad straight away. No retry is scheduled for this format; if the load fails, the
// next resume asks again.
void ApplovinManager::OnAppOpenHidden(const std::string&, const AdInfo&) { LoadAppOpen(); }

// ---- Revenue

void ApplovinManager::OnAdRevenuePaidEvent(const std::string& unit, const AdInfo& info) {
  // One handler serves all four formats; the unit id and the ad info tell them apart.
  const std::string revenue = RevenueText(info.Revenue);
  engine::Log::Info("adinfo.Revenue: " + revenue);
  engine::Log::Info("revenue: " + revenue);
  clients::AdRevenueRecord record;
  record.Source = "applovin_max_sdk";
  record.Revenue = info.Revenue;
  // The currency is fixed, here and in the analytics event below, and the revenue is passed on
  // unconverted.
  record.Currency = "USD";
  record.AdRevenueNetwork = info.NetworkName;
  record.AdRevenuePlacement = info.Placement;
  record.AdRevenueUnit = unit;
  clients::AttributionClient::Instance().TrackAdRevenue(record);
  // The same payment goes to analytics as an event with parameters. It carries the ad format,
  // which the attribution record lacks, while the record carries the placement.
  clients::AnalyticsClient::Instance().LogEvent(MyAnalytic::AD_IMPRESSION, {
                                                                               {"value", info.Revenue},
                                                                               {"ad_platform", std::string("AppLovin")},
                                                                               {"ad_format", info.AdFormat},
                                                                               {"currency", std::string("USD")},
                                                                               {"ad_unit_name", unit},
                                                                               {"ad_source", info.NetworkName},
                                                                           });
  engine::Log::Info("revenue-end: " + revenue);
}

}  // namespace Pellar_Tavlin::Control
