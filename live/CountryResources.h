// CountryResources: the country catalogue, loaded once by path "Country/CountryResources": each
// country's shown name, code and flag, in list order (the position is the country's index).
#pragma once

#include <string>
#include <vector>

#include "live/ECountryCode.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"

namespace Pellar_Tavlin::Data {

struct Country {
  std::string countryName;
  ECountryCode countryCode = ECountryCode::US;
  engine::SpriteRef flag;
  static void Fields(engine::FieldTable<Country>& t);
};

class CountryResources {
 public:
  static constexpr const char* path = "Country/CountryResources";

  std::vector<Country> countries;

  static void Fields(engine::FieldTable<CountryResources>& t);
  static CountryResources& Instance();

  const std::vector<Country>& GetCountries() const { return countries; }
  // The flag of the first country with that code (exact text); none when no country has it.
  engine::SpriteRef GetFlag(const std::string& code) const;
  // The position of the first country with that code; the number of countries when none has it.
  int32_t GetCountryIndexDefaut(const std::string& code) const;
};

}  // namespace Pellar_Tavlin::Data
