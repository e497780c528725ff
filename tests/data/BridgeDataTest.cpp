// The level road: keys per family, loads that fail instead of crashing, and the endless loop that
// rebuilds and reshuffles a family's list once it has been played through.
#include "data/BridgeData.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "app/Components.h"
#include "app/Game.h"
#include "core/Random.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "flow/LevelMap.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/support/LevelMapKind.h"

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Control::BridgeData;
using Pellar_Tavlin::Control::DataController;

namespace {

// Both ends are included, so Range(4, 100) has 100 - 4 + 1 = 97 entries. A from above to gives an
// empty vector.
std::vector<int32_t> Range(int32_t from, int32_t to) {
  std::vector<int32_t> v;
  for (int32_t i = from; i <= to; ++i) v.push_back(i);
  return v;
}
// Takes its argument by value, so sorting leaves the caller's list in its shuffled order.
// Comparing the sorted copy with a Range proves that no entry was lost or doubled.
std::vector<int32_t> Sorted(std::vector<int32_t> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Every test starts from default settings and a fixed random seed, and moves the index by hand to
// the edge of a pass before asking BridgeData to check the loop. The runtime member lives as long
// as the test, because level tasks make progress only while something advances frames, which is
// what Await does.
class BridgeDataTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  void SetUp() override {
    // A new Config each time keeps changes such as LevelMax(120) in one test from reaching the
    // next.
    Catalogue<Config>::Set(std::make_unique<Config>());
    // A fixed seed makes each shuffle repeatable. The check that a shuffled list differs from
    // plain order relies on this.
    Orvek::Common::Rand::ThreadSafe().Reinitialise(17);
  }
  // A fresh install: lists built as the start-up does.
  static void FreshInstall() {
    // The first test makes this same call again after a loop, to read back the list that the loop
    // saved.
    DataController::LoadLevelList(false);
    DataController::LoadLevelCollectionList(false);
    DataController::LoadLevelOtherList(false);
  }
  // Gives up after 1000 frames, so a task that never finishes fails the test instead of hanging
  // it. The short sleep between frames leaves time for work done on other threads.
  void Await(const BridgeData::LevelTask& task) {
    for (int i = 0; i < 1000 && !task.IsCompleted(); ++i) {
      runtime.Frame(1 / 60.f);
      if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A fatal assertion leaves only this helper, not the calling test, so callers still check the
    // task's state before they use its result.
    ASSERT_TRUE(task.IsCompleted());
  }
};

TEST_F(BridgeDataTest, FirstPassPlaysInOrderThenLoopsFromTheLoopLevel) {
  FreshInstall();
  // Indexes count from zero, so 99 is the last entry of the 100 and the pass isn't over yet.
  GameData::LevelIndexCurrent(99);
  BridgeData::CheckLoopLevel();
  EXPECT_EQ(GameData::LevelList(), Range(1, 100));
  EXPECT_EQ(GameData::LevelIndexCurrent(), 99);

  // 100 is one past the last entry, which ends the pass.
  GameData::LevelIndexCurrent(100);
  BridgeData::CheckLoopLevel();
  EXPECT_EQ(GameData::LevelIndexCurrent(), 0);
  EXPECT_EQ(GameData::LevelStartLoop(), 4);
  // The loop starts at level 4, so levels 1 to 3 are played in the first pass only.
  EXPECT_EQ(Sorted(GameData::LevelList()), Range(4, 100));
  EXPECT_NE(GameData::LevelList(), Range(4, 100));  // shuffled
  // List and index are saved.
  DataController::LoadLevelList(false);
  // Checking again after a reload separates values that were saved from values merely held in
  // memory.
  DataController::LoadLevelIndexCurrent();
  EXPECT_EQ(GameData::LevelIndexCurrent(), 0);
  EXPECT_EQ(Sorted(GameData::LevelList()), Range(4, 100));

  // Later passes loop at the list's end: 96 plays on, 97 starts a new shuffle.
  GameData::LevelIndexCurrent(96);
  // This is a copy, so it keeps the old order even if the list is reshuffled in place.
  const auto before = GameData::LevelList();
  BridgeData::CheckLoopLevel();
  EXPECT_EQ(GameData::LevelList(), before);
  GameData::LevelIndexCurrent(97);
  BridgeData::CheckLoopLevel();
  EXPECT_EQ(GameData::LevelIndexCurrent(), 0);
  EXPECT_EQ(Sorted(GameData::LevelList()), Range(4, 100));
}

// A raised maximum must not disturb a pass in progress. GameData keeps its own copy of the maximum
// and takes the new one from the settings only when the list is rebuilt.
TEST_F(BridgeDataTest, MoreLevelsInTheSettingsTakeEffectAtTheEndOfThePass) {
  FreshInstall();
  GameData::LevelIndexCurrent(100);
  BridgeData::CheckLoopLevel();
  Config::LevelMax(120);
  // 96 is the last index of the 97 entries, so this call must leave the old maximum of 100 in
  // place.
  GameData::LevelIndexCurrent(96);
  BridgeData::CheckLoopLevel();
  EXPECT_EQ(GameData::LevelMax(), 100);
  GameData::LevelIndexCurrent(97);
  BridgeData::CheckLoopLevel();
  EXPECT_EQ(GameData::LevelMax(), 120);
  // The rebuilt list has 120 - 4 + 1 = 117 entries, with the new levels mixed in.
  EXPECT_EQ(Sorted(GameData::LevelList()), Range(4, 120));
  EXPECT_EQ(GameData::LevelIndexCurrent(), 0);
}

// One call checks each family by itself: collection index 9 is still inside its ten entries while
// other index 10 is past them. These two families have no later loop start, so level 1 stays in.
TEST_F(BridgeDataTest, CollectionAndOtherListsLoopOverTheirWholeRange) {
  FreshInstall();
  GameData::LevelCollectionIndexCurrent(9);
  GameData::LevelOtherIndexCurrent(10);
  BridgeData::CheckLoopLevel();
  EXPECT_EQ(GameData::LevelCollectionIndexCurrent(), 9);
  EXPECT_EQ(GameData::LevelCollectionList(), Range(1, 10));
  EXPECT_EQ(GameData::LevelOtherIndexCurrent(), 0);
  EXPECT_EQ(Sorted(GameData::LevelOtherList()), Range(1, 10));
  // A new count in the settings is taken at the loop.
  Config::LevelCollectionMax(4);
  // The list in use still has ten entries, so its pass ends at 10 and not at the new count of 4.
  GameData::LevelCollectionIndexCurrent(10);
  BridgeData::CheckLoopLevel();
  EXPECT_EQ(GameData::LevelCollectionMax(), 4);
  EXPECT_EQ(Sorted(GameData::LevelCollectionList()), Range(1, 4));
}

TEST_F(BridgeDataTest, AnIndexPastAShortListLoopsInsteadOfReadingOutside) {
  FreshInstall();
  GameData::LevelIndexCurrent(100);
  BridgeData::CheckLoopLevel();  // later passes: bound 97
  struct Case {
    std::vector<int32_t> normal, collection;
    int32_t index;
  };
  // In the first case index 3 is far below the bound of 97 but equals the list's size, so
  // comparing with the bound alone would allow a read past the end. In the second case both lists
  // are empty and even index 0 is outside.
  for (const Case& c : {Case{{5, 6, 7}, {2, 1}, 3}, Case{{}, {}, 0}}) {
    GameData::LevelList(c.normal);
    GameData::LevelCollectionList(c.collection);
    GameData::LevelIndexCurrent(c.index);
    // The size is the first index outside the list: 2 for {2, 1} and 0 for the empty one.
    GameData::LevelCollectionIndexCurrent(static_cast<int32_t>(c.collection.size()));
    BridgeData::CheckLoopLevel();
    EXPECT_EQ(GameData::LevelIndexCurrent(), 0);
    EXPECT_EQ(GameData::LevelCollectionIndexCurrent(), 0);
    // These must be fatal, since reading entry 0 of an empty list below would be undefined.
    ASSERT_FALSE(GameData::LevelList().empty());
    ASSERT_FALSE(GameData::LevelCollectionList().empty());
    // What the flow reads next is a real entry.
    EXPECT_GE(GameData::LevelList()[0], 1);
    // A short list keeps its own entries and is only reordered, while an empty one has nothing to
    // keep and is rebuilt from the settings.
    if (c.normal.empty()) EXPECT_EQ(Sorted(GameData::LevelList()), Range(4, 100));
    else EXPECT_EQ(Sorted(GameData::LevelList()), Sorted(c.normal));
  }
}

TEST_F(BridgeDataTest, DailyMissionPassRebuildsShufflesAndSaves) {
  // Both values start away from their reset values, so the checks below can't pass unless the
  // update really resets them.
  GameData::LevelMisstionIndexCurrent(5);
  GameData::LevelMissionCurrent(4);
  BridgeData::UpdateLevelDailyMissionList();
  EXPECT_EQ(Sorted(GameData::LevelMissionList()), Range(1, 6));
  EXPECT_EQ(GameData::LevelMisstionIndexCurrent(), 0);
  EXPECT_EQ(GameData::LevelMissionCurrent(), 1);
  // The default of -1 tells a key that was never written from a saved 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(DataKey::KEY_LEVEL_MISSION_CURRENT.text), -1), 1);
}

TEST_F(BridgeDataTest, EveryFamilyLoadsItsKeyFromTheGamesAssets) {
  // Levels hold every kind of piece: they load with the game's whole registry, their sounds and
  // sprites looked up under the assets folder.
  engine::Application::SetPaths(std::filesystem::temp_directory_path().string(), NESTWICK_ASSETS_DIR);
  app::SetAssetRoots(NESTWICK_ASSETS_DIR);
  engine::AssetDatabase db(NESTWICK_ASSETS_DIR, app::Components());
  // The catalogues hold a plain pointer to this local database, so it is cleared again before the
  // function ends.
  Catalogues::UseDatabase(&db);
  // All six loads are started before the first is awaited, so they are pending together. The last
  // one asks by name instead of by number.
  const BridgeData::LevelTask tasks[] = {BridgeData::GetLevel(1), BridgeData::GetLevelCollection(2),
                                         BridgeData::GetLevelOther(1), BridgeData::GetLevelDailyMission(1),
                                         BridgeData::GetLevelBrain(1), BridgeData::GetLevel(std::string("Level_2"))};
  const char* names[] = {"Level_1", "LevelPuzzle_2", "LevelOther_1", "LevelMission_1", "LevelBrain_1", "Level_2"};
  for (size_t i = 0; i < std::size(tasks); ++i) {
    Await(tasks[i]);
    // Stops here on a failed load, because asking a faulted task for its result throws.
    ASSERT_TRUE(tasks[i].IsCompletedSuccessfully()) << names[i];
    const engine::TemplateNode& root = tasks[i].Result()->Root();
    EXPECT_EQ(root.name, names[i]);
    const std::string map = gametest::LevelMapOf(names[i]);
    bool hasMap = false;
    // The map component may sit anywhere on the root, and a component whose type is null is passed
    // over.
    for (const engine::TemplateComponent& c : root.components)
      hasMap = hasMap || (c.type && c.type->Name() == map);
    EXPECT_TRUE(hasMap) << names[i] << " has no " << map;
  }
  Catalogues::UseDatabase(nullptr);
  engine::Application::SetPaths("", "");
}

TEST_F(BridgeDataTest, KeysAreExactAndAMissingAssetFailsTheTask) {
  // The process id keeps test runs going on at the same time out of each other's folders.
  const auto root = std::filesystem::temp_directory_path() / ("nw-bridge-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "levels");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // database looks for it.
  std::ofstream(root / "levels" / "Level_37.json") << R"({"name": "Level_37"})";
  {
    engine::AssetDatabase db(root.string());
    Catalogues::UseDatabase(&db);
    auto found = BridgeData::GetLevel(37);
    // Only Level_37 exists, so the same number in another family must not find it.
    auto missing = BridgeData::GetLevelCollection(37);
    Await(found);
    Await(missing);
    EXPECT_TRUE(found.IsCompletedSuccessfully());
    ASSERT_TRUE(missing.IsFaulted());
    try {
      // Result rethrows the load's exception. Reaching the next line means nothing was thrown,
      // which is a failure too.
      missing.Result();
      ADD_FAILURE();
    } catch (const KeyNotFoundException& e) {
      // The quotes are part of the search, so the message has to name the whole key.
      EXPECT_NE(std::string(e.what()).find("'LevelPuzzle_37'"), std::string::npos) << e.what();
    }
    Catalogues::UseDatabase(nullptr);
    // With no database set the task has already failed when it is returned, so no frames are
    // needed.
    EXPECT_TRUE(BridgeData::GetLevel(37).IsFaulted());
  }
  std::filesystem::remove_all(root);
}

}  // namespace
