/*
 * Checks quaternion rotations by what they do to vectors, and by angles and dot products. Since q
 * and -q turn vectors alike, ExpectSameRotation compares rotated axes, while EXPECT_EQ relies on
 * the type's own equality, which does tell the two signs apart. The tests go from building
 * rotations (Euler, axis and angle, look direction) to reading them back, then to interpolation
 * and degenerate input. They share no state and can run in any order.
 */
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// The default tolerance suits vectors of about unit length; checks on angles in degrees pass a
// larger one.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// Same rotation, whatever the sign of the quaternion: both turn every basis vector alike.
void ExpectSameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-5f) {
  // Rotation is linear, so agreeing on these three axes means agreeing on every other vector.
  for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
    ExpectNear(actual * axis, expected * axis, tolerance);
  }
}

TEST(QuaternionTest, RotatesVectorsLikeTheEngine) {
  struct Case {
    Quaternion rotation;
    Vector3 input, expected;
  };
  // The combined cases tell the axis orders apart. For Euler(90, 90, 0), up goes to forward by the
  // x turn and then to right by the y turn; doing y first would leave up alone and end at forward.
  // The axis (0, 0, -5) shows that its length does not matter while its sign reverses the turn.
  const std::vector<Case> cases = {
      {Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
      {Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
      {Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},  // counter-clockwise on screen
      {Quaternion::Euler(0, 0, 90), Vector3::up(), Vector3::left()},
      {Quaternion::AngleAxis(180, Vector3::up()), Vector3::right(), Vector3::left()},
      {Quaternion::AngleAxis(90, Vector3(0, 0, -5)), Vector3::right(), Vector3::down()},
      // Order: z first, then x, then y.
      {Quaternion::Euler(90, 90, 0), Vector3::up(), Vector3::right()},
      {Quaternion::Euler(0, 90, 90), Vector3::right(), Vector3::up()},
      {Quaternion::Euler(90, 0, 90), Vector3::right(), Vector3::forward()},
      {Quaternion::identity(), Vector3(1, 2, 3), Vector3(1, 2, 3)},
  };
  for (const auto& c : cases) ExpectNear(c.rotation * c.input, c.expected);
}

TEST(QuaternionTest, EulerIsYTimesXTimesZ) {
  // The rightmost factor is applied first, so this product turns about z, then x, then y.
  // Reordering the factors gives a different rotation.
  const Quaternion composed = Quaternion::AngleAxis(30, Vector3::up()) * Quaternion::AngleAxis(-50, Vector3::right()) *
                              Quaternion::AngleAxis(70, Vector3::forward());
  ExpectSameRotation(Quaternion::Euler(-50, 30, 70), composed);
  EXPECT_EQ(Quaternion::Euler(Vector3(-50, 30, 70)), Quaternion::Euler(-50, 30, 70));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  // Covers pitch near and exactly at 90 and -90, where yaw and roll turn about the same axis, plus
  // angles that are negative or beyond a half turn.
  const std::vector<Vector3> angles = {
      {0, 0, 0},    {10, 20, 30}, {-30, 45, 170},         {89, 10, 20},   {89.99f, 120, 60}, {90, 30, 0},
      {90, 30, 40}, {-90, 0, 45}, {-89.9f, 200, 10},      {270, 10, 10},  {45, 200, 300},    {180, 0, 0},
      {0, 0, 180},  {0, 360, 0},  {359.9f, 0.1f, 359.9f}, {120, -75, 33},
  };
  for (const Vector3& e : angles) {
    SCOPED_TRACE(e.ToString());
    const Quaternion q = Quaternion::Euler(e);
    const Vector3 back = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // The range is half open: an input of 360 may not come back as 360, and -30 has to come back
      // as 330 or as an equivalent set of angles.
      EXPECT_LT(back[i], 360.0f);
    }
    // Compares rotations, not angles, because several sets of angles describe one rotation and the
    // input set need not be the one returned.
    ExpectSameRotation(Quaternion::Euler(back), q, 2e-5f);
  }
}

TEST(QuaternionTest, EulerAnglesOfKnownRotations) {
  ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), Vector3(10, 20, 30), 1e-3f);
  ExpectNear(Quaternion::Euler(-10, -20, -30).eulerAngles(), Vector3(350, 340, 330), 1e-3f);
  // Pitch beyond 90 comes back as the equivalent pitch below it, flipped round.
  ExpectNear(Quaternion::Euler(100, 0, 0).eulerAngles(), Vector3(80, 180, 180), 1e-3f);
  // At the lock, roll folds into yaw: y - z for +90.
  ExpectNear(Quaternion::Euler(90, 30, 40).eulerAngles(), Vector3(90, 350, 0), 1e-2f);
  ExpectNear(Quaternion::identity().eulerAngles(), Vector3::zero());

  Quaternion q;
  // The setter replaces the whole rotation, so starting from the all-zero default does not matter.
  q.eulerAngles(Vector3(0, 45, 0));
  EXPECT_EQ(q, Quaternion::AngleAxis(45, Vector3::up()));
}

