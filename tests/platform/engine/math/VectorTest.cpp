/*
 * Pins down the arithmetic of the float and integer vector types with small hand-checked inputs,
 * including the edge cases: bad indices, tiny or zero vectors, overflow, NaN and division by zero.
 * Float vectors compare approximately with ==, so the tests use Equals where an exact result
 * matters and ExpectNear where rounding is expected. Most checks are single calls, but SmoothDamp
 * is stepped frame by frame because it carries a velocity from one call to the next. Which
 * conversions and operators exist is checked at compile time with static_assert.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/math/VectorInt.h"

namespace engine {
namespace {

// Compares each component separately and prints both whole vectors on failure, so one wrong
// component is seen in context.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// Runs f and returns the message of the std::out_of_range it throws. Any other exception type
// passes through and fails the test, and the fallback text cannot match an expected index message.
template <class F>
std::string ThrownMessage(F&& f) {
  try {
    f();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "nothing thrown";
}

TEST(VectorTest, EqualityIsApproximate) {
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00001f));  // squared distance 1.0003e-10 > 9.99999944e-11
  // Equals is exact, so the difference of about 1e-6 that == accepts above is enough to fail it.
  EXPECT_FALSE(Vector3(1, 2, 3).Equals(Vector3(1, 2, 3.000001f)));
  // The offset of 5e-6 squares to 2.5e-11, below the limit of about 1e-10. The 2e-5 on the next
  // line squares to 4e-10 and is over it.
  EXPECT_EQ(Vector2(5, 5), Vector2(5.000005f, 5));
  EXPECT_NE(Vector2(5, 5), Vector2(5.00002f, 5));
  EXPECT_EQ(Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 1.000003f));
  EXPECT_NE(Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 1.0001f));
}

TEST(VectorTest, IndexingIsChecked) {
  Vector3 v(1, 2, 3);
  v[2] = 7;
  EXPECT_EQ(v.z, 7.0f);
  EXPECT_EQ(ThrownMessage([&] { (void)v[3]; }), "Invalid Vector3 index!");
  EXPECT_EQ(ThrownMessage([&] { (void)v[-1]; }), "Invalid Vector3 index!");
  const Vector2 v2(1, 2);
  EXPECT_EQ(ThrownMessage([&] { (void)v2[2]; }), "Invalid Vector2 index!");
  EXPECT_EQ(ThrownMessage([] { (void)Vector4()[4]; }), "Invalid Vector4 index!");
  // The integer vectors put the rejected index in the message, while the float vectors use a fixed
  // text.
  EXPECT_EQ(ThrownMessage([] { (void)Vector2Int()[2]; }), "Invalid Vector2Int index addressed: 2!");
  EXPECT_EQ(ThrownMessage([] { (void)Vector3Int()[-1]; }), "Invalid Vector3Int index addressed: -1!");
}

TEST(VectorTest, NormalizedIsZeroForTinyVectors) {
  ExpectNear(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0));
  // Needs Equals: with == the unchanged input (1e-6, 0, 0) would also count as zero and the check
  // would prove nothing. The cutoff lies between the 9e-6 and 2e-5 lengths tried below.
  EXPECT_TRUE(Vector3(1e-6f, 0, 0).normalized().Equals(Vector3::zero()));
  EXPECT_TRUE(Vector2(0, 9e-6f).normalized().Equals(Vector2::zero()));
  EXPECT_EQ(Vector2(0, 2e-5f).normalized(), Vector2::up());
  Vector4 v(0, 0, 0, 2);
  v.Normalize();
  EXPECT_EQ(v, Vector4(0, 0, 0, 1));
}

TEST(VectorTest, AnglesAreInDegreesAndNeverNaN) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1, 2, 3), Vector3(-1, -2, -3)), 180.0f);
  // A zero vector has no direction, and dividing by its length would give NaN; the defined answer
  // is 0.
  EXPECT_EQ(Vector3::Angle(Vector3(1, 2, 3), Vector3::zero()), 0.0f);
  EXPECT_EQ(Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 1e-8f, 0)), 0.0f);  // dot rounds just above 1
  // The cross product of forward and right points along the up axis, which makes the angle
  // positive. Left gives the opposite cross product and so the negative angle.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
  EXPECT_FLOAT_EQ(Vector2::Angle(Vector2(1, 1), Vector2(-1, 1)), 90.0f);
}

TEST(VectorTest, CrossProjectReflect) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
  // The vector projected onto need not have unit length: dot 8 over squared length 4 gives 2, and
  // 2 * (0, 2, 0) = (0, 4, 0).
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3));
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect(Vector2(2, -3), Vector2::up()), Vector2(2, 3));
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_EQ(Vector2(6, 8) / Vector2(2, 4), Vector2(3, 2));
}

TEST(VectorTest, MoveTowardsAndClampMagnitude) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
  // The distance is about 1.73, less than the step of 5, so the result must be the target itself
  // and not a point beyond it.
  EXPECT_TRUE(Vector3::MoveTowards(Vector3(1, 1, 1), Vector3(2, 2, 2), 5).Equals(Vector3(2, 2, 2)));
  // A negative step moves away from the target.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), -3), Vector3(-3, 0, 0));
  EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(3, 4), 2.5f), Vector2(1.5f, 2));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 6), Vector3(3, 4, 0));
  EXPECT_EQ(Vector2::ClampMagnitude(Vector2(0, -10), 1), Vector2::down());
}

TEST(VectorTest, SmoothDampApproachesWithoutPassingTheTarget) {
  const Vector2 target(3, 4);
  Vector2 current, velocity;
  float previousDistance = target.magnitude();
  for (int frame = 0; frame < 600; ++frame) {
    current = Vector2::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    const float distance = Vector2::Distance(current, target);
    ASSERT_LE(distance, previousDistance) << "frame " << frame;
    // The offset still to go points the same way as target until the point passes it; then this
    // dot product turns negative.
    ASSERT_GE(Vector2::Dot(target - current, target), 0.0f) << "passed the target at frame " << frame;
    previousDistance = distance;
  }
  // 600 frames of 1/60 s are 10 s, or 40 times the smooth time of 0.25 s.
  EXPECT_NEAR(Vector2::Distance(current, target), 0.0f, 1e-3f);

  Vector3 position, speed;
  for (int frame = 0; frame < 60; ++frame)
    position = Vector3::SmoothDamp(position, Vector3(0, 0, 100), speed, 0.5f, 3.0f, 1.0f / 60.0f);
  EXPECT_LE(position.z, 3.0f + 1e-3f);  // at most maxSpeed units in one second
  EXPECT_NEAR(position.x, 0.0f, 1e-6f);
}

TEST(VectorTest, SlerpTurnsDirectionAndLerpsLength) {
  ExpectNear(Vector3::Slerp(Vector3::right(), Vector3::up(), 0.5f), Vector3(0.70710678f, 0.70710678f, 0));
  EXPECT_NEAR(Vector3::Slerp(Vector3::right() * 2, Vector3::up() * 4, 0.5f).magnitude(), 3.0f, 1e-5f);
  EXPECT_EQ(Vector3::Slerp(Vector3::right(), Vector3::up(), 7), Vector3::up());
  // Opposite directions leave the plane of rotation open. The test asks for a unit vector at right
  // angles to x and does not fix which one.
  const Vector3 halfway = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
  EXPECT_NEAR(halfway.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(halfway.x, 0.0f, 1e-5f);
  // Turns 45 degrees and lengthens from 1 towards 3 by at most 1, giving length 2: 2 * cos(45°) =
  // 1.414 on each axis.
  ExpectNear(Vector3::RotateTowards(Vector3::right(), Vector3::forward() * 3, Mathf::PI / 4, 1),
             Vector3(1.41421356f, 0, 1.41421356f));
  // 10 radians is far more than the 90 degrees needed, so the turn stops at the target.
  ExpectNear(Vector3::RotateTowards(Vector3::right(), Vector3::forward(), 10, 0), Vector3::forward());
}

TEST(VectorTest, ConversionsBetweenVectorSizes) {
  const Vector3 fromTwo = Vector2(1, 2);
  EXPECT_TRUE(fromTwo.Equals(Vector3(1, 2, 0)));
  const Vector2 fromThree = Vector3(1, 2, 3);
  EXPECT_TRUE(fromThree.Equals(Vector2(1, 2)));
  const Vector4 fromThreeToFour = Vector3(1, 2, 3);
  EXPECT_TRUE(fromThreeToFour.Equals(Vector4(1, 2, 3, 0)));
  const Vector4 fromTwoToFour = Vector2(1, 2);
  EXPECT_TRUE(fromTwoToFour.Equals(Vector4(1, 2, 0, 0)));
  EXPECT_TRUE(static_cast<Vector3>(Vector4(1, 2, 3, 4)).Equals(Vector3(1, 2, 3)));
  EXPECT_TRUE(static_cast<Vector2>(Vector4(1, 2, 3, 4)).Equals(Vector2(1, 2)));
  // C++ applies at most one user-defined conversion implicitly, so going through Vector2 is not
  // tried. A direct implicit conversion to Vector3 would break this.
  static_assert(!std::is_convertible_v<Vector2Int, Vector3>, "no chained conversions");
  static_assert(std::is_convertible_v<Vector2Int, Vector2>);
  static_assert(!std::is_convertible_v<Vector2Int, Vector3Int>, "explicit only");
}

TEST(VectorTest, IntVectorsRoundLikeMathf) {
  // Halves go to the even neighbour: 1.5 and 2.5 both become 2.
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(1.5f, 2.5f)), Vector2Int(2, 2));
  EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 0.5f)), Vector2Int(-1, 0));
  EXPECT_EQ(Vector2Int::CeilToInt(Vector2(-0.5f, 0.5f)), Vector2Int(0, 1));
  // Casting a float beyond the int range is undefined in C++, so such input needs a fixed result:
  // 1e20 saturates to INT32_MAX, and NaN below becomes INT32_MIN.
  EXPECT_EQ(Vector3Int::RoundToInt(Vector3(-2.5f, 3.5f, 1e20f)), Vector3Int(-2, 4, INT32_MAX));
  EXPECT_EQ(Vector3Int::FloorToInt(Vector3(std::nanf(""), 0, 0)).x, INT32_MIN);
}

TEST(VectorTest, IntVectorArithmeticIsDefinedEverywhere) {
  EXPECT_EQ(Vector2Int(INT32_MAX, 0) + Vector2Int(1, 0), Vector2Int(INT32_MIN, 0));  // wraps around
  EXPECT_EQ(-Vector3Int(INT32_MIN, 1, 2), Vector3Int(INT32_MIN, -1, -2));
  EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));  // truncates toward zero
  // Integer division by zero and INT32_MIN / -1 are both undefined in C++, so each is reported as
  // an exception of its own type.
  EXPECT_THROW(Vector2Int(1, 1) / 0, std::domain_error);
  EXPECT_THROW(Vector3Int(INT32_MIN, 0, 0) / -1, std::overflow_error);
  EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
  // 60000 squared is 3600000000, above INT32_MAX, and wraps to -694967296.
  EXPECT_EQ(Vector2Int(60000, 0).sqrMagnitude(), static_cast<int32_t>(3600000000u));

  // A float scalar goes through the float vector, not a truncated int.
  static_assert(std::is_same_v<decltype(Vector2Int(1, 2) * 2.5f), Vector2>);
  static_assert(std::is_same_v<decltype(Vector3Int(1, 2, 3) * 0.5f), Vector3>);
  // Cutting 2.5 to 2 first would give (2, 4) instead.
  EXPECT_EQ(Vector2Int(1, 2) * 2.5f, Vector2(2.5f, 5));
}

TEST(VectorTest, IntVectorHelpers) {
  Vector2Int v(5, -3);
  v.Clamp(Vector2Int(0, 0), Vector2Int(4, 4));
  EXPECT_EQ(v, Vector2Int(4, 0));
  EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(0, 0), Vector2Int(3, 4)), 5.0f);
  EXPECT_EQ(Vector3Int::Min(Vector3Int(1, 5, 3), Vector3Int(2, 4, 3)), Vector3Int(1, 4, 3));
  EXPECT_EQ(static_cast<Vector3Int>(Vector2Int(1, 2)), Vector3Int(1, 2, 0));
  EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
  // Four entries with (1, 0) listed twice leave three. The set relies on a hash that agrees with
  // ==.
  std::unordered_set<Vector2Int> cells{{0, 0}, {1, 0}, {0, 1}, {1, 0}};
  EXPECT_EQ(cells.size(), 3u);
  std::unordered_set<Vector3Int> voxels{{0, 0, 1}, {0, 0, 2}, {0, 0, 1}};
  EXPECT_EQ(voxels.size(), 2u);
}

}  // namespace
}  // namespace engine
