// For tests that show ads on the local ad stand-in: quick load, start and show times, and a full set
// of well-formed ad ids in the service settings.
#pragma once

#include <memory>
#include <string>

#include "core/Catalogue.h"
#include "platform/clients/ClientSettings.h"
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

}  // namespace testsupport
