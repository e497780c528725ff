// The daily rollover on the pinned local clock: when a new day is due, what it resets (and what it
// leaves), the 28-day calendar wrap, the week index and unreadable stored dates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Catalogue.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "live/WinStreakResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using engine::WallClock;

namespace {

// Runs the daily rollover against a clock the tests set by hand and reads the results back from
// GameData and the stored values. A typical test places the last rollover in the store, moves
// local time, calls CheckNewDay and looks at the day counter, which goes up by one per rollover.
// DebugNewDay takes the same step without asking whether a day is due. The clock source reads the
// shared tick count on each call, so changing the count moves time without installing a new
// source.
class DailyRolloverTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  // Held by shared_ptr because the clock source in SetUp keeps its own copy: the count stays valid
  // for as long as the clock holds that lambda, even past the fixture.
  std::shared_ptr<int64_t> utcTicks = std::make_shared<int64_t>(0);
  // Local time is seven hours ahead, and SetLocalNow takes the offset off again: local 09:30 puts
  // 02:30 into utcTicks.
  int64_t zoneTicks = TimeSpan(7, 0, 0).Ticks();

  void SetUp() override {
    WallClock::SetTimeZoneOffset(zoneTicks);
    WallClock::SetUtcNowSource([t = utcTicks] { return *t; });
    // Two rewards are enough for the reset check, which collects the first one and expects the
    // mark to be gone after a rollover.
    auto ladder = std::make_unique<WinStreakResource>();
    ladder->datas = {{.id = "r1"}, {.id = "r2"}};
    Catalogue<WinStreakResource>::Set(std::move(ladder));
  }
  // Local wall time in the pinned zone.
  void SetLocalNow(DateTime local) { *utcTicks = local.Ticks() - zoneTicks; }
  // Writes the date text straight into the store, so the rollover has to parse it just as it would
  // a saved one.
  void LastRolloverAt(DateTime local) { PlayerPrefs::SetString(DataKey::DAILY_MISSION_DAY_TIME, local.ToString()); }
};

// With no date stored the last rollover reads as 01/01/0001, so a new day is due at once. The
// second check finds the date just written and leaves the counter at 1.
TEST_F(DailyRolloverTest, FirstStartRollsOverOnce) {
  SetLocalNow(DateTime(2024, 5, 10, 9, 30, 0));
  GameData::CheckNewDay();
  EXPECT_TRUE(GameData::HasReward());
  EXPECT_EQ(GameData::DayRewardIndex(), 1);
  EXPECT_EQ(GameData::DayMissionIndex(), 1);
  EXPECT_EQ(GameData::DayNow(), 1);
  EXPECT_EQ(GameData::MonthNow(), 1);
  EXPECT_EQ(PlayerPrefs::GetString(DataKey::DAILY_MISSION_DAY_TIME), "05/10/2024 09:30:00");
  GameData::CheckNewDay();  // same day again
  EXPECT_EQ(GameData::DayNow(), 1);
}

// A rollover is due only when now is later than the midnight that ends the last day. After 23:59
// on May 10th that midnight is May 11th 00:00:00: the exact instant does not roll, one second
// later does.
TEST_F(DailyRolloverTest, NewDayIsDueFromTheFirstInstantAfterMidnight) {
  const struct {
    DateTime last, now;
    bool rolls;
  } rows[] = {
      {DateTime(2024, 5, 10, 23, 59, 0), DateTime(2024, 5, 11, 0, 0, 0), false},
      {DateTime(2024, 5, 10, 23, 59, 0), DateTime(2024, 5, 11, 0, 0, 1), true},
      {DateTime(2024, 5, 10, 0, 1, 0), DateTime(2024, 5, 10, 23, 59, 0), false},
      {DateTime(2024, 5, 10, 12, 0, 0), DateTime(2024, 5, 13, 12, 0, 0), true},  // three days away: one rollover
      {DateTime(2024, 5, 12, 8, 0, 0), DateTime(2024, 5, 10, 8, 0, 0), false},   // clock set back
      {DateTime(2024, 2, 28, 22, 0, 0), DateTime(2024, 2, 29, 6, 0, 0), true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.last.ToString() + " -> " + r.now.ToString());
    LastRolloverAt(r.last);
    // The rows share one store, so the counter is put back to 5 each time; 6 then means exactly
    // one rollover, even after a gap of three days.
    GameData::DayNow(5);
    SetLocalNow(r.now);
    GameData::CheckNewDay();
    EXPECT_EQ(GameData::DayNow(), r.rolls ? 6 : 5);
  }
}

