// The season pass: its catalogue's dates, levels and reward kinds, the level-up rule, the season
// window on the device clock, the progress reports, and the values it stores keyed by the season's
// start (so another season starts afresh, even one starting on the same day of the month).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Config.h"
#include "data/GameData.h"
#include "home/PetCollection.h"
#include "live/ProfleData.h"
#include "live/RoyalPassDataResources.h"
#include "live/RoyalPassGame.h"
#include "live/TaskDataResources.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "tests/live/LiveTestSupport.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"
#include "tests/support/TestClock.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::PlayerPrefs;

namespace {

// Drives the static season functions of RoyalPassGame against a catalogue and checks the answers
// through its getters, raw PlayerPrefs keys, task objects and captured error lines. A test first
// supplies the catalogue, either built in memory by Install or read from a JSON asset. It then
// sets the clock and settings where the season window matters, writes level, experience or
// progress, and reads the outcome back. Catalogues, preferences, the clock and the log sink are
// shared state outside the fixture, so the order of set-up and writes matters. Loops over cases
// have to clear or reset what the previous case left behind.
class SeasonPassTest : public livetest::LiveTest {
 protected:
  // Holds lines of level Error only, in the order they were logged. GoogleTest builds a new
  // fixture object for each test, so the list starts empty.
  std::vector<std::string> errors;

  void SetUp() override {
    // The registry is shared by the whole process while SetUp runs once per test, so a static flag
    // keeps the registration to a single call.
    static bool registered = false;
    if (!registered) {
      registered = true;
      RoyalPassDataResources::RegisterRewardKinds(engine::ComponentRegistry::Shared());
    }
    // The sink captures this and writes into a member, so it must not outlive the fixture; the
    // Log::Reset in TearDown is what detaches it in time.
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    // The zone is pinned: the season's dates are local midnights.
    engine::WallClock::SetTimeZoneOffset(engine::TimeSpan(2, 0, 0));
  }
  void TearDown() override {
    // The pinned zone and any time set by ClockAt live outside the fixture, and would carry over
    // into the next test without this.
    engine::WallClock::Reset();
    engine::Log::Reset();
    LiveTest::TearDown();
  }
  // The device clock at a local time.
  static void ClockAt(const DateTime& local) { testsupport::ClockAtLocal(local, engine::TimeSpan(2, 0, 0)); }

