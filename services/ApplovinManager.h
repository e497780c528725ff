// ApplovinManager: the game's side of the ad mediation client. Starts the service, keeps one banner,
// interstitial, rewarded and app-open placement loaded, retries failed loads with a doubling delay
// (2 s up to 64 s), hands completions back to AdsManager, and reports impressions and revenue to
// analytics and attribution.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/clients/AdMediationClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class ApplovinManager : public engine::Behaviour {
 public:
  // Seconds between a rewarded ad's closing and the caller's callback.
  static constexpr float RewardCloseDelaySeconds = 0.15f;
  static constexpr int32_t MaxRetryExponent = 6;

  std::function<void(bool)> _acRewarded;
  std::function<void()> _onRewardAdDisplay;
  std::function<void()> _acInter;
  bool isWatched = false;
  bool canShowAppOpen = true;
  bool isInitialized = false;
  // The ad unit ids; from ServiceSettings when the component is made.
  std::string bannerAdUnitId;
  std::string intertitialAdUnit;
  std::string rewardAdUnit;
  std::string AppOpenAdUnitId;
  int32_t _retryAttempt = 0;
  int32_t _rewardRetryAttempt = 0;

  ApplovinManager();
  static void Fields(engine::FieldTable<ApplovinManager>& t);

  // Registers for the initialisation report, passes the service key and starts the service. Safe to
  // call again: the formats are set up on the first report only.
  void InitAds();
  void ShowBanner();
  void HideBanner();
  // Shows a ready interstitial and keeps acInter for its closing; nothing when none is ready.
  void ShowIntertitial(std::function<void()> acInter);
  // Shows a ready rewarded ad and keeps both callbacks; nothing when none is ready.
  void ShowReward(std::function<void(bool)> onClaimReward, std::function<void()> onRewardAdOpen);
  bool IsRewardedReady() const;
  bool IsInterReady() const;
  // On every resume: loads an app-open ad when none is ready; shows a ready one when allowed; else
  // only allows the next.
  void ShowAppOpenAds();
  // Loads a rewarded ad unless one is ready.
  void Request();
  void LoadInterstitial();
  void LoadRewardedAd();

  // The delay of the next retry after `attempt` consecutive failures: 2^min(attempt, 6) seconds.
  static float RetryDelaySeconds(int32_t attempt);

  void OnDestroy() override;

 private:
  void OnSdkInitialized();
  void InitializeBannerAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeAppOpenAds();
  void LoadAppOpen();

  void OnInterstitialLoaded(const std::string& unit, const clients::AdInfo& info);
  void OnInterstitialLoadFailed(const std::string& unit, const clients::AdError& error);
  void OnInterstitialHidden(const std::string& unit, const clients::AdInfo& info);
  void OnInterstitialDisplayFailed(const std::string& unit, const clients::AdError& error, const clients::AdInfo& info);
  void OnRewardedLoaded(const std::string& unit, const clients::AdInfo& info);
  void OnRewardedLoadFailed(const std::string& unit, const clients::AdError& error);
  void OnRewardedDisplayed(const std::string& unit, const clients::AdInfo& info);
  void OnRewardedHidden(const std::string& unit, const clients::AdInfo& info);
  void OnRewardedDisplayFailed(const std::string& unit, const clients::AdError& error, const clients::AdInfo& info);
  void OnRewardedReceivedReward(const std::string& unit, const clients::AdReward& reward, const clients::AdInfo& info);
  void OnAppOpenHidden(const std::string& unit, const clients::AdInfo& info);
  void OnAdRevenuePaidEvent(const std::string& unit, const clients::AdInfo& info);

  // A load scheduled under its name, replacing one already pending.
  void Schedule(const char* name, float seconds, void (ApplovinManager::*load)());
  void Unsubscribe();

  bool subscribedInit_ = false;
  bool subscribedFormats_ = false;
};

}  // namespace Pellar_Tavlin::Control