TEST(QuaternionTest, LookRotation) {
  ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::forward(), Vector3::up()), Quaternion::identity());
  // A zero vector has no direction to look in, so the result falls back to identity.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

  // Forward and up are perpendicular here, so both must be met exactly.
  const Quaternion upward = Quaternion::LookRotation(Vector3::up(), Vector3::back());
  ExpectNear(upward * Vector3::forward(), Vector3::up());
  ExpectNear(upward * Vector3::up(), Vector3::back());

  // An up that is not perpendicular is straightened; one parallel to forward still gives a rotation.
  const Quaternion tilted = Quaternion::LookRotation(Vector3(1, 0, 1), Vector3(0, 1, 1));
  ExpectNear(tilted * Vector3::forward(), Vector3(1, 0, 1).normalized());
  // The up vector is only a hint: (1, 0, 1) and (0, 1, 1) have dot product 1, so both cannot be
  // kept. Forward wins, and the resulting up only has to lean to the side of the hint.
  EXPECT_GT(Vector3::Dot(tilted * Vector3::up(), Vector3(0, 1, 1)), 0.0f);
  EXPECT_NEAR(Vector3::Dot(tilted * Vector3::up(), tilted * Vector3::forward()), 0.0f, 1e-6f);
  // With up parallel to forward the roll is undetermined, so only the forward direction is
  // checked.
  const Quaternion straightUp = Quaternion::LookRotation(Vector3::up(), Vector3::up());
  ExpectNear(straightUp * Vector3::forward(), Vector3::up());
}

TEST(QuaternionTest, FromToRotation) {
  ExpectNear(Quaternion::FromToRotation(Vector3::right(), Vector3::up()) * Vector3::right(), Vector3::up());
  // Lengths 2 and 3 must not matter; only the directions count.
  ExpectNear(Quaternion::FromToRotation(Vector3(2, 0, 0), Vector3(0, 0, -3)) * Vector3::right(), Vector3::back());
  // The cross product of opposite vectors is zero and gives no axis. Any perpendicular axis
  // serves, so the test checks the end direction and the unit length, not a particular quaternion.
  const Quaternion opposite = Quaternion::FromToRotation(Vector3::right(), Vector3::left());
  ExpectNear(opposite * Vector3::right(), Vector3::left());
  EXPECT_NEAR(Quaternion::Dot(opposite, opposite), 1.0f, 1e-6f);
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(33, -71, 128);
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
  // The inverse goes on the left because the rotation nearest the vector acts first.
  ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f);
}

