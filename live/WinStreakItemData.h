// One rung of the win-streak ladder: its reward and the collected flag stored under its id.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

struct WinStreakItemData {
  static constexpr const char* collectKeySuffix = "WIN_STREAK_ITEM_IS_COLLECT";

  std::string id;
  bool isEmpty = false;
  bool isCoin = false;
  int32_t coinValue = 0;
  bool isSkin = false;
  bool isSkinPinTrial = false;
  int32_t timeTrial = 0;
  bool isCollectCache = false;  // memory only: the flag kept when a streak breaks

  // Stored as 1 or 0 under id + "WIN_STREAK_ITEM_IS_COLLECT"; absent reads false.
  bool IsCollect() const;
  void IsCollect(bool value);
  void Collect() { IsCollect(true); }
  void Reset() { IsCollect(false); }
  void Makeup() { isCollectCache = IsCollect(); }
  void Restore() { IsCollect(isCollectCache); }

  static void Fields(engine::FieldTable<WinStreakItemData>& t) {
    t.Field("id", &WinStreakItemData::id)
        .Field("isEmpty", &WinStreakItemData::isEmpty)
        .Field("isCoin", &WinStreakItemData::isCoin)
        .Field("coinValue", &WinStreakItemData::coinValue)
        .Field("isSkin", &WinStreakItemData::isSkin)
        .Field("isSkinPinTrial", &WinStreakItemData::isSkinPinTrial)
        .Field("timeTrial", &WinStreakItemData::timeTrial);
  }
};

}  // namespace Pellar_Tavlin::Data
