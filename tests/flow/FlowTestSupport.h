// What the flow scene tests share: a registry with the engine, skeleton, pieces and flow types, and
// asset databases over the game's own assets and over the fixtures beside these tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/Constant.h"
#include "flow/LevelMap.h"
#include "pieces/PiecesComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace flowtest {

inline const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/fixtures";
constexpr float kFrame = 1.0f / 60.0f;

class SceneTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  // The process's registry: cloning a live object (a rope cut copies its rope) reads it.
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  // One database at a time: each registers the template kind that nested templates load through.
  std::unique_ptr<engine::AssetDatabase> db;
  std::string dbRoot;

  void SetUp() override {
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
    static bool registered = false;
    if (!registered) {
      registered = true;
      engine::RegisterEngineComponents(registry);
      skeleton::RegisterSkeletonComponents(registry);
      RegisterPiecesComponents(registry);
      RegisterFlowComponents(registry);
    } else {
      Pellar_Tavlin::Common::Constant::UseLayerTable();
    }
    RegisterTestComponents(registry);
  }
  // The test's own component types; called by every set-up, so register only what is missing.
  virtual void RegisterTestComponents(engine::ComponentRegistry&) {}

  std::shared_ptr<const engine::Template> Load(const std::string& root, const std::string& name) {
    if (!db || dbRoot != root) {
      db = std::make_unique<engine::AssetDatabase>(root, registry);
      dbRoot = root;
    }
    auto t = db->LoadTemplate(name);
    EXPECT_TRUE(t) << name << ": " << t.error;
    return t.value;
  }
  // A template of the game's own assets, or of the fixtures beside these tests.
  std::shared_ptr<const engine::Template> GameTemplate(const std::string& name) { return Load(NESTWICK_ASSETS_DIR, name); }
  std::shared_ptr<const engine::Template> Fixture(const std::string& name) { return Load(kFixtures, name); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
  }
  // Steps frames until done() holds, at most maxFrames; true when it held.
  template <class F>
  bool StepUntil(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      runtime.Frame(kFrame);
    }
    return done();
  }
};

}  // namespace flowtest