// In UTC both moments fall on March 1st, so a comparison of UTC dates would find no new day. The
// stored time must be the local one as well.
TEST_F(DailyRolloverTest, TheDayTurnsInTheLocalZoneNotInUtc) {
  LastRolloverAt(DateTime(2024, 3, 1, 10, 0, 0));
  *utcTicks = DateTime(2024, 3, 1, 18, 0, 0).Ticks();  // 01:00 on March 2nd at +7
  GameData::CheckNewDay();
  EXPECT_EQ(GameData::DayNow(), 1);
  EXPECT_EQ(GameData::DayMissionTime(), DateTime(2024, 3, 2, 1, 0, 0));
}

// The starting values differ from what a rollover leaves, so a reset that did not run shows up.
// Index 4 becomes 5, still within the 28 days, which is why the month stays at 1.
TEST_F(DailyRolloverTest, RolloverResetsTheDailyValuesAndNothingElse) {
  SetLocalNow(DateTime(2024, 5, 11, 8, 0, 0));
  LastRolloverAt(DateTime(2024, 5, 10, 8, 0, 0));
  GameData::HasReward(false);
  GameData::IDPinDayRewardClaim("pin7");
  GameData::DayRewardIndex(4);
  PlayerPrefs::SetInt(DataKey::KEY_WIN_STREAK, 2);
  WinStreakResource::Instance().datas[0].Collect();
  GameData::SaveValue("3", true);
  GameData::IsGetRewardRace(true);
  GameData::NumRaceCurrent(9);
  GameData::LevelMax(40);
  GameData::DayWeeklyStart(DateTime(2024, 5, 6));

  GameData::CheckNewDay();
  EXPECT_TRUE(GameData::HasReward());
  EXPECT_EQ(GameData::IDPinDayRewardClaim(), "");
  EXPECT_EQ(GameData::DayRewardIndex(), 5);
  EXPECT_EQ(GameData::MonthNow(), 1);
  EXPECT_EQ(GameData::WinStreak(), 0);
  EXPECT_FALSE(WinStreakResource::Instance().datas[0].IsCollect());
  // Untouched: calendar flags within the month, the race, the levels, the weekly period.
  EXPECT_TRUE(GameData::LoadValue("3"));
  EXPECT_TRUE(GameData::IsGetRewardRace());
  EXPECT_EQ(GameData::NumRaceCurrent(), 9);
  EXPECT_EQ(GameData::LevelMax(), 40);
  EXPECT_EQ(GameData::DayWeeklyStart(), DateTime(2024, 5, 6));
}

// From 28 the index goes back to 1 instead of on to 29, and the month moves from 3 to 4. Only this
// wrap clears the calendar flags.
TEST_F(DailyRolloverTest, DayAfterTheTwentyEighthStartsTheCalendarAgain) {
  GameData::DayRewardIndex(28);
  GameData::MonthNow(3);
  // Items 0 and 29 are the two ends of the cleared range, 13 lies inside it and 30 is the first
  // one beyond.
  for (const char* item : {"0", "13", "29", "30"}) GameData::SaveValue(item, true);
  GameData::DebugNewDay();
  EXPECT_EQ(GameData::DayRewardIndex(), 1);
  EXPECT_EQ(GameData::MonthNow(), 4);
  for (const char* item : {"0", "13", "29"}) EXPECT_FALSE(GameData::LoadValue(item)) << item;
  EXPECT_TRUE(GameData::LoadValue("30"));  // outside the cleared range
  // The item is appended to the key prefix. Reading 0 and not the fallback -1 shows that clearing
  // writes a zero and does not delete the key.
  EXPECT_EQ(PlayerPrefs::GetInt("PELLAR.COM.GAME_BASE__DAILY_REWARDED13", -1), 0);
}