  // A season starting on 7 March 2024 with levels of the given costs; level i is "L<i>" with rewards
  // "F<i>" and "P<i>", except that the second level has no premium reward.
  void Install(std::vector<int32_t> costs, std::string start = "7-3-2024") {
    // A call replaces the catalogue but leaves PlayerPrefs alone, which is how a test moves to
    // another season over old stored values. Level references taken before the call belong to the
    // previous catalogue, so fetch them again afterwards.
    auto pass = std::make_unique<RoyalPassDataResources>();
    pass->timeStart = std::move(start);
    // The end stays fixed whatever start is passed. Tests that install an April start therefore
    // check stored values only, not the season window.
    pass->timeEnd = "30-3-2024";
    // An empty cost list gives a season without levels, which the experience test uses as an edge
    // case.
    for (std::size_t i = 0; i < costs.size(); ++i) {
      RoyalPassData level;
      level.id = "L" + std::to_string(i);
      level.exp = costs[i];
      level.rewardFree = std::make_unique<RoyalPassCoinRewardData>();
      level.rewardFree->id = "F" + std::to_string(i);
      // Leaves rewardPremium null on the second level, so code that walks both tracks meets a
      // missing reward.
      if (i != 1) {
        level.rewardPremium = std::make_unique<RoyalPassCoinRewardData>();
        level.rewardPremium->id = "P" + std::to_string(i);
      }
      // The level owns its rewards through unique_ptr, so it can be moved into the list but not
      // copied.
      pass->listData.push_back(std::move(level));
    }
    Catalogue<RoyalPassDataResources>::Set(std::move(pass));
  }
};

TEST_F(SeasonPassTest, DatesReadDayFirstAndRejectOtherText) {
  // Day and month are told apart by 1-13-2024, which fails because 13 stands in the month's place.
  // 29 February reads in 2024, a leap year, and not in 2023. The remaining rejects have too few
  // fields, too many, or one that is not a number; a leading dash adds an empty first field.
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
  // A catalogue with a date that does not read still answers, with the minimum date, and says why;
  // no date at all is a catalogue of defaults: no season, nothing to report.
  Install({50}, "not a date");
  EXPECT_EQ(RoyalPassGame::TimeStart(), DateTime::MinValue());
  // ASSERT rather than EXPECT, because the next check indexes errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not a date"), std::string::npos);
  Install({50}, "");
  EXPECT_EQ(RoyalPassGame::TimeStart(), DateTime::MinValue());
  EXPECT_FALSE(RoyalPassGame::IsHaveEvent());
  // Still the one error from the unreadable date: reading an empty start twice, through TimeStart
  // and IsHaveEvent, logged nothing.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SeasonPassTest, CatalogueLoadsDatesAndLevelsFromItsAsset) {
  // Install is not used here, so the catalogue has to come from this JSON. The asset must be
  // written before the first getter asks for it.
  WriteAsset("RoyalPassDataResources", R"({"timeStart": "15-4-2024", "timeEnd": "1-5-2024",
    "listData": [{"id": "a", "exp": 30}, {"id": "b"}]})");
  EXPECT_EQ(RoyalPassGame::TimeStart(), DateTime(2024, 4, 15));
  EXPECT_EQ(RoyalPassDataResources::Instance().TimeEnd(), DateTime(2024, 5, 1));
  // The asset does not give this field, so 10 is its default.
  EXPECT_EQ(RoyalPassDataResources::Instance().royalPassBonusExp, 10);
  const auto& levels = RoyalPassGame::ListRoyalPassData();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].id, "a");
  EXPECT_EQ(levels[0].exp, 30);
  EXPECT_EQ(levels[1].exp, 50);  // the default cost
  // A reward left out of the asset stays a null pointer rather than an empty reward, so callers
  // must test it before use.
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
  // Writing experience also runs the level-up rule. At level 1 the next cost is 50, so 12.5 pays
  // for nothing and both values are kept as written.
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
  // The key is the level's id, a fixed text and the season's start. The start is written month
  // first here, so 7 March is 03/07/2024, although the catalogue writes it day first as 7-3-2024.
  // Changing an id or the format would lose the stored state.
  EXPECT_EQ(PlayerPrefs::GetInt("L0royal_pass_data_is_completed03/07/2024 00:00:00"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("F0royal_pass_reward_data_is_unlocked03/07/2024 00:00:00"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("P0royal_pass_reward_data_is_claimed03/07/2024 00:00:00"), 1);
  EXPECT_EQ(RoyalPassGame::Level(), 1);
  EXPECT_EQ(RoyalPassGame::ExpCurrent(), 12.5f);
  EXPECT_TRUE(level.IsCompleted());
  EXPECT_TRUE(level.rewardFree->IsUnlocked());
  EXPECT_TRUE(level.rewardPremium->IsClaimed());
  // Unlocked and claimed are separate keys: this reward was only unlocked above, and that must not
  // mark it as claimed.
  EXPECT_FALSE(level.rewardFree->IsClaimed());

  // Another season starting on another day: every level locked, no level or experience. The two
  // task-cycle flags are not keyed by the season.
  Install({50, 50}, "8-4-2024");
  // Day 8 leads to different level and experience keys than day 7. The test further down covers
  // two seasons that share the same day.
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
  // With costs 50 and 100, adding 120 pays 50 and leaves 70, which is short of 100, so the level
  // stops at 1. With 50 and 50 the same 120 pays both and leaves 20. Exactly 50 is enough to pay,
  // 49 is not. Past the last level, or with no levels at all, the experience simply stays.
  const std::vector<Case> cases = {
      {{50, 100}, 0, 120, 1, 70}, {{50, 50}, 0, 120, 2, 20},  {{50, 50}, 0, 50, 1, 0},
      {{50, 50}, 0, 49, 0, 49},   {{50, 50}, 2, 500, 2, 500}, {{}, 0, 30, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.costs.size()) + " levels, +" + std::to_string(c.add));
    // The cases share one season start and the same level ids, so values left by one case would be
    // read by the next.
    PlayerPrefs::DeleteAll();
    Install(c.costs);
    // The level must be set before the experience, because writing experience pays from the
    // current level onwards. In the case that starts at level 2, the reverse order would pay both
    // levels out of the 500 and leave 400.
    RoyalPassGame::Level(c.startLevel);
    RoyalPassGame::ExpCurrent(RoyalPassGame::ExpCurrent() + c.add);
    EXPECT_EQ(RoyalPassGame::Level(), c.level);
    EXPECT_EQ(RoyalPassGame::ExpCurrent(), c.exp);
    const auto& levels = RoyalPassGame::ListRoyalPassData();
    for (std::size_t i = 0; i < levels.size(); ++i) {
      // A level paid here is completed with the rewards it has unlocked; the others stay locked.
      const bool paid = static_cast<int32_t>(i) >= c.startLevel && static_cast<int32_t>(i) < c.level;
      // Levels jumped over by setting startLevel count as unpaid. With startLevel 2 and two levels
      // no index satisfies the condition, so neither level may be completed.
      EXPECT_EQ(levels[i].IsCompleted(), paid) << i;
      EXPECT_EQ(levels[i].rewardFree->IsUnlocked(), paid) << i;
      if (levels[i].rewardPremium) {
        EXPECT_EQ(levels[i].rewardPremium->IsUnlocked(), paid) << i;
      }
      // Levelling up unlocks a reward but does not claim it; claiming is a separate step.
      EXPECT_FALSE(levels[i].rewardFree->IsClaimed()) << i;
    }
  }
}

