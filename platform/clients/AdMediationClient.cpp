/*
 * Imitates an ad service with timers, a random draw and simple overlay screens. Load makes a unit
 * ready after a delay, Show uses that readiness up and puts an AdOverlay on screen, and the
 * overlay passes its outcome to Finished, which reports the reward and the closing. Reports travel
 * through Later, so handlers run after the call that caused them has returned. The state shared by
 * these steps is units_, keyed by format and unit name, and overlay_, which limits full-screen ads
 * to one at a time.
 */
#include "platform/clients/AdMediationClient.h"

#include <cmath>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace clients {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

SceneObject* OverlayRoot(const std::string& name, int sortingOrder) {
  SceneObject* root = SceneObject::CreateUI(name);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = sortingOrder;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->matchWidthOrHeight = 0.5f;
  canvas->UpdateRootLayout();
  // Keeps the ad through a scene change, so its countdown can finish and the hidden report still
  // follows.
  engine::DontDestroyOnLoad(root);
  return root;
}

// With equal anchors, size is the box's own size. With anchors (0, 0) and (1, 1) it is added to
// the parent's, so a size of (0, 0) fills the parent.
SceneObject* Box(SceneObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                 Vector2 size, Color color) {
  SceneObject* o = SceneObject::CreateUI(name, parent);
  engine::RectTransform* rt = o->rectTransform();
  rt->anchorMin(anchorMin);
  rt->anchorMax(anchorMax);
  rt->anchoredPosition(position);
  rt->sizeDelta(size);
  o->AddComponent<engine::Image>()->color = color;
  return o;
}

engine::Label* Text(SceneObject* parent, const std::string& text, float size) {
  SceneObject* o = SceneObject::CreateUI("Text", parent);
  engine::RectTransform* rt = o->rectTransform();
  rt->anchorMin(Vector2(0, 0));
  rt->anchorMax(Vector2(1, 1));
  rt->sizeDelta(Vector2(0, 0));
  auto* label = o->AddComponent<engine::Label>();
  label->fontSize = size;
  label->color = Color::white();
  label->alignment = engine::TextAnchor::MiddleCenter;
  // Lets a tap pass through the text to the button on the box behind it.
  label->raycastTarget = false;
  label->text(text);
  return label;
}

std::string Title(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "Rewarded ad";
    case AdFormat::AppOpen: return "App-open ad";
    case AdFormat::Banner: return "Banner ad";
    case AdFormat::Interstitial: break;
  }
  return "Interstitial ad";
}

}  // namespace

std::string AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APPOPEN";
  }
  // Reached only by a value outside the enum, which is then named as an interstitial.
  return "INTER";
}

AdMediationClient& AdMediationClient::Instance() { return ClientInstance<AdMediationClient>(); }

// Returns the member itself, so reports reach the handlers subscribed on the public Banner,
// Interstitial, Rewarded and AppOpen.
AdEvents& AdMediationClient::EventsOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return Banner;
    case AdFormat::Rewarded: return Rewarded;
    case AdFormat::AppOpen: return AppOpen;
    case AdFormat::Interstitial: break;
  }
  return Interstitial;
}

// Network and revenue are read from the settings at the time of the call. Show builds the info
// once, so all reports of one showing carry the same values.
AdInfo AdMediationClient::InfoOf(AdFormat format, const std::string& unit, const std::string& placement) const {
  const AdSettings& s = ClientSettings::Current().ads;
  return AdInfo{unit, AdFormatName(format), s.network, placement, s.revenue};
}

// The weak pointer does not keep the client alive: if it is released before the time is up, fn is
// not run. This needs a client owned by a shared_ptr, as otherwise the pointer is empty and every
// report is dropped.
void AdMediationClient::Later(float seconds, std::function<void(AdMediationClient&)> fn) {
  std::weak_ptr<AdMediationClient> weak = weak_from_this();
  After(seconds, [weak, fn = std::move(fn)] {
    if (auto me = weak.lock()) fn(*me);
  });
}

void AdMediationClient::InitializeSdk() {
  Later(ClientSettings::Current().ads.initSeconds, [](AdMediationClient& me) {
    // Set before the event, so handlers already see IsInitialized as true.
    me.initialized_ = true;
    me.OnSdkInitializedEvent();
  });
}

