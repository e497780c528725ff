// What the cut scene tests share: the gameplay camera, a cut scene template shown and played the
// way the game manager does it, and the figures' track-0 animations.
#pragma once

#include <memory>
#include <string>

#include "core/Catalogue.h"
#include "data/DataComponents.h"
#include "pieces/CutScenes.h"
#include "pieces/CutSceneUI.h"
#include "platform/engine/assets/Files.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Screen.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"
#include "platform/json/Json.h"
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
  // The fixture scenes' content: the stick figure on which every animation a handler plays exists,
  // and one short tone under each sound name they use. Call before placing one.
  void UseFixtureContent() {
    std::string text, error;
    ASSERT_TRUE(engine::ReadTextFile(kFixtures + "/skeletons/cutscene_figure.json", text));
    auto figure = skeleton::SkeletonData::Parse(text, "cutscene_figure", error);
    ASSERT_TRUE(figure) << error;
    skeleton::SkeletonDataAssets::Register("cutscene_figure", figure);
    ASSERT_TRUE(engine::ReadTextFile(kFixtures + "/cutscene_sounds.json", text));
    auto sounds = json::Parse(text, &error);
    ASSERT_TRUE(sounds) << error;
    const json::Value names = sounds->Member("names");
    for (std::size_t i = 0; i < names.Size(); ++i) {
      const std::string name = names.GetAt(i, "");
      // A clip of its own per name: the effect channel tells repeats apart by clip.
      auto clip = engine::AudioClip::FromJson(sounds->Member("tone"), name, &error);
      ASSERT_TRUE(clip) << error;
      engine::AudioClips::Register(name, clip);
    }
  }
  // A timeline description: the text of one, or fixtures/animators/<name>.json.
  static std::shared_ptr<engine::RuntimeAnimatorController> TimelineFrom(const std::string& text) {
    std::string error;
    auto parsed = json::Parse(text, &error);
    EXPECT_TRUE(parsed) << error;
    if (!parsed) return nullptr;
    auto timeline = engine::RuntimeAnimatorController::FromJson(*parsed, "timeline", &error);
    EXPECT_TRUE(timeline) << error;
    return timeline;
  }
  static std::shared_ptr<engine::RuntimeAnimatorController> FixtureTimeline(const std::string& name) {
    std::string text;
    EXPECT_TRUE(engine::ReadTextFile(kFixtures + "/animators/" + name + ".json", text)) << name;
    return TimelineFrom(text);
  }
  // A fixture scene template placed hidden, its animator playing the given timeline once shown.
  engine::SceneObject* PlaceFixtureScene(const std::string& templateName,
                                         std::shared_ptr<engine::RuntimeAnimatorController> timeline) {
    auto t = Fixture(templateName);
    if (!t) return nullptr;
    engine::SceneObject* scene = t->Instantiate();
    scene->SetActive(false);
    if (auto* animator = scene->GetComponent<engine::Animator>()) animator->runtimeAnimatorController(std::move(timeline));
    return scene;
  }
  // A figure's animation speed.
  static float TimeScale(engine::SceneObject* figureObj) {
    auto* f = figureObj ? figureObj->GetComponentInChildren<skeleton::SkeletonAnimation>(true) : nullptr;
    return f ? f->timeScale : -1.0f;
  }
};

}  // namespace piecestest
