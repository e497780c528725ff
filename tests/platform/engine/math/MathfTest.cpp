/*
 * Checks scalar maths helpers: comparison tolerance, clamping, wrapping, angles, rounding, integer
 * conversion, damping, powers of two and noise. Most tests are tables of inputs and expected
 * values run through a loop, with the input printed on failure. The damping tests are stateful:
 * each call takes the previous position and updates a velocity by reference, so the caller must
 * carry both from frame to frame. One test also replaces the global DeltaTimeSource hook and has
 * to put it back.
 */
#include "platform/engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

TEST(MathfTest, EpsilonIsTheSmallestDenormal) {
  EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // No float lies between 0 and this value, so the half is a tie that rounds to the even
  // neighbour, 0.
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
  EXPECT_NEAR(Mathf::Deg2Rad * 180.0f, Mathf::PI, 1e-6f);
}

TEST(MathfTest, ApproximatelyAtTheEdgeOfItsTolerance) {
  struct Case {
    float a, b;
    bool expected;
  };
  // The limit is the larger of 1e-6 times the bigger magnitude and 8 * Epsilon. Infinity fails
  // even against itself because infinity minus infinity is NaN, and comparisons with NaN are
  // false.
  const std::vector<Case> cases = {
      {1.0f, 1.0000009f, true},                                    // 9.5e-7 below 1e-6 * 1
      {1.0f, 1.0000011f, false},                                   // 1.07e-6 above it
      {0.0f, 0.0f, true},           {0.0f, Mathf::Epsilon, true},  // the absolute floor is 8 * Epsilon
      {0.0f, 1e-43f, false},                                       // ...and no more
      {-0.0f, 0.0f, true},          {1e6f, 1e6f + 1.0f, true},  // tolerance scales with the larger magnitude: 1.000001
      {1e6f, 1e6f + 1.125f, false}, {Mathf::Infinity, Mathf::Infinity, false},
      {1.0f, std::nanf(""), false},
  };
  // Both argument orders are tried, since the tolerance depends on the larger magnitude and must
  // not favour one side.
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
  }
}

TEST(MathfTest, SignClampAndLerpFollowTheEngine) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  // Bounds are not swapped.
  EXPECT_EQ(Mathf::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
  // With the limits reversed, 5 is below the minimum of 10, so the minimum is returned and the
  // maximum does not come into play.
  EXPECT_EQ(Mathf::Clamp(5, 10, 0), 10);
  // NaN is neither below 0 nor above 1, so it passes through instead of becoming a limit.
  EXPECT_TRUE(std::isnan(Mathf::Clamp01(std::nanf(""))));
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  // Equal ends would mean dividing by zero; the result is defined as 0.
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
  // The smoothing is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times the range of 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
}

TEST(MathfTest, MixedIntAndFloatArgumentsPickTheFloatForm) {
  // Checked at compile time: choosing the integer form would cut 2.5 to 2 without any error, so a
  // wrong overload has to break the build.
  static_assert(std::is_same_v<decltype(Mathf::Max(0, 2.5f)), float>);
  static_assert(std::is_same_v<decltype(Mathf::Max(1, 2)), int32_t>);
  EXPECT_EQ(Mathf::Max(0, 2.5f), 2.5f);
  EXPECT_EQ(Mathf::Min(3, 2.5f), 2.5f);
  EXPECT_EQ(Mathf::Clamp(3.5f, 0, 1), 1.0f);
  EXPECT_EQ(Mathf::Max({1.0f, 7.5f, -3.0f}), 7.5f);
  EXPECT_EQ(Mathf::Min({4, -2, 9}), -2);
  // An empty list gives 0 instead of failing, so callers cannot tell it from a real maximum of 0.
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
  EXPECT_EQ(Mathf::Abs(-3), 3);
  // The positive counterpart, 2147483648, is one more than an int32_t can hold.
  EXPECT_THROW(Mathf::Abs(INT32_MIN), std::overflow_error);
}

TEST(MathfTest, RepeatAndPingPongWrapNegativeInput) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat(-1, 3) is -1 + 3 = 2. PingPong folds over twice the length: -1 wraps to 5 in 0..6, and
  // 3 - |5 - 3| = 1. At t equal to length, Repeat drops to 0 while PingPong is at its peak.
  const std::vector<Case> cases = {
      {0.0f, 3.0f, 0.0f, 0.0f},  {2.0f, 3.0f, 2.0f, 2.0f},  {4.0f, 3.0f, 1.0f, 2.0f},
      {7.0f, 3.0f, 1.0f, 1.0f},  {-1.0f, 3.0f, 2.0f, 1.0f}, {-3.0f, 3.0f, 0.0f, 3.0f},
      {-4.0f, 3.0f, 2.0f, 2.0f}, {3.0f, 3.0f, 0.0f, 3.0f},  {-0.5f, 1.0f, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << "Repeat(" << c.t << ", " << c.length << ")";
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << "PingPong(" << c.t << ", " << c.length << ")";
  }
}

