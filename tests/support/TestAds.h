// For tests that show ads on the local ad stand-in: quick load, start and show times, a full set of
// well-formed ad ids in the service settings, and the ads front started on the stand-in.
#pragma once

#include <memory>
#include <string>

#include "core/Catalogue.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/Engine.h"
#include "services/AdsManager.h"
#include "services/ApplovinManager.h"
#include "services/ServiceSettings.h"

namespace testsupport {

// The stand-in's times: loads in 0.1 s, starts in 0.05 s, an ad shows for 1 s.
inline clients::ClientSettings QuickAdSettings() {
  clients::ClientSettings settings;
  settings.ads.loadSeconds = 0.1f;
  settings.ads.initSeconds = 0.05f;
  settings.ads.showSeconds = 1.0f;
  return settings;
}

// Ad ids the ads front accepts, installed as the service settings.
inline void InstallAdIds(const std::string& privacyPolicyUrl = "") {
  auto ids = std::make_unique<Pellar_Tavlin::Control::ServiceSettings>();
  ids->adServiceKey = std::string(86, 'k');
  ids->bannerAdUnitId = "00000000000000b1";
  ids->intertitialAdUnit = "00000000000000a1";
  ids->rewardAdUnit = "00000000000000c1";
  ids->AppOpenAdUnitId = "00000000000000d1";
  if (!privacyPolicyUrl.empty()) ids->privacyPolicyUrl = privacyPolicyUrl;
  Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Control::ServiceSettings>::Set(std::move(ids));
}

// An object "Ads" holding the ads front on the stand-in, started with the current client settings.
// The caller steps frames until it reports loaded.
inline Pellar_Tavlin::Control::AdsManager* StartAds() {
  engine::SceneObject* root = engine::SceneObject::Create("Ads");
  auto* ads = root->AddComponent<Pellar_Tavlin::Control::AdsManager>();
  ads->applovinManager = root->AddComponent<Pellar_Tavlin::Control::ApplovinManager>();
  ads->InitAds();
  return ads;
}

// The quick settings and the ad ids, then StartAds.
inline Pellar_Tavlin::Control::AdsManager* StartQuickAds() {
  clients::ClientSettings::Set(QuickAdSettings());
  InstallAdIds();
  return StartAds();
}

}  // namespace testsupport
