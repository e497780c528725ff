// PigBankData: the piggy bank, loaded once by path "PigBankData": its levels (capacity, hours to
// fill, price), the owned level (stored), the last claim time (stored) and the coins it holds now
// (in memory only; the bank's clock recomputes them at every start).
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
  int32_t price = 0;         // coins paid to reach this level
  static void Fields(engine::FieldTable<PigBankUpgrade>& t);
};

class PigBankData {
 public:
  static constexpr const char* path = "PigBankData";
  static constexpr const char* KEY_LEVEL = "PIG_BANK_DATA_LEVEL";
  static constexpr const char* KEY_TIME_CLAIM = "POPUP_PIG_BANK_TIME_CLAIM";
  // How the claim time is stored: month/day/year, 24-hour time.
  static constexpr const char* kClaimFormat = "MM/dd/yyyy HH:mm:ss";
  static constexpr const char* kClaimDefault = "01/01/0001 00:00:00";

  std::vector<PigBankUpgrade> pigBankUpgrades;  // entry k is level k + 1
  engine::DateTime timeClaim;                   // the claim time last read or written
  float CoinCurrent = 0;                        // in memory only

  static void Fields(engine::FieldTable<PigBankData>& t);
  static PigBankData& Instance();

  // 0 while no bank is owned; written at once.
  int32_t Level() const;
  void Level(int32_t value);
  bool IsBought() const { return Level() > 0; }
  // The owned level is the last entry (or past it, in a damaged store).
  bool IsMax() const;
  // A bought bank holding at least its capacity.
  bool IsFull() const { return IsBought() && CoinCurrent >= CoinMax(); }
  // Below the top level, with the next level's price no more than the coins held; at level 0 this
  // says the bank can be bought.
  bool CanUpgradePig() const;
  // The owned level's entry; none while no bank is owned or the level is past the list.
  const PigBankUpgrade* UpgradeCurrent() const;
  // The level a buy or an upgrade reaches; at the top level the current one; none for an empty list.
  const PigBankUpgrade* UpgradeNext() const;
  // Capacity of the owned level; 0 without one.
  float CoinMax() const;
  // Coins per second at the owned level; 0 without one.
  float IncomeOnSecond() const;
  // The stored claim time; the earliest date when none (or an unreadable one) is stored.
  engine::DateTime TimeClaim();
  void TimeClaim(engine::DateTime value);
  // One level up.
  void Updgrade() { Level(Level() + 1); }
};

}  // namespace Pellar_Tavlin::Data
