// The level map component type and the game's layer table that level templates name.
#include "flow/LevelMap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/Game.h"
#include "data/Constant.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/object/LayerMask.h"
#include "tests/support/LevelMapKind.h"

using Pellar_Tavlin::Common::Constant;

namespace {

// Ties the shipped data to the registered code: a level file passes when its template loads and
// one of the root's components has the type name that gametest::LevelMapOf gives for the file's
// stem. The second test checks that layer names still resolve to their numbers after one runtime
// has gone and another has been made.
TEST(LevelMapTest, EveryShippedLevelHasItsKindOfLevelMapAtItsRoot) {
  engine::Runtime runtime;
  // Sounds and animator controllers are looked up under the application's asset path.
  engine::Application::SetPaths(std::filesystem::temp_directory_path().string(), NESTWICK_ASSETS_DIR);
  app::RegisterGame(runtime, NESTWICK_ASSETS_DIR);
  int levels = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(NESTWICK_ASSETS_DIR) + "/levels")) {
    const std::string key = entry.path().stem().string();
    auto level = app::Assets().LoadLevel(key);
    ASSERT_TRUE(level) << key << ": " << level.error;
    const std::string map = gametest::LevelMapOf(key);
    bool hasMap = false;
    for (const engine::TemplateComponent& c : level.value->Root().components)
      hasMap = hasMap || (c.type && c.type->Name() == map);
    EXPECT_TRUE(hasMap) << key << " has no " << map;
    // Counted so that an empty levels folder, which would run no check in the loop, still fails
    // the test below.
    ++levels;
  }
  EXPECT_GT(levels, 0);
  // The paths are set through a static call and do not end with the local runtime, so they are
  // cleared by hand.
  engine::Application::SetPaths("", "");
}

TEST(LevelMapTest, LayerTableSurvivesEveryNewRuntime) {
  Constant::UseLayerTable();
  // The table is installed once, outside the loop, so the second pass shows that the first
  // runtime's end did not take the names with it.
  for (int pass = 0; pass < 2; ++pass) {
    engine::Runtime runtime;
    EXPECT_EQ(engine::LayerMask::NameToLayer(Constant::LAYER_THEIF), 24);
    EXPECT_EQ(engine::LayerMask::NameToLayer("OutSide"), 30);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
    // Every layer name appears once.
    for (const auto& slot : Constant::LAYER_TABLE)
      EXPECT_EQ(engine::LayerMask::NameToLayer(slot.name), slot.index) << slot.name;
  }
}

}  // namespace
