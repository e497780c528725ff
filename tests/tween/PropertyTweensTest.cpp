// Property writers on real components: one-axis writes keep the other axes, fades keep the colour,
// pass-through writes, plays tied to the written object, and value-list sums.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/FrameRoutines.h"
#include "tween/PropertyTweens.h"

using namespace Skyloom::UniTween;
using engine::Color;
using engine::Vector3;

namespace {

// A clock that moves only when a test sets now, so plays can be put at exact times whatever the
// length of a frame.
class FakeScheduler : public IScheduler {
 public:
  float now = 0.0f;
  float Now() const override { return now; }
  bool Paused() const override { return false; }
};

class PropertyTweensTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  std::shared_ptr<FakeScheduler> clock = std::make_shared<FakeScheduler>();
  void StepAt(float now) {
    // The clock is set before the frame runs, because the plays read it during the frame. The 1/60
    // s passed to the frame does not advance plays on this clock.
    clock->now = now;
    runtime.Frame(1.0f / 60.0f);
  }
};

TEST_F(PropertyTweensTest, OneAxisKeepsTheOthers) {
  engine::Transform* t = engine::SceneObject::Create("scaled")->transform();
  // Three different values, so that a write to the wrong axis or a reset of the others is noticed.
  t->localScale(Vector3(2, 3, 4));
  TransformLocalScaleExtensions::SubscribeToLocalScaleX(Tweener::Stay(0.5f), t);
  EXPECT_EQ(t->localScale(), Vector3(0.5f, 3, 4));
  SceneObjectLocalPositionExtensions::SubscribeToLocalPositionY(Tweener::Stay(7.0f), t->gameObject());
  EXPECT_EQ(t->localPosition(), Vector3(0, 7, 0));
  // A list of three floats is taken as x, y and z in that order.
  TransformLocalScaleExtensions::SubscribeToLocalScale(Tweener::Stay(std::vector<float>{1, 2, 3}), t);
  EXPECT_EQ(t->localScale(), Vector3(1, 2, 3));
}

TEST_F(PropertyTweensTest, FadesAndFills) {
  engine::SceneObject* o = engine::SceneObject::CreateUI("image");
  auto* image = o->AddComponent<engine::Image>();
  auto* group = o->AddComponent<engine::CanvasGroup>();
  image->color = Color::red();
  // Stay delivers its value during the subscription, so the result can be checked without stepping
  // a frame.
  ImageFadeExtensions::SubscribeToFade(Tweener::Stay(0.0f), image);
  EXPECT_TRUE(image->color.Equals(Color(1, 0, 0, 0)));
  ImageFillAmountExtensions::SubscribeToFillAmount(Tweener::Stay(0.25f), image);
  EXPECT_EQ(image->fillAmount, 0.25f);
  CanvasGroupFadeExtensions::SubscribeToFade(Tweener::Play(1.0f, 0.0f, Easing::Linear(1.0f), clock), group);
  ImageColorExtensions::SubscribeToColor(Tweener::Stay(Color::blue()), image);
  EXPECT_TRUE(image->color.Equals(Color::blue()));
  // Halfway through the 1 s fade from 1 to 0, alpha is 0.5.
  StepAt(0.5f);
  EXPECT_EQ(group->alpha, 0.5f);
}

TEST_F(PropertyTweensTest, PassThroughWritesAsValuesGo) {
  engine::Transform* t = engine::SceneObject::Create("moved")->transform();
  std::vector<float> seen;
  int completed = 0;
  auto stream = TransformPositionExtensions::DoToPositionX(Tweener::Play(0.0f, 4.0f, Easing::Linear(1.0f), clock), t,
                                                           [&]() { ++completed; });
  EXPECT_EQ(t->position().x, 0.0f);  // nothing until subscribed
  stream.Subscribe([&](const float& v) {
    seen.push_back(v);
    // The position is written before the value is passed on, so a subscriber already sees the
    // object moved.
    EXPECT_EQ(t->position().x, v);
  });
  StepAt(0.5f);
  // Well past the 1 s end: this step emits the end value 4 and completes, which gives 0 at the
  // subscription, 2 at 0.5 s, then 4.
  StepAt(2.0f);
  EXPECT_EQ(seen, (std::vector<float>{0.0f, 2.0f, 4.0f}));
  EXPECT_EQ(completed, 1);
}

TEST_F(PropertyTweensTest, WriterEndsWithItsTarget) {
  engine::SceneObject* o = engine::SceneObject::Create("doomed");
  engine::Transform* t = o->transform();
  int completions = 0;
  TransformLocalScaleExtensions::SubscribeToLocalScaleY(Tweener::Play(1.0f, 5.0f, Easing::Linear(1.0f), clock), t,
                                                        [&](engine::Transform*) { ++completions; });
  // From 1 to 5 in 1 s, the scale is 1 + 4 * 0.25 = 2 here and 3 at 0.5 s.
  StepAt(0.25f);
  EXPECT_EQ(t->localScale().y, 2.0f);
  o->SetActive(false);  // hidden objects keep playing
  StepAt(0.5f);
  EXPECT_EQ(t->localScale().y, 3.0f);
  engine::Destroy(o);
  StepAt(0.6f);
  // A play still alive would reach its end in this step and call the completion. The count must
  // stay 0, and no frame routine may be left behind.
  StepAt(2.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(rx::FrameRoutines::Count(rx::FramePhase::Update), 0);
}

TEST_F(PropertyTweensTest, SumsOfValueLists) {
  std::vector<Vector3> sums;
  // The first list adds up axis by axis to (2, 3, 4). An empty list still yields a value, the zero
  // vector, instead of being skipped.
  Vector3Extensions::Sum(rx::Return(std::vector<Vector3>{{1, 2, 3}, {1, 1, 1}}).Concat(
                             rx::Return(std::vector<Vector3>{})))
      .Subscribe([&](const Vector3& v) { sums.push_back(v); });
  EXPECT_EQ(sums, (std::vector<Vector3>{{2, 3, 4}, {0, 0, 0}}));
}

}  // namespace
