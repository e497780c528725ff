// The tutorial hand's rope swipe, the stage indicator's switches and exit, and the tutorial element's
// hint only in tutorial levels.
#include "flow/Hand.h"

#include "data/Config.h"
#include "data/GameData.h"
#include "flow/LevelProgressUI.h"
#include "FlowTestSupport.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

class TutorialHandTest : public flowtest::SceneTest {};

TEST_F(TutorialHandTest, TheHandWaitsOnTheLeftThenSwipesBackAndForth) {
  SceneObject* obj = GameTemplate("hand")->Instantiate();
  ASSERT_NE(obj, nullptr);
  Hand* hand = obj->GetComponent<Hand>();
  ASSERT_NE(hand->animator.get(), nullptr);
  Frames(1);
  // CutRope takes the middle of the swipe, not its start: the hand rests one unit to the left and
  // turns one unit to the right, at the same height. With x = 1 it starts at 0 and turns at 2.
  hand->CutRope(Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(obj->transform()->position(), Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(hand->animator->AnimName(), "animation");
  // The skeleton's "animation" lasts 0.6 s: until then the hand stays on the left point.
  Frames(30);
  EXPECT_FLOAT_EQ(obj->transform()->position().x, 0.0f);
  int frames = 0;
  // The condition counts its own checks, which stand in for elapsed frames. The 30 frames above
  // used 0.5 s of the 0.6 s, so about 6 frames of waiting and 60 of travel remain, 66 in all,
  // inside the 60 to 80 window.
  const bool right = StepUntil(
      [&] {
        ++frames;
        return obj->transform()->position().x > 1.999f;
      },
      200);
  EXPECT_TRUE(right);
  EXPECT_GT(frames, 60);  // 0.1 s of the animation left, then 1 s of travel
  EXPECT_LT(frames, 80);
  EXPECT_FLOAT_EQ(obj->transform()->position().y, 2.0f);
  // Each way must fit in 80 frames. A pass of 60 frames plus another full 0.6 s wait (36 frames)
  // would need 96, so the hand may not repeat its first wait before swiping right again.
  EXPECT_TRUE(StepUntil([&] { return obj->transform()->position().x < 0.001f; }, 80));
  EXPECT_TRUE(StepUntil([&] { return obj->transform()->position().x > 1.999f; }, 80));

  // A new swipe elsewhere stops the old one.
  hand->CutRope(Vector3(-3.0f, 0.0f, 0.0f));
  // 20 frames are a third of a second, still inside the new wait, so the hand must rest exactly on
  // the new left point, -3 - 1 = -4. A surviving old swipe would pull it away.
  Frames(20);
  EXPECT_EQ(obj->transform()->position(), Vector3(-4.0f, 0.0f, 0.0f));
}

TEST_F(TutorialHandTest, TheStageIndicatorShowsOneStageAtATimeAndFliesOff) {
  SceneObject* obj = Fixture("progress")->Instantiate();
  ASSERT_NE(obj, nullptr);
  // One digit per stage in order, so "010" means that only Stage2 is active.
  auto visible = [obj] {
    std::string v;
    for (const char* n : {"Stage1", "Stage2", "Stage3"}) v += obj->Find(n)->activeSelf() ? '1' : '0';
    return v;
  };
  auto* ui = obj->GetComponent<LevelProgressUI>();
  EXPECT_EQ(visible(), "100");
  ui->GoToProcess2();
  EXPECT_EQ(visible(), "010");
  Frames(3);
  EXPECT_GT(obj->Find("Stage2")->transform()->localScale().x, 1.0f);  // the pulse grows
  EXPECT_TRUE(StepUntil([&] { return obj->Find("Stage2")->transform()->localScale().x == 1.0f; }, 60));
  ui->GoToProcess3();
  EXPECT_EQ(visible(), "001");
  ui->GoToEnd();
  // Together with the wait below this allows 100 frames, about 1.67 s, for the pause and the
  // flight. The height must then equal kEndHeight exactly, and x must not change, as the exit is
  // purely vertical.
  Frames(55);  // under 1 s: still in place
  EXPECT_FLOAT_EQ(obj->transform()->position().y, 8.0f);
  EXPECT_TRUE(StepUntil([&] { return obj->transform()->position().y == LevelProgressUI::kEndHeight; }, 45));
  EXPECT_FLOAT_EQ(obj->transform()->position().x, 1.5f);
  EXPECT_FLOAT_EQ(obj->Find("Stage3")->transform()->localScale().x, 1.0f);  // the pulse finished first
}

TEST_F(TutorialHandTest, AStageIndicatorWithTooFewStagesSaysSo) {
  std::vector<std::string> errors;
  // The sink is set before Instantiate because the error is logged while the object is being
  // built. It is cleared before the first ASSERT, which could leave the test early while the sink
  // still refers to the local list.
  engine::Log::SetSink([&errors](engine::LogLevel level, const std::string& m) {
    if (level == engine::LogLevel::Error) errors.push_back(m);
  });
  SceneObject* obj = Fixture("progress_short")->Instantiate();
  engine::Log::SetSink(nullptr);
  ASSERT_NE(obj, nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ShortProgress"), std::string::npos);
  EXPECT_NE(errors[0].find("ListProcess"), std::string::npos);
  obj->GetComponent<LevelProgressUI>()->GoToProcess3();  // no third stage: nothing to show, no crash
  EXPECT_FALSE(obj->Find("Stage2")->activeSelf());
}

TEST_F(TutorialHandTest, TheTutorialElementHintsOnlyInTutorialLevels) {
  using Pellar_Tavlin::Data::Config;
  using Pellar_Tavlin::Data::GameData;
  auto controller = std::make_shared<engine::RuntimeAnimatorController>();
  controller->AddClip("Still", 1.0f, true);
  controller->AddClip("Flat", 1.0f, true);
  controller->AddState("Idle", "Still");
  controller->AddState("Flat", "Flat");
  const int tutorial = Config::LevelTutorial();
  struct Case {
    int level;
    bool hint;
  };
  // The hint covers levels up to and including the tutorial level, so the cases sit on both sides
  // of that limit.
  for (Case c : {Case{tutorial - 1, true}, Case{tutorial, true}, Case{tutorial + 1, false}}) {
    SCOPED_TRACE(c.level);
    GameData::LevelCurrent(c.level);
    SceneObject* obj = SceneObject::Create("Element");
    SceneObject* art = SceneObject::Create("Art", obj);
    art->AddComponent<engine::Animator>()->runtimeAnimatorController(controller);
    // The level and the child with the Animator must be in place first: the next line expects the
    // element to have found its animator as soon as it is added.
    auto* element = obj->AddComponent<TutorialElement>();
    ASSERT_NE(element->animator.get(), nullptr);
    auto playing = [art](const char* state) {
      return art->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    };
    Frames(50);  // under 1 s: no hint yet
    EXPECT_TRUE(playing("Idle"));
    // 50 + 20 frames are about 1.17 s, just past the 1 s delay.
    Frames(20);
    EXPECT_EQ(playing("Flat"), c.hint);
    engine::DestroyImmediate(obj);
  }
}

}  // namespace
