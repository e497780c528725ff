// The daily reward calendar's records: one Reward per calendar day (1 to 28) and WeekRewardData, the
// seven days a week of the calendar shows. Rewards come from the calendar screen's template and are
// also made at run time (the last day's offer, which picks a pin skin the player lacks).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"

namespace Pellar_Tavlin::Data {
struct SkinPinData;
}

namespace Pellar_Tavlin::Daily {

// Days in one cycle of the calendar; after the last one the calendar starts again at day 1.
inline constexpr int32_t kDaysPerCycle = 28;
// Weeks of one cycle, each shown on its own.
inline constexpr int32_t kWeeksPerCycle = 4;

struct Reward {
  int32_t day = 0;   // calendar day, 1 to 28
  int32_t coin = 0;  // base coins, before the coin multiplier
  engine::SpriteRef icon;  // the coins' picture; for a pin skin offer the pin's picture
  bool isRewardSkin = false;
  std::string skinPin;  // id of the pin skin in the pin catalogue; "" for none

  int32_t Day() const { return day; }
  int32_t Coin() const { return coin; }
  const engine::SpriteRef& Icon() const { return icon; }
  bool IsRewardSkin() const { return isRewardSkin; }
  // The pin skin of the catalogue with that id; nullptr when none is named or the catalogue lacks it.
  Data::SkinPinData* SkinPin() const;

  // Today's calendar day is this reward's day.
  bool Active() const;
  // The day counted from the first day of play: day + 28 per cycle completed (kept within 32 bits).
  int32_t DayNow() const;

  static void Fields(engine::FieldTable<Reward>& t);
};

struct WeekRewardData {
  std::vector<Reward> rewards;  // one per day button, in day order

  static void Fields(engine::FieldTable<WeekRewardData>& t);
};

}  // namespace Pellar_Tavlin::Daily
