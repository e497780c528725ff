// The ad mediation stand-in. It keeps the contract of a mediation client: start with a service key
// and a report when initialised; per ad unit, loads that report loaded or failed after a delay;
// full-screen ads (interstitial, rewarded, app-open) shown as an overlay over everything for a few
// seconds, reporting displayed, clicked, revenue, reward (rewarded, on completion) and hidden; a
// banner strip at the bottom of the screen. Fill, latency and failures come from ClientSettings.
// Every report is delivered on the main thread, never inside the call that caused it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "platform/engine/object/Action.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/object/Object.h"

namespace clients {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// The format's name as reported in AdInfo ("BANNER", "INTER", "REWARDED", "APPOPEN").
std::string AdFormatName(AdFormat format);

struct AdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  std::string Placement;
  double Revenue = 0;
};

struct AdError {
  int32_t Code = 0;
  std::string Message;
};

struct AdReward {
  std::string Label;
  int32_t Amount = 0;
};

// The reports of one format. The banner uses loaded, load failed, clicked and revenue.
struct AdEvents {
  engine::Action<const std::string&, const AdInfo&> OnAdLoadedEvent;
  engine::Action<const std::string&, const AdError&> OnAdLoadFailedEvent;
  engine::Action<const std::string&, const AdInfo&> OnAdDisplayedEvent;
  engine::Action<const std::string&, const AdInfo&> OnAdClickedEvent;
  engine::Action<const std::string&, const AdInfo&> OnAdHiddenEvent;
  engine::Action<const std::string&, const AdError&, const AdInfo&> OnAdDisplayFailedEvent;
  engine::Action<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
  engine::Action<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
};

enum class BannerPosition { TopCenter, BottomCenter };

class AdOverlay;

class AdMediationClient : public std::enable_shared_from_this<AdMediationClient> {
 public:
  static constexpr int32_t ErrorNoFill = 204;
  static constexpr int32_t ErrorNoNetwork = -1009;
  static constexpr int32_t ErrorNetwork = -1000;
  static constexpr int32_t ErrorNotReady = -24;
  static constexpr int32_t ErrorDisplay = -23;
  // Drawn over the game and under in-game dialogs.
  static constexpr int OverlaySortingOrder = 31000;
  static constexpr int BannerSortingOrder = 30000;

  static AdMediationClient& Instance();

  engine::Action<> OnSdkInitializedEvent;
  AdEvents Banner, Interstitial, Rewarded, AppOpen;

  void SetSdkKey(const std::string& key) { sdkKey_ = key; }
  const std::string& SdkKey() const { return sdkKey_; }
  // Reports OnSdkInitializedEvent after the configured time; every call reports again.
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }

  void CreateBanner(const std::string& unit, BannerPosition position);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  bool IsBannerShowing(const std::string& unit) const;

  // Loading a unit that is loading or ready does nothing.
  void Load(AdFormat format, const std::string& unit);
  bool IsReady(AdFormat format, const std::string& unit) const;
  // Shows a ready full-screen ad; one that is not ready, or any while another is up, reports a
  // display failure.
  void Show(AdFormat format, const std::string& unit, const std::string& placement = "");

  // The full-screen ad on screen, if any (tests and input scripts press its buttons).
  AdOverlay* Showing() const;

 private:
  friend class AdOverlay;
  struct Unit {
    bool loading = false;
    bool ready = false;
    bool bannerShown = false;
    uint64_t generation = 0;  // a new load makes older pending reports stale
  };
  using Key = std::pair<AdFormat, std::string>;

  AdEvents& EventsOf(AdFormat format);
  AdInfo InfoOf(AdFormat format, const std::string& unit, const std::string& placement) const;
  void Later(float seconds, std::function<void(AdMediationClient&)> fn);
  void Finished(AdFormat format, const std::string& unit, const AdInfo& info, bool completed);
  void ShowBannerStrip(bool shown);

  std::string sdkKey_;
  bool initialized_ = false;
  std::map<Key, Unit> units_;
  std::mt19937 random_{1};
  bool seeded_ = false;
  engine::Ref<AdOverlay> overlay_;
  engine::Ref<engine::SceneObject> bannerStrip_;
};

// The full-screen ad on screen: a close button, the ad's body (tapping it is a click) and a
// countdown in real time. A rewarded ad grants its reward only when the countdown completes.
class AdOverlay : public engine::Behaviour {
 public:
  void Update() override;
  // Closes the ad now; a rewarded ad closed before completion grants nothing.
  void Close();
  void Click();
  bool completed() const { return completed_; }
  float remaining() const { return seconds_ - elapsed_; }
  engine::SceneObject* CloseButton() const { return closeButton_.get(); }

 private:
  friend class AdMediationClient;
  void Finish(bool completed);
  AdFormat format_ = AdFormat::Interstitial;
  std::string unit_;
  AdInfo info_;
  float seconds_ = 0;
  float elapsed_ = 0;
  bool completed_ = false;
  bool finished_ = false;
  engine::Ref<engine::SceneObject> closeButton_;
  engine::Ref<engine::SceneObject> countdown_;
};

}  // namespace clients
