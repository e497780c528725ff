// A hero level put together in a test from the game's own templates: a hidden level root with a
// floor whose top is at y = 0, a game manager in play that loads no level, no pet, the hints in
// English; Open shows the level and adds the hero level map, whose outcome the test hears.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "core/Catalogue.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap2.h"
#include "home/PetCollection.h"
#include "pieces/EnemyController.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/system/Screen.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"

namespace piecestest {

class HeroSceneTest : public LevelSceneTest {
 protected:
  using EWinType = Pellar_Tavlin::Common::EWinType;

  Pellar_Tavlin::Control::Gamemanager* game = nullptr;
  engine::SceneObject* root = nullptr;
  std::vector<EWinType> wins;
  int losses = 0;
  // Set by a test class in its constructor for a wider or narrower stage.
  float floorWidth = 12.0f;

  void SetUp() override {
    LevelSceneTest::SetUp();
    if (!registry.Find("Localize")) l10n::RegisterL10nComponents(registry);
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    l10n::LocalizationManager::SetLanguage("en");
    using Pellar_Tavlin::Data::GameData;
    GameData::CurrentPet(-1);
    GameData::PetLevel(-1);
    GameData::idEggPetEarn(-1);
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::PetCollection>::Set(
        std::make_unique<Pellar_Tavlin::Data::PetCollection>());
    // The pieces read the game state from the manager.
    game = engine::SceneObject::Create("Gamemanager")->AddComponent<Pellar_Tavlin::Control::Gamemanager>();
    game->enabled(false);
    game->State(Pellar_Tavlin::Control::EGameState::GAME_PLAYING);
    NewLevel();
  }
  void TearDown() override {
    l10n::LocalizationManager::ResetShared();
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::PetCollection>::Set(nullptr);
    LevelSceneTest::TearDown();
  }

  // A fresh level root, hidden until Open (the map gathers its pieces then), with its floor.
  void NewLevel() {
    if (root) engine::DestroyImmediate(root);
    wins.clear();
    losses = 0;
    root = engine::SceneObject::Create("HeroLevel");
    root->SetActive(false);
    engine::SceneObject* o = Block("Floor", engine::Vector3(0.0f, -0.25f, 0.0f), engine::Vector2(10.8f, 4.2f));
    // The floor picture is 10.8 x 4.2 units: squeezed to a half-unit slab, its box with it.
    o->transform()->localScale(engine::Vector3(floorWidth / 10.8f, 0.5f / 4.2f, 1.0f));
    o->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprites::Find("bg_level_floor");
  }
  // A static block on the layer "Ground" under the level root.
  engine::SceneObject* Block(const char* name, engine::Vector3 at, engine::Vector2 size) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->transform()->parent(root->transform());
    o->layer(engine::LayerMask::NameToLayer("Ground"));
    o->transform()->position(at);
    o->AddComponent<engine::BoxCollider2D>()->size = size;
    return o;
  }
  engine::SceneObject* Add(const std::string& name, engine::Vector3 at, engine::SceneObject* parent = nullptr) {
    auto t = GameTemplate(name);
    EXPECT_TRUE(t) << name;
    return t ? t->Instantiate(at, engine::Quaternion::identity(), parent ? parent : root) : nullptr;
  }
  // A template standing on the floor at x.
  engine::SceneObject* Add(const std::string& name, float x) { return Add(name, engine::Vector3(x, 0.02f, 0.0f)); }
  template <class T>
  T* Add(const std::string& name, float x) {
    engine::SceneObject* o = Add(name, x);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Shows the level; with a map, the hero level map gathers its pieces and reports to the test.
  Pellar_Tavlin::Control::LevelMap2* Open(bool withMap = true) {
    root->SetActive(true);
    if (!withMap) return nullptr;
    auto* map = root->AddComponent<Pellar_Tavlin::Control::LevelMap2>();
    map->ActionLevelWin += engine::Action<EWinType>::Keyed(&wins, [this](EWinType t) { wins.push_back(t); });
    map->ActionLevelLose += engine::Action<>::Keyed(&losses, [this] { ++losses; });
    return map;
  }
  // The camera for the screenshots.
  void Camera(engine::Vector3 at, float size) {
    engine::Screen::SetSize(1080, 1920);
    engine::SceneObject* camObj = engine::SceneObject::Create("Main Camera");
    camObj->transform()->position(at);
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = size;
  }
  static std::string Anim(EnemyController* e) { return e->animator->AnimName(); }
};

}  // namespace piecestest
