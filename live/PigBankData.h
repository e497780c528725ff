// PigBankData: the piggy bank, loaded once by path "PigBankData": its levels (capacity, hours to
// fill, price), the owned level (stored) and the last claim time (stored). Only what the reminder
// and the bank timer read so far.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

struct PigBankUpgrade {
  std::string id;
  int32_t value = 0;         // capacity in coins
  float timeRefresh = 1.0f;  // hours to fill from empty
  int32_t price = 0;
  static void Fields(engine::FieldTable<PigBankUpgrade>& t);
};

class PigBankData {
 public:
  static constexpr const char* path = "PigBankData";
  static constexpr const char* KEY_LEVEL = "PIG_BANK_DATA_LEVEL";
  static constexpr const char* KEY_TIME_CLAIM = "POPUP_PIG_BANK_TIME_CLAIM";

  std::vector<PigBankUpgrade> pigBankUpgrades;
  engine::DateTime timeClaim;
  float CoinCurrent = 0;  // in memory only

  static void Fields(engine::FieldTable<PigBankData>& t);
  static PigBankData& Instance();

  // 0 while no bank is owned; written at once.
  int32_t Level() const;
  void Level(int32_t value);
  bool IsBought() const { return Level() > 0; }
  // A bought bank holding at least its capacity.
  bool IsFull() const { return IsBought() && CoinCurrent >= CoinMax(); }
  // Below the top level, with the next level's price no more than the coins held.
  bool CanUpgradePig() const;
  // The owned level's entry; none while no bank is owned or the level is past the list.
  const PigBankUpgrade* UpgradeCurrent() const;
  // Capacity of the owned level; 0 without one.
  float CoinMax() const;
  // Coins per second at the owned level; 0 without one.
  float IncomeOnSecond() const;
  // The stored claim time; the earliest date when none (or an unreadable one) is stored.
  engine::DateTime TimeClaim();
  void TimeClaim(engine::DateTime value);
};

}  // namespace Pellar_Tavlin::Data
