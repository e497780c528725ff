// The country catalogue's soundness, for the asset checker. The sign-in form stores the code of the
// row chosen and the ranking finds each row's flag by code, so every country code appears exactly
// once, the US (the form's starting row) among them, and every row has a name to show and a flag.
#pragma once

#include <string>

namespace Pellar_Tavlin::Data {

class CountryResources;

// "" when sound; otherwise one line starting with the file that names the row (countries[i]) or
// the missing code, and the fault.
std::string CheckCountryCatalogue(const CountryResources& catalogue,
                                  const std::string& file = "resources/Country/CountryResources.json");

}  // namespace Pellar_Tavlin::Data
