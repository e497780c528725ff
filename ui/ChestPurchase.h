// ChestPurchase: what buying a card chest settles, shared by the shop and the chest information
// screen. Everything is stored before the caller shows the chest-opening screen, so leaving that
// screen early, or the game stopping, loses neither coins nor chest.
#pragma once

#include "home/CardData.h"

namespace Pellar_Tavlin::UI::ChestPurchase {

// True when the coins cover the chest's price.
bool Affordable(const Data::CardChestData& chest);

// Takes the price from the coins and stores them, then adds one chest of the chest's order (1, 2 or
// 3; any other order adds none) to those already waiting to be opened. The caller checked
// Affordable.
void Settle(const Data::CardChestData& chest);

}  // namespace Pellar_Tavlin::UI::ChestPurchase
