// The season pass catalogue's soundness, for the asset checker: its dates read as day-month-year and
// the season ends after it starts, level and reward ids are unique (they alone name the stored
// flags), amounts and costs are at least 1, and every reward names an item its own catalogue has
// (a skin, a pin, a card chest, a pet's egg, an avatar, frame, theme or name style).
#pragma once

#include <set>
#include <string>

namespace engine {
class AssetDatabase;
}

namespace Pellar_Tavlin::Data {

class RoyalPassDataResources;

// The ids a season's rewards may name, gathered from the other catalogues.
struct RoyalPassReferences {
  std::set<std::string> motherSkins;
  std::set<std::string> daughterSkins;
  std::set<std::string> pinSkins;
  std::set<std::string> chests;
  std::set<int> eggs;  // pet ids, which are the egg ids
  std::set<std::string> avatars;
  std::set<std::string> frames;
  std::set<std::string> themes;
  std::set<std::string> texts;

  // Reads the referenced catalogues from the database; "" when all loaded, else the first loader
  // error (which names its file).
  static std::string Load(engine::AssetDatabase& db, RoyalPassReferences& out);
};

// "" when sound; otherwise one line starting with the file ("resources/RoyalPassDataResources.json"
// unless told) that names the entry (listData[i].rewardFree ...) and the fault.
std::string CheckRoyalPassCatalogue(const RoyalPassDataResources& pass, const RoyalPassReferences& refs,
                                    const std::string& file = "resources/RoyalPassDataResources.json");

}  // namespace Pellar_Tavlin::Data
