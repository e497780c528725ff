// The easing curves against their formulas at chosen points, the enum selector, and the duration and
// velocity tweens built on the curves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tween/Easing.h"

using namespace Skyloom::UniTween;

namespace {

// Ties one enum value to the function it should select and to that curve's values. expected[i]
// belongs to kPoints[i], so each row needs as many numbers as there are points, in the same order.
struct CurveCase {
  Easing::Type type;
  float (*function)(float);
  std::vector<float> expected;  // at kPoints
};

// The points cover both ends, the exact middle and both halves, since the InOut curves change
// formula halfway. Adding, moving or removing a point means recomputing that column in every row
// of Cases().
const std::vector<float> kPoints = {0.0f, 0.2f, 0.45f, 0.5f, 0.8f, 1.0f};

// Reference values computed in double precision from the curve formulas.
const std::vector<CurveCase>& Cases() {
  // Built once, on the first call. The rows can be checked against each other: an Out curve is its
  // In curve turned round, Out(t) = 1 - In(1 - t), so InCubic at 0.8 is 0.512 and OutCubic at 0.2
  // is 0.488. The first half of an InOut curve is the In curve at double speed and half height:
  // InOutQuad at 0.2 is 0.4 * 0.4 / 2 = 0.08.
  static const std::vector<CurveCase> cases = {
      {Easing::Type::InBack, &Easing::InBackFunction, {0.0f, -0.1095571f, -0.3533348f, -0.3750000f, 0.0417720f, 1.0000003f}},
      {Easing::Type::OutBack, &Easing::OutBackFunction, {-0.0000003f, 0.9582280f, 1.3768536f, 1.3750000f, 1.1095571f, 1.0000000f}},
      {Easing::Type::InOutBack, &Easing::InOutBackFunction, {0.0f, -0.1582113f, 0.2254425f, 0.4999998f, 1.1582113f, 1.0000000f}},
      {Easing::Type::InBounce, &Easing::InBounceFunction, {0.0f, 0.0877562f, 0.2998125f, 0.2812500f, 0.6975000f, 1.0000000f}},
      {Easing::Type::OutBounce, &Easing::OutBounceFunction, {0.0f, 0.3025000f, 0.7826875f, 0.7187500f, 0.9122438f, 1.0000000f}},
      {Easing::Type::InOutBounce, &Easing::InOutBounceFunction, {0.0f, 0.1365000f, 0.4621875f, 0.5000000f, 0.8635000f, 1.0000000f}},
      {Easing::Type::InCirc, &Easing::InCircFunction, {0.0f, 0.0202041f, 0.1069714f, 0.1339746f, 0.4000000f, 1.0000000f}},
      {Easing::Type::OutCirc, &Easing::OutCircFunction, {0.0f, 0.6000000f, 0.8351647f, 0.8660254f, 0.9797959f, 1.0000000f}},
      {Easing::Type::InOutCirc, &Easing::InOutCircFunction, {0.0f, 0.0417424f, 0.2820551f, 0.5000000f, 0.9582576f, 1.0000000f}},
      {Easing::Type::InCubic, &Easing::InCubicFunction, {0.0f, 0.0080000f, 0.0911250f, 0.1250000f, 0.5120000f, 1.0000000f}},
      {Easing::Type::OutCubic, &Easing::OutCubicFunction, {0.0f, 0.4880000f, 0.8336250f, 0.8750000f, 0.9920000f, 1.0000000f}},
      {Easing::Type::InOutCubic, &Easing::InOutCubicFunction, {0.0f, 0.0320000f, 0.3645000f, 0.5000000f, 0.9680000f, 1.0000000f}},
      {Easing::Type::InElastic, &Easing::InElasticFunction, {0.0f, -0.0031602f, 0.0051585f, -0.0220970f, -0.1469456f, 1.0000000f}},
      {Easing::Type::OutElastic, &Easing::OutElasticFunction, {0.0f, 1.1469473f, 1.0429730f, 1.0220972f, 1.0031602f, 1.0000000f}},
      {Easing::Type::InOutElastic, &Easing::InOutElasticFunction, {0.0f, 0.0074301f, -0.1134985f, 0.5000000f, 0.9925699f, 1.0000000f}},
      {Easing::Type::InExpo, &Easing::InExpoFunction, {0.0f, 0.0039062f, 0.0220971f, 0.0312500f, 0.2500000f, 1.0000000f}},
      {Easing::Type::OutExpo, &Easing::OutExpoFunction, {0.0f, 0.7500000f, 0.9558058f, 0.9687500f, 0.9960938f, 1.0000000f}},
      {Easing::Type::InOutExpo, &Easing::InOutExpoFunction, {0.0f, 0.0078125f, 0.2500000f, 0.5000000f, 0.9921875f, 1.0000000f}},
      {Easing::Type::Linear, &Easing::LinearFunction, {0.0f, 0.2000000f, 0.4500000f, 0.5000000f, 0.8000000f, 1.0000000f}},
      {Easing::Type::InQuad, &Easing::InQuadFunction, {0.0f, 0.0400000f, 0.2025000f, 0.2500000f, 0.6400000f, 1.0000000f}},
      {Easing::Type::OutQuad, &Easing::OutQuadFunction, {0.0f, 0.3600000f, 0.6975000f, 0.7500000f, 0.9600000f, 1.0000000f}},
      {Easing::Type::InOutQuad, &Easing::InOutQuadFunction, {0.0f, 0.0800000f, 0.4050000f, 0.5000000f, 0.9200000f, 1.0000000f}},
      {Easing::Type::InQuart, &Easing::InQuartFunction, {0.0f, 0.0016000f, 0.0410063f, 0.0625000f, 0.4096000f, 1.0000000f}},
      {Easing::Type::OutQuart, &Easing::OutQuartFunction, {0.0f, 0.5904000f, 0.9084937f, 0.9375000f, 0.9984000f, 1.0000000f}},
      {Easing::Type::InOutQuart, &Easing::InOutQuartFunction, {0.0f, 0.0128000f, 0.3280500f, 0.5000000f, 0.9872000f, 1.0000000f}},
      {Easing::Type::InQuint, &Easing::InQuintFunction, {0.0f, 0.0003200f, 0.0184528f, 0.0312500f, 0.3276800f, 1.0000000f}},
      {Easing::Type::OutQuint, &Easing::OutQuintFunction, {0.0f, 0.6723200f, 0.9496716f, 0.9687500f, 0.9996800f, 1.0000000f}},
      {Easing::Type::InOutQuint, &Easing::InOutQuintFunction, {0.0f, 0.0051200f, 0.2952450f, 0.5000000f, 0.9948800f, 1.0000000f}},
      {Easing::Type::InSine, &Easing::InSineFunction, {0.0f, 0.0489436f, 0.2395942f, 0.2928933f, 0.6909831f, 1.0000000f}},
      {Easing::Type::OutSine, &Easing::OutSineFunction, {0.0f, 0.3090169f, 0.6494479f, 0.7071067f, 0.9510564f, 1.0000000f}},
      {Easing::Type::InOutSine, &Easing::InOutSineFunction, {0.0f, 0.0954915f, 0.4217828f, 0.5000001f, 0.9045086f, 1.0000000f}},
  };
  return cases;
}

TEST(EasingTest, EveryCurveMatchesItsFormula) {
  // Ten families of three curves plus the linear one make 31, so a row lost in an edit fails here
  // instead of quietly going untested.
  ASSERT_EQ(Cases().size(), 31u);
  for (const auto& c : Cases()) {
    for (size_t i = 0; i < kPoints.size(); ++i) {
      // The tolerance is absolute because many expected values are 0 or close to it, where a
      // relative one would be too strict. It also covers float rounding, such as the Back curves
      // ending at 1.0000003.
      EXPECT_NEAR(c.function(kPoints[i]), c.expected[i], 3e-5f)
          << "curve " << static_cast<int>(c.type) << " at " << kPoints[i];
    }
  }
}

TEST(EasingTest, InterpolatePicksTheCurveOfItsEnumValue) {
  for (const auto& c : Cases()) {
    // 0.9 s into 2 s is progress 0.45. At that point no two rows of the table share a value, so a
    // wrongly selected curve shows up; at 0.5 many InOut curves would agree on 0.5.
    auto tween = Easing::Interpolate(c.type, 2.0f);
    EXPECT_FLOAT_EQ(tween->CalculatePosition(0.9f, 0.0f), c.function(0.45f)) << static_cast<int>(c.type);
    // A distance of 8 at 4 per second also lasts 2 s, so the same 0.9 s must again land on
    // progress 0.45.
    auto byVelocity = Easing::Interpolate(c.type, Velocity(4.0));
    EXPECT_FLOAT_EQ(byVelocity->CalculatePosition(0.9f, 8.0f), c.function(0.45f)) << static_cast<int>(c.type);
  }
  // Values outside the enumeration give the linear curve.
  for (int32_t raw : {18, 31, -1}) {
    // Progress is 0.3 s of 1 s, and the linear curve hands it back unchanged.
    auto tween = Easing::Interpolate(static_cast<Easing::Type>(raw), 1.0f);
    EXPECT_FLOAT_EQ(tween->CalculatePosition(0.3f, 0.0f), 0.3f) << raw;
  }
}

TEST(EasingTest, ExactEndsAndOvershoots) {
  // These ends are compared exactly because the exponential formula alone misses them: 2^(10(t -
  // 1)) at 0 is 2^-10, about 0.001, and a play would start with a visible jump.
  EXPECT_EQ(Easing::InExpoFunction(0.0f), 0.0f);
  EXPECT_EQ(Easing::OutExpoFunction(1.0f), 1.0f);
  EXPECT_EQ(Easing::InOutExpoFunction(0.0f), 0.0f);
  EXPECT_EQ(Easing::InOutExpoFunction(1.0f), 1.0f);
  // The lowest dip of the Back curve lies near 0.53. The Out curve mirrors it, so its peak is near
  // 1 - 0.53 = 0.47 with height 1 + 0.379.
  EXPECT_NEAR(Easing::InBackFunction(0.53f), -0.379f, 1e-3f);
  EXPECT_NEAR(Easing::OutBackFunction(0.47f), 1.379f, 1e-3f);
  // Continuous across the middle, and touching 1 at every bounce.
  EXPECT_NEAR(Easing::InOutQuartFunction(0.5f - 1e-6f), 0.5f, 1e-5f);
  for (float t : {4.0f / 11.0f, 8.0f / 11.0f, 0.9f, 1.0f}) EXPECT_NEAR(Easing::OutBounceFunction(t), 1.0f, 1e-5f) << t;
}

TEST(EasingTest, DurationTweenOfNoDurationFinishesAtOnce) {
  // Zero, negative and NaN durations must all behave alike.
  for (float duration : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    auto tween = Easing::OutQuad(duration);
    // The finish time has to be tiny but above 0: dividing time 0 by a finish of exactly 0 would
    // give NaN. This way time 0 still reads the start, while 0.001 s is already far past the
    // finish and reads the end.
    const float finish = tween->CalculateFinishTime(5.0f);
    EXPECT_GT(finish, 0.0f) << duration;
    EXPECT_LT(finish, 1e-30f) << duration;
    EXPECT_FLOAT_EQ(tween->CalculatePosition(0.001f, 5.0f), 1.0f) << duration;
    EXPECT_FLOAT_EQ(tween->CalculatePosition(0.0f, 5.0f), 0.0f) << duration;
  }
}

TEST(EasingTest, PositionsClampToTheCurveEnds) {
  // Unclamped, -1 s and 9 s of a 2 s tween would be progress -0.5 and 4.5, where the sine turns
  // back. The expected ends come from the curve itself, as its float results need not be exactly 0
  // and 1.
  auto tween = Easing::InOutSine(2.0f);
  EXPECT_FLOAT_EQ(tween->CalculatePosition(-1.0f, 0.0f), Easing::InOutSineFunction(0.0f));
  EXPECT_FLOAT_EQ(tween->CalculatePosition(9.0f, 0.0f), Easing::InOutSineFunction(1.0f));
}

TEST(EasingTest, VelocityTweenLastsDistanceOverSpeed) {
  // A distance of 4 at 2 per second takes 2 s, so 1 s is progress 0.5 and the quadratic curve
  // gives 0.25.
  auto tween = Easing::InQuad(Velocity::FromPerSecond(2.0));
  EXPECT_FLOAT_EQ(tween->CalculateFinishTime(4.0f), 2.0f);
  EXPECT_FLOAT_EQ(tween->CalculatePosition(1.0f, 4.0f), 0.25f);
  // With no distance to cover the finish is exactly 0, unlike a tween of zero duration, which
  // keeps a tiny positive one.
  EXPECT_EQ(tween->CalculateFinishTime(0.0f), 0.0f);
}

}  // namespace
