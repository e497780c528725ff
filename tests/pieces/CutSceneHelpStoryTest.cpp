// The train crossing and the help-Santa scenes tell their story through their timelines: who plays
// what at which moment, who has moved where, and what is shown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/pieces/CutSceneSupport.h"

namespace piecestest {
namespace {

// Plays the train and help-Santa scenes in game time and compares animations, places and
// visibility with the story at set moments. The train scene starts through its timeline state, the
// other through its runner, whose completion callback is counted. The fixture's clock holds the
// seconds stepped so far, and At steps just the difference to the next moment, so moments must
// come in rising order. The lookups by path then read the scene as it stands at that moment.
class CutSceneHelpStoryTest : public CutSceneTest {
 protected:
  float now = 0.0f;
  std::string shotPrefix;
  // Steps to the scene's moment t (game seconds from its start); a picture of it when pictures are asked.
  void At(float t) {
    Seconds(t - now);
    now = t;
    // Names the picture by tenths of a second, 4.5 giving 45. The added 0.5 rounds, so a product
    // just under a whole number is not cut to the one below.
    Shot((shotPrefix + std::to_string(static_cast<int>(t * 10.0f + 0.5f))).c_str());
  }
  static engine::Vector3 Pos(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root->transform()->Find(path);
    // Comparisons with NaN are false, so a missing figure fails the check instead of passing as
    // one at the origin.
    return t ? t->position() : engine::Vector3(NAN, NAN, NAN);
  }
  static float Speed(engine::SceneObject* root, const char* path) {
    auto* f = root->transform()->Find(path)->gameObject()->GetComponentInChildren<skeleton::SkeletonAnimation>(true);
    // A figure without a skeleton gives -1, which matches neither the slowed nor the normal speed.
    return f ? f->timeScale : -1.0f;
  }
  static bool Shown(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root->transform()->Find(path);
    // Hidden parents count too: an object that is active itself under a hidden parent is not
    // shown.
    return t && t->gameObject()->activeInHierarchy();
  }
};

struct Moment {
  float time;
  const char* figure;
  const char* animation;
};

TEST_F(CutSceneHelpStoryTest, TheHusbandPullsTheCaughtMotherOffTheLineBeforeTheTrainPasses) {
  engine::SceneObject* scene = PlaceScene("cut_scene_8");
  ASSERT_NE(scene, nullptr);
  shotPrefix = "story_train_";
  Show(scene, "Action8");
  engine::SceneObject* mother = scene->transform()->Find("Mother")->gameObject();
  engine::SceneObject* husband = scene->transform()->Find("Husband")->gameObject();
  // Her height before the first step stands for the line, so that the later check measures how far
  // she was pulled down from it.
  const float rail = Pos(scene, "Mother").y;

  At(0.1f);
  EXPECT_NE(Track0(husband), "Run2") << "he starts running only after his delay";
  At(0.7f);
  EXPECT_EQ(Track0(mother), "Trap");
  EXPECT_EQ(Track0(husband), "Run2");
  EXPECT_TRUE(Shown(scene, "StuckMarks")) << "her foot is shown caught";

  At(4.0f);  // time slows as the train is close
  EXPECT_FLOAT_EQ(Speed(scene, "Mother"), 0.05f);
  EXPECT_FLOAT_EQ(Speed(scene, "Husband"), 0.05f);
  EXPECT_LT(std::fabs(Pos(scene, "Husband").x - Pos(scene, "Mother").x), 2.0f) << "he has reached her";
  const float trainNear = Pos(scene, "Train").x;
  // The camera shows 9.6 units up and down, which at 1080 by 1920 makes 9.6 x 1080 / 1920 = 5.4 to
  // each side.
  EXPECT_LT(trainNear, 5.4f) << "the train is in view";
  EXPECT_GT(trainNear, Pos(scene, "Mother").x) << "and has not reached her yet";

  At(6.5f);
  EXPECT_FLOAT_EQ(Speed(scene, "Mother"), 1.0f);
  EXPECT_FLOAT_EQ(Speed(scene, "Husband"), 1.0f);
  EXPECT_FALSE(Shown(scene, "StuckMarks"));
  EXPECT_LT(Pos(scene, "Mother").y, rail - 1.0f) << "she is off the line";
  EXPECT_LT(Pos(scene, "Husband").y, rail - 1.0f);

  At(9.9f);
  EXPECT_LT(Pos(scene, "Train").x, -10.0f) << "the train has rushed past behind them";
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

TEST_F(CutSceneHelpStoryTest, SantaAsksTheDaughterAndHerMotherForHelpAndTheyAgree) {
  engine::SceneObject* scene = PlaceScene("cut_scene_help_santa");
  ASSERT_NE(scene, nullptr);
  shotPrefix = "story_help_santa_";
  auto* runner = scene->GetComponent<CutSceneHelpSanta>();
  ASSERT_NE(runner, nullptr);
  scene->SetActive(true);
  int completed = 0;
  runner->Run([&completed] { ++completed; });

  const Moment story[] = {
      {1.0f, "Daughter", "Walking"},   {3.0f, "Daughter", "Stop"},           {3.0f, "Santa", "Sad"},
      {4.5f, "Mother", "Walking"},     {6.2f, "Mother", "Idle"},             {7.2f, "Santa", "Talk"},
      {8.4f, "Daughter", "TalkWithSanta1"}, {9.6f, "Daughter", "Nod"},      {9.6f, "Mother", "Nod"},
  };
  // Rows with the same time step no frames between them, so both figures are read at one moment.
  for (const Moment& m : story) {
    SCOPED_TRACE(std::string(m.figure) + " at " + std::to_string(m.time));
    At(m.time);
    EXPECT_EQ(Track0(scene->transform()->Find(m.figure)->gameObject()), m.animation);
  }
  // Both have walked up to Santa, the daughter nearer; the gifts to deliver shine above them.
  const float santa = Pos(scene, "Santa").x;
  // Santa stands to the right, so the larger x is the nearer one.
  EXPECT_GT(Pos(scene, "Daughter").x, Pos(scene, "Mother").x);
  EXPECT_LT(santa - Pos(scene, "Daughter").x, 4.5f);
  EXPECT_TRUE(Shown(scene, "Promise"));
  EXPECT_FALSE(Shown(scene, "TalkBubble"));

  // The two moments bracket the end: no completion yet at 10.8 s, exactly one by 11.3 s.
  At(10.8f);
  EXPECT_EQ(completed, 0);
  At(11.3f);
  EXPECT_EQ(completed, 1) << "the runner completes at the end of the scene's own clip";
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

}  // namespace
}  // namespace piecestest
