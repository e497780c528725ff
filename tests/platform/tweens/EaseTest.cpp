// Ease values against their standard formulas at chosen times, the ends of every ease, clamping and
// the name table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tweens/Ease.h"

using tweens::Ease;
using tweens::EaseValue;

namespace {

// Samples easing curves through EaseValue and compares the results with expected numbers. A table
// of EaseCase rows pins single points inside the curves, while two loops over kAll check what the
// listed eases share: fixed ends, clamped time, a usable result for NaN, and a name that parses
// back to the same ease. Another test varies the optional overshoot, amplitude and period
// arguments. The tests keep no state between them, so they can run in any order.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Kept by hand: an ease added to the enum goes through the end, clamp and name checks only after
// it is added here too.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, ValuesAtChosenTimes) {
  // The InOut rows follow from the In rows: the first half is the In curve at double time and half
  // height, the second half its mirror. InOutQuad at 0.25 is 0.5 * 0.5 / 2 = 0.125, and at 0.75 it
  // is 1 - 0.125 = 0.875.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.75f, 0.984375f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InOutCirc, 0.25f, (1.0f - std::sqrt(0.75f)) / 2.0f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::InElastic, 0.9f, -0.25f},
      {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << tweens::EaseName(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClamps) {
  for (Ease e : kAll) {
    const std::string name(tweens::EaseName(e));
    EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-5f) << name;
    EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-5f) << name;
    // Exact equality is meant here: a clamped time must evaluate as the very same input as the
    // end, whereas the ends themselves may carry rounding error.
    EXPECT_EQ(EaseValue(e, -3.0f), EaseValue(e, 0.0f)) << name;
    EXPECT_EQ(EaseValue(e, 7.0f), EaseValue(e, 1.0f)) << name;
    // NaN compares false with everything, so a clamp built from plain comparisons can let it
    // through and pass it on to whatever is being animated.
    EXPECT_FALSE(std::isnan(EaseValue(e, std::nanf("")))) << name;
  }
}

TEST(EaseTest, OvershootAndElasticParameters) {
  // No overshoot turns the Back eases into cubics.
  EXPECT_NEAR(EaseValue(Ease::OutBack, 0.3f, 0.0f), EaseValue(Ease::OutCubic, 0.3f), 1e-5f);
  // With zero overshoot the curve is t cubed, so both sides are about 0.027 at 0.3.
  EXPECT_NEAR(EaseValue(Ease::InBack, 0.3f, 0.0f), EaseValue(Ease::InCubic, 0.3f), 1e-5f);
  // An amplitude below 1 reads as 1 (the standard curve); a bigger one swings further.
  EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.1f, 0.5f), 1.25f, 1e-4f);
  // In the standard formula amplitude 2 reaches 1 + 0.5 * 2 * sin(90 degrees) = 2 at this time,
  // well clear of 1.25.
  EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f, 2.0f), 1.25f);
  // A longer period slows the wave: the first crest moves later.
  EXPECT_NE(EaseValue(Ease::OutElastic, 0.1f, 1.0f, 0.6f), EaseValue(Ease::OutElastic, 0.1f));
}

TEST(EaseTest, NamesRoundTrip) {
  for (Ease e : kAll) {
    Ease back = Ease::Linear;
    // Stops the test at the first name that fails to parse, since comparing the untouched value
    // afterwards would say nothing.
    ASSERT_TRUE(tweens::TryParseEase(tweens::EaseName(e), back)) << tweens::EaseName(e);
    EXPECT_EQ(back, e);
  }
  // Starts from a value other than the enum's usual Linear, so a failed parse that still wrote to
  // its output would show up in the last check.
  Ease out = Ease::OutBack;
  EXPECT_FALSE(tweens::TryParseEase("outquad", out));
  EXPECT_FALSE(tweens::TryParseEase("", out));
  EXPECT_EQ(out, Ease::OutBack);
}

}  // namespace
