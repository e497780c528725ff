// What the container and character scene tests share: the game's outfit components and sounds on
// top of the pin scenes, and a level root built in code with the game's own templates below it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PiecesTestSupport.h"
#include "data/GameData.h"
#include "flow/LevelMap.h"
#include "pieces/Ball.h"
#include "pieces/Container.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Vibration.h"
#include "ui/PlayerSkin.h"

namespace piecestest {

class LevelSceneTest : public SceneTest {
 protected:
  engine::SceneObject* level = nullptr;

  void SetUp() override {
    SceneTest::SetUp();
    if (!registry.Find("PlayerSkin")) Pellar_Tavlin::Data::RegisterOutfitComponents(registry);
    // Templates name their sounds; they resolve under the game's assets. A won level reports to
    // analytics, which write into the data directory: a fresh one per test, so the tree stays as it is.
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-level-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    engine::Application::SetPaths(dataDir.string(), NESTWICK_ASSETS_DIR);
    engine::Audio::UseNullOutput();
    engine::Audio::ClearRecorded();
    engine::Vibration::ClearRequests();
    Pellar_Tavlin::Data::GameData::AudioStatus(true);
    ASSERT_NE(Place("fx_manager", engine::Vector3()), nullptr);
    level = engine::SceneObject::Create("Level");
    level->AddComponent<Pellar_Tavlin::Control::LevelMap>();
  }
  void TearDown() override {
    SceneTest::TearDown();
    engine::Application::SetPaths("", "");
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  std::filesystem::path dataDir;

  // A game template placed under the level root.
  engine::SceneObject* InLevel(const std::string& name, engine::Vector3 at) {
    auto t = GameTemplate(name);
    return t ? t->Instantiate(at, engine::Quaternion::identity(), level) : nullptr;
  }
  Pellar_Tavlin::Control::LevelMap* Map() const { return level->GetComponent<Pellar_Tavlin::Control::LevelMap>(); }

  static std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto& r : engine::Audio::Recorded()) names.push_back(r.clip);
    return names;
  }
};

// A level scene for one container variant: the variant's template placed under the level root with its
// breaks counted, and loose balls that only the test hands over.
class ContainerSceneTest : public LevelSceneTest {
 protected:
  int breaks = 0;

  template <class C>
  C* PlaceContainer(const char* templateName, engine::Vector3 at = engine::Vector3(0.0f, 0.0f, 0.0f)) {
    engine::SceneObject* obj = InLevel(templateName, at);
    if (!obj) return nullptr;
    C* c = obj->GetComponent<C>();
    if (c)
      c->ActionBreak += engine::Action<IHavoc*, Container*>::Keyed(this, [this](IHavoc*, Container*) { ++breaks; });
    return c;
  }
  // A ball of the game far from the container, so that only the test hands it over.
  Ball* Loose(Pellar_Tavlin::Common::EBallType type, const char* name = "ball_coin",
              engine::Vector3 at = engine::Vector3(20.0f, 0.0f, 0.0f)) {
    engine::SceneObject* obj = Place(name, at);
    if (!obj) return nullptr;
    Ball* b = obj->GetComponent<Ball>();
    b->type = type;
    return b;
  }
};

}  // namespace piecestest
