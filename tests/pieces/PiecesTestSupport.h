// What the pin scene tests share: a runtime, a registry with the engine, skeleton, pieces and flow
// types, the game's own pin templates, settings installed per test, and a season pass that records
// what it is told.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "flow/LevelMap.h"
#include "live/RoyalPassGame.h"
#include "pieces/PiecesComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "ui/SkinPinResources.h"
#include "tests/support/PassReports.h"
#include "tests/support/Shots.h"
#include "tests/support/TemplateScene.h"

namespace piecestest {

inline const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/fixtures";
using gametest::kFrame;

class SceneTest : public ::testing::Test, protected gametest::TemplateScene {
 protected:
  // Writes what the cameras see to NESTWICK_SCREENSHOT_DIR/name.png when that folder is given.
  void Shot(const char* name) { gametest::ShotInto("NESTWICK_SCREENSHOT_DIR", name); }

  // What the pieces report to the season pass.
  testsupport::PassReports passReports;

  void SetUp() override {
    engine::Log::Reset();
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
    using namespace Pellar_Tavlin::Data;
    Catalogue<Config>::Set(std::make_unique<Config>());
    Catalogue<SkinPinResources>::Set(std::make_unique<SkinPinResources>());
    passReports.Install();
  }

  // Nothing a pin does in these scenes is a fault.
  void TearDown() override { EXPECT_EQ(engine::Log::ErrorCount(), 0); }


  // A game template placed at a world position (and turned by degrees about the view axis).
  engine::SceneObject* Place(const std::string& name, engine::Vector3 at, float degrees = 0.0f) {
    auto t = GameTemplate(name);
    if (!t) return nullptr;
    return t->Instantiate(at, engine::Quaternion::Euler(0.0f, 0.0f, degrees));
  }

  int PullReports() const { return passReports.Count(Pellar_Tavlin::Data::ETaskType::PULL_THE_PIN); }
};

}  // namespace piecestest
