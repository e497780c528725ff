/*
 * Checks keyframe curves against values worked out by hand. A curve keeps its keys sorted by time;
 * Evaluate first maps a time outside the keys back among them by the wrap mode of that side, then
 * blends the two neighbouring keys with cubic Hermite weights, or holds the left key when a
 * tangent between them is infinite. Editing a curve has to keep the sorted, unique times that this
 * relies on. Keyframe takes time, value, incoming tangent and outgoing tangent, in that order.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Used as a tangent it marks a stepped segment, and used as a time it tests wrapping without a
// finite position.
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, HermiteScalesTangentsBySegmentLength) {
  // dt = 2, s = 0.25, m0 = 2 * 2, m1 = -1 * 2:
  // h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875 -> 0.5625 + 0.15625 + 0.09375.
  const AnimationCurve curve{Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.8125f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 1.0f);
}

TEST(AnimationCurveTest, FactoryCurves) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
  // The slope is (4 - 0) / (2 - 0) = 2, so the value is twice the time.
  for (float t : {0.1f, 0.5f, 1.0f, 1.7f}) EXPECT_FLOAT_EQ(linear.Evaluate(t), 2 * t) << t;
  // Flat tangents reduce the blend to 3s² - 2s³; at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);  // smoothstep
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(1, 10, 3, 20).Evaluate(2), 15.0f);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.3f), 7.0f);
  // Two keys at one time would break the unique times and give a zero-length segment, so a single
  // key remains.
  EXPECT_EQ(AnimationCurve::Linear(1, 5, 1, 9).length(), 1);
}

// With no keys the value is 0, and with one key it is that key's value at any time, whatever its
// tangents. NaN as the time comes back as NaN.
TEST(AnimationCurveTest, FewKeys) {
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
  const AnimationCurve single{Keyframe(2, 6, 100, 100)};
  for (float t : {-10.0f, 2.0f, 50.0f}) EXPECT_EQ(single.Evaluate(t), 6.0f);
  EXPECT_TRUE(std::isnan(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(std::nanf(""))));
}

// One infinite tangent on either side of a segment is enough, and its sign does not matter. The
// ordinary blend would multiply infinity by a weight and give infinity or NaN, so the left value
// is held until the right key's exact time. The comparisons are exact because a key's value is
// returned unblended.
TEST(AnimationCurveTest, InfiniteTangentsMakeSteps) {
  struct Case {
    AnimationCurve curve;
    const char* name;
  };
  const std::vector<Case> cases = {
      {AnimationCurve{Keyframe(0, 1, 0, kInf), Keyframe(1, 5, kInf, 0)}, "both"},
      {AnimationCurve{Keyframe(0, 1, 0, 0), Keyframe(1, 5, kInf, 0)}, "incoming only"},
      {AnimationCurve{Keyframe(0, 1, 0, -kInf), Keyframe(1, 5, 0, 0)}, "outgoing, negative"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.curve.Evaluate(0.0f), 1.0f) << c.name;
    EXPECT_EQ(c.curve.Evaluate(0.5f), 1.0f) << c.name;
    EXPECT_EQ(c.curve.Evaluate(0.999f), 1.0f) << c.name;
    EXPECT_EQ(c.curve.Evaluate(1.0f), 5.0f) << c.name;
  }
  // Only the stepped segment holds; the next one is smooth again.
  const AnimationCurve mixed{Keyframe(0, 0, 0, kInf), Keyframe(1, 10, kInf, 10), Keyframe(2, 20, 10, 0)};
  EXPECT_EQ(mixed.Evaluate(0.5f), 0.0f);
  // The infinite incoming tangent of the middle key belongs to the segment before it. The last
  // segment has slope 10 at both ends and is a straight line, so halfway it gives 15.
  EXPECT_FLOAT_EQ(mixed.Evaluate(1.5f), 15.0f);
}

// The keys span 2 units. Loop at 3.5 is 2.5 past the first key, leaves 0.5 after one cycle and
// reads time 1.5, giving 15. PingPong runs backwards in the second cycle, so the same 2.5 becomes
// 4 - 2.5 = 1.5 and reads time 2.5, giving 25.
TEST(AnimationCurveTest, WrapModes) {
  struct Case {
    WrapMode pre, post;
    float time, expected;
  };
  // Keys from (1, 10) to (3, 30), linear in between.
  const std::vector<Case> cases = {
      {WrapMode::Clamp, WrapMode::Clamp, 0.0f, 10.0f},
      {WrapMode::Clamp, WrapMode::Clamp, 5.0f, 30.0f},
      {WrapMode::Once, WrapMode::Once, 4.0f, 30.0f},
      {WrapMode::Default, WrapMode::ClampForever, -4.0f, 10.0f},
      {WrapMode::ClampForever, WrapMode::ClampForever, 4.0f, 30.0f},
      {WrapMode::Clamp, WrapMode::Loop, 3.5f, 15.0f},
      {WrapMode::Clamp, WrapMode::Loop, 5.0f, 10.0f},
      {WrapMode::Loop, WrapMode::Clamp, 0.5f, 25.0f},
      {WrapMode::Loop, WrapMode::Clamp, -2.5f, 15.0f},
      {WrapMode::Clamp, WrapMode::PingPong, 3.5f, 25.0f},
      {WrapMode::Clamp, WrapMode::PingPong, 5.5f, 15.0f},
      {WrapMode::PingPong, WrapMode::Clamp, 0.5f, 15.0f},
      {WrapMode::PingPong, WrapMode::Clamp, -1.5f, 25.0f},
      {WrapMode::Loop, WrapMode::Clamp, 5.0f, 30.0f},  // each side uses its own mode
      {WrapMode::Clamp, WrapMode::Loop, 0.0f, 10.0f},
      {WrapMode::Clamp, WrapMode::Loop, kInf, 30.0f},  // no cycle to place infinity in
      {WrapMode::Loop, WrapMode::Loop, 2.0f, 20.0f},   // inside the keys no wrapping applies
  };
  for (const auto& c : cases) {
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 30);
    curve.preWrapMode(c.pre);
    curve.postWrapMode(c.post);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f)
        << "pre " << static_cast<int>(c.pre) << " post " << static_cast<int>(c.post) << " at " << c.time;
  }
  EXPECT_EQ(AnimationCurve().postWrapMode(), WrapMode::ClampForever);
}

TEST(AnimationCurveTest, KeysStaySortedAndTimesUnique) {
  AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10)};
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve[0].time(), 0.0f);
  EXPECT_EQ(curve[2].time(), 2.0f);

  // AddKey returns the sorted position of the new key, 2 among the times 0, 1, 1.5 and 2, or -1
  // when the time is taken, which leaves the old key as it was.
  EXPECT_EQ(curve.AddKey(Keyframe(1.5f, 15)), 2);
  EXPECT_EQ(curve.AddKey(Keyframe(1.5f, 99)), -1);
  EXPECT_EQ(curve.length(), 4);
  EXPECT_EQ(curve[2].value(), 15.0f);
  EXPECT_EQ(curve.AddKey(Keyframe(-1, -10)), 0);

  // Moving onto another key's time keeps the old time; otherwise the key is re-sorted.
  EXPECT_EQ(curve.MoveKey(1, Keyframe(2, 7)), 1);
  EXPECT_EQ(curve[1].time(), 0.0f);
  EXPECT_EQ(curve[1].value(), 7.0f);
  // Moving time 0 to 5 re-sorts the keys to -1, 1, 1.5, 2 and 5, so the returned index is 4 and
  // the old index now names another key.
  EXPECT_EQ(curve.MoveKey(1, Keyframe(5, 50)), 4);
  EXPECT_EQ(curve.keys().back().value(), 50.0f);

  curve.RemoveKey(0);
  EXPECT_EQ(curve.keys().front().time(), 1.0f);
  // Four keys are left after the removal, so 4 is the first index out of range.
  EXPECT_THROW(curve.RemoveKey(4), std::out_of_range);
  EXPECT_THROW((void)curve[-1], std::out_of_range);
  EXPECT_THROW(curve.MoveKey(9, Keyframe()), std::out_of_range);

  curve.keys({Keyframe(3, 0), Keyframe(-3, 0)});
  EXPECT_EQ(curve.keys().front().time(), -3.0f);
}

TEST(AnimationCurveTest, SmoothTangents) {
  AnimationCurve peak{Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)};
  struct Case {
    float weight, tangent;
  };
  // The neighbouring slopes are +1 and -1. Weight 0 averages them to 0, weight 1 takes the slope
  // before the key and -1 the one after; 0.5 gives 0.75 * 1 + 0.25 * -1 = 0.5.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{-1, -1}, Case{0.5f, 0.5f}}) {
    peak.SmoothTangents(1, c.weight);
    EXPECT_FLOAT_EQ(peak[1].inTangent(), c.tangent) << c.weight;
    EXPECT_FLOAT_EQ(peak[1].outTangent(), c.tangent) << c.weight;
  }
  // A key added by time and value gets smooth tangents, so a straight line stays straight.
  AnimationCurve line = AnimationCurve::Linear(0, 0, 4, 8);
  EXPECT_EQ(line.AddKey(2, 4), 1);
  EXPECT_FLOAT_EQ(line[1].outTangent(), 2.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 2.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 6.0f);
}

}  // namespace
}  // namespace engine
