// RoyalPassDataResources: the season pass catalogue, loaded once by path "RoyalPassDataResources":
// the season's dates, the experience bonus and the ladder of levels, each with its cost and up to
// two rewards (free and premium track). The flags of levels and rewards are stored keyed by the
// season's start, so another season starts with every level locked and every reward unclaimed.
// The reward kinds (what a claim grants) come with the pass popups; until then rewards are set in
// memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

struct RoyalPassRewardData {
  std::string id;  // prefixes the reward's stored flags
  int32_t count = 1;

  // Stored under id + "royal_pass_reward_data_is_unlocked" / "..._is_claimed" + the season's start;
  // false when never stored.
  bool IsUnlocked() const;
  void IsUnlocked(bool value) const;
  bool IsClaimed() const;
  void IsClaimed(bool value) const;
};

// One level of the ladder.
struct RoyalPassData {
  std::string id;  // prefixes the level's stored flag
  int32_t exp = 50;  // experience cost
  std::shared_ptr<RoyalPassRewardData> rewardFree;     // may be none
  std::shared_ptr<RoyalPassRewardData> rewardPremium;  // may be none

  // Stored under id + "royal_pass_data_is_completed" + the season's start; false when never stored.
  bool IsCompleted() const;
  void IsCompleted(bool value) const;
  // Marks the level completed and unlocks the rewards it has.
  void Complete() const;

  static void Fields(engine::FieldTable<RoyalPassData>& t);
};

class RoyalPassDataResources {
 public:
  static constexpr const char* path = "RoyalPassDataResources";

  std::string name;
  std::string timeStart;  // day-month-year, e.g. 1-3-2024
  std::string timeEnd;
  int32_t royalPassBonusExp = 10;
  std::vector<RoyalPassData> listData;

  static RoyalPassDataResources& Instance();
  // The season's dates at midnight, parsed once; text that does not read as a date gives the
  // minimum date (with a warning).
  engine::DateTime TimeStart() const;
  engine::DateTime TimeEnd() const;
  const std::vector<RoyalPassData>& ListData() const { return listData; }
  // The start as it appears in the stored keys ("MM/dd/yyyy HH:mm:ss").
  std::string TimeStartKey() const;

  // Day, month and year in decimal split at the separator, day first; none for other text.
  static std::optional<engine::DateTime> ConvertStringToDateTime(std::string_view text, char separator);

  static void Fields(engine::FieldTable<RoyalPassDataResources>& t);

 private:
  mutable std::optional<engine::DateTime> dateTimeStart;
  mutable std::optional<engine::DateTime> dateTimeEnd;
};

}  // namespace Pellar_Tavlin::Data