TEST_F(SeasonPassTest, WritingTheLevelOnlyStoresIt) {
  Install({50, 50});
  // 40 is below the first cost of 50, so this write causes no level-up that could hide what the
  // level write does.
  RoyalPassGame::ExpCurrent(40);
  RoyalPassGame::Level(1);
  EXPECT_EQ(RoyalPassGame::ExpCurrent(), 40.0f);
  EXPECT_FALSE(RoyalPassGame::ListRoyalPassData()[0].IsCompleted());
}

TEST_F(SeasonPassTest, AnotherSeasonStartingOnTheSameDayOfTheMonthStartsAtLevelZero) {
  // A cost of 500 keeps the small experience values below, 30, 12 and 40, from triggering a
  // level-up, so a changed level can only come from the season check.
  Install({500, 500, 500}, "7-3-2024");
  RoyalPassGame::Level(2);
  RoyalPassGame::ExpCurrent(30);
  // Writing level and experience also stored which season they belong to; the reads after the next
  // Install compare against this record.
  EXPECT_EQ(PlayerPrefs::GetString(RoyalPassGame::KeySeason), "03/07/2024 00:00:00");
  // Level and experience keep their keys (the day of the month), so the next season on the 7th
  // would inherit them but for the record of which season they belong to.
  Install({500, 500, 500}, "7-4-2024");
  EXPECT_EQ(RoyalPassGame::Level(), 0);
  EXPECT_EQ(RoyalPassGame::ExpCurrent(), 0.0f);
  // The fallback of -1 tells a stored 0 from a missing key: the reset writes zero under the shared
  // key rather than only answering zero.
  EXPECT_EQ(PlayerPrefs::GetInt("royal_pass_gamelevel7", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString(RoyalPassGame::KeySeason), "04/07/2024 00:00:00");

  // No record yet (stored before the record existed): the values count as this season's.
  PlayerPrefs::DeleteKey(RoyalPassGame::KeySeason);
  PlayerPrefs::SetInt("royal_pass_gamelevel7", 2);
  PlayerPrefs::SetFloat("royal_pass_gameexp_current7", 12);
  // Reading with no record adopts the stored values and writes the record, as the check on
  // KeySeason below shows.
  EXPECT_EQ(RoyalPassGame::Level(), 2);
  EXPECT_EQ(RoyalPassGame::ExpCurrent(), 12.0f);
  EXPECT_EQ(PlayerPrefs::GetString(RoyalPassGame::KeySeason), "04/07/2024 00:00:00");

  // Writing level and experience (as a backup restore does) writes the record too, so a restore
  // over a stale record is not wiped on the next read.
  PlayerPrefs::SetString(RoyalPassGame::KeySeason, "03/07/2024 00:00:00");
  // The record is stale at this point. This write has to bring it up to date, or the reads below
  // would treat the values as another season's and return zero.
  RoyalPassGame::ExpCurrent(40);
  RoyalPassGame::Level(1);
  EXPECT_EQ(RoyalPassGame::Level(), 1);
  EXPECT_EQ(RoyalPassGame::ExpCurrent(), 40.0f);
}

TEST_F(SeasonPassTest, TheSeasonRunsOnTheDeviceClockFromItsStartUntilTheEndDate) {
  Install({50});
  auto settings = std::make_unique<Config>();
  // The season shows from this level upwards, inclusive: level 20 passes in the cases below and
  // level 19 does not.
  settings->levelShowHomePass = 20;
  Catalogue<Config>::Set(std::move(settings));
  auto task = std::make_shared<TaskData>();
  task->id = "save";
  task->type = ETaskType::SAVE_THE_PROGRESS;
  // The target is far above the single step reported per case, so neither the cap nor completion
  // affects the value checked.
  task->count = 100;
  TaskDataResources::Instance().listAllData = {task};
  struct Case {
    DateTime at;
    int32_t level;
    bool started, ended;
    int32_t remain;
  };
  // The last number is the seconds left until local midnight on 30 March, negative once that has
  // passed. From 7 March 00:00 that is 23 days, or 23 * 86400. The start is exclusive: at exactly
  // midnight the season has not started, one second later it has. The level does not change the
  // started and ended answers or the remaining time, only whether the event is running.
  const Case cases[] = {
      {DateTime(2024, 3, 6, 23, 59, 59), 20, false, false, 23 * 86400 + 1},
      {DateTime(2024, 3, 7), 20, false, false, 23 * 86400},
      {DateTime(2024, 3, 7, 0, 0, 1), 20, true, false, 23 * 86400 - 1},
      {DateTime(2024, 3, 29, 23, 59, 59), 20, true, false, 1},
      {DateTime(2024, 3, 30, 0, 0, 1), 20, true, true, -1},
      {DateTime(2024, 3, 15), 19, true, false, 15 * 86400},  // below the level threshold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.ToString("MM/dd/yyyy HH:mm:ss") + " level " + std::to_string(c.level));
    ClockAt(c.at);
    GameData::LevelCurrent(c.level);
    EXPECT_EQ(RoyalPassGame::IsStartedEvent(), c.started);
    EXPECT_EQ(RoyalPassGame::IsEndEvent(), c.ended);
    const bool running = c.started && !c.ended && c.level >= 20;
    EXPECT_EQ(RoyalPassGame::IsHaveEvent(), running);
    EXPECT_EQ(RoyalPassGame::TimeRemain(), c.remain);
    // One task serves all the cases, so its progress is cleared before each report.
    task->Value(0);
    RoyalPassGame::UpdateSaveTheProgress(1);
    EXPECT_EQ(task->Value(), running ? 1 : 0) << "progress counts only while the season runs";
  }
}

TEST_F(SeasonPassTest, EveryProgressReportAdvancesTheTasksOfItsOwnType) {
  Install({50});
  // Mid-season, and with the level threshold at 0 below, so the season is running and reports are
  // not held back.
  ClockAt(DateTime(2024, 3, 15, 12, 0, 0));
  auto settings = std::make_unique<Config>();
  settings->levelShowHomePass = 0;
  Catalogue<Config>::Set(std::move(settings));
  using Report = void (*)(int32_t);
  // Pairs each report function with the one task type it may advance. A new kind of task needs a
  // row here as well as a higher bound in the loop that creates the tasks.
  const std::pair<Report, ETaskType> reports[] = {
      {&RoyalPassGame::UpdatePullThePin, ETaskType::PULL_THE_PIN},
      {&RoyalPassGame::UpdateSaveDaughter, ETaskType::SAVE_DAUGHTER},
      {&RoyalPassGame::UpdateFinishARaceEvent, ETaskType::FINISH_A_RACE_EVENT},
      {&RoyalPassGame::UpdateCompleteAWinStreak, ETaskType::COMPLETE_A_WIN_STREAK},
      {&RoyalPassGame::UpdateWinLevelWithMother, ETaskType::WIN_LEVEL_WITH_MOTHER},
      {&RoyalPassGame::UpdateWinLevelWithDaughter, ETaskType::WIN_LEVEL_WITH_DAUGHTER},
      {&RoyalPassGame::UpdateCollectCoin, ETaskType::COLLECT_COIN},
      {&RoyalPassGame::UpdateCollectCandy, ETaskType::COLLECT_CANDIES},
      {&RoyalPassGame::UpdateSpendCoin, ETaskType::SPEND_COIN},
      {&RoyalPassGame::UpdateGetEgg, ETaskType::GET_EGG},
      {&RoyalPassGame::UpdateGetPuzzle, ETaskType::GET_PUZZLE},
      {&RoyalPassGame::UpdateGet1000CoinInALevel, ETaskType::GET_1000_COIN_IN_A_LEVEL},
      {&RoyalPassGame::UpdateCollectCoinFromBank, ETaskType::COLLECT_COIN_FORM_BANK},
      {&RoyalPassGame::UpdateDailyLogin, ETaskType::DAILY_LOGIN},
      {&RoyalPassGame::UpdateChangeOutfit, ETaskType::CHANGE_OUTFIT},
      {&RoyalPassGame::UpdateChangeProfile, ETaskType::CHANGE_PROFILE},
      {&RoyalPassGame::UpdateSaveTheProgress, ETaskType::SAVE_THE_PROGRESS},
      {&RoyalPassGame::UpdateCompleteBrainModeLevel, ETaskType::COMPLETE_BRAIN_MODE_LEVEL},
      {&RoyalPassGame::UpdateWinLevelWithPet, ETaskType::WIN_LEVEL_WITH_PET},
      {&RoyalPassGame::UpdateUpgrageYourPet, ETaskType::UPGRAGE_YOUR_PET},
  };
  // Two tasks of each type (one current, one not): both advance.
  TaskDataResources& tasks = TaskDataResources::Instance();
  for (int copy = 0; copy < 2; ++copy)
    for (int t = 0; t < 20; ++t) {
      auto task = std::make_shared<TaskData>();
      task->id = "t" + std::to_string(t) + "-" + std::to_string(copy);
      // Relies on the task types being numbered from 0 without gaps, with 20 of them to match the
      // table above.
      task->type = static_cast<ETaskType>(t);
      task->count = 10;
      tasks.listAllData.push_back(task);
      if (copy == 0) tasks.listTaskDataCurrent.push_back(task);
    }
  for (const auto& [report, type] : reports) {
    SCOPED_TRACE(static_cast<int>(type));
    for (const auto& task : tasks.listAllData) task->Value(0);
    report(3);
    // Checks all forty tasks, not just the matching ones, so a report wired to the wrong type
    // fails both for the task it missed and for the one it moved. 3 is below the target of 10, so
    // the cap plays no part.
    for (const auto& task : tasks.listAllData) EXPECT_EQ(task->Value(), task->type == type ? 3 : 0) << task->id;
  }
  // A report past the target caps the progress and completes the task again on every call.
  auto& pin = *tasks.listAllData[0];
  int completed = 0;
  pin.ActionComplete += engine::Action<>::Keyed(&completed, [&] { ++completed; });
  pin.Value(0);
  // Four reports of 4 take the progress to 4, 8, 10 and 10, since 12 and 14 are capped at the
  // target. The third and fourth calls both reach it, hence two completions.
  for (int i = 0; i < 4; ++i) RoyalPassGame::UpdatePullThePin(4);
  EXPECT_EQ(pin.Value(), 10);
  EXPECT_EQ(completed, 2);
  EXPECT_TRUE(tasks.IsCanCollect());
}

TEST_F(SeasonPassTest, RewardKindsReadFromTheCatalogueAndGrantTheirItemOnClaim) {
  // Ten reward kinds, one per track over five levels. The class names are resolved through the
  // registry filled in SetUp, and the ids refer to the items placed in the catalogues below.
  WriteAsset("RoyalPassDataResources", R"({"timeStart": "1-3-2024", "timeEnd": "1-4-2024", "royalPassBonusExp": 25,
    "listData": [
      {"id": "a", "rewardFree": {"class": "RoyalPassCoinRewardData", "id": "coin", "count": 300},
                  "rewardPremium": {"class": "RoyalPassCardChestRewardData", "id": "chest", "count": 3, "cardChestData": "gold"}},
      {"id": "b", "rewardFree": {"class": "RoyalPassEggRewardData", "id": "egg", "count": 3, "idEgg": 1},
                  "rewardPremium": {"class": "RoyalPassPinSkinRewardData", "id": "pin", "skinData": "pin_star", "isEfftect": true}},
      {"id": "c", "rewardFree": {"class": "RoyalPassAvatarSkinRewardData", "id": "av", "skinData": "avatar_7"},
                  "rewardPremium": {"class": "RoyalPassFrameSkinRewardData", "id": "fr", "skinData": "frame_3"}},
      {"id": "d", "rewardFree": {"class": "RoyalPassThemeSkinRewardData", "id": "th", "skinData": "theme_2"},
                  "rewardPremium": {"class": "RoyalPassTextRewardData", "id": "tx", "skinData": "text_5"}},
      {"id": "e", "rewardFree": {"class": "RoyalPassMotherSkinRewardData", "id": "mom", "skinData": "hat_9"},
                  "rewardPremium": {"class": "RoyalPassDaughterSkinRewardData", "id": "kid", "skinData": "dhat_4"}}
    ]})");
  // The pet, pin and hat catalogues must hold the items the rewards name, because the checks at
  // the end look them up there. The avatar, frame, theme and text rewards need no catalogue here
  // and are checked through their stored keys.
  auto pets = std::make_unique<PetCollection>();
  pets->petInfos.push_back(PetData{1, "pet1", 3});
  Catalogue<PetCollection>::Set(std::move(pets));
  auto pins = std::make_unique<SkinPinResources>();
  pins->skins.emplace_back();
  pins->skins.back().id = "pin_star";
  Catalogue<SkinPinResources>::Set(std::move(pins));
  auto mother = std::make_unique<SkinResources>();
  mother->listSkinHat.emplace_back();
  mother->listSkinHat.back().id = "hat_9";
  Catalogue<SkinResources>::Set(std::move(mother));
  auto daughter = std::make_unique<SkinDaughterResources>();
  daughter->listSkinHat.emplace_back();
  daughter->listSkinHat.back().id = "dhat_4";
  Catalogue<SkinDaughterResources>::Set(std::move(daughter));

  auto& levels = RoyalPassGame::ListRoyalPassData();
  ASSERT_EQ(levels.size(), 5u);
  // A bonus of 25 percent becomes the factor 1 + 25 / 100 = 1.25.
  EXPECT_FLOAT_EQ(RoyalPassGame::CoefExpCurrent(), 1.25f);
  const auto kind = [&](std::size_t i, bool premium) {
    return premium ? levels[i].RewardPremium() : levels[i].RewardFree();
  };
  EXPECT_NE(dynamic_cast<RoyalPassCoinRewardData*>(kind(0, false)), nullptr);
  auto* chest = dynamic_cast<RoyalPassCardChestRewardData*>(kind(0, true));
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->cardChestData, "gold");
  auto* egg = dynamic_cast<RoyalPassEggRewardData*>(kind(1, false));
  ASSERT_NE(egg, nullptr);
  EXPECT_EQ(egg->IdEgg(), 1);
  // The asset spells this key isEfftect, and the spelling must match for the flag to arrive.
  EXPECT_TRUE(kind(1, true)->IsEffect());
  EXPECT_FALSE(kind(0, false)->IsEffect());
  // Coins show the bare number, while chests and eggs put an x in front. The pin reward has no
  // count in the asset and shows 1.
  EXPECT_EQ(kind(0, false)->TextCount(), "300");
  EXPECT_EQ(chest->TextCount(), "x3");
  EXPECT_EQ(egg->TextCount(), "x3");
  EXPECT_EQ(kind(1, true)->TextCount(), "1");

  // A known balance, so that a claim paying out the 300 coins itself would show as 310.
  GameData::CoinCurrent(10);
  for (std::size_t i = 0; i < levels.size(); ++i)
    for (bool premium : {false, true}) kind(i, premium)->Claim();
  for (std::size_t i = 0; i < levels.size(); ++i)
    for (bool premium : {false, true}) EXPECT_TRUE(kind(i, premium)->IsClaimed()) << kind(i, premium)->Id();
  // Coins and chests are paid by the screen that claims them: the claim itself only marks them.
  EXPECT_EQ(GameData::CoinCurrent(), 10);
  EXPECT_EQ(PetCollection::CurrentNumberShard(1), 3) << "three pieces in one claim";
  EXPECT_TRUE(SkinPinResources::Instance().GetSkinByID("pin_star")->IsHas());
  // Ownership of profile items is stored as the text True, with a capital letter, not as an
  // integer like the season's own flags.
  for (const char* guid : {"avatar_7", "frame_3", "theme_2", "text_5"})
    EXPECT_EQ(PlayerPrefs::GetString(ProfleData::OwnedKey(guid)), "True") << guid;
  EXPECT_TRUE(SkinResources::Instance().GetSkinByID("hat_9")->IsHas());
  EXPECT_TRUE(SkinDaughterResources::Instance().GetSkinByID("dhat_4")->IsHas());
}

