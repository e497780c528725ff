/*
 * Prepares an in-app review at start, launches it on request and opens two outward links. The
 * review info and the advertising id arrive through callbacks that store them in the component.
 * Rate waits in a coroutine for the review info, whereas the cross-promotion link uses whatever id
 * is stored at that moment.
 */
#include "services/AppRatingManager.h"

#include "platform/clients/AttributionClient.h"
#include "platform/clients/Browser.h"
#include "platform/engine/system/Application.h"
#include "services/OnlineSettings.h"

namespace Pellar_Tavlin::Control {

AppRatingManager::AppRatingManager() : appId(OnlineSettings::Instance().crossAppId) {}

void AppRatingManager::Fields(engine::FieldTable<AppRatingManager>& t) {
  t.Field("dontDestroy", &AppRatingManager::dontDestroy).Field("appId", &AppRatingManager::appId);
}

void AppRatingManager::Start() {
  PrepareReview();
  engine::Ref<AppRatingManager> self(this);
  clients::AttributionClient::Instance().GetGoogleAdId([self](const std::string& id) {
    if (AppRatingManager* me = self.get()) me->gpsAdId = id;
  });
  // Replaces the constructor's value, and must come before url is built from it.
  appId = engine::Application::identifier();
  url = "market://details?id=" + appId;
}

void AppRatingManager::PrepareReview() {
  std::shared_ptr<clients::ReviewClient> review = _reviewManager.lock();
  if (!review) {
    review = clients::ReviewClient::Instance().shared_from_this();
    _reviewManager = review;
  }
  engine::Ref<AppRatingManager> self(this);
  review->RequestReviewFlow([self](bool ok, const clients::ReviewInfo& info) {
    // The answer may come after this component is gone, so it is stored only if the reference
    // still resolves.
    AppRatingManager* me = self.get();
    if (me && ok) me->_playReviewInfo = info;
  });
}

void AppRatingManager::Rate() { StartCoroutine(RateWhenReady()); }

engine::Coroutine AppRatingManager::RateWhenReady() {
  engine::Ref<AppRatingManager> self(this);
  // Also true once the component is gone, so the wait ends instead of polling forever.
  auto prepared = [self] { return !self || self->_playReviewInfo.has_value(); };
  co_await engine::WaitUntil(prepared);
  AppRatingManager* me = self.get();
  if (!me || !me->_playReviewInfo) co_return;
  // Taken now, so a second press waiting beside this one finds nothing to launch.
  const clients::ReviewInfo info = *me->_playReviewInfo;
  me->_playReviewInfo.reset();
  std::shared_ptr<clients::ReviewClient> review = me->_reviewManager.lock();
  // The stored pointer is weak and keeps no client alive, hence the fallback to the current
  // instance.
  if (!review) review = clients::ReviewClient::Instance().shared_from_this();
  review->LaunchReviewFlow(info, [] {});
}

void AppRatingManager::ShowCrossAdsNestwick() {
  clients::Browser::OpenURL(OnlineSettings::Instance().crossAdsLink + "?gps_adid=" + gpsAdId);
}

void AppRatingManager::OpenApp() { clients::Browser::OpenURL(url); }

}  // namespace Pellar_Tavlin::Control
