/*
 * Maps the online settings asset to its C++ fields, hands out the loaded object and checks its
 * values. Problem reads the fields only and reports the first fault it meets, with the title id
 * tested before the rivals.
 */
#include "services/OnlineSettings.h"

#include <algorithm>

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

std::string OnlineSettings::Problem() const {
  // The length test comes first because all_of is true for an empty string. "1A2BF" passes;
  // "1a2bf" and "1A2B" do not.
  const bool hex = titleId.size() == 5 && std::all_of(titleId.begin(), titleId.end(), [](char c) {
                     return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
                   });
  if (!hex) return "titleId '" + titleId + "' is not five upper-case hexadecimal characters";
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    const OnlineRival& r = rivals[i];
    // Plain ASCII ranges, independent of locale: "US" passes, "us" and "USA" do not.
    const bool country = r.country.size() == 2 && std::all_of(r.country.begin(), r.country.end(),
                                                              [](char c) { return c >= 'A' && c <= 'Z'; });
    // The position counts from 0, so the third rival is reported as rivals[2]. Level and weekly
    // values are not checked.
    if (r.name.empty() || !country)
      return "rivals[" + std::to_string(i) + "]: '" + r.name + "-" + r.country +
             "' needs a name and a two-letter upper-case country";
  }
  return {};
}

}  // namespace Pellar_Tavlin::Control
