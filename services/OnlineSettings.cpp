#include "services/OnlineSettings.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Control {

void OnlineRival::Fields(engine::FieldTable<OnlineRival>& t) {
  t.Field("name", &OnlineRival::name)
      .Field("country", &OnlineRival::country)
      .Field("level", &OnlineRival::level)
      .Field("weekly", &OnlineRival::weekly);
}

void OnlineSettings::Fields(engine::FieldTable<OnlineSettings>& t) {
  t.Field("titleId", &OnlineSettings::titleId)
      .Field("crossAdsLink", &OnlineSettings::crossAdsLink)
      .Field("crossAppId", &OnlineSettings::crossAppId)
      .Field("rivals", &OnlineSettings::rivals);
}

OnlineSettings& OnlineSettings::Instance() { return Data::Catalogue<OnlineSettings>::Get(Path); }

}  // namespace Pellar_Tavlin::Control
