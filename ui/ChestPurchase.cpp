#include "ui/ChestPurchase.h"

#include "data/DataController.h"
#include "data/GameData.h"

namespace Pellar_Tavlin::UI::ChestPurchase {

using Data::GameData;

bool Affordable(const Data::CardChestData& chest) { return GameData::CoinCurrent() >= chest._coin; }

void Settle(const Data::CardChestData& chest) {
  GameData::CoinCurrent(GameData::CoinCurrent() - chest._coin);
  Control::DataController::SaveCoinCurrent();
  // Added to the count, not set to one: chests won elsewhere may still be waiting.
  switch (chest._order) {
    case 1: GameData::NumChest1Open(GameData::NumChest1Open() + 1); break;
    case 2: GameData::NumChest2Open(GameData::NumChest2Open() + 1); break;
    case 3: GameData::NumChest3Open(GameData::NumChest3Open() + 1); break;
    default: break;
  }
}

}  // namespace Pellar_Tavlin::UI::ChestPurchase
