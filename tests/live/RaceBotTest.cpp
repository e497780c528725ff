// The race catalogue's rival bots: loaded from the catalogue's asset, each bot's race state stored
// under its Guid; a new day's record, the head start's draw, and the level a bot reaches on the
// clock (one level per its seconds, less than a second counting as one, stopped at the race day's
// midnight and at the goal).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "live/RaceResource.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::PlayerPrefs;

namespace {

using RaceBotTest = livetest::LiveTest;

// The second entry gives nothing but its _guid, so the load must accept a bot whose bounds and
// speed are absent. Order matters as well: index 0 must stay b1 and index 1 b2.
TEST_F(RaceBotTest, BotsLoadFromTheCatalogueInOrder) {
  WriteAsset("RaceResource", R"({"_goalLevel": 8, "ListBotData": [
    {"_guid": "b1", "MinStartLevel": 1, "MaxStartLevel": 4, "_timeUpOneLevel": 90.5}, {"_guid": "b2"}]})");
  const RaceResource& race = RaceResource::Instance();
  EXPECT_EQ(race.GoalLevel(), 8);
  ASSERT_EQ(race.ListBotData.size(), 2u);
  EXPECT_EQ(race.ListBotData[0].Guid(), "b1");
  EXPECT_EQ(race.ListBotData[0].MinStartLevel, 1);
  EXPECT_EQ(race.ListBotData[0].MaxStartLevel, 4);
  // 90.5 has an exact binary form, so comparing floats with plain equality is sound here; a value
  // such as 90.1 would depend on how it was parsed.
  EXPECT_EQ(race.ListBotData[0]._timeUpOneLevel, 90.5f);
  EXPECT_EQ(race.ListBotData[1].Guid(), "b2");
}

TEST_F(RaceBotTest, ABotsRaceStateRoundTripsUnderItsGuid) {
  // Both bots are const and still take new values below, because the setters write to PlayerPrefs
  // under the Guid and leave the object itself unchanged.
  const RaceBotData bot{"b1"};
  const RaceBotData other{"b2"};
  EXPECT_EQ(bot.Name(), "");
  EXPECT_EQ(bot.AvatarID(), "");
  EXPECT_EQ(bot.CurrentLevel(), 0);
  EXPECT_EQ(bot.StartLevel(), 0);
  EXPECT_EQ(bot.LineStart(), 0);

  bot.Name("Pon");
  bot.AvatarID("avatar_3");
  bot.CurrentLevel(7);
  bot.StartLevel(2);
  bot.LineStart(4);
  EXPECT_EQ(PlayerPrefs::GetString("b1_name"), "Pon");
  EXPECT_EQ(PlayerPrefs::GetString("b1_avatarid"), "avatar_3");
  EXPECT_EQ(PlayerPrefs::GetInt("b1_numlevel"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("b1_startlevel"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("b1_startLine"), 4);
  EXPECT_EQ(bot.Name(), "Pon");
  EXPECT_EQ(bot.AvatarID(), "avatar_3");
  EXPECT_EQ(bot.CurrentLevel(), 7);
  EXPECT_EQ(bot.StartLevel(), 2);
  EXPECT_EQ(bot.LineStart(), 4);
  // The second bot shares the store but not the prefix, so its reads must still give the empty
  // string and 0 after b1 was written.
  EXPECT_EQ(other.Name(), "");
  EXPECT_EQ(other.CurrentLevel(), 0);
}

TEST_F(RaceBotTest, TheRaceStartRoundTripsAndReadsTheMinimumDateWhenAbsent) {
  const RaceResource& race = RaceResource::Instance();
  // An absent key has to be told from a real start, and the minimum date is the value that stands
  // for it.
  EXPECT_EQ(race.TimeStartDay(), DateTime::MinValue());
  RaceResource::Instance().TimeStartDay(DateTime(2024, 6, 2, 8, 0, 0));
  EXPECT_TRUE(PlayerPrefs::HasKey("POPUP_RACE_EVENT_TIME_CLAIM"));
  EXPECT_EQ(race.TimeStartDay(), DateTime(2024, 6, 2, 8, 0, 0));
}

TEST_F(RaceBotTest, EveryStoredPropertyUsesItsOwnKey) {
  const RaceBotData bot{"b1"};
  bot.FrameID("frame_wood");
  bot.TextID("text_red");
  bot.Rank(3);
  EXPECT_EQ(PlayerPrefs::GetString("b1_frameid"), "frame_wood");
  EXPECT_EQ(PlayerPrefs::GetString("b1_textid"), "text_red");
  EXPECT_EQ(PlayerPrefs::GetInt("b1_rank"), 3);
  EXPECT_EQ(bot.FrameID(), "frame_wood");
  EXPECT_EQ(bot.TextID(), "text_red");
  EXPECT_EQ(bot.Rank(), 3);
  EXPECT_EQ(bot.Name(), "") << "each property reads its own key";
}

TEST_F(RaceBotTest, ANewDayStoresTheLooksAndLaneAndStartsFromZero) {
  const RaceBotData bot{"b1", 2, 5, 600.0f};
  // Levels other than zero are stored first; otherwise the two zeros expected at the end would
  // also hold for a StartNewDay that never touched them.
  bot.CurrentLevel(12);
  bot.StartLevel(4);
  bot.Rank(2);
  bot.StartNewDay("Kerni", "avatar_sun", "frame_wood", "text_red", 3);
  EXPECT_EQ(bot.Name(), "Kerni");
  EXPECT_EQ(bot.AvatarID(), "avatar_sun");
  EXPECT_EQ(bot.FrameID(), "frame_wood");
  EXPECT_EQ(bot.TextID(), "text_red");
  EXPECT_EQ(bot.LineStart(), 3);
  EXPECT_EQ(bot.CurrentLevel(), 0);
  EXPECT_EQ(bot.StartLevel(), 0);
}

TEST_F(RaceBotTest, TheHeadStartIsDrawnFromTheLowerBoundUpToButNotTheUpperOne) {
  engine::Random::InitState(7);
  const RaceBotData bot{"b1", 2, 5, 600.0f};
  std::set<int32_t> seen;
  // Three values are possible, so 300 draws miss one with a chance of about 3 * (2/3)^300, and the
  // seed makes each run draw the same.
  for (int k = 0; k < 300; ++k) {
    // The -1 lies outside the bounds, so the equality below holds only if StartRate writes the
    // current level as well as the start level in this pass.
    bot.CurrentLevel(-1);
    bot.StartRate();
    EXPECT_EQ(bot.CurrentLevel(), bot.StartLevel());
    seen.insert(bot.StartLevel());
  }
  EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4}));
  const RaceBotData fixed{"b2", 4, 4, 600.0f};
  fixed.StartRate();
  EXPECT_EQ(fixed.StartLevel(), 4) << "equal bounds give that value";
  EXPECT_EQ(fixed.CurrentLevel(), 4);
}

