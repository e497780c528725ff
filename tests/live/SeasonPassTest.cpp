// The season pass: its catalogue's dates and levels, the level-up rule, and the values it stores
// keyed by the season's start (so another season starts afresh).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "live/RoyalPassDataResources.h"
#include "live/RoyalPassGame.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::PlayerPrefs;

namespace {

class SeasonPassTest : public livetest::LiveTest {
 protected:
  // A season starting on 7 March 2024 with levels of the given costs; level i is "L<i>" with rewards
  // "F<i>" and "P<i>", except that the second level has no premium reward.
  void Install(std::vector<int32_t> costs, std::string start = "7-3-2024") {
    auto pass = std::make_unique<RoyalPassDataResources>();
    pass->timeStart = std::move(start);
    pass->timeEnd = "30-3-2024";
    for (std::size_t i = 0; i < costs.size(); ++i) {
      RoyalPassData level;
      level.id = "L" + std::to_string(i);
      level.exp = costs[i];
      level.rewardFree = std::make_shared<RoyalPassRewardData>(RoyalPassRewardData{"F" + std::to_string(i)});
      if (i != 1)
        level.rewardPremium = std::make_shared<RoyalPassRewardData>(RoyalPassRewardData{"P" + std::to_string(i)});
      pass->listData.push_back(std::move(level));
    }
    Catalogue<RoyalPassDataResources>::Set(std::move(pass));
  }
};

TEST_F(SeasonPassTest, DatesReadDayFirstAndRejectOtherText) {
  const std::vector<std::pair<std::string, std::optional<DateTime>>> cases = {
      {"1-3-2024", DateTime(2024, 3, 1)},  {"01-03-2024", DateTime(2024, 3, 1)},
      {"29-2-2024", DateTime(2024, 2, 29)}, {"29-2-2023", std::nullopt},
      {"1-3", std::nullopt},                {"", std::nullopt},
      {"a-3-2024", std::nullopt},           {"1-3-2024-5", std::nullopt},
      {"1-13-2024", std::nullopt},          {"-1-3-2024", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(RoyalPassDataResources::ConvertStringToDateTime(text, '-'), expected);
  }
  // A catalogue with a date that does not read still answers, with the minimum date.
  Install({50}, "not a date");
  EXPECT_EQ(RoyalPassGame::TimeStart(), DateTime::MinValue());
}

TEST_F(SeasonPassTest, CatalogueLoadsDatesAndLevelsFromItsAsset) {
  WriteAsset("RoyalPassDataResources", R"({"timeStart": "15-4-2024", "timeEnd": "1-5-2024",
    "listData": [{"id": "a", "exp": 30}, {"id": "b"}]})");
  EXPECT_EQ(RoyalPassGame::TimeStart(), DateTime(2024, 4, 15));
  EXPECT_EQ(RoyalPassDataResources::Instance().TimeEnd(), DateTime(2024, 5, 1));
  EXPECT_EQ(RoyalPassDataResources::Instance().royalPassBonusExp, 10);
  const auto& levels = RoyalPassGame::ListRoyalPassData();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].id, "a");
  EXPECT_EQ(levels[0].exp, 30);
  EXPECT_EQ(levels[1].exp, 50);  // the default cost
  EXPECT_FALSE(levels[1].rewardFree);
}

