/*
 * Binds the service settings asset's keys to its fields and looks up attribution tokens by wrapper
 * name. The key strings repeat the member names letter for letter, so renaming a key here means
 * renaming it in the asset as well.
 */
#include "services/ServiceSettings.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Control {

void AttributionToken::Fields(engine::FieldTable<AttributionToken>& t) {
  t.Field("wrapper", &AttributionToken::wrapper).Field("token", &AttributionToken::token);
}

void ServiceSettings::Fields(engine::FieldTable<ServiceSettings>& t) {
  t.Field("adServiceKey", &ServiceSettings::adServiceKey)
      .Field("bannerAdUnitId", &ServiceSettings::bannerAdUnitId)
      .Field("intertitialAdUnit", &ServiceSettings::intertitialAdUnit)
      .Field("rewardAdUnit", &ServiceSettings::rewardAdUnit)
      .Field("AppOpenAdUnitId", &ServiceSettings::AppOpenAdUnitId)
      .Field("attributionAppToken", &ServiceSettings::attributionAppToken)
      .Field("attributionEnvironment", &ServiceSettings::attributionEnvironment)
      .Field("attributionTokens", &ServiceSettings::attributionTokens)
      .Field("privacyPolicyUrl", &ServiceSettings::privacyPolicyUrl);
}

ServiceSettings& ServiceSettings::Instance() { return Data::Catalogue<ServiceSettings>::Get(Path); }

// Scans in asset order with an exact, case-sensitive comparison, so the first entry wins if a
// wrapper is listed twice. An entry whose token is empty gives the caller the same answer as no
// entry.
std::string ServiceSettings::TokenOf(const std::string& wrapper) const {
  for (const AttributionToken& t : attributionTokens)
    if (t.wrapper == wrapper) return t.token;
  return {};
}

}  // namespace Pellar_Tavlin::Control
