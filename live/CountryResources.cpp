/*
 * Gives access to the loaded country list and finds rows by their code as text. Both lookups go
 * from the front and stop at the first match.
 */
#include "live/CountryResources.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

void Country::Fields(engine::FieldTable<Country>& t) {
  t.Field("countryName", &Country::countryName).Field("countryCode", &Country::countryCode).Field("flag", &Country::flag);
}

void CountryResources::Fields(engine::FieldTable<CountryResources>& t) { t.Field("countries", &CountryResources::countries); }

CountryResources& CountryResources::Instance() { return Catalogue<CountryResources>::Get(path); }

engine::SpriteRef CountryResources::GetFlag(const std::string& code) const {
  for (const Country& c : countries)
    if (ToString(c.countryCode) == code) return c.flag;
  return nullptr;
}

int32_t CountryResources::GetCountryIndexDefaut(const std::string& code) const {
  for (std::size_t i = 0; i < countries.size(); ++i)
    if (ToString(countries[i].countryCode) == code) return static_cast<int32_t>(i);
  // No match gives the list's size, one past the last row: 5 for a list of 5. Compare with the
  // size before using the result as an index.
  return static_cast<int32_t>(countries.size());
}

}  // namespace Pellar_Tavlin::Data