TEST(QuaternionTest, EqualityUsesTheDotProduct) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_EQ(q, Quaternion::Euler(10, 20.05f, 30));  // within 1 - 1e-6 of the dot product
  // The dot product is the cosine of half the angle. A turn of 0.05 degrees lowers it by about
  // 1e-7, within the 1e-6 limit, while 1 degree lowers it by about 4e-5.
  EXPECT_NE(q, Quaternion::Euler(10, 21, 30));
  const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
  EXPECT_NE(q, negated);                           // same rotation, yet unequal
  EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);  // Angle does not care about the sign
}

TEST(QuaternionTest, AngleBetweenRotations) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  // The short way from 10 to 350 is 20 degrees, not 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 350)), 20.0f, 1e-3f);
  // 0.1 degrees lowers the dot product by only about 4e-7, so it counts as equal. Differences
  // under roughly 0.16 degrees read as 0, too coarse for measuring tiny turns.
  EXPECT_EQ(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0.1f, 0)), 0.0f);  // below the dot rule
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShortArc) {
  const Quaternion quarter = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 0.5f), Quaternion::Euler(0, 45, 0));
  // At the midpoint the straight blend and the arc agree by symmetry; at 0.25 they differ, so that
  // fraction is checked for Slerp alone.
  ExpectSameRotation(Quaternion::Lerp(Quaternion::identity(), quarter, 0.5f), Quaternion::Euler(0, 45, 0));
  ExpectSameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 0.25f), Quaternion::Euler(0, 22.5f, 0));
  // 270 the long way is -90 the short way.
  ExpectSameRotation(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 270, 0), 0.5f),
                     Quaternion::Euler(0, -45, 0));
  // The factor 3 is clamped to 1 and stops at the end, whereas SlerpUnclamped below carries on to
  // 2 * 90 = 180 degrees.
  ExpectSameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 3.0f), quarter);
  ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, 2.0f), Quaternion::Euler(0, 180, 0));
  const Quaternion lerped = Quaternion::Lerp(Quaternion::Euler(10, 0, 0), Quaternion::Euler(0, 0, 80), 0.3f);
  // A straight blend of two unit quaternions is shorter than 1, so Lerp has to normalise its
  // result to keep it a rotation.
  EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-6f);
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenAngle) {
  const Quaternion target = Quaternion::Euler(0, 90, 0);
  const Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), target, 30);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), step), 30.0f, 1e-2f);
  // The step lies on the arc to the target, so the remaining angle is 90 - 30 = 60.
  EXPECT_NEAR(Quaternion::Angle(step, target), 60.0f, 1e-2f);
  // A limit of 200 exceeds the 90 degrees available, so the result stops at the target.
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), target, 200), target);
}

TEST(QuaternionTest, ToAngleAxis) {
  float angle = 0;
  Vector3 axis;
  // The axis comes back at unit length although (1, 1, 0) was given longer.
  Quaternion::AngleAxis(120, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120.0f, 1e-3f);
  ExpectNear(axis, Vector3(1, 1, 0).normalized());
  // Identity has no axis of its own, so right is returned as a fixed choice. Reusing the variables
  // shows that both outputs are overwritten.
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::right());
}

TEST(QuaternionTest, DegenerateInputs) {
  EXPECT_EQ(Quaternion().w, 0.0f);  // default is all zero
  // An all-zero quaternion has no length to divide by, so normalising gives identity instead of
  // NaN.
  EXPECT_TRUE(Quaternion::Normalize(Quaternion()).Equals(Quaternion::identity()));
  // A zero axis gives identity whatever the angle.
  EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::zero()).Equals(Quaternion::identity()));
  EXPECT_EQ(Quaternion().eulerAngles(), Vector3::zero());
  Quaternion q = Quaternion::identity();
  EXPECT_THROW((void)q[4], std::out_of_range);
  // Index 3 is w, and the subscript returns a reference, so writing through it changes the
  // quaternion. It does not normalise afterwards.
  q[3] = 0.5f;
  EXPECT_EQ(q.w, 0.5f);
}

}  // namespace
}  // namespace engine