TEST_F(SeasonPassTest, StoredValuesUseTheirKeysAndDefaults) {
  Install({50, 50});
  EXPECT_EQ(RoyalPassGame::Level(), 0);
  EXPECT_EQ(RoyalPassGame::ExpCurrent(), 0.0f);
  EXPECT_FALSE(RoyalPassGame::IsReloadTask());
  EXPECT_FALSE(RoyalPassGame::IsGiftClaimed());
  const RoyalPassData& level = RoyalPassGame::ListRoyalPassData()[0];
  EXPECT_FALSE(level.IsCompleted());
  EXPECT_FALSE(level.rewardFree->IsUnlocked());
  EXPECT_FALSE(level.rewardFree->IsClaimed());

  RoyalPassGame::Level(1);
  RoyalPassGame::ExpCurrent(12.5f);
  RoyalPassGame::IsReloadTask(true);
  RoyalPassGame::IsGiftClaimed(true);
  level.IsCompleted(true);
  level.rewardFree->IsUnlocked(true);
  level.rewardPremium->IsClaimed(true);
  // Level and experience are keyed by the start's day of the month, the flags by the whole start.
  EXPECT_EQ(PlayerPrefs::GetInt("royal_pass_gamelevel7"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("royal_pass_gameexp_current7"), 12.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("royal_pass_gameis_reload_task"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("is_gift_claimed"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("L0royal_pass_data_is_completed03/07/2024 00:00:00"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("F0royal_pass_reward_data_is_unlocked03/07/2024 00:00:00"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("P0royal_pass_reward_data_is_claimed03/07/2024 00:00:00"), 1);
  EXPECT_EQ(RoyalPassGame::Level(), 1);
  EXPECT_EQ(RoyalPassGame::ExpCurrent(), 12.5f);
  EXPECT_TRUE(level.IsCompleted());
  EXPECT_TRUE(level.rewardFree->IsUnlocked());
  EXPECT_TRUE(level.rewardPremium->IsClaimed());
  EXPECT_FALSE(level.rewardFree->IsClaimed());

  // Another season starting on another day: every level locked, no level or experience. The two
  // task-cycle flags are not keyed by the season.
  Install({50, 50}, "8-4-2024");
  EXPECT_EQ(RoyalPassGame::Level(), 0);
  EXPECT_EQ(RoyalPassGame::ExpCurrent(), 0.0f);
  EXPECT_FALSE(RoyalPassGame::ListRoyalPassData()[0].IsCompleted());
  EXPECT_FALSE(RoyalPassGame::ListRoyalPassData()[0].rewardPremium->IsClaimed());
  EXPECT_TRUE(RoyalPassGame::IsReloadTask());
  EXPECT_TRUE(RoyalPassGame::IsGiftClaimed());
}

TEST_F(SeasonPassTest, WritingExperiencePaysEachLevelsCostInOrder) {
  struct Case {
    std::vector<int32_t> costs;
    int32_t startLevel;
    float add;
    int32_t level;
    float exp;
  };
  const std::vector<Case> cases = {
      {{50, 100}, 0, 120, 1, 70}, {{50, 50}, 0, 120, 2, 20},  {{50, 50}, 0, 50, 1, 0},
      {{50, 50}, 0, 49, 0, 49},   {{50, 50}, 2, 500, 2, 500}, {{}, 0, 30, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.costs.size()) + " levels, +" + std::to_string(c.add));
    PlayerPrefs::DeleteAll();
    Install(c.costs);
    RoyalPassGame::Level(c.startLevel);
    RoyalPassGame::ExpCurrent(RoyalPassGame::ExpCurrent() + c.add);
    EXPECT_EQ(RoyalPassGame::Level(), c.level);
    EXPECT_EQ(RoyalPassGame::ExpCurrent(), c.exp);
    const auto& levels = RoyalPassGame::ListRoyalPassData();
    for (std::size_t i = 0; i < levels.size(); ++i) {
      // A level paid here is completed with the rewards it has unlocked; the others stay locked.
      const bool paid = static_cast<int32_t>(i) >= c.startLevel && static_cast<int32_t>(i) < c.level;
      EXPECT_EQ(levels[i].IsCompleted(), paid) << i;
      EXPECT_EQ(levels[i].rewardFree->IsUnlocked(), paid) << i;
      if (levels[i].rewardPremium) {
        EXPECT_EQ(levels[i].rewardPremium->IsUnlocked(), paid) << i;
      }
      EXPECT_FALSE(levels[i].rewardFree->IsClaimed()) << i;
    }
  }
}

TEST_F(SeasonPassTest, WritingTheLevelOnlyStoresIt) {
  Install({50, 50});
  RoyalPassGame::ExpCurrent(40);
  RoyalPassGame::Level(1);
  EXPECT_EQ(RoyalPassGame::ExpCurrent(), 40.0f);
  EXPECT_FALSE(RoyalPassGame::ListRoyalPassData()[0].IsCompleted());
}

TEST_F(SeasonPassTest, SavingTheProgressCountsItsTaskTypeOnlyDuringASeason) {
  std::vector<std::pair<ETaskType, int32_t>> reported;
  RoyalPassGame::SetTaskCounter([&](ETaskType type, int32_t count) { reported.emplace_back(type, count); });
  RoyalPassGame::UpdateSaveTheProgress(1);
  EXPECT_TRUE(reported.empty());
  RoyalPassGame::SetSeasonTest([] { return true; });
  RoyalPassGame::UpdateSaveTheProgress(1);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], std::make_pair(ETaskType::SAVE_THE_PROGRESS, 1));
  RoyalPassGame::ResetShared();
}

}  // namespace
