// What the flow scene tests share: a registry with the engine, skeleton, pieces and flow types, and
// asset databases over the game's own assets and over the fixtures beside these tests.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/Constant.h"
#include "flow/LevelMap.h"
#include "app/Components.h"
#include "pieces/PiecesComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/Application.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "tests/support/TemplateScene.h"

namespace flowtest {

inline const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/fixtures";
using gametest::kFrame;

class SceneTest : public ::testing::Test, protected gametest::TemplateScene {
 protected:

  std::filesystem::path dataDir;

  void SetUp() override {
    // What the flow logs (analytics) goes to a fresh data directory, never beside the sources.
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-flowscene-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    engine::Application::SetPaths(dataDir.string(), "");
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
    // The game's own registration of the process registry, so that these tests and the start-up runs
    // of the same program register each type once.
    app::Components();
    Pellar_Tavlin::Common::Constant::UseLayerTable();
    RegisterTestComponents(registry);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  // The test's own component types; called by every set-up, so register only what is missing.
  virtual void RegisterTestComponents(engine::ComponentRegistry&) {}

};

}  // namespace flowtest
