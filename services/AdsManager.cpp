/*
 * Stands between game code and the ad client, adding request logging, test-mode handling and the
 * rule for when an interstitial is due. Show calls go to ApplovinManager, and completions come
 * back through the callbacks passed along. The pacing state lives in Config and GameData, so
 * IsShowInter changes values that other code can also read.
 */
#include "services/AdsManager.h"

#include "data/Config.h"
#include "data/GameData.h"
#include "platform/engine/system/DateTime.h"
#include "services/ApplovinManager.h"
#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::Control {

using Data::Config;
using Data::GameData;

void AdsManager::Fields(engine::FieldTable<AdsManager>& t) {
  t.Field("dontDestroy", &AdsManager::dontDestroy).Ref("applovinManager", &AdsManager::applovinManager);
}

void AdsManager::Awake() {
  Singleton::Awake();
  // Singleton::Awake has to run first, since this test relies on the instance being settled.
  if (Instance() != this) return;  // a second copy leaves the wiring to the first
  engine::Ref<AdsManager> self(this);
  Config::SetInterReadySource([self] {
    AdsManager* me = self.get();
    // A manager that no longer exists answers "not ready" instead of being dereferenced.
    return me && me->IsInterLoaded();
  });
}

void AdsManager::InitAds() {
  if (ApplovinManager* c = applovinManager.get()) c->InitAds();
}

void AdsManager::RequestAds() {
  if (ApplovinManager* c = applovinManager.get()) c->Request();
}

void AdsManager::ShowAdsBanner() {
  ApplovinManager* c = applovinManager.get();
  if (!c) return;
  MyAnalytic::LogEvent(MyAnalytic::AD_CLICK);
  MyAnalytic::LogEvent(MyAnalytic::AD_BANNER_REQUEST);
  c->ShowBanner();
}

void AdsManager::HideAdsBanner() {
  if (ApplovinManager* c = applovinManager.get()) c->HideBanner();
}

void AdsManager::ShowAdsInterstitial(std::function<void()> actionCompleted) {
  MyAnalytic::LogEvent(MyAnalytic::AD_CLICK);
  ApplovinManager* c = applovinManager.get();
  // Readiness is tested here because ShowIntertitial returns without running the callback when no
  // ad is ready.
  if (c && c->IsInterReady()) {
    c->ShowIntertitial(std::move(actionCompleted));
    return;
  }
  if (actionCompleted) actionCompleted();
}

void AdsManager::ShowAdsRewared(std::function<void(bool)> actionCloseRewardedAd, std::function<void()> actionRewardAdOpen) {
  MyAnalytic::LogEvent(MyAnalytic::AD_CLICK);
  MyAnalytic::LogEvent(MyAnalytic::AD_REWARD_REQUEST);
  ApplovinManager* c = applovinManager.get();
  if (!c) return;
  // Test mode grants the reward without showing an ad, so actionRewardAdOpen does not run.
  if (Config::IsTest()) {
    if (actionCloseRewardedAd) actionCloseRewardedAd(true);
    return;
  }
  c->ShowReward(std::move(actionCloseRewardedAd), std::move(actionRewardAdOpen));
}

void AdsManager::ShowAppOpen() {
  ApplovinManager* c = applovinManager.get();
  if (c && !Config::IsAdmob()) c->ShowAppOpenAds();
}

bool AdsManager::IsLoaded() const {
  ApplovinManager* c = applovinManager.get();
  return c && c->IsRewardedReady();
}

bool AdsManager::IsInterLoaded() const {
  ApplovinManager* c = applovinManager.get();
  return c && c->IsInterReady();
}

void AdsManager::OnApplicationPause(bool paused) {
  if (!paused) ShowAppOpen();
}

bool AdsManager::IsShowInter(int32_t levelNumber, bool previousLevelWon) {
  if (GameData::IsShowAds()) {
    // The flag suppresses one interstitial: it is cleared as it is read, so the next call goes on
    // to the other tests.
    GameData::IsShowAds(false);
    return false;
  }
  if (!IsInterLoaded() || Config::IsTest()) return false;
  if (levelNumber < Config::InterstitialAdFirstShowCount()) return false;
  // The counter must exceed the limit: with a limit of 3, a count of 3 is refused and 4 passes.
  if (Config::InterstitialAdCountCurrent() <= Config::InterstitialAdShowCount()) return false;
  const engine::DateTime now = engine::DateTime::Now();
  const auto secondsSince = [&now](engine::DateTime stamp) { return (now - stamp).TotalSeconds(); };
  // With this setting, wins and losses are timed against separate stamps and intervals. Only the
  // counter is changed in this branch.
  if (Config::IsShowInterAdsLose()) {
    const bool due = previousLevelWon
                         ? secondsSince(Config::TimeAtInterstitialAdShow()) > Config::TimeInterAdShow()
                         : secondsSince(Config::TimeAtInterstitialAdLoseShow()) > Config::TimeInterAdShowLose();
    if (!due) return false;
    Config::InterstitialAdCountCurrent(1);
    return true;
  }
  if (secondsSince(Config::TimeAtInterstitialAdShow()) > Config::TimeInterAdShow()) {
    Config::InterstitialAdCountCurrent(1);
    // Stamped when the ad is approved, before it is shown.
    Config::TimeAtInterstitialAdShow(now);
    return true;
  }
  return false;
}

}  // namespace Pellar_Tavlin::Control