// The clock stands still between the two calls, where CheckNewDay would count only once.
TEST_F(DailyRolloverTest, DebugNewDayRollsOverEveryTime) {
  SetLocalNow(DateTime(2024, 5, 10, 9, 0, 0));
  GameData::DebugNewDay();
  GameData::DebugNewDay();
  EXPECT_EQ(GameData::DayNow(), 2);
  EXPECT_EQ(GameData::DayMissionIndex(), 2);
}

// Weeks are seven days long and start at day 1, so 7 is still week 1 and 8 opens week 2. Index 0
// counts as week 1 too.
TEST_F(DailyRolloverTest, WeekOfTheCalendar) {
  const std::pair<int32_t, int32_t> rows[] = {{0, 1}, {1, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}, {22, 4}, {28, 4}};
  for (auto [day, week] : rows) {
    GameData::DayRewardIndex(day);
    EXPECT_EQ(GameData::WeekRewardIndex(), week) << day;
  }
}

TEST_F(DailyRolloverTest, UnreadableStoredDatesReadAsTwoDaysAgoWithoutTouchingTheStore) {
  const DateTime now(2024, 5, 10, 9, 0, 0);
  SetLocalNow(now);
  struct Getter {
    const char* name;
    const KeyInfo* key;
    // The pointer type selects the overload without arguments; DayWeeklyStart also has one that
    // takes a date.
    DateTime (*read)();
  };
  const Getter getters[] = {{"DayMissionTime", &DataKey::DAILY_MISSION_DAY_TIME, &GameData::DayMissionTime},
                            {"DayWeeklyStart", &DataKey::KEY_DAILY_WEEKLY_START, &GameData::DayWeeklyStart}};
  for (const Getter& g : getters) {
    for (const char* text : {"31/31/2024 99:00", "", "not a date"}) {
      SCOPED_TRACE(std::string(g.name) + " of \"" + text + "\"");
      int warnings = 0;
      engine::Log::SetSink([&warnings](engine::LogLevel level, const std::string&) {
        warnings += level == engine::LogLevel::Warning;
      });
      PlayerPrefs::SetString(*g.key, text);
      // The fallback counts back from the current time: 09:00 on May 10th gives 09:00 on May 8th.
      EXPECT_EQ(g.read(), now.AddDays(-2));
      EXPECT_EQ(PlayerPrefs::GetString(*g.key), text);
      EXPECT_EQ(warnings, 1);
      // The sink refers to the local counter, so it has to be removed before the counter goes out
      // of scope at the end of the round.
      engine::Log::SetSink(nullptr);
    }
  }
  // Nothing stored reads the absent date, which is readable: no fallback then.
  PlayerPrefs::DeleteKey(std::string(DataKey::KEY_DAILY_WEEKLY_START.text));
  EXPECT_EQ(GameData::DayWeeklyStart(), DateTime::MinValue());
}

// The bad text reads as two days ago, which makes a rollover due. The rollover then stores the
// current time, and that ends the fallback.
TEST_F(DailyRolloverTest, AnUnreadableMissionDayRollsOverAndIsRewritten) {
  PlayerPrefs::SetString(DataKey::DAILY_MISSION_DAY_TIME, "31/31/2024 99:00");
  SetLocalNow(DateTime(2024, 5, 10, 9, 0, 0));
  GameData::CheckNewDay();
  EXPECT_EQ(GameData::DayNow(), 1);
  EXPECT_EQ(PlayerPrefs::GetString(DataKey::DAILY_MISSION_DAY_TIME), "05/10/2024 09:00:00");
  GameData::CheckNewDay();  // readable now: the same day does not roll again
  EXPECT_EQ(GameData::DayNow(), 1);
}

// The stored day is the last one a DateTime can hold, so there is no following midnight to work
// out. It lies ahead of now, so nothing rolls.
TEST_F(DailyRolloverTest, LastDayOfTheCalendarNeverCrashes) {
  LastRolloverAt(DateTime(9999, 12, 31, 10, 0, 0));
  SetLocalNow(DateTime(2024, 5, 10, 9, 0, 0));
  EXPECT_NO_THROW(GameData::CheckNewDay());
  EXPECT_EQ(GameData::DayNow(), 0);
}

}  // namespace