void AdMediationClient::Load(AdFormat format, const std::string& unit) {
  Unit& u = units_[{format, unit}];
  if (u.loading || u.ready) return;
  u.loading = true;
  const uint64_t generation = ++u.generation;
  const AdSettings& s = ClientSettings::Current().ads;
  // Seeded once, at the first load, so the same seed and the same order of loads give the same
  // draws.
  if (!seeded_) {
    random_.seed(s.seed);
    seeded_ = true;
  }
  // Drawn now and not when the answer is due, so the sequence follows the Load calls whatever
  // their delays. With a fill of 0.7, a draw of 0.65 gets an ad and 0.7 gets none.
  const float draw = std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
  Later(s.loadSeconds, [format, unit, generation, draw](AdMediationClient& me) {
    Unit& u = me.units_[{format, unit}];
    if (u.generation != generation || !u.loading) return;
    // Cleared before any report, so a handler of the failure can call Load again at once.
    u.loading = false;
    const AdSettings& s = ClientSettings::Current().ads;
    AdError error;
    // Judged when the delay ends, in this order: a missing network hides a configured failure,
    // which hides a lack of fill.
    if (engine::Network::reachability() == engine::NetworkReachability::NotReachable)
      error = {ErrorNoNetwork, "No network connection"};
    else if (s.failLoad)
      error = {ErrorNetwork, "The ad request failed"};
    else if (draw >= s.fill)
      error = {ErrorNoFill, "No Fill"};
    AdEvents& events = me.EventsOf(format);
    if (error.Code != 0) {
      events.OnAdLoadFailedEvent(unit, error);
      return;
    }
    // Set before the loaded report, so a handler can show the ad straight away.
    u.ready = true;
    const AdInfo info = me.InfoOf(format, unit, "");
    events.OnAdLoadedEvent(unit, info);
    // A banner that is meant to be on screen shows as soon as it has an ad.
    if (format == AdFormat::Banner && u.bannerShown) {
      me.ShowBannerStrip(true);
      me.Banner.OnAdRevenuePaidEvent(unit, info);
    }
  });
}

// Uses find so that asking about an unknown unit answers false without adding an entry.
bool AdMediationClient::IsReady(AdFormat format, const std::string& unit) const {
  auto it = units_.find({format, unit});
  return it != units_.end() && it->second.ready;
}

// Only starts the load; the strip appears for a unit that ShowBanner has marked.
void AdMediationClient::CreateBanner(const std::string& unit, BannerPosition /*position*/) { Load(AdFormat::Banner, unit); }

// All banner units share one strip. It is built when first shown and afterwards only switched on
// and off.
void AdMediationClient::ShowBannerStrip(bool shown) {
  if (!shown) {
    if (SceneObject* strip = bannerStrip_.get()) strip->SetActive(false);
    return;
  }
  if (!bannerStrip_) {
    SceneObject* root = OverlayRoot("BannerAd", BannerSortingOrder);
    SceneObject* strip = Box(root, "Strip", Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0, 85), Vector2(1080, 170),
                             Color(0, 0, 0, 1));
    Text(strip, "Banner ad", 36);
    bannerStrip_ = root;
  }
  bannerStrip_->SetActive(true);
}

void AdMediationClient::ShowBanner(const std::string& unit) {
  Unit& u = units_[{AdFormat::Banner, unit}];
  if (u.bannerShown) return;
  // Records the wish even when no ad is there yet. A load already under way sees the flag when it
  // completes and shows the strip; if a load fails the flag stays, so a later successful one shows
  // it.
  u.bannerShown = true;
  if (!u.ready) {
    Load(AdFormat::Banner, unit);
    return;
  }
  ShowBannerStrip(true);
  Later(0.0f, [unit](AdMediationClient& me) { me.Banner.OnAdRevenuePaidEvent(unit, me.InfoOf(AdFormat::Banner, unit, "")); });
}

// The unit stays ready, so the next ShowBanner needs no new load.
void AdMediationClient::HideBanner(const std::string& unit) {
  Unit& u = units_[{AdFormat::Banner, unit}];
  u.bannerShown = false;
  ShowBannerStrip(false);
}

bool AdMediationClient::IsBannerShowing(const std::string& unit) const {
  auto it = units_.find({AdFormat::Banner, unit});
  return it != units_.end() && it->second.bannerShown && it->second.ready && bannerStrip_ &&
         bannerStrip_->activeSelf();
}

AdOverlay* AdMediationClient::Showing() const { return overlay_.get(); }