TEST_F(RaceBotTest, ABotClimbsByTheClockUntilTheRaceDaysMidnightAndTheGoal) {
  // The race starts one hour before midnight, which leaves 3600 s of climbing: at 600 s a level
  // that is 6 levels, however late the clock is read. With the start level of 3 the bot ends at 9,
  // or at 7 when the goal is 7.
  const DateTime start(2026, 6, 15, 23, 0, 0);
  struct Case {
    const char* what;
    DateTime clock;
    int32_t goal;
    int32_t level;
  } cases[] = {
      {"half an hour at 600 s a level", DateTime(2026, 6, 15, 23, 30, 0), 30, 3 + 3},
      {"the next morning: stopped at midnight", DateTime(2026, 6, 16, 9, 0, 0), 30, 3 + 6},
      {"two days on: still stopped at the first midnight", DateTime(2026, 6, 17, 9, 0, 0), 30, 3 + 6},
      {"capped by the goal", DateTime(2026, 6, 16, 9, 0, 0), 7, 7},
      {"just short of a level", DateTime(2026, 6, 15, 23, 9, 59), 30, 3 + 0},
      {"exactly one level", DateTime(2026, 6, 15, 23, 10, 0), 30, 3 + 1},
      {"the clock moved back before the start", DateTime(2026, 6, 15, 20, 0, 0), 30, 3},
  };
  const RaceBotData bot{"b1", 0, 0, 600.0f};
  bot.StartLevel(3);
  for (const Case& c : cases) {
    const double elapsed = RaceResource::ElapsedSeconds(c.clock, start);
    EXPECT_EQ(bot.LevelAfter(elapsed, c.goal), c.level) << c.what;
  }
  EXPECT_EQ(RaceResource::ElapsedSeconds(DateTime(2026, 6, 16, 9, 0, 0), start), 3600.0);
}

TEST_F(RaceBotTest, LessThanASecondOfRacingCountsAsOneSecond) {
  const RaceBotData quick{"b1", 0, 0, 0.5f};
  quick.StartLevel(2);
  // All three inputs are raised to one second, and 1 / 0.5 gives 2 levels on top of the start
  // level 2.
  for (double elapsed : {0.0, 0.3, -50.0}) EXPECT_EQ(quick.LevelAfter(elapsed, 30), 2 + 2) << elapsed;
  // Above one second the fraction is kept: 1.6 / 0.5 is 3.2, cut to 3 levels. Cutting the time to
  // 1 s first would give 2, and rounding it to 2 s would give 4.
  EXPECT_EQ(quick.LevelAfter(1.6, 30), 2 + 3);
}

}  // namespace
