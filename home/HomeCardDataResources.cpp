/*
 * Serves the home-card table and guards its contents: lookups go to one shared table, the exchange
 * count is handed to GameData as a callable, and Check names the first broken entry.
 */
#include "home/HomeCardDataResources.h"

#include "core/Catalogue.h"
#include "data/GameData.h"

namespace Pellar_Tavlin::Data {

HomeCardDataResources& HomeCardDataResources::Instance() { return Catalogue<HomeCardDataResources>::Get(path); }

const HomeCardRewardData* HomeCardDataResources::GetCardRewardDataByStar(int32_t star) const {
  for (const HomeCardRewardData& r : listCardReward)
    if (r.cardStar == star) return &r;
  return nullptr;
}

void HomeCardDataResources::SupplyGameData() {
  // The table is fetched when the supplier is called, not here, so registering it needs no loaded
  // table.
  GameData::supplies().cardTokenExchange = [] { return Instance().CardTokenExchangeCount(); };
}

std::string HomeCardDataResources::Check(const HomeCardDataResources& table) {
  const std::string where = std::string("resources/") + path + ".json: ";
  if (table.cardTokenExchangeCount <= 0)
    return where + "cardTokenExchangeCount " + std::to_string(table.cardTokenExchangeCount) + " must be above 0";
  for (int32_t star = 1; star <= 5; ++star)
    if (!table.GetCardRewardDataByStar(star))
      return where + "listCardReward has no entry for star class " + std::to_string(star);
  return {};
}

}  // namespace Pellar_Tavlin::Data
