// The rooftop chase and the walk by the road tell their stories through their timelines: at set
// moments the figures play the animation the story needs, the moved figures have arrived, and the
// props show. A storyboard shot is written at every checked moment when screenshots are asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/pieces/CutSceneSupport.h"

namespace piecestest {
namespace {

class CutSceneRoadStoryTest : public CutSceneTest {
 protected:
  void Play(const char* templateName, const char* state) {
    scene_ = PlaceScene(templateName);
    ASSERT_NE(scene_, nullptr);
    ASSERT_NE(Show(scene_, state), nullptr);
    prefix_ = templateName;
    now_ = 0.0f;
  }
  // Steps on to `at` seconds into the clip and writes that moment's shot.
  void At(float at) {
    Seconds(at - now_);
    now_ = at;
    char name[64];
    std::snprintf(name, sizeof name, "%s_at_%04.1f", prefix_.c_str(), at);
    Shot(name);
  }
  engine::SceneObject* Child(const char* path) const {
    engine::Transform* t = scene_->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  static skeleton::SkeletonAnimation* Figure(engine::SceneObject* o) {
    return o ? o->GetComponentInChildren<skeleton::SkeletonAnimation>(true) : nullptr;
  }

  engine::SceneObject* scene_ = nullptr;
  std::string prefix_;
  float now_ = 0.0f;
};

// Santa runs, jumps the gap, runs, jumps again, tumbles and ends head first in the chimney; the
// stuck animation comes from the fall's end alone.
TEST_F(CutSceneRoadStoryTest, SantaRunsJumpsAndEndsStuckInTheChimney) {
  Play("cut_scene_4", "Action4");
  struct Moment {
    float at;
    const char* santa;
  };
  const Moment moments[] = {{1.0f, "run"}, {3.45f, "jump"}, {4.5f, "run"},
                            {5.5f, "jump"}, {6.3f, "fall"}, {8.0f, "stuck"}, {9.9f, "stuck"}};
  engine::SceneObject* santa = Child("World/Santa");
  ASSERT_NE(santa, nullptr);
  for (const Moment& m : moments) {
    At(m.at);
    SCOPED_TRACE(m.at);
    EXPECT_EQ(Track0(santa), m.santa);
  }
  // Upside down, his hips at the chimney's mouth.
  const engine::Vector3 hips = santa->transform()->position();
  const engine::Vector3 mouth = Child("World/Chimney/Cap")->transform()->position();
  EXPECT_NEAR(hips.x, mouth.x, 0.2f);
  EXPECT_NEAR(hips.y, mouth.y, 0.6f);
  EXPECT_NEAR(std::fabs(santa->transform()->localEulerAngles().z), 180.0f, 1.0f);
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

// The daughter chases her ball into the road and freezes in the car's lane; in slow motion the
// mother runs in and shoves her onto the near pavement before the car goes by.
TEST_F(CutSceneRoadStoryTest, MotherPushesTheDaughterClearOfTheCar) {
  Play("cut_scene_7", "Action7");
  engine::SceneObject* daughter = Child("Daughter");
  engine::SceneObject* mother = Child("Mother");
  ASSERT_NE(daughter, nullptr);
  ASSERT_NE(mother, nullptr);
  struct Moment {
    float at;
    const char* daughter;
    const char* mother;
    float daughterSpeed, motherSpeed;
    bool ballInHand, ballOnRoad;
  };
  const Moment moments[] = {
      {1.0f, "walk", "walk", 1.0f, 1.0f, true, false},  {2.8f, "walk", "walk", 1.0f, 1.0f, false, true},
      {3.6f, "run", "walk", 1.0f, 1.0f, false, true},   {4.6f, "pick", "walk", 1.0f, 1.0f, false, true},
      {5.7f, "panic", "walk", 1.0f, 1.0f, true, false}, {6.9f, "panic", "push", 0.5f, 0.2f, true, false},
      {8.0f, "panic", "push", 1.0f, 1.0f, true, false}, {10.0f, "panic", "push", 1.0f, 1.0f, true, false},
  };
  for (const Moment& m : moments) {
    At(m.at);
    SCOPED_TRACE(m.at);
    EXPECT_EQ(Track0(daughter), m.daughter);
    EXPECT_EQ(Track0(mother), m.mother);
    EXPECT_FLOAT_EQ(Figure(daughter)->timeScale, m.daughterSpeed);
    EXPECT_FLOAT_EQ(Figure(mother)->timeScale, m.motherSpeed);
    EXPECT_EQ(Child("Daughter/HeldBall")->activeSelf(), m.ballInHand);
    EXPECT_EQ(Child("Ball")->activeSelf(), m.ballOnRoad);
  }
  // Both wear the player's outfit.
  for (engine::SceneObject* who : {daughter, mother}) {
    ASSERT_NE(Figure(who)->Skeleton()->Skin(), nullptr);
    EXPECT_EQ(Figure(who)->Skeleton()->Skin()->Name(), "skin-current");
  }
  // Safe on the near pavement, with the car gone past the lane they stood in.
  const engine::Vector3 car = Child("Car")->transform()->position();
  EXPECT_LT(daughter->transform()->position().y, car.y - 4.0f);
  EXPECT_LT(mother->transform()->position().y, car.y - 3.0f);
  EXPECT_GT(car.x, 8.0f);
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

}  // namespace
}  // namespace piecestest
