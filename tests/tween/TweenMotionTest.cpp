// The motions' finish times and positions, the composite chain, and the velocity estimates.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "tween/Tweener.h"

using namespace Skyloom::UniTween;

namespace {

TEST(TweenMotionTest, FinishTimesAndPositions) {
  // Distance goes into both calculations. The expected finish is in seconds, and position is the
  // share of the way covered at time, not a length.
  struct Case {
    const char* name;
    TweenPtr tween;
    float distance, finish, time, position;
  };
  // Accelerating at 2 from rest covers t * t, so 4 units take 2 s and 1 s gives 1/4. Slowing by 1
  // from speed 2 covers 2t - t * t / 2: 1.5 units after 1 s, and 0.875 after 0.5 s. The curve
  // rises to 2 over its 4 s, so a quarter of the time reads 0.5.
  const std::vector<Case> cases = {
      {"accelerating from rest", TweenMotion::Acceleration(2.0f, 0.0f), 4.0f, 2.0f, 1.0f, 0.25f},
      {"accelerating, clamped after the end", TweenMotion::Acceleration(2.0f, 0.0f), 4.0f, 2.0f, 3.0f, 1.0f},
      {"decelerating", TweenMotion::Acceleration(-1.0f, 2.0f), 1.5f, 1.0f, 0.5f, 0.875f / 1.5f},
      {"no acceleration is uniform", TweenMotion::Acceleration(0.0f, 2.0f), 4.0f, 2.0f, 1.0f, 0.5f},
      {"uniform", TweenMotion::Uniform(2.0f), 3.0f, 1.5f, 0.75f, 0.5f},
      {"curve over time", TweenMotion::From(engine::AnimationCurve::Linear(0, 0, 1, 2), 4.0f), 9.0f, 4.0f, 1.0f, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(c.tween->CalculateFinishTime(c.distance), c.finish) << c.name;
    EXPECT_FLOAT_EQ(c.tween->CalculatePosition(c.time, c.distance), c.position) << c.name;
  }
}

TEST(TweenMotionTest, CurveAtSpeedIgnoresTheDistance) {
  // The curve's keys span 3 time units, and at speed 2 that takes 1.5 s for any distance.
  TweenMotion::CurveVelocityTween tween(engine::AnimationCurve::Linear(0, 0, 3, 1), 2.0f);
  EXPECT_FLOAT_EQ(tween.CalculateFinishTime(1.0f), 1.5f);
  EXPECT_FLOAT_EQ(tween.CalculateFinishTime(100.0f), 1.5f);
}

TEST(TweenMotionTest, CompositeWeighsSegmentsByDistance) {
  const float p = 0.5f;  // the linear first segment at 0.5 s
  // The durations add up to 2 s, while the weights 1 and 3 give the first segment a quarter of the
  // way and the second the rest.
  CompositeTween tween({{Easing::Linear(1.0f), 1.0f}, {Easing::InQuad(1.0f), 3.0f}});
  EXPECT_FLOAT_EQ(tween.CalculateFinishTime(0.0f), 2.0f);
  EXPECT_FLOAT_EQ(tween.CalculatePosition(0.5f, 0.0f), p / 4.0f);
  EXPECT_FLOAT_EQ(tween.CalculatePosition(1.0f, 0.0f), 0.25f);  // still the first segment
  // The second segment is at 0.5 s, where InQuad gives 0.25, so the result is 1.75 / 4 = 0.4375.
  EXPECT_FLOAT_EQ(tween.CalculatePosition(1.5f, 0.0f), (1.0f + 3.0f * 0.25f) / 4.0f);
  EXPECT_FLOAT_EQ(tween.CalculatePosition(5.0f, 0.0f), 1.0f);  // the last segment answers past the end
}

TEST(TweenMotionTest, VelocityEstimates) {
  // The tolerance is there because these are estimates. Linear covers 10 in 2 s, so 5 per second;
  // OutQuad comes to rest; InQuad ends at twice the mean speed, 10 per second.
  EXPECT_NEAR(TweenExtensions::CalculateStartVelocity(Easing::Linear(2.0f), 10.0f).PerSecond(), 5.0, 0.05);
  EXPECT_NEAR(TweenExtensions::CalculateFinishVelocity(Easing::OutQuad(2.0f), 10.0f).PerSecond(), 0.0, 0.05);
  EXPECT_NEAR(TweenExtensions::CalculateFinishVelocity(Easing::InQuad(2.0f), 10.0f).PerSecond(), 10.0, 0.05);
}

TEST(TweenMotionTest, RandomMotionEndsAtTheStart) {
  engine::Runtime runtime;
  auto tween = TweenMotion::Random(1.0f, 0.2f, 0.4f);
  for (float t : {0.1f, 0.5f, 0.9f}) {
    const float p = tween->CalculatePosition(t, 1.0f);
    EXPECT_GE(p, 0.2f);
    EXPECT_LE(p, 0.4f);
  }
  // At the finish the offset is exactly 0, although that lies below the minimum of 0.2, so the
  // moved value returns to where it began.
  EXPECT_EQ(tween->CalculatePosition(tween->CalculateFinishTime(1.0f), 1.0f), 0.0f);
}

}  // namespace
