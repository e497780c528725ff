// The level map component type and the game's layer table that level templates name.
#include "flow/LevelMap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/Constant.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/object/LayerMask.h"

using Pellar_Tavlin::Common::Constant;

namespace {

TEST(LevelMapTest, EveryPlaceholderLevelHasALevelMapAtItsRoot) {
  engine::Runtime runtime;
  engine::ComponentRegistry registry;
  RegisterFlowComponents(registry);
  engine::AssetDatabase db(NESTWICK_ASSETS_DIR, registry);
  int levels = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(NESTWICK_ASSETS_DIR) + "/levels")) {
    const std::string key = entry.path().stem().string();
    auto level = db.LoadLevel(key);
    ASSERT_TRUE(level) << key << ": " << level.error;
    engine::SceneObject* root = engine::Instantiate(level.value);
    EXPECT_NE(root->GetComponent<Pellar_Tavlin::Control::LevelMap>(), nullptr) << key;
    ++levels;
  }
  EXPECT_GT(levels, 0);
}

TEST(LevelMapTest, LayerTableSurvivesEveryNewRuntime) {
  Constant::UseLayerTable();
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
