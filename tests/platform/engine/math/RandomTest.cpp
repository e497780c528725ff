/*
 * Checks the static random generator by seeding it, drawing from it and comparing the results with
 * exact sequences, bounds or averages. The draws share one global state, so each draw changes what
 * the next one sees, and a replay needs the same seed or saved state followed by the same calls in
 * the same order. The fixture seeds that state before each test and puts the earlier one back
 * afterwards. This makes the long loops repeatable from run to run.
 */
#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before InitState overwrites it, otherwise TearDown would restore the test's own seed.
    saved_ = Random::state();
    Random::InitState(12345);
  }
  void TearDown() override { Random::state(saved_); }

 private:
  Random::State saved_;
};

std::vector<float> Draw(int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::value());
  return values;
}

TEST_F(RandomTest, SameSeedSameSequence) {
  Random::InitState(42);
  const auto first = Draw(100);
  Random::InitState(42);
  EXPECT_EQ(Draw(100), first);
  Random::InitState(43);
  EXPECT_NE(Draw(100), first);
}

TEST_F(RandomTest, StateSaveAndRestoreReplays) {
  (void)Draw(7);
  const Random::State saved = Random::state();
  const auto ahead = Draw(10);
  // Drawn after the ten floats, so the replay below must also call Range after Draw(10) to meet
  // the same state.
  const int32_t ahead2 = Random::Range(0, 1000);
  Random::state(saved);
  EXPECT_EQ(Draw(10), ahead);
  EXPECT_EQ(Random::Range(0, 1000), ahead2);
  EXPECT_FALSE(Random::state() == saved);  // drawing moved the state on
}

TEST_F(RandomTest, FloatRangesIncludeBothEnds) {
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = Random::Range(2.0f, 5.0f);
    ASSERT_GE(r, 2.0f);
    ASSERT_LE(r, 5.0f);
    const float swapped = Random::Range(5.0f, 2.0f);
    ASSERT_GE(swapped, 2.0f);
    ASSERT_LE(swapped, 5.0f);
  }
  // The generator's next output decides value(): all-zero low bits give exactly 0, all-one bits exactly 1.
  Random::state({0, 0, 0, 0});
  EXPECT_EQ(Random::value(), 0.0f);
  Random::state({0, 0, 0, 0x7FFFF0});  // next output 0x7FFFFF
  EXPECT_EQ(Random::value(), 1.0f);
  Random::state({0, 0, 0, 0x7FFFF0});
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
  Random::state({0, 0, 0, 0x7FFFF0});
  // A draw of 1 lands on the second argument: 5 for (2, 5) above, 2 for (5, 2) here.
  EXPECT_EQ(Random::Range(5.0f, 2.0f), 2.0f);
}

TEST_F(RandomTest, IntRangesExcludeTheUpperBound) {
  struct Case {
    int32_t min, max;
    std::set<int32_t> expected;
  };
  const std::vector<Case> cases = {
      {0, 4, {0, 1, 2, 3}}, {-2, 1, {-2, -1, 0}}, {5, 2, {3, 4, 5}},  // reversed: (max, min]
      {7, 7, {7}},          {7, 8, {7}},
  };
  for (const auto& c : cases) {
    std::set<int32_t> seen;
    // Comparing whole sets catches values outside the range as well as values that do not come up.
    // With at most four expected values, 5000 draws make a chance miss practically impossible.
    for (int i = 0; i < 5000; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
  }
  // The full int range neither overflows nor leaves it.
  for (int i = 0; i < 1000; ++i) {
    // The span here is 2^32 - 1, too large for an int32_t difference.
    const int32_t v = Random::Range(INT32_MIN, INT32_MAX);
    ASSERT_NE(v, INT32_MAX);
    const int32_t w = Random::Range(INT32_MAX, INT32_MIN);
    ASSERT_NE(w, INT32_MIN);
  }
}

TEST_F(RandomTest, MixedArgumentsPickTheFloatRange) {
  static_assert(std::is_same_v<decltype(Random::Range(0, 2.5f)), float>);
  static_assert(std::is_same_v<decltype(Random::Range(0, 10)), int32_t>);
  static_assert(std::is_same_v<decltype(Random::Range(0.0, 1.0)), float>);
  bool sawFraction = false;
  for (int i = 0; i < 100; ++i) {
    const float v = Random::Range(0, 2.5f);
    ASSERT_LE(v, 2.5f);
    // Whole-number draws would equal their truncated value each time, so one fraction proves that
    // 2.5f was not cut to an int.
    sawFraction = sawFraction || v != static_cast<float>(static_cast<int>(v));
  }
  EXPECT_TRUE(sawFraction);
}

TEST_F(RandomTest, GeometricDraws) {
  Vector2 circleSum;
  Vector3 sphereSum;
  for (int i = 0; i < 20000; ++i) {
    const Vector2 c = Random::insideUnitCircle();
    ASSERT_LE(c.sqrMagnitude(), 1.0f + 1e-6f);
    circleSum += c;
    const Vector3 s = Random::insideUnitSphere();
    ASSERT_LE(s.sqrMagnitude(), 1.0f + 1e-6f);
    const Vector3 on = Random::onUnitSphere();
    ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
    sphereSum += on;
    const Quaternion q = Random::rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  // Evenly spread: no direction is favoured (seeded, so this is not flaky).
  EXPECT_LT((circleSum / 20000.0f).magnitude(), 0.03f);
  // Averaging 20000 independent unit vectors leaves a length of about 1 / sqrt(20000) = 0.007, so
  // 0.03 leaves room for chance but not for a real bias.
  EXPECT_LT((sphereSum / 20000.0f).magnitude(), 0.03f);
}

TEST_F(RandomTest, ColorHsvStaysInItsRanges) {
  for (int i = 0; i < 1000; ++i) {
    const Color c = Random::ColorHSV(0.0f, 1.0f, 0.5f, 1.0f, 0.25f, 0.75f);
    float h, s, v;
    Color::RGBToHSV(c, h, s, v);
    ASSERT_GE(s, 0.5f - 1e-5f);
    ASSERT_GE(v, 0.25f - 1e-5f);
    ASSERT_LE(v, 0.75f + 1e-5f);
    ASSERT_EQ(c.a, 1.0f);
  }
  const Color translucent = Random::ColorHSV(0, 1, 0, 1, 0, 1, 0.2f, 0.4f);
  EXPECT_GE(translucent.a, 0.2f);
  EXPECT_LE(translucent.a, 0.4f);
}

}  // namespace
}  // namespace engine
