// The win-streak ladder, loaded once by path "WinStreakResource": its length is the streak goal.
#pragma once

#include <cstdint>
#include <vector>

#include "live/WinStreakItemData.h"

namespace Pellar_Tavlin::Data {

class WinStreakResource {
 public:
  static constexpr const char* path = "WinStreakResource";

  std::vector<WinStreakItemData> datas;  // rung k (from 0) needs k + 1 wins in a row

  static WinStreakResource& Instance();

  int32_t Count() const { return static_cast<int32_t>(datas.size()); }
  // True while some rung is not collected.
  bool CanCollect() const;
  // Every rung's collected flag becomes false.
  void Reset();
  void MakeupData();
  void Restore();
  // Supplies the game state with the ladder's length as the win-streak goal and the new day's
  // restart of the rungs (the program's list of process-wide resets calls it).
  static void SupplyGameData();

  static void Fields(engine::FieldTable<WinStreakResource>& t) { t.Field("datas", &WinStreakResource::datas); }
};

}  // namespace Pellar_Tavlin::Data
