// The level map's roll-back of a recorded win: what it lowers and stores in each family and in a
// daily mission, once per recorded win, and nothing on a map that was not won. Also the debug level
// table's look-up and the debug level mode of the level loader, which takes the family indices from
// the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "flow/LevelDebug.h"
#include "flow/LevelMap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"

using namespace Pellar_Tavlin::Control;
using Pellar_Tavlin::Common::ELevelLoadType;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::DebugLevelResources;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::LevelInfo;

namespace {

class LevelRollBackTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  LevelMap* map = nullptr;

  void SetUp() override {
    engine::PlayerPrefs::UseInMemory();
    auto config = std::make_unique<Config>();
    config->isShowLevelCollection = true;
    config->isShowLevelOther = true;
    config->levelCountCollectionShow = 5;
    config->levelShowCutScene = 5;
    Catalogue<Config>::Set(std::move(config));
    Config::SetRandomDecorSource([] { return true; });
    map = engine::SceneObject::Create("Level")->AddComponent<LevelMap>();
  }

  // The stored values, read back from the store.
  struct Stored {
    int level, normal, puzzle, other, missionIndex, mission;
    bool operator==(const Stored&) const = default;
  };
  static Stored Read() {
    DataController::LoadLevelCurrent();
    DataController::LoadLevelIndexCurrent();
    DataController::LoadLevelCollectionIndexCurrent();
    DataController::LoadLevelOtherIndexCurrent();
    DataController::LoadLevelMissionIndexCurrent();
    DataController::LoadLevelMissionCurrent();
    return {GameData::LevelCurrent(), GameData::LevelIndexCurrent(), GameData::LevelCollectionIndexCurrent(),
            GameData::LevelOtherIndexCurrent(), GameData::LevelMisstionIndexCurrent(), GameData::LevelMissionCurrent()};
  }
  static void Write(const Stored& s) {
    GameData::LevelCurrent(s.level);
    GameData::LevelIndexCurrent(s.normal);
    GameData::LevelCollectionIndexCurrent(s.puzzle);
    GameData::LevelOtherIndexCurrent(s.other);
    GameData::LevelMisstionIndexCurrent(s.missionIndex);
    GameData::LevelMissionCurrent(s.mission);
    DataController::SaveLevelCurrent();
    DataController::SaveLevelIndexCurrent();
    DataController::SaveLevelCollectionIndexCurrent();
    DataController::SaveLevelOtherIndexCurrent();
    DataController::SaveLevelMissionIndexCurrent();
    DataController::SaveLevelMissionCurrent();
  }
};

TEST_F(LevelRollBackTest, AWonMapLowersTheFamilyOfTheLevelThatWasPlayedOnce) {
  struct Case {
    const char* name;
    bool normalRun;
    bool won;
    Stored before, after;
    bool debugLevel = false;
  };
  // Level 8 came from level 7 (normal), 11 from 10 (puzzle: a multiple of 5), 14 from 13 (other).
  const Case cases[] = {
      {"normal", true, true, {8, 4, 2, 3, 5, 6}, {7, 3, 2, 3, 5, 6}},
      {"puzzle", true, true, {11, 4, 2, 3, 5, 6}, {10, 4, 1, 3, 5, 6}},
      {"other", true, true, {14, 4, 2, 3, 5, 6}, {13, 4, 2, 2, 5, 6}},
      {"mission", false, true, {8, 4, 2, 3, 5, 6}, {8, 4, 2, 3, 4, 5}},
      {"not won", true, false, {8, 4, 2, 3, 5, 6}, {8, 4, 2, 3, 5, 6}},
      // A debug level's win advanced nothing, so there is nothing to take back.
      {"debug level", true, true, {8, 4, 2, 3, 5, 6}, {8, 4, 2, 3, 5, 6}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::IsPlayNormalGame = c.normalRun;
    GameData::IsDebugLevel(c.debugLevel);
    Write(c.before);
    map->isCheckWin = c.won;
    map->UpdateLevel();
    EXPECT_FALSE(map->isCheckWin);
    EXPECT_EQ(Read(), c.after);
    // A second roll-back finds no recorded win.
    map->UpdateLevel();
    EXPECT_EQ(Read(), c.after);
  }
  GameData::IsPlayNormalGame = true;
  GameData::IsDebugLevel(false);
}

TEST_F(LevelRollBackTest, TheDebugTableAnswersTheFirstRecordOfALevel) {
  auto table = std::make_unique<DebugLevelResources>();
  table->listLevelInfo = {LevelInfo(1, 1, "Level_1", ELevelLoadType::LEVEL_NORMAL, 0),
                          LevelInfo(2, 1, "LevelOther_1", ELevelLoadType::LEVEL_GP2, 0),
                          LevelInfo(2, 2, "Level_2", ELevelLoadType::LEVEL_NORMAL, 1)};
  Catalogue<DebugLevelResources>::Set(std::move(table));
  EXPECT_EQ(DebugLevelResources::GetLevelInfoData(3), nullptr);
  const LevelInfo* two = DebugLevelResources::GetLevelInfoData(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->LevelRealName(), "LevelOther_1");
  EXPECT_EQ(two->LevelType(), ELevelLoadType::LEVEL_GP2);
}

TEST_F(LevelRollBackTest, DebugLevelModeSetsEachFamilyFromTheNearestFollowingRecord) {
  auto table = std::make_unique<DebugLevelResources>();
  table->listLevelInfo = {
      LevelInfo(1, 1, "Level_1", ELevelLoadType::LEVEL_NORMAL, 0),
      LevelInfo(2, 1, "LevelOther_1", ELevelLoadType::LEVEL_GP2, 4),
      LevelInfo(3, 2, "Level_2", ELevelLoadType::LEVEL_NORMAL, 1),
      LevelInfo(4, 2, "LevelOther_2", ELevelLoadType::LEVEL_GP2, 5),
      LevelInfo(5, 1, "LevelPuzzle_1", ELevelLoadType::LEVEL_PUZZLE, 7),
      LevelInfo(6, 3, "Level_3", ELevelLoadType::LEVEL_NORMAL, 2),
      LevelInfo(7, 2, "LevelPuzzle_2", ELevelLoadType::LEVEL_PUZZLE, 8),
  };
  Catalogue<DebugLevelResources>::Set(std::move(table));
  std::vector<std::string> errors;
  engine::Log::SetSink([&errors](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  GameData::IsDebugLevel(true);
  GameData::LevelCurrent(1);
  auto* gm = engine::SceneObject::Create("Gamemanager")->AddComponent<Gamemanager>();
  gm->LoadLevelMap();
  // Level 1 is a normal record (index 0); the nearest other record after it is level 2's, the nearest
  // puzzle record level 5's; records past level 6 are not looked at.
  EXPECT_EQ(GameData::LevelIndexCurrent(), 0);
  EXPECT_EQ(GameData::LevelOtherIndexCurrent(), 4);
  EXPECT_EQ(GameData::LevelCollectionIndexCurrent(), 7);
  DataController::LoadLevelOtherIndexCurrent();
  EXPECT_EQ(GameData::LevelOtherIndexCurrent(), 4);  // stored

  // A level the table does not hold fails the load (logged), rather than waiting for ever.
  GameData::LevelCurrent(40);
  errors.clear();  // no asset database here, so the first load failed too
  gm->LoadLevelMap();
  engine::Log::Reset();
  EXPECT_TRUE(gm->IsLoadFailed());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("level 40"), std::string::npos);
  GameData::IsDebugLevel(false);
}

}  // namespace
