// The daily race catalogue, loaded once by path "RaceResource": the goal (the number of won levels
// that finishes the player's race), up to four rival bots with their race state kept in the store
// under each bot's Guid, the prizes by rank, and when the current race (later its bots) started.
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
  float _timeUpOneLevel = 1.0f;  // seconds per level, above 0

  const std::string& Guid() const { return _guid; }
  float TimeUpOneLevel() const { return _timeUpOneLevel; }
  std::string Name() const;
  void Name(const std::string& value) const;
  std::string AvatarID() const;
  void AvatarID(const std::string& value) const;
  std::string FrameID() const;
  void FrameID(const std::string& value) const;
  std::string TextID() const;
  void TextID(const std::string& value) const;
  int32_t CurrentLevel() const;
  void CurrentLevel(int32_t value) const;
  int32_t StartLevel() const;
  void StartLevel(int32_t value) const;
  int32_t LineStart() const;  // the bot's lane, 1 to 4
  void LineStart(int32_t value) const;
  int32_t Rank() const;  // the rank at the last refresh
  void Rank(int32_t value) const;

  // A new day's racer: its name, looks and lane; its current and start level 0.
  void StartNewDay(const std::string& name, const std::string& avatarid, const std::string& frameid,
                   const std::string& textid, int32_t lineStart) const;
  // The head start, drawn from MinStartLevel (included) to MaxStartLevel (excluded; equal bounds give
  // that value); current and start level both become it.
  void StartRate() const;
  // The level after `elapsedSeconds` of racing: the head start plus one level per TimeUpOneLevel
  // (whole levels; less than a second counts as one second), at most goal. A speed of 0 or below
  // never moves the bot (the asset check refuses it).
  int32_t LevelAfter(double elapsedSeconds, int32_t goal) const;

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
  static constexpr std::size_t MaxBots = 4;

  int32_t _goalLevel = 0;
  std::vector<RaceBotData> ListBotData;  // at most four
  std::vector<RaceRewardData> ListRewardData;  // entry k: the prize of rank k + 1

  static RaceResource& Instance();

  int32_t GoalLevel() const { return _goalLevel; }
  // When the current race was set up, later when its bots started; stored. Absent or unreadable
  // text reads as the minimum date.
  static constexpr const char* KeyTimeStartDay = "POPUP_RACE_EVENT_TIME_CLAIM";
  engine::DateTime TimeStartDay() const;
  void TimeStartDay(engine::DateTime value);
  // The bots' racing time at `clock` for a race started at `start`, in seconds: it stops growing at
  // the midnight that ends the start's day. Negative for a clock before the start.
  static double ElapsedSeconds(engine::DateTime clock, engine::DateTime start);
  // Supplies the game state with the race goal (the program's list of process-wide resets calls it).
  static void SupplyGameData();

  static void Fields(engine::FieldTable<RaceResource>& t) {
    t.Field("_goalLevel", &RaceResource::_goalLevel)
        .Field("ListBotData", &RaceResource::ListBotData)
        .Field("ListRewardData", &RaceResource::ListRewardData);
  }
};

}  // namespace Pellar_Tavlin::Data
