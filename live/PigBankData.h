// PigBankData: the piggy bank's state as the menu's badge reads it: its level, the coins it holds and
// the capacity and upgrade price of its level. A new player's bank is at level 0, empty, with nothing
// to upgrade to until the bank's level table comes with the piggy bank.
#pragma once

#include <cstdint>

namespace Pellar_Tavlin::Data {

class PigBankData {
 public:
  int32_t level = 0;
  int32_t coin = 0;
  int32_t capacity = 0;
  int32_t levelMax = 0;
  int32_t costUpgrade = 0;

  // The process-wide bank (a fresh one for every runtime).
  static PigBankData& Instance();

  // A bought bank (level above 0) holding at least its capacity.
  bool IsFull() const { return level > 0 && coin >= capacity; }
  // Below its top level, with the next level's price no more than the coins held.
  bool CanUpgradePig() const;
};

}  // namespace Pellar_Tavlin::Data