void AdMediationClient::Show(AdFormat format, const std::string& unit, const std::string& placement) {
  Unit& u = units_[{format, unit}];
  const AdInfo info = InfoOf(format, unit, placement);
  AdError error;
  if (format == AdFormat::Banner) error = {ErrorDisplay, "A banner is shown with ShowBanner"};
  else if (!u.ready) error = {ErrorNotReady, "No ad is ready for this unit"};
  else if (overlay_) error = {ErrorDisplay, "Another ad is on screen"};
  else if (ClientSettings::Current().ads.failShow) error = {ErrorDisplay, "The ad failed to display"};
  // Only the configured display failure gets through this test. A unit that was not ready has the
  // other code, and an ad refused because another is on screen stays ready for a later Show.
  if (error.Code == ErrorDisplay && format != AdFormat::Banner && !overlay_) u.ready = false;  // the ad is spent
  if (error.Code != 0) {
    Later(0.0f, [format, unit, error, info](AdMediationClient& me) {
      me.EventsOf(format).OnAdDisplayFailedEvent(unit, error, info);
    });
    return;
  }
  // Cleared as the ad goes up, so the unit's next ad can be loaded while this one is on screen.
  u.ready = false;
  SceneObject* root = OverlayRoot("FullScreenAd", OverlaySortingOrder);
  auto* overlay = root->AddComponent<AdOverlay>();
  overlay->format_ = format;
  overlay->unit_ = unit;
  overlay->info_ = info;
  // A negative setting becomes 0, and the ad then completes at its first Update.
  overlay->seconds_ = std::max(0.0f, ClientSettings::Current().ads.showSeconds);
  SceneObject* body = Box(root, "Body", Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(0, 0),
                          Color(0.08f, 0.09f, 0.12f, 1));
  engine::Ref<AdOverlay> ref(overlay);
  body->AddComponent<engine::Button>()->onClick.AddListener([ref] {
    if (AdOverlay* o = ref.get()) o->Click();
  });
  Text(body, Title(format), 72);
  SceneObject* countdown = Box(root, "Countdown", Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0, 240), Vector2(600, 120),
                               Color(0, 0, 0, 0));
  Text(countdown, "", 48);
  overlay->countdown_ = countdown;
  SceneObject* close = Box(root, "Close", Vector2(1, 1), Vector2(1, 1), Vector2(-90, -90), Vector2(120, 120),
                           Color(0.3f, 0.3f, 0.34f, 1));
  close->AddComponent<engine::Button>()->onClick.AddListener([ref] {
    if (AdOverlay* o = ref.get()) o->Close();
  });
  Text(close, "X", 56);
  overlay->closeButton_ = close;
  // Set before Show returns, so a second Show right after it is refused even though the displayed
  // report is still to come.
  overlay_ = overlay;
  Later(0.0f, [format, unit, info](AdMediationClient& me) {
    AdEvents& events = me.EventsOf(format);
    events.OnAdDisplayedEvent(unit, info);
    events.OnAdRevenuePaidEvent(unit, info);
  });
}

void AdMediationClient::Finished(AdFormat format, const std::string& unit, const AdInfo& info, bool completed) {
  // Freed before the reports, so a handler of the hidden event can show the next ad.
  overlay_.reset();
  Later(0.0f, [format, unit, info, completed](AdMediationClient& me) {
    AdEvents& events = me.EventsOf(format);
    // The reward comes before hidden, so a handler of hidden can already know whether it was
    // earned.
    if (format == AdFormat::Rewarded && completed) events.OnAdReceivedRewardEvent(unit, AdReward{"coins", 1}, info);
    events.OnAdHiddenEvent(unit, info);
  });
}

void AdOverlay::Update() {
  if (finished_) return;
  // Unscaled time keeps the countdown running while the game's time scale is 0.
  elapsed_ += engine::Runtime::Current().time().unscaledDeltaTime;
  // Rounds up: 2.2 seconds left shows 3, and 0 appears only when the time is over.
  if (engine::SceneObject* c = countdown_.get())
    if (auto* label = c->GetComponentInChildren<engine::Label>())
      label->text(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, remaining())))));
  if (elapsed_ >= seconds_) Finish(true);
}

// Closing a 5-second ad after 3.2 seconds passes false. With 0 seconds even a close before the
// first Update counts as completed.
void AdOverlay::Close() { Finish(elapsed_ >= seconds_); }

// Copies the ad's data, because the overlay may be destroyed before the report runs. A click
// leaves the ad open.
void AdOverlay::Click() {
  AdMediationClient::Instance().Later(0.0f, [format = format_, unit = unit_, info = info_](AdMediationClient& me) {
    me.EventsOf(format).OnAdClickedEvent(unit, info);
  });
}

void AdOverlay::Finish(bool completed) {
  if (finished_) return;
  // Guards against a second ending, such as a close button press after the countdown has run out.
  finished_ = true;
  completed_ = completed;
  engine::Destroy(gameObject());
  AdMediationClient& client = AdMediationClient::Instance();
  // Reports only if the client still holds this overlay, so a leftover one cannot clear another ad
  // or report for it.
  if (client.overlay_.get() == this) client.Finished(format_, unit_, info_, completed);
}

}  // namespace clients
