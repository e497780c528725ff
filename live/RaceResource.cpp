/*
 * Keeps each bot's race state and the race's start time in PlayerPrefs, and derives levels from
 * elapsed time instead of counting them up. StartNewDay resets a bot, StartRate then gives it a
 * head start, and LevelAfter adds the levels climbed in the time that ElapsedSeconds measures. The
 * setters are const because they change the store, not the catalogue record.
 */
#include "live/RaceResource.h"

#include <algorithm>
#include <cmath>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/TimeSpan.h"

namespace Pellar_Tavlin::Data {

using engine::PlayerPrefs;

void RaceBotData::Fields(engine::FieldTable<RaceBotData>& t) {
  t.Field("_guid", &RaceBotData::_guid)
      .Field("MinStartLevel", &RaceBotData::MinStartLevel)
      .Field("MaxStartLevel", &RaceBotData::MaxStartLevel)
      .Field("_timeUpOneLevel", &RaceBotData::_timeUpOneLevel);
}

// The key suffixes are part of the saved data: after renaming one, the values already stored under
// it would read as absent, that is empty or 0.
std::string RaceBotData::Name() const { return PlayerPrefs::GetString(_guid + "_name", ""); }
void RaceBotData::Name(const std::string& value) const { PlayerPrefs::SetString(_guid + "_name", value); }
std::string RaceBotData::AvatarID() const { return PlayerPrefs::GetString(_guid + "_avatarid", ""); }
void RaceBotData::AvatarID(const std::string& value) const { PlayerPrefs::SetString(_guid + "_avatarid", value); }
std::string RaceBotData::FrameID() const { return PlayerPrefs::GetString(_guid + "_frameid", ""); }
void RaceBotData::FrameID(const std::string& value) const { PlayerPrefs::SetString(_guid + "_frameid", value); }
std::string RaceBotData::TextID() const { return PlayerPrefs::GetString(_guid + "_textid", ""); }
void RaceBotData::TextID(const std::string& value) const { PlayerPrefs::SetString(_guid + "_textid", value); }
int32_t RaceBotData::CurrentLevel() const { return PlayerPrefs::GetInt(_guid + "_numlevel", 0); }
void RaceBotData::CurrentLevel(int32_t value) const { PlayerPrefs::SetInt(_guid + "_numlevel", value); }
int32_t RaceBotData::StartLevel() const { return PlayerPrefs::GetInt(_guid + "_startlevel", 0); }
void RaceBotData::StartLevel(int32_t value) const { PlayerPrefs::SetInt(_guid + "_startlevel", value); }
int32_t RaceBotData::LineStart() const { return PlayerPrefs::GetInt(_guid + "_startLine", 0); }
void RaceBotData::LineStart(int32_t value) const { PlayerPrefs::SetInt(_guid + "_startLine", value); }
int32_t RaceBotData::Rank() const { return PlayerPrefs::GetInt(_guid + "_rank", 0); }
void RaceBotData::Rank(int32_t value) const { PlayerPrefs::SetInt(_guid + "_rank", value); }

void RaceBotData::StartNewDay(const std::string& name, const std::string& avatarid, const std::string& frameid,
                              const std::string& textid, int32_t lineStart) const {
  Name(name);
  AvatarID(avatarid);
  FrameID(frameid);
  TextID(textid);
  LineStart(lineStart);
  // Both levels stay 0 until StartRate runs, so calling it before this method would lose the head
  // start. The stored rank is left as it is.
  CurrentLevel(0);
  StartLevel(0);
}

void RaceBotData::StartRate() const {
  // One draw goes to both levels, so the shown level and the base that LevelAfter climbs from
  // agree. Bounds 2 and 5 give 2, 3 or 4.
  const int32_t start = engine::Random::Range(MinStartLevel, MaxStartLevel);
  CurrentLevel(start);
  StartLevel(start);
}

// With a start level of 3, 600 seconds per level and 1500 seconds elapsed, 2.5 is floored to 2 and
// the result is 5, or 4 if the goal is 4. Negative time, from a clock set before the start, counts
// as one second. CurrentLevel is neither read nor written, so storing the result is up to the
// caller.
int32_t RaceBotData::LevelAfter(double elapsedSeconds, int32_t goal) const {
  const double seconds = std::max(elapsedSeconds, 1.0);
  double climbed = 0.0;
  if (_timeUpOneLevel > 0.0f) climbed = std::floor(seconds / static_cast<double>(_timeUpOneLevel));
  // Far beyond any goal in a day; kept in range before the sum.
  climbed = std::min(climbed, 1.0e9);
  // The sum is made in 64 bits so that a large stored start level cannot overflow before the goal
  // caps it.
  const int64_t level = int64_t{StartLevel()} + static_cast<int64_t>(climbed);
  return static_cast<int32_t>(std::min<int64_t>(level, goal));
}

RaceResource& RaceResource::Instance() { return Catalogue<RaceResource>::Get(path); }

engine::DateTime RaceResource::TimeStartDay() const {
  const std::string text = PlayerPrefs::GetString(KeyTimeStartDay, engine::DateTime::MinValue().ToString());
  engine::DateTime value;
  return engine::DateTime::TryParse(text, value) ? value : engine::DateTime::MinValue();
}

void RaceResource::TimeStartDay(engine::DateTime value) { PlayerPrefs::SetString(KeyTimeStartDay, value.ToString()); }

double RaceResource::ElapsedSeconds(engine::DateTime clock, engine::DateTime start) {
  const engine::DateTime date = start.Date();
  // On the last day DateTime can hold, adding a day would pass its maximum, so MaxValue serves as
  // the end instead.
  const bool lastDay = date.Ticks() > engine::DateTime::MaxTicks - engine::TimeSpan::TicksPerDay;
  const engine::DateTime midnight = lastDay ? engine::DateTime::MaxValue() : date.AddDays(1);
  // A race started at 22:00 and read at 09:00 the next morning gives 7200 seconds, not 11 hours,
  // so the bots stop at midnight.
  const engine::DateTime until = std::min(clock, midnight);
  return (until - start).TotalSeconds();
}

void RaceResource::SupplyGameData() {
  // The goal is looked up when the supply is called, not here, so registering it does not itself
  // load the catalogue.
  GameData::supplies().raceGoal = [] { return Instance().GoalLevel(); };
}

}  // namespace Pellar_Tavlin::Data
