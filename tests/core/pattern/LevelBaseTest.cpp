// The level base pattern: a root installs exactly one level below itself (the old one gone at once),
// reset to its own place, with the root handed to the map; the map's two signals reach every active
// unit below it once, nested units included, inactive ones and the map itself left out.
#include "core/pattern/LevelBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/system/Log.h"

using namespace Orvek::Pattern::LevelBase;

namespace {

std::vector<std::string> heard;

class Lamp : public Unit {
 public:
  void DarknessRise() override { heard.push_back(gameObject()->name() + " dark"); }
  void LightReturn() override { heard.push_back(gameObject()->name() + " light"); }
};

class LevelBaseTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::ComponentRegistry registry;
  engine::TemplateSource source;
  std::vector<std::string> errors;

  void SetUp() override {
    heard.clear();
    engine::RegisterEngineComponents(registry);
    RegisterLevelBaseComponents(registry);
    registry.Register<Lamp>("Lamp");
    source.registry = &registry;
    engine::Log::SetSink([this](engine::LogLevel l, const std::string& line) {
      if (l == engine::LogLevel::Error) errors.push_back(line);
    });
  }
  void TearDown() override { engine::Log::Reset(); }

  LevelRoot::TemplatePtr Parse(const std::string& text) {
    auto t = engine::Template::Parse(text, "level.json", source);
    EXPECT_TRUE(t) << t.error;
    return t.value;
  }
  LevelRoot::TemplatePtr Hall() {
    // Lamp A holds lamp B; lamp C is switched off; the map also sits on a unit-free root.
    return Parse(R"({"name": "Hall", "transform": {"position": [4, 5, 0], "scale": [2, 2, 1]},
      "components": [{"type": "Orvek.Pattern.LevelBase.LevelMap"}],
      "children": [{"name": "A", "components": [{"type": "Lamp"}],
                    "children": [{"name": "B", "components": [{"type": "Lamp"}]}]},
                   {"name": "C", "active": false, "components": [{"type": "Lamp"}]}]})");
  }
};

TEST_F(LevelBaseTest, InstallTwiceLeavesOneLevelAtTheRootsPlace) {
  engine::SceneObject* rootObj = engine::SceneObject::Create("Root");
  rootObj->transform()->position(engine::Vector3(1, 1, 0));
  auto* root = rootObj->AddComponent<LevelRoot>();
  root->Initialized(7, Hall());
  EXPECT_EQ(root->LevelIndex(), 7);
  root->Install();
  LevelMap* first = root->_levelMap.get();
  ASSERT_NE(first, nullptr);
  root->Install();
  LevelMap* map = root->_levelMap.get();
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map, first);
  EXPECT_EQ(rootObj->transform()->childCount(), 1);
  EXPECT_EQ(map->Root(), root);
  EXPECT_EQ(map->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(map->transform()->localScale(), engine::Vector3::one());
  EXPECT_EQ(map->transform()->position(), engine::Vector3(1, 1, 0));
  EXPECT_TRUE(errors.empty());
}

TEST_F(LevelBaseTest, EachActiveUnitHearsEachSignalOnce) {
  auto* root = engine::SceneObject::Create("Root")->AddComponent<LevelRoot>();
  root->DarknessRise();  // nothing live: nothing happens
  root->Initialized(1, Hall());
  root->Install();
  root->DarknessRise();
  root->LightReturn();
  EXPECT_EQ(heard, (std::vector<std::string>{"A dark", "B dark", "A light", "B light"}));
}

TEST_F(LevelBaseTest, ATemplateWithoutAMapIsRefusedAndLeavesNothing) {
  engine::SceneObject* rootObj = engine::SceneObject::Create("Root");
  auto* root = rootObj->AddComponent<LevelRoot>();
  root->Initialized(1, Parse(R"({"name": "Bare", "children": [{"name": "A", "components": [{"type": "Lamp"}]}]})"));
  root->Install();
  EXPECT_EQ(root->_levelMap.get(), nullptr);
  EXPECT_EQ(rootObj->transform()->childCount(), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Bare"), std::string::npos);
}

}  // namespace