TEST(MathfTest, DeltaAngleTakesTheShortWayRound) {
  struct Case {
    float current, target, expected;
  };
  // The difference is wrapped into 0..360 and reduced by 360 when above 180: 350 - 10 = 340
  // becomes -20. Exactly half a turn stays positive, so -180 also gives 180.
  const std::vector<Case> cases = {
      {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},    {0.0f, -180.0f, 180.0f},
      {0.0f, 540.0f, 180.0f},  {1080.0f, 90.0f, 90.0f}, {-170.0f, 170.0f, -20.0f}, {45.0f, 45.0f, 0.0f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.expected) << c.current << " -> " << c.target;

  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);  // not wrapped into 0..360
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // The step of 30 exceeds the 20 degrees left, so the target is returned as given, 10 and not
  // 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  // A negative step moves away from the target.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -2.0f), -2.0f);
}

TEST(MathfTest, RoundingIsBankersRounding) {
  struct Case {
    float input, expected;
  };
  // Ties go to the even neighbour, and the floats just either side of 2.5 go their own way.
  // 8388609 is 2^23 + 1, where floats have no fraction bits; adding 0.5 and flooring would give
  // 8388610.
  const std::vector<Case> cases = {
      {0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},       {3.5f, 4.0f},       {-0.5f, 0.0f},
      {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4999998f, 2.0f}, {2.5000002f, 3.0f}, {8388609.0f, 8388609.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::Round(c.input), c.expected) << c.input;
    // The integer form must use the same tie rule as Round.
    EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int32_t>(c.expected)) << c.input;
  }
}

TEST(MathfTest, IntConversionsSaturateAndMapNaNToIntMin) {
  const float nan = std::nanf("");
  EXPECT_EQ(Mathf::RoundToInt(nan), INT32_MIN);
  EXPECT_EQ(Mathf::FloorToInt(nan), INT32_MIN);
  EXPECT_EQ(Mathf::CeilToInt(nan), INT32_MIN);
  EXPECT_EQ(Mathf::RoundToInt(3e9f), INT32_MAX);
  EXPECT_EQ(Mathf::CeilToInt(-3e9f), INT32_MIN);
  EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT32_MAX);
  EXPECT_EQ(Mathf::FloorToInt(Mathf::NegativeInfinity), INT32_MIN);
  EXPECT_EQ(Mathf::FloorToInt(2147483520.0f), 2147483520);  // the largest float below 2^31
  // 2^31 is one past INT32_MAX. Converting it with a plain cast would be undefined behaviour, so
  // the range has to be tested before the cast.
  EXPECT_EQ(Mathf::FloorToInt(2147483648.0f), INT32_MAX);
  // -2^31 is exactly INT32_MIN, so this is a normal result at the limit and not a saturated one.
  EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), INT32_MIN);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(detail::SaturateToInt32(-7.9), -7);  // truncation toward zero
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
  // Both directions are run because the overshoot test has to compare the other way round when
  // moving down.
  for (float target : {10.0f, -10.0f}) {
    float current = 0.0f;
    float velocity = 0.0f;
    float previousDistance = Mathf::Abs(target);
    for (int frame = 0; frame < 600; ++frame) {
      // 600 frames of 1/60 are ten seconds, far longer than the smooth time of 0.3, so the value
      // has time to settle.
      current = Mathf::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
      const float distance = Mathf::Abs(target - current);
      // ASSERT ends the test at the first bad frame instead of reporting hundreds that follow from
      // it.
      ASSERT_LE(distance, previousDistance) << "frame " << frame;
      ASSERT_TRUE(target > 0 ? current <= target : current >= target) << "overshot at frame " << frame;
      previousDistance = distance;
    }
    EXPECT_NEAR(current, target, 1e-3f);
  }
}

