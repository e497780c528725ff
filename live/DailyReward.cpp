/*
 * Works out a reward's pin skin, whether it is today's and its day of play from the pin catalogue
 * and GameData's day and month counters.
 */
#include "live/DailyReward.h"

#include <algorithm>
#include <limits>

#include "data/GameData.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::Daily {

using Data::GameData;

Data::SkinPinData* Reward::SkinPin() const {
  if (skinPin.empty()) return nullptr;
  return Data::SkinPinResources::Instance().GetSkinByID(skinPin);
}

bool Reward::Active() const { return day == GameData::DayRewardIndex(); }

int32_t Reward::DayNow() const {
  // Worked in 64 bits so the product cannot overflow before the clamp. Day 3 in month 2 gives 3 +
  // 28 * 1 = 31; in month 1 the day stays 3.
  const int64_t days = int64_t{day} + int64_t{kDaysPerCycle} * (int64_t{GameData::MonthNow()} - 1);
  return static_cast<int32_t>(std::clamp<int64_t>(days, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void Reward::Fields(engine::FieldTable<Reward>& t) {
  t.Field("day", &Reward::day)
      .Field("coin", &Reward::coin)
      .Field("icon", &Reward::icon)
      .Field("isRewardSkin", &Reward::isRewardSkin)
      .Field("skinPin", &Reward::skinPin);
}

void WeekRewardData::Fields(engine::FieldTable<WeekRewardData>& t) { t.Field("rewards", &WeekRewardData::rewards); }

}  // namespace Pellar_Tavlin::Daily