TEST_F(SeasonPassTest, AnUnknownRewardKindFailsTheCatalogueLoudly) {
  WriteAsset("RoyalPassDataResources", R"({"timeStart": "1-3-2024", "timeEnd": "1-4-2024",
    "listData": [{"id": "a", "rewardFree": {"class": "RoyalPassGemRewardData", "id": "gem"}}]})");
  // One unknown class empties the whole list: level a is not kept without its reward.
  EXPECT_TRUE(RoyalPassGame::ListRoyalPassData().empty());
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("RoyalPassGemRewardData"), std::string::npos) << errors[0];
}

TEST_F(SeasonPassTest, CompletingLevelsUnlocksTheirRewardsAndListsWhatIsLeftToClaimInOrder) {
  Install({50, 50, 50});
  auto& levels = RoyalPassGame::ListRoyalPassData();
  std::vector<std::string> told;
  for (auto& level : levels) {
    level.ActionComplete = [&](RoyalPassData& l) { told.push_back("complete " + l.id); };
    // The second level has no premium reward, so the null check is needed before attaching the
    // handler.
    for (RoyalPassRewardData* r : {level.RewardFree(), level.RewardPremium()})
      if (r) r->ActionUnlock = [&](RoyalPassRewardData& u) { told.push_back("unlock " + u.Id()); };
  }
  EXPECT_FALSE(RoyalPassGame::IsHaveReward());
  // 100 pays two levels of 50 and leaves nothing for the third, which stays locked.
  RoyalPassGame::ExpCurrent(100);
  // Within a level the free reward unlocks first, then the premium one, and the level reports
  // completion last, so a completion handler finds the rewards already unlocked.
  EXPECT_EQ(told, (std::vector<std::string>{"unlock F0", "unlock P0", "complete L0", "unlock F1", "complete L1"}));
  EXPECT_TRUE(RoyalPassGame::IsHaveReward());
  const auto ids = [] {
    std::vector<std::string> out;
    for (RoyalPassRewardData* r : RoyalPassGame::ListRoyalPassRewardDataNotCollect()) out.push_back(r->Id());
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<std::string>{"F0", "P0", "F1"})) << "free before premium; a missing track is skipped";
  // Claimed out of order on purpose: the rest of the list must keep its order when an entry in the
  // middle goes.
  levels[0].RewardPremium()->Claim();
  EXPECT_EQ(ids(), (std::vector<std::string>{"F0", "F1"}));
  levels[0].RewardFree()->Claim();
  levels[1].RewardFree()->Claim();
  EXPECT_TRUE(ids().empty()) << "the locked third level holds nothing to collect";
  EXPECT_FALSE(RoyalPassGame::IsHaveReward());
}

