// The shipped gameplay scene is wired as the level flow needs it: a controller that the game manager
// reaches (so the HUD is set up, the result popups open and a new game is marked started), and a HUD
// whose level pill shows the level being played rather than the template's placeholder.
#include <gtest/gtest.h>

#include <string>

#include "LevelRun.h"
#include "data/util/Waits.h"
#include "flow/GamePlayController.h"
#include "flow/Gamemanager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "pieces/CutSceneUI.h"
#include "ui/GamePlayUI.h"

namespace {

using Pellar_Tavlin::Control::Gamemanager;

class GamePlaySceneTest : public level_run::LevelRun {};

// One level per case: each case launches the game afresh.
class GamePlaySceneLevelTest : public level_run::LevelRun, public ::testing::WithParamInterface<int> {};

TEST_P(GamePlaySceneLevelTest, TheHudsLevelPillShowsTheLevelBeingPlayed) {
  const int level = GetParam();
  ASSERT_NE(OpenLevel(level), nullptr);
  auto* gm = engine::FindObjectOfType<Gamemanager>();
  ASSERT_NE(gm, nullptr);
  auto* controller = gm->GamePlayController();
  ASSERT_NE(controller, nullptr) << "the game manager reaches the scene's controller";
  Pellar_Tavlin::UI::GamePlayUI* hud = controller->GamePlayUI();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->txtLevel.get(), nullptr);
  EXPECT_EQ(hud->txtLevel->text(), "Level " + std::to_string(level));
  EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, GamePlaySceneLevelTest, ::testing::Values(1, 2, 4, 9),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level_" + std::to_string(info.param); });

// A new player reaching level 5 watches the room cut scene to its end once; it is remembered.
TEST_F(GamePlaySceneTest, TheRoomCutScenePlaysOnceWhenLevelFiveIsFirstReached) {
  using GameData = Pellar_Tavlin::Data::GameData;
  prefs->values.clear();
  Launch();
  app::StartAtLevel(5);
  ASSERT_FALSE(GameData::IsShowCutScene());
  runtime->LoadScene(2);
  engine::SceneObject* scene = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        scene = engine::SceneObject::FindByName("CutScenes/CutScene");
        return scene && scene->activeInHierarchy();
      },
      60 * 10))
      << "the room cut scene shows at the first visit of level 5";
  auto* timeline = scene->GetComponent<engine::Animator>();
  ASSERT_NE(timeline, nullptr);
  EXPECT_TRUE(timeline->GetCurrentAnimatorStateInfo(0).IsName("Action"));
  const float length = Pellar_Tavlin::Common::Extension::GetAnimationLenght(timeline, "Action", 1.0f);
  // Played to its end: nothing is stored before, the flag right after.
  Frames(static_cast<int>(length * 60.0f) - 30);
  EXPECT_FALSE(GameData::IsShowCutScene());
  EXPECT_TRUE(scene->activeInHierarchy());
  ASSERT_TRUE(StepUntil([] { return GameData::IsShowCutScene(); }, 60));
  EXPECT_EQ(engine::FindObjectOfType<level_run::LevelRun::LevelMap>(), nullptr)
      << "the level waits for the decor popup";

  // A restart goes straight to the level.
  Launch();
  app::StartAtLevel(5);
  EXPECT_TRUE(GameData::IsShowCutScene());
  runtime->LoadScene(2);
  bool shown = false;
  auto* gm = static_cast<Gamemanager*>(nullptr);
  ASSERT_TRUE(StepUntil(
      [&] {
        if (engine::SceneObject* again = engine::SceneObject::FindByName("CutScenes/CutScene"); again && again->activeInHierarchy())
          shown = true;
        gm = engine::FindObjectOfType<Gamemanager>();
        return gm && gm->state == Pellar_Tavlin::Control::EGameState::GAME_PLAYING &&
               engine::FindObjectOfType<level_run::LevelRun::LevelMap>();
      },
      60 * 30));
  EXPECT_FALSE(shown);
  EXPECT_EQ(Errors(), "");
}

// The first hero level with a gift box opens with Santa asking for help: a skip button after a
// second ends it at once, the level follows and the scene is remembered.
TEST_F(GamePlaySceneTest, SantasHelpSceneOpensTheFirstGiftLevelAndCanBeSkipped) {
  using GameData = Pellar_Tavlin::Data::GameData;
  prefs->values.clear();
  Launch();
  ASSERT_EQ(app::StartAtOtherLevel(7), "");  // the hero level with a gift box
  MarkStoryScenesSeen(false);
  runtime->LoadScene(2);
  engine::SceneObject* scene = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        scene = engine::SceneObject::FindByName("CutScenes/CutSceneHelpSanta");
        return scene != nullptr;
      },
      60 * 10));
  auto* runner = scene->GetComponent<CutSceneHelpSanta>();
  ASSERT_NE(runner, nullptr);
  engine::SceneObject* skip = runner->btnSkip.get();
  ASSERT_NE(skip, nullptr);
  EXPECT_FALSE(skip->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return skip->activeInHierarchy(); }, 61));
  EXPECT_FALSE(GameData::IsShowCutSceneHelpSanta());
  auto* button = skip->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  button->Press();
  EXPECT_TRUE(GameData::IsShowCutSceneHelpSanta());
  EXPECT_FALSE(scene->activeSelf());
  auto* gm = static_cast<Gamemanager*>(nullptr);
  ASSERT_TRUE(StepUntil(
      [&] {
        gm = engine::FindObjectOfType<Gamemanager>();
        return gm && gm->state == Pellar_Tavlin::Control::EGameState::GAME_PLAYING &&
               engine::FindObjectOfType<level_run::LevelRun::LevelMap2>();
      },
      60 * 10));
  EXPECT_EQ(Errors(), "");
}

}  // namespace
