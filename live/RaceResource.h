// The daily race catalogue, loaded once by path "RaceResource". So far the goal (the number of won
// levels that finishes the player's race), the race's start time, the rival bots with their
// stored race state and the prizes by rank.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

// One rival. Its race state is stored under the Guid prefix; absent values read empty and 0.
struct RaceBotData {
  std::string _guid;  // unique
  int32_t MinStartLevel = 0;  // head-start range: lower bound included
  int32_t MaxStartLevel = 0;  // upper bound excluded
  float _timeUpOneLevel = 1.0f;  // seconds per level

  const std::string& Guid() const { return _guid; }
  std::string Name() const;
  void Name(const std::string& value) const;
  std::string AvatarID() const;
  void AvatarID(const std::string& value) const;
  int32_t CurrentLevel() const;
  void CurrentLevel(int32_t value) const;
  int32_t StartLevel() const;
  void StartLevel(int32_t value) const;
  int32_t LineStart() const;  // the bot's lane, 1 to 4
  void LineStart(int32_t value) const;

  static void Fields(engine::FieldTable<RaceBotData>& t);
};

// One rank's prize: coins before the game's coin multiplier, or no coins.
struct RaceRewardData {
  bool isCoin = true;
  int32_t coinValue = 0;
  bool IsCoin() const { return isCoin; }
  int32_t CoinValue() const { return coinValue; }
  static void Fields(engine::FieldTable<RaceRewardData>& t) {
    t.Field("isCoin", &RaceRewardData::isCoin, true).Field("coinValue", &RaceRewardData::coinValue);
  }
};

class RaceResource {
 public:
  static constexpr const char* path = "RaceResource";

  int32_t _goalLevel = 0;
  std::vector<RaceBotData> ListBotData;  // at most four
  std::vector<RaceRewardData> ListRewardData;  // entry k: the prize of rank k + 1

  static RaceResource& Instance();

  int32_t GoalLevel() const { return _goalLevel; }
  // When the current race was set up, stored; absent or unreadable text reads as the minimum date.
  static constexpr const char* KeyTimeStartDay = "POPUP_RACE_EVENT_TIME_CLAIM";
  engine::DateTime TimeStartDay() const;
  void TimeStartDay(engine::DateTime value);
  // Supplies the game state with the race goal (the program's list of process-wide resets calls it).
  static void SupplyGameData();

  static void Fields(engine::FieldTable<RaceResource>& t) {
    t.Field("_goalLevel", &RaceResource::_goalLevel)
        .Field("ListBotData", &RaceResource::ListBotData)
        .Field("ListRewardData", &RaceResource::ListRewardData);
  }
};

}  // namespace Pellar_Tavlin::Data
