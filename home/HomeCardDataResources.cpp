#include "home/HomeCardDataResources.h"

#include "core/Catalogue.h"
#include "data/GameData.h"

namespace Pellar_Tavlin::Data {

HomeCardDataResources& HomeCardDataResources::Instance() { return Catalogue<HomeCardDataResources>::Get(path); }

void HomeCardDataResources::SupplyGameData() {
  GameData::supplies().cardTokenExchange = [] { return Instance().CardTokenExchangeCount(); };
}

}  // namespace Pellar_Tavlin::Data
