// The race catalogue's rival bots: loaded from the catalogue's asset, each bot's race state stored
// under its Guid.
#include <gtest/gtest.h>

#include <string>

#include "live/RaceResource.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::PlayerPrefs;

namespace {

using RaceBotTest = livetest::LiveTest;

TEST_F(RaceBotTest, BotsLoadFromTheCatalogueInOrder) {
  WriteAsset("RaceResource", R"({"_goalLevel": 8, "ListBotData": [
    {"_guid": "b1", "MinStartLevel": 1, "MaxStartLevel": 4, "_timeUpOneLevel": 90.5}, {"_guid": "b2"}]})");
  const RaceResource& race = RaceResource::Instance();
  EXPECT_EQ(race.GoalLevel(), 8);
  ASSERT_EQ(race.ListBotData.size(), 2u);
  EXPECT_EQ(race.ListBotData[0].Guid(), "b1");
  EXPECT_EQ(race.ListBotData[0].MinStartLevel, 1);
  EXPECT_EQ(race.ListBotData[0].MaxStartLevel, 4);
  EXPECT_EQ(race.ListBotData[0]._timeUpOneLevel, 90.5f);
  EXPECT_EQ(race.ListBotData[1].Guid(), "b2");
}

TEST_F(RaceBotTest, ABotsRaceStateRoundTripsUnderItsGuid) {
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
  EXPECT_EQ(other.Name(), "");
  EXPECT_EQ(other.CurrentLevel(), 0);
}

TEST_F(RaceBotTest, TheRaceStartRoundTripsAndReadsTheMinimumDateWhenAbsent) {
  const RaceResource& race = RaceResource::Instance();
  EXPECT_EQ(race.TimeStartDay(), DateTime::MinValue());
  RaceResource::Instance().TimeStartDay(DateTime(2024, 6, 2, 8, 0, 0));
  EXPECT_TRUE(PlayerPrefs::HasKey("POPUP_RACE_EVENT_TIME_CLAIM"));
  EXPECT_EQ(race.TimeStartDay(), DateTime(2024, 6, 2, 8, 0, 0));
}

}  // namespace
