// What the container and character scene tests share: the game's outfit components and sounds on
// top of the pin scenes, and a level root built in code with the game's own templates below it.
#pragma once

#include <string>
#include <vector>

#include "PiecesTestSupport.h"
#include "data/GameData.h"
#include "flow/LevelMap.h"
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
    static bool outfits = false;
    if (!outfits) {
      outfits = true;
      Pellar_Tavlin::Data::RegisterOutfitComponents(registry);
    }
    // Templates name their sounds; they resolve under the game's assets.
    engine::Application::SetPaths("", NESTWICK_ASSETS_DIR);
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
  }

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

}  // namespace piecestest
