// The home-card table, loaded once by path "HomeCardDataResources": how many card tokens make one
// home card, and how many tokens one extra copy of a card of each star class is worth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

struct HomeCardRewardData {
  int32_t cardStar = 1;
  int32_t rewardCount = 5;  // tokens per extra copy

  int32_t CardStart() const { return cardStar; }
  int32_t RewardCount() const { return rewardCount; }

  static void Fields(engine::FieldTable<HomeCardRewardData>& t) {
    t.Field("cardStar", &HomeCardRewardData::cardStar, 1).Field("rewardCount", &HomeCardRewardData::rewardCount, 5);
  }
};

class HomeCardDataResources {
 public:
  static constexpr const char* path = "HomeCardDataResources";

  int32_t cardTokenExchangeCount = 250;
  std::vector<HomeCardRewardData> listCardReward;

  static HomeCardDataResources& Instance();

  int32_t CardTokenExchangeCount() const { return cardTokenExchangeCount; }
  // The first entry of that star class; none when the table has no entry for it.
  const HomeCardRewardData* GetCardRewardDataByStar(int32_t star) const;
  // Supplies the game state with the exchange count (the program's list of process-wide resets
  // calls it).
  static void SupplyGameData();

  // What makes the table unusable (exchange count not above 0, a star class 1 to 5 without a
  // rate), as a located message; empty when it is sound.
  static std::string Check(const HomeCardDataResources& table);

  static void Fields(engine::FieldTable<HomeCardDataResources>& t) {
    t.Field("cardTokenExchangeCount", &HomeCardDataResources::cardTokenExchangeCount, 250)
        .Field("listCardReward", &HomeCardDataResources::listCardReward);
  }
};

}  // namespace Pellar_Tavlin::Data
