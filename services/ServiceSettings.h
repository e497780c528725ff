// ServiceSettings: the identifiers the outside services issued to this game (the ad service key and
// ad unit ids, the attribution app token and event tokens, the privacy-policy address), a settings
// asset loaded by path "ServiceSettings". They are data so that a new build for another account
// changes no code.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

// One attribution event: the wrapper that sends it and the token the attribution service issued.
struct AttributionToken {
  std::string wrapper;
  std::string token;
  static void Fields(engine::FieldTable<AttributionToken>& t);
};

class ServiceSettings {
 public:
  static constexpr const char* Path = "ServiceSettings";

  std::string adServiceKey;
  std::string bannerAdUnitId;
  std::string intertitialAdUnit;
  std::string rewardAdUnit;
  std::string AppOpenAdUnitId;
  std::string attributionAppToken;
  std::string attributionEnvironment = "sandbox";
  std::vector<AttributionToken> attributionTokens;
  std::string privacyPolicyUrl;

  static void Fields(engine::FieldTable<ServiceSettings>& t);
  // The loaded asset (defaults, logged, when it is missing).
  static ServiceSettings& Instance();
  // The token of a wrapper; empty when the asset names none.
  std::string TokenOf(const std::string& wrapper) const;
};

}  // namespace Pellar_Tavlin::Control
