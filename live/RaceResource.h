// The daily race catalogue, loaded once by path "RaceResource". Only the goal is here so far: the
// number of won levels that finishes the player's race.
#pragma once

#include <cstdint>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

class RaceResource {
 public:
  static constexpr const char* path = "RaceResource";

  int32_t _goalLevel = 0;

  static RaceResource& Instance();

  int32_t GoalLevel() const { return _goalLevel; }
  // When the current race was set up, stored; absent or unreadable text reads as the minimum date.
  static constexpr const char* KeyTimeStartDay = "POPUP_RACE_EVENT_TIME_CLAIM";
  engine::DateTime TimeStartDay() const;
  void TimeStartDay(engine::DateTime value);
  // Supplies the game state with the race goal (the program's list of process-wide resets calls it).
  static void SupplyGameData();

  static void Fields(engine::FieldTable<RaceResource>& t) { t.Field("_goalLevel", &RaceResource::_goalLevel); }
};

}  // namespace Pellar_Tavlin::Data