TEST_F(SeasonPassTest, TheSeasonEndPopupIsDueOnlyAfterTheEndWithRewardsLeftAndTheSettingOn) {
  Install({50});
  struct Case {
    DateTime at;
    bool rewardLeft, setting, due;
  };
  // The first case meets all three conditions; each of the others breaks exactly one of them: the
  // date, the rewards left, or the setting.
  const Case cases[] = {
      {DateTime(2024, 3, 30, 0, 0, 1), true, true, true},
      {DateTime(2024, 3, 29, 23, 59, 59), true, true, false},
      {DateTime(2024, 3, 30, 0, 0, 1), false, true, false},
      {DateTime(2024, 3, 30, 0, 0, 1), true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.ToString("MM/dd/yyyy HH:mm:ss"));
    // Otherwise rewards unlocked by an earlier case would still be waiting in the case that
    // expects none.
    PlayerPrefs::DeleteAll();
    ClockAt(c.at);
    auto settings = std::make_unique<Config>();
    settings->isHaveHomePass = c.setting;
    Catalogue<Config>::Set(std::move(settings));
    // 50 pays the only level and unlocks both its rewards. This also works with the clock past the
    // end date, so the level-up rule itself does not depend on the season window.
    if (c.rewardLeft) RoyalPassGame::ExpCurrent(50);
    EXPECT_EQ(RoyalPassGame::IsShowHomePassEnd(), c.due);
  }
}

}  // namespace
