// The brain scene's HUD: its buttons and their gates, the transition's callbacks, the tutorial hand,
// and the look of the scene with a level on it (NESTWICK_SHOTS).
#include <gtest/gtest.h>

#include <cstdlib>

#include "BrainSceneRun.h"
#include "brain/BrainTutorialHand.h"
#include "tests/support/Shots.h"
#include "platform/engine/system/Input.h"
#include "platform/gesture/GestureInput.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/PopupBase.h"

namespace {

using namespace brain_test;
using Pellar_Tavlin::Control::BrainTutorialHand;

class BrainHudTest : public BrainSceneRun {
 protected:
  // With NESTWICK_SHOTS naming a folder, draws the screen into <folder>/<name>.png.
  void SettledShot(const std::string& name) {
    // Leaving here steps no frames, so a run that takes shots is 30 frames further on after this
    // call than one that does not. Checks placed after a shot have to hold in both.
    if (!std::getenv("NESTWICK_SHOTS")) return;
    Frames(30);
    gametest::Shot(name);
  }
};

TEST_F(BrainHudTest, TheSceneShowsTheLevelItsNumberAndItsQuestion) {
  // Stored indexes count from zero while names and the HUD count from one: current index 3 is
  // LevelBrain_4, shown as "4".
  Progress(10, 2, 3);
  StartScene(true);
  BrainGameUIHandle* hud = Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(LiveLevel(), "LevelBrain_4");
  EXPECT_EQ(HudLevel(), "4");
  ASSERT_NE(hud->TxtLevelTarget(), nullptr);
  EXPECT_EQ(hud->TxtLevelTarget()->text(), "Which gift is different? 4");
  EXPECT_TRUE(hud->container->activeInHierarchy());
  EXPECT_EQ(gm->CameraUI(), hud->cameraUI.get());
  EXPECT_NE(gm->CameraUI(), nullptr);
  EXPECT_TRUE(gesture::GestureInput::touchEnabled());
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  SettledShot("brain_scene_level");
  EXPECT_EQ(ErrorLines(), "");
}

// All cases share one scene, so each must end with a level in play before the next begins. The
// stored index carries over from case to case too.
TEST_F(BrainHudTest, TheButtonsActOnlyWhenTheirGateIsOpen) {
  enum class Button { Skip, Replay };
  struct Case {
    const char* name;
    Button button;
    EGameState state;
    bool uiMoving;
    bool acts;
  };
  const Case cases[] = {
      {"skip while playing", Button::Skip, EGameState::GAME_PLAYING, false, true},
      {"skip during the win delay", Button::Skip, EGameState::GAME_ENDING, false, false},
      {"skip after a loss", Button::Skip, EGameState::GAME_LOSE, false, false},
      {"replay while playing", Button::Replay, EGameState::GAME_PLAYING, false, true},
      {"replay while the HUD slides", Button::Replay, EGameState::GAME_PLAYING, true, false},
  };
  Progress(10, 0, 1);
  StartScene();
  Config::IsTest(true);  // a skip's rewarded ad counts as watched
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrainGameUIHandle* hud = Hud();
    ASSERT_NE(hud, nullptr);
    // Taken afresh for each case because the log and the index keep what earlier cases did; only
    // the difference made by this press is checked.
    const int index = GameData::LevelBrainCurrent();
    const int skips = Logged("level_brain_skip");
    const int replays = Logged("level_brain_replay");
    // The state is forced directly, without a real win or loss, so only the button's own gate
    // decides what happens.
    gm->State(c.state);
    GameData::IsUIMoving(c.uiMoving);
    Pellar_Tavlin::UI::ButtonBase* button = (c.button == Button::Skip ? hud->btnSkip : hud->btnReplay).get();
    ASSERT_NE(button, nullptr);
    button->Press();
    // The flag is raised just for the press; left on, it would reach into the wait below and the
    // next case.
    GameData::IsUIMoving(false);
    if (c.button == Button::Skip) {
      EXPECT_EQ(Logged("level_brain_skip") - skips, c.acts ? 1 : 0);
      // The accepted skip moves the index from 1 to 2, and the two refused skips must leave it at
      // 2.
      EXPECT_EQ(GameData::LevelBrainCurrent(), c.acts ? index + 1 : index);
    } else {
      EXPECT_EQ(Logged("level_brain_replay") - replays, c.acts ? 1 : 0);
    }
    if (c.acts) {
      // An accepted press brings a level up again over several frames. Without this wait the next
      // case would press its button in the middle of that change.
      ASSERT_TRUE(StepUntil([this] { return gm->LevelMapCurrent() && Playing(); }, kBound));
    } else {
      // A refused press starts nothing that would reset the forced state, so it is put back by
      // hand.
      gm->State(EGameState::GAME_PLAYING);
    }
  }
  // The start index 1 became 2 with the skip and the replay kept it, hence the third level.
  EXPECT_EQ(LiveLevel(), "LevelBrain_3");  // one skip, one replay
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(BrainHudTest, HomeLeavesForTheMenuOnceBehindTheClosedCurtain) {
  Progress(10, 0, 1);
  StartScene();
  Hud()->btnHome->Press();
  // A second request in the same frame as the press, which must not add another menu load.
  Hud()->BackToHome();
  EXPECT_TRUE(gm->isBackHome);
  EXPECT_FALSE(gm->LevelMapCurrent()->gameObject()->activeSelf());
  EXPECT_EQ(GameData::LevelCurrentObj(), nullptr);
  ASSERT_TRUE(StepUntil([this] { return menuLoads > 0; }, kBound));
  // Time for a surplus load to show up before the count is checked.
  Frames(30);
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(BrainHudTest, TheTransitionCallsEachCallbackOnce) {
  Progress(10, 0, 1);
  StartScene();
  BrainGameUIHandle* hud = Hud();
  int opened = 0, ended = 0;
  hud->Transition([&] { ++opened; }, [&] { ++ended; });
  EXPECT_FALSE(hud->container->activeSelf()) << "the HUD hides under the curtain";
  ASSERT_TRUE(StepUntil([&] { return ended > 0; }, kBound));
  EXPECT_EQ(opened, 1);
  // A callback that fired again late would be caught in these extra frames.
  Frames(240);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(ended, 1);
}

TEST_F(BrainHudTest, ATutorialHandShowsUntilItsLevelHasBeenSeen) {
  for (const bool seen : {false, true}) {
    SCOPED_TRACE(seen ? "seen" : "not seen");
    // The number in the key matches the hand's level set below.
    engine::PlayerPrefs::SetInt("brain_tutorial_4", seen ? 1 : 0);
    // Built inactive, as a level template is placed: the fields are set before it wakes.
    engine::SceneObject* obj = engine::SceneObject::Create("Hand");
    obj->SetActive(false);
    auto* graphic = skeleton::SkeletonAnimation::AddToGameObject(obj, skeleton::SkeletonDataAssets::Find("hand"));
    ASSERT_NE(graphic, nullptr);
    auto* hand = obj->AddComponent<BrainTutorialHand>();
    hand->skeletonAnimation = graphic;
    hand->anim = "animation";
    hand->level = 4;
    hand->delayAction = 0.5f;
    obj->SetActive(true);
    engine::SceneObject* hint = engine::SceneObject::Create("Hint");
    // Starts hidden, so finding it active proves that the hand switched it on.
    hint->SetActive(false);
    Frames(2);
    hand->ActiveTutorialObject(hint);
    EXPECT_EQ(hint->activeSelf(), !seen);
    EXPECT_EQ(obj->activeSelf(), !seen);
    EXPECT_FALSE(graphic->enabled()) << "hidden until its first delay has passed";
    if (!seen) {
      // At 60 frames a second this is about 0.67 s, past the 0.5 s delay.
      Frames(40);
      EXPECT_TRUE(graphic->enabled());
      // One stroke: a press at the start point, then the move to the end point in t1.
      Frames(static_cast<int>(hand->t1 * 60.0f) + 6);
      const engine::Vector3 at = obj->transform()->localPosition();
      EXPECT_NEAR(at.x, hand->endPos.x, 1e-3);
      EXPECT_NEAR(at.y, hand->endPos.y, 1e-3);
    }
    engine::Destroy(obj);
    engine::Destroy(hint);
    Frames(1);
  }
}

}  // namespace
