// The home-card table, loaded once by path "HomeCardDataResources": how many card tokens make one
// home card.
#pragma once

#include <cstdint>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class HomeCardDataResources {
 public:
  static constexpr const char* path = "HomeCardDataResources";

  int32_t cardTokenExchangeCount = 250;

  static HomeCardDataResources& Instance();

  int32_t CardTokenExchangeCount() const { return cardTokenExchangeCount; }
  // Supplies the game state with the exchange count (the program's list of process-wide resets
  // calls it).
  static void SupplyGameData();

  static void Fields(engine::FieldTable<HomeCardDataResources>& t) {
    t.Field("cardTokenExchangeCount", &HomeCardDataResources::cardTokenExchangeCount, 250);
  }
};

}  // namespace Pellar_Tavlin::Data
