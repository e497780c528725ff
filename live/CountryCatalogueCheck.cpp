/*
 * Checks the country list in two passes and stops at the first fault. The first tests each row and
 * notes which row holds each code; the second goes through all code values and looks each one up
 * in those notes.
 */
#include "live/CountryCatalogueCheck.h"

#include <map>

#include "live/CountryResources.h"

namespace Pellar_Tavlin::Data {

std::string CheckCountryCatalogue(const CountryResources& catalogue, const std::string& file) {
  const std::string where = file + ": ";
  std::map<std::string, std::size_t> rowOf;
  for (std::size_t i = 0; i < catalogue.countries.size(); ++i) {
    const Country& c = catalogue.countries[i];
    const std::string at = where + "countries[" + std::to_string(i) + "]";
    // The loader reads a number as it is: one outside the list names no country.
    const std::string code = ToString(c.countryCode);
    if (code.empty()) return at + " countryCode " + std::to_string(static_cast<int>(c.countryCode)) + " is no country code";
    // emplace keeps the entry already there, so it->second is the earlier row: 'FR' in rows 2 and
    // 7 is reported at row 7 as repeating countries[2].
    if (auto [it, fresh] = rowOf.emplace(code, i); !fresh)
      return at + " '" + code + "' repeats countries[" + std::to_string(it->second) + "]";
    if (c.countryName.empty()) return at + " '" + code + "' has no countryName";
    if (!c.flag) return at + " '" + code + "' has no flag";
  }
  // Tested ahead of the loop so that a missing US gets its own message.
  if (!rowOf.count(ToString(ECountryCode::US))) return where + "countries has no 'US', the sign-in form's first choice";
  for (int32_t v = 0; v < kCountryCodeCount; ++v) {
    const std::string code = ToString(static_cast<ECountryCode>(v));
    if (!rowOf.count(code)) return where + "countries has no '" + code + "'";
  }
  return {};
}

}  // namespace Pellar_Tavlin::Data
