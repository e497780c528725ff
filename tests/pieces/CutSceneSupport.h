// What the cut scene tests share: the gameplay camera, a cut scene template shown and played the
// way the game manager does it, and the figures' track-0 animations.
#pragma once

#include <memory>
#include <string>

#include "core/Catalogue.h"
#include "data/DataComponents.h"
#include "pieces/CutScenes.h"
#include "pieces/CutSceneUI.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Screen.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/pieces/PiecesTestSupport.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

namespace piecestest {

class CutSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::SetPaths(engine::Application::persistentDataPath(), NESTWICK_ASSETS_DIR);
    if (!registry.Find("Localize")) l10n::RegisterL10nComponents(registry);
    // The scenes dress their figures and play sounds through components of the outfit and data folders.
    if (!registry.Find("PlayerSkin")) Pellar_Tavlin::Data::RegisterOutfitComponents(registry);
    if (!registry.Find("AudioComponent")) RegisterDataComponents(registry);
    // Dressing reads the outfit catalogues: the defaults, with no asset database behind them.
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::SkinResources>::Set(
        std::make_unique<Pellar_Tavlin::Data::SkinResources>());
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::SkinDaughterResources>::Set(
        std::make_unique<Pellar_Tavlin::Data::SkinDaughterResources>());
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    l10n::LocalizationManager::SetLanguage("en");
    // The gameplay camera at rest, as the scene has it.
    engine::Screen::SetSize(1080, 1920);
    engine::SceneObject* camObj = engine::SceneObject::Create("Main Camera");
    camObj->transform()->position(engine::Vector3(0.0f, 0.0f, -10.0f));
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 9.6f;
  }
  void TearDown() override {
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::SkinResources>::Set(nullptr);
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::SkinDaughterResources>::Set(nullptr);
    l10n::LocalizationManager::ResetShared();
    engine::ClearLoadedAnimatorControllers();
    SceneTest::TearDown();
  }

  // The cut scene template, placed hidden as the scene holds it.
  engine::SceneObject* PlaceScene(const std::string& templateName) {
    engine::SceneObject* scene = Place(templateName, engine::Vector3(0.0f, 0.0f, 0.0f));
    if (scene) scene->SetActive(false);
    return scene;
  }
  // Shows the scene and plays its timeline state, as the game manager does.
  engine::Animator* Show(engine::SceneObject* scene, const std::string& state) {
    scene->SetActive(true);
    auto* timeline = scene->GetComponent<engine::Animator>();
    if (timeline) timeline->Play(state);
    return timeline;
  }
  // Game seconds of frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  // The animation on a figure's track 0 ("" when none).
  static std::string Track0(engine::SceneObject* figureObj) {
    auto* f = figureObj ? figureObj->GetComponentInChildren<skeleton::SkeletonAnimation>(true) : nullptr;
    if (!f || !f->IsValid()) return "";
    skeleton::TrackEntry* e = f->AnimationState()->GetCurrent(0);
    return e && e->Animation() ? e->Animation()->Name() : "";
  }
};

}  // namespace piecestest
