// AdsManager: the only ad interface of game code. It forwards every request to the ad client it
// holds (ApplovinManager), logs the request-side analytics events, asks for an app-open ad on every
// resume, and owns the interstitial pacing rule that the level managers share.
#pragma once

#include <cstdint>
#include <functional>

#include "data/Singleton.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class ApplovinManager;

class AdsManager : public Pattern::Singleton<AdsManager> {
 public:
  engine::Ref<ApplovinManager> applovinManager;

  static void Fields(engine::FieldTable<AdsManager>& t);

  // Without a client every operation does nothing, except ShowAdsInterstitial (see there).
  void InitAds();
  void RequestAds();
  void ShowAdsBanner();
  void HideAdsBanner();
  // Shows a ready interstitial and runs actionCompleted when it closes; with no interstitial ready,
  // or no client at all, runs actionCompleted at once, so a level flow never waits on an ad.
  void ShowAdsInterstitial(std::function<void()> actionCompleted);
  // Shows a ready rewarded ad: actionRewardAdOpen when it is on screen, actionCloseRewardedAd(earned)
  // 0.15 s after it closed. In test mode grants the reward at once. With none ready neither callback
  // runs (rewarded buttons sit under FadeAds meanwhile).
  void ShowAdsRewared(std::function<void(bool)> actionCloseRewardedAd, std::function<void()> actionRewardAdOpen = {});
  void ShowAppOpen();
  bool IsLoaded() const;
  bool IsInterLoaded() const;

  // The interstitial pacing test asked before a level flow shows an interstitial. levelNumber is the
  // level the flow compares (the classic or the brain-teaser counter); previousLevelWon is the
  // flow's own flag. May clear GameData.IsShowAds and move the pacing counter and time stamp.
  bool IsShowInter(int32_t levelNumber, bool previousLevelWon);

  // Wires the interstitial readiness that Config.IsShowInterAdsBeforeWin asks for.
  void Awake() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace Pellar_Tavlin::Control