TEST(MathfTest, SmoothDampSnapsToTheTargetInsteadOfPassingIt) {
  float velocity = 100.0f;
  // At speed 100 a step of 0.1 would run far past the 0.01 left. The result must be the target
  // itself and the velocity cleared, or the next call would move on past it.
  const float result = Mathf::SmoothDamp(9.99f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.1f);
  EXPECT_EQ(result, 10.0f);
  EXPECT_EQ(velocity, 0.0f);

  // A zero time step at the target leaves everything finite.
  velocity = 0.0f;
  // Working out a velocity as distance over time would be 0 / 0 here, and the NaN would carry into
  // later calls through the reference.
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
  float current = 0.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 60; ++frame)
    current = Mathf::SmoothDamp(current, 100.0f, velocity, 0.5f, 2.0f, 1.0f / 60.0f);
  EXPECT_LE(current, 2.0f + 1e-3f);  // one second at most 2 units per second
  // The lower limit makes sure the speed cap does not stall the movement.
  EXPECT_GT(current, 1.0f);
  EXPECT_LE(velocity, 2.0f + 1e-4f);
}

TEST(MathfTest, SmoothDampWithoutDeltaTimeUsesTheHook) {
  // The hook is shared by the whole process, so a value left behind would change later tests.
  const auto saved = Mathf::DeltaTimeSource;
  Mathf::DeltaTimeSource = [] { return 0.25f; };
  float v1 = 0.0f, v2 = 0.0f;
  const float implicitStep = Mathf::SmoothDamp(0.0f, 1.0f, v1, 0.5f);
  const float explicitStep = Mathf::SmoothDamp(0.0f, 1.0f, v2, 0.5f, Mathf::Infinity, 0.25f);
  // Restored before the checks, with no fatal assertion in between that could skip it.
  Mathf::DeltaTimeSource = saved;
  EXPECT_EQ(implicitStep, explicitStep);
  EXPECT_EQ(v1, v2);

  Mathf::DeltaTimeSource = nullptr;  // an empty hook falls back to 1/60
  float v3 = 0.0f, v4 = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, v3, 0.5f),
            Mathf::SmoothDamp(0.0f, 1.0f, v4, 0.5f, Mathf::Infinity, 1.0f / 60.0f));
  Mathf::DeltaTimeSource = saved;
}

TEST(MathfTest, SmoothDampAngleFollowsTheShortWay) {
  float velocity = 0.0f;
  float angle = 350.0f;
  // Each call measures the target again from the current angle: at 360 the way to 10 is +10, so
  // the aim stays at 370 and the angle is not wrapped.
  for (int frame = 0; frame < 300; ++frame)
    angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
  EXPECT_NEAR(angle, 370.0f, 1e-2f);  // went up through 360, not down through 180
}

TEST(MathfTest, PowersOfTwo) {
  struct Case {
    int32_t value;
    bool isPower;
    int32_t next, closest;
  };
  // Above 2^30 the next power, 2^31, does not fit in int32_t, so next is 0 and closest stays at
  // 2^30, even for INT32_MAX. Zero and negative values give 0 for both.
  const std::vector<Case> cases = {
      {0, false, 0, 0},
      {1, true, 1, 1},
      {3, false, 4, 4},
      {5, false, 8, 4},
      {6, false, 8, 8},
      {12, false, 16, 16},  // halfway goes up
      {1024, true, 1024, 1024},
      {1025, false, 2048, 1024},
      {-8, false, 0, 0},
      {1 << 30, true, 1 << 30, 1 << 30},
      {(1 << 30) + 1, false, 0, 1 << 30},
      {INT32_MAX, false, 0, 1 << 30},
      {INT32_MIN, false, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
  }
}

TEST(MathfTest, LogarithmsAndTrigonometry) {
  EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
  // The first argument is y, so this is the point (-1, 1) in the second quadrant.
  EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, -1.0f) * Mathf::Rad2Deg, 135.0f);
}

TEST(MathfTest, PerlinNoiseIsSmoothBoundedAndDeterministic) {
  // Started at the opposite ends of the range so that the first sample replaces both.
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 50; ++j) {
      // The fractional steps land at varied places within the lattice cells, and x covers negative
      // coordinates too.
      const float x = i * 0.137f - 13.0f, y = j * 0.291f + 1000.0f;
      const float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      ASSERT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f) << "not continuous at " << x << ", " << y;
      ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
      lowest = Mathf::Min(lowest, n);
      highest = Mathf::Max(highest, n);
    }
  }
  // A constant function would pass the checks in the loop; these two require real variation.
  EXPECT_LT(lowest, 0.3f);
  EXPECT_GT(highest, 0.7f);
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);  // zero gradient contribution on the lattice
  // Coordinates far outside the integer range must still give a number: NaN would not equal
  // itself.
  EXPECT_EQ(Mathf::PerlinNoise(1e30f, -1e30f), Mathf::PerlinNoise(1e30f, -1e30f));
}

}  // namespace
}  // namespace engine
