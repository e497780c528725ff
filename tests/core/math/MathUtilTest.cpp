// The common math utilities on their edge cases: wraps and snaps, the fitting count, checked
// conversions, the rectangle's half-open and the box's inclusive containment, plane and corner
// orders, the ray from inside, integer boxes and random positions on the engine's global source.
#include "core/math/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Exceptions.h"
#include "core/math/CheckedConvert.h"
#include "platform/engine/math/Random.h"

namespace U = Orvek::Common::Util;
using engine::Bounds;
using engine::BoundsInt;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector3Int;

namespace {

// Most of these checks pass small hand-computed inputs to free functions and sit where a rule
// changes: exact halves, empty or reversed ranges, zero counts, NaN and values beyond 32 bits.
// Float results that would not fit an integer must raise OverflowException instead of being
// converted. Some helpers return their result, while others write to arguments passed by reference
// or change a box in place, so later expectations in such a test build on earlier calls. The last
// test also depends on the engine's global random state and seeds it before each use.
TEST(MathUtilTest, RepeatAndPingPong) {
  // A negative remainder is moved up by count: -1 in 5 gives 4, and INT32_MIN leaves -2 in 7, so
  // 5. A remainder of 0 stays 0, as -5 in 5 shows, and a count of zero or less gives 0 instead of
  // dividing by it.
  struct RepeatCase {
    int32_t value, count, want;
  } repeats[] = {{-1, 5, 4}, {7, 5, 2}, {3, 0, 0}, {3, -2, 0}, {-5, 5, 0}, {INT32_MIN, 7, 5}, {INT32_MAX, INT32_MAX, 0}};
  for (const auto& c : repeats) EXPECT_EQ(U::Repeat(c.value, c.count), c.want) << c.value << " " << c.count;

  // The value runs up to max and back with a period of 2 * max. For max 2, 3 gives 4 - 3 = 1 and
  // 2.5 gives 1.5; a max of 0 gives 0.
  struct PingCase {
    float value;
    int32_t max;
    float want;
  } pings[] = {{1, 2, 1}, {3, 2, 1}, {4, 2, 0}, {0, 2, 0}, {5, 0, 0}, {2.5f, 2, 1.5f}, {-1, 2, 1}};
  for (const auto& c : pings) EXPECT_FLOAT_EQ(U::PingPong(c.value, c.max), c.want) << c.value;
  EXPECT_THROW(U::PingPong(1e20f, 1), OverflowException);
  EXPECT_THROW(U::PingPong(std::nanf(""), 1), OverflowException);
}

TEST(MathUtilTest, StepSnapRoundsHalvesToEven) {
  // The last argument counts positions, not steps: three positions on 0 to 10 are 0, 5 and 10.
  // Value 4 is 0.8 of a step and rounds to 1, which is 5.
  EXPECT_FLOAT_EQ(U::StepSnap(0, 10, 4, 3), 5);
  EXPECT_FLOAT_EQ(U::StepSnap(0, 10, 2.5f, 3), 0);  // t = 0.5 of two steps: the half goes to 0
  EXPECT_FLOAT_EQ(U::StepSnap(0, 10, 7.5f, 3), 10);  // 1.5 goes to 2
  // Equal ends return that end rather than dividing by a zero range.
  EXPECT_FLOAT_EQ(U::StepSnap(3, 3, 9, 3), 3);
  EXPECT_FLOAT_EQ(U::StepSnap(0, 10, 20, 2), 10);
  EXPECT_FLOAT_EQ(U::StepSnap(0, 10, -4, 5), 0);
}

TEST(MathUtilTest, CalculateIdealCount) {
  int32_t count = 0;
  float size = 0;
  // Sizes from 10 to 20 let 5 to 10 items fit into 100. A wish of 3 is raised to 5 and one of 30
  // lowered to 10, both returning false; 7 fits as it is and returns true. The size is always the
  // space divided by the final count.
  EXPECT_FALSE(U::CalculateIdealCount(100, 10, 20, 3, count, size));
  EXPECT_EQ(count, 5);
  EXPECT_FLOAT_EQ(size, 20);
  EXPECT_TRUE(U::CalculateIdealCount(100, 10, 20, 7, count, size));
  EXPECT_EQ(count, 7);
  EXPECT_FLOAT_EQ(size, 100.0f / 7.0f);
  EXPECT_FALSE(U::CalculateIdealCount(100, 10, 20, 30, count, size));
  EXPECT_EQ(count, 10);
  // A zero size makes an infinite count: a checked error, never an undefined conversion.
  EXPECT_THROW(U::CalculateIdealCount(100, 0, 20, 3, count, size), OverflowException);
}

TEST(MathUtilTest, ScalarFormulas) {
  EXPECT_FLOAT_EQ(U::InverseLerpUnclamped(2, 4, 5), 1.5f);
  // Equal ends divide by zero and the float result is passed on as it is: 1/0, -1/0 and 0/0 give
  // the two infinities and NaN, so callers must rule out an empty range themselves.
  EXPECT_EQ(U::InverseLerpUnclamped(2, 2, 3), std::numeric_limits<float>::infinity());
  EXPECT_EQ(U::InverseLerpUnclamped(2, 2, 1), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(U::InverseLerpUnclamped(2, 2, 2)));
  EXPECT_FLOAT_EQ(U::GetNormalizedBellHeight(3, 0.5f), 3);
  EXPECT_FLOAT_EQ(U::GetNormalizedBellHeight(3, 0), 0);
  EXPECT_FLOAT_EQ(U::GetNormalizedBellHeight(3, 1), 0);
  EXPECT_FLOAT_EQ(U::Remap(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(U::DampenFactor(-1, 5), 1);
  EXPECT_FLOAT_EQ(U::DampenFactor(2, 0), 0);
}

// The value is checked against the old range first, then the old range, then the new one. That is
// why the empty range 5..5 is tested with 5: any other value would already fail the first check.
TEST(MathUtilTest, ClampRemapChecksInOrder) {
  struct Case {
    float value, oldMin, oldMax, newMin, newMax;
    const char* text;
  } cases[] = {
      {11, 0, 10, 0, 1, "value out of range [0..10]"},
      {-1, 0, 10, 0, 1, "value out of range [0..10]"},
      {5, 5, 5, 0, 1, "[5..5] range not correct!"},
      {5, 0, 10, 2, 1.5f, "[2..1.5] range not correct!"},
  };
  for (const auto& c : cases) {
    try {
      U::ClampRemap(c.value, c.oldMin, c.oldMax, c.newMin, c.newMax);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
  }
  EXPECT_FLOAT_EQ(U::ClampRemap(5, 0, 10, 0, 1), 0.5f);
}

TEST(MathUtilTest, RoundedFlooredCeiled) {
  // Halves go to the even neighbour: 0.5 and -0.5 to 0, 1.5 to 2.
  EXPECT_EQ(U::Rounded(Vector3(0.5f, 1.5f, -0.5f)), Vector3Int(0, 2, 0));
  EXPECT_EQ(U::Rounded(Vector3(2.5f, -1.5f, 2.51f)), Vector3Int(2, -2, 3));
  EXPECT_EQ(U::Rounded(Vector2(-2.5f, 3.5f)), engine::Vector2Int(-2, 4));
  // Flooring -0.5 gives -1, where a plain integer conversion would give 0.
  EXPECT_EQ(U::Floored(Vector3(-0.5f, 1.9f, 2)), Vector3Int(-1, 1, 2));
  EXPECT_EQ(U::Ceiled(Vector2(-0.5f, 1.1f)), engine::Vector2Int(0, 2));
  EXPECT_THROW(U::Rounded(Vector3(3e9f, 0, 0)), OverflowException);
  EXPECT_THROW(U::Floored(Vector2(0, -3e9f)), OverflowException);
  EXPECT_THROW(U::Ceiled(Vector3(0, 0, std::numeric_limits<float>::infinity())), OverflowException);
  EXPECT_THROW(U::Rounded(Vector2(std::nanf(""), 0)), OverflowException);
  EXPECT_EQ(Orvek::Common::ToInt32Checked(-2.9), -2);  // truncates toward zero
  // The fraction is cut off before the limit matters, so a value just above the largest int32
  // still converts.
  EXPECT_EQ(Orvek::Common::ToInt32Checked(2147483647.5), 2147483647);
}

TEST(MathUtilTest, VectorHelpers) {
  // An empty optional keeps the component and a given one replaces it. In the Vector4 case below 0
  // counts as given, so w really becomes 0.
  EXPECT_EQ(U::Change(Vector3(1, 2, 3), std::nullopt, 9.0f), Vector3(1, 9, 3));
  EXPECT_EQ(U::Change(Vector2(1, 2), 5.0f), Vector2(5, 2));
  const auto v4 = U::Change(engine::Vector4(1, 2, 3, 4), {}, {}, {}, 0.0f);
  EXPECT_FLOAT_EQ(v4.w, 0);
  EXPECT_FLOAT_EQ(v4.z, 3);
  EXPECT_EQ(U::Clamp(Vector3(-1, 0.5f, 2), 0, 1), Vector3(0, 0.5f, 1));
  EXPECT_EQ(U::Flat(Vector3(1, 2, 3)), Vector3(1, 0, 3));
  EXPECT_EQ(U::Divide(Vector3(2, 4, 6), Vector3(2, 2, 3)), Vector3(1, 2, 2));
  // Zero has a tolerance here, which lies between 1e-6 and 1e-4.
  EXPECT_TRUE(U::IsZero(Vector3(1e-6f, 0, 0)));
  EXPECT_FALSE(U::IsZero(Vector3(1e-4f, 0, 0)));
  const Vector2 rotated = U::RotateDeg(Vector2(1, 0), 90);
  EXPECT_NEAR(rotated.x, 0, 1e-6);
  EXPECT_NEAR(rotated.y, 1, 1e-6);
  EXPECT_NEAR(U::GetAngleDeg(Vector2(0, -1)), -90, 1e-4);
  EXPECT_FLOAT_EQ(U::ChangeAlpha(engine::Color::red(), 0.25f).a, 0.25f);
  EXPECT_EQ(U::Position(engine::Matrix4x4::Translate(Vector3(1, 2, 3))), Vector3(1, 2, 3));
  const auto scale = U::Scale(engine::Matrix4x4::TRS(Vector3(5, 5, 5), engine::Quaternion::identity(), Vector3(2, 3, 4)));
  EXPECT_EQ(scale, Vector3(2, 3, 4));
}

TEST(MathUtilTest, RectangleIsHalfOpenBoxIsInclusive) {
  const Rect r(0, 0, 10, 10);
  // The rectangle's own far corner lies outside it, so it does not contain itself; the box counts
  // its faces as inside and does.
  EXPECT_FALSE(U::Contains(r, r));
  EXPECT_TRUE(U::Contains(r, Rect(0, 0, 9.5f, 9.5f)));
  const Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
  EXPECT_TRUE(U::Contains(b, b));
  EXPECT_FALSE(U::Contains(b, Bounds(Vector3(0.5f, 0, 0), Vector3(2, 2, 2))));
}

TEST(MathUtilTest, RectangleOperations) {
  const Rect r(1, 2, 4, 6);
  // r spans x 1 to 5 and y 2 to 8. The corners start at the minimum and go up in y first.
  const auto corners = U::GetCorners(r);
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_EQ(corners[0], Vector2(1, 2));
  EXPECT_EQ(corners[1], Vector2(1, 8));
  EXPECT_EQ(corners[2], Vector2(5, 8));
  EXPECT_EQ(corners[3], Vector2(5, 2));
  EXPECT_EQ(U::Clamp(r, Vector2(0, 9)), Vector2(1, 8));
  // A factor of 2 is held at 1, so y stops at the edge, 8.
  EXPECT_EQ(U::InnerLerp(r, 0.5f, 2), Vector2(3, 8));
  EXPECT_EQ(U::InnerLerp(r, 0, 0, 0.5f, 0.5f), Rect(1, 2, 2, 3));
  EXPECT_EQ(U::FromCenter(Rect(), Vector2(0, 0), Vector2(2, 4)), Rect(-1, -2, 2, 4));
  // Scaling keeps the centre (3, 5): a size of 8 by 12 around it starts at (-1, -1).
  EXPECT_EQ(U::Scale(r, 2), Rect(-1, -1, 8, 12));
  EXPECT_EQ(U::Normalized(r, 2, 2), Rect(0.5f, 1, 2, 3));
  EXPECT_EQ(U::Grown(r, 1), Rect(0, 1, 6, 8));
  EXPECT_EQ(U::Grown(r, Vector2(1, 2)), Rect(0, 0, 6, 10));
  EXPECT_EQ(U::AsRect(Bounds(Vector3(1, 1, 1), Vector3(2, 4, 6))), Rect(0, -1, 2, 4));
}

TEST(MathUtilTest, SplitCells) {
  // A count of 0 columns acts as one full-width column.
  const auto rows = U::Split(Rect(0, 0, 9, 9), 0, 3);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], Rect(0, 0, 9, 3));
  EXPECT_EQ(rows[2], Rect(0, 6, 9, 3));
  const auto cells = U::Split(Rect(0, 0, 4, 2), 2, 2);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[1], Rect(2, 0, 2, 1));  // row 0, column 1
  EXPECT_EQ(cells[2], Rect(0, 1, 2, 1));  // row 1, column 0
  const auto grid = U::Split2D(Rect(0, 0, 4, 2), 2, 2);
  ASSERT_EQ(grid.size(), 2u);
  // The flat list runs row by row, but the grid is indexed by column first, then row, so the
  // indices look swapped against cells.
  EXPECT_EQ(grid.at(1).at(0), cells[1]);
  EXPECT_EQ(grid.at(0).at(1), cells[2]);
}

TEST(MathUtilTest, BoxPlanesCornersAndLerps) {
  const Bounds b(Vector3(0, 0, 0), Vector3(2, 4, 6));
  // With false the normals point outward, in the order -x, -z, -y, +x, +z, +y. A point p on a
  // plane satisfies dot(normal, p) + distance = 0, so the face at x = -1 has distance -1. With
  // true both normal and distance change sign.
  const auto planes = U::GetPlanes(b, false);
  ASSERT_EQ(planes.size(), 6u);
  const Vector3 normals[] = {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
  const float distances[] = {-1, -3, -2, -1, -3, -2};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(planes[i].normal(), normals[i]) << i;
    EXPECT_FLOAT_EQ(planes[i].distance(), distances[i]) << i;
  }
  const auto inside = U::GetPlanes(b, true);
  EXPECT_EQ(inside[0].normal(), Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(inside[0].distance(), 1);

  // The index reads as three bits: 4 picks the maximum x, 2 the maximum y and 1 the maximum z. The
  // integer boxes use the same order.
  const auto corners = U::GetCorners(b);
  ASSERT_EQ(corners.size(), 8u);
  EXPECT_EQ(corners[0], Vector3(-1, -2, -3));
  EXPECT_EQ(corners[1], Vector3(-1, -2, 3));
  EXPECT_EQ(corners[2], Vector3(-1, 2, -3));
  EXPECT_EQ(corners[4], Vector3(1, -2, -3));
  EXPECT_EQ(corners[7], Vector3(1, 2, 3));

  EXPECT_EQ(U::InnerLerp(b, 0.5f, 1, -1), Vector3(0, 2, -3));
  // x = 2 in the range -1 to 1 is 1.5 of the way, cut to 1 only when clamping is asked for.
  EXPECT_EQ(U::InnerInverseLerp(b, Vector3(2, 0, -3), true), Vector3(1, 0.5f, 0));
  EXPECT_EQ(U::InnerInverseLerp(b, Vector3(2, 0, -3), false), Vector3(1.5f, 0.5f, 0));
  const Bounds flat(Vector3(0, 0, 0), Vector3(2, 0, 2));
  // A box without height gives 0 on that axis instead of dividing by zero.
  EXPECT_FLOAT_EQ(U::InnerInverseLerp(flat, Vector3(0, 5, 0), true).y, 0);
}

TEST(MathUtilTest, IntersectRayFromInside) {
  const Bounds unit(Vector3(0, 0, 0), Vector3(1, 1, 1));
  // The starting 7 shows that a ray from outside still writes 0 to the distance.
  float dist = 7;
  EXPECT_FALSE(U::IntersectRayFromInside(unit, engine::Ray(Vector3(2, 0, 0), Vector3(-1, 0, 0)), dist));
  EXPECT_FLOAT_EQ(dist, 0);
  EXPECT_TRUE(U::IntersectRayFromInside(unit, engine::Ray(Vector3(0, 0, 0), Vector3(1, 0, 0)), dist));
  EXPECT_FLOAT_EQ(dist, 0.5f);
  EXPECT_TRUE(U::IntersectRayFromInside(unit, engine::Ray(Vector3(0, 0.25f, 0), Vector3(0, 1, 0)), dist));
  EXPECT_FLOAT_EQ(dist, 0.25f);
  // On a face looking out: nothing ahead, still true with 0.
  EXPECT_TRUE(U::IntersectRayFromInside(unit, engine::Ray(Vector3(0.5f, 0, 0), Vector3(1, 0, 0)), dist));
  EXPECT_FLOAT_EQ(dist, 0);
}

TEST(MathUtilTest, IntegerBoxes) {
  BoundsInt b(Vector3Int(0, 0, 0), Vector3Int(2, 2, 2));
  // The maximum moves to the point itself, 5, with no additional cell beyond it.
  U::Encapsulate(b, Vector3Int(5, -1, 1));
  EXPECT_EQ(b.min(), Vector3Int(0, -1, 0));
  EXPECT_EQ(b.max(), Vector3Int(5, 2, 2));
  // The amount applies to each side, so every axis grows by 2.
  U::Expand(b, 1);
  EXPECT_EQ(b.min(), Vector3Int(-1, -2, -1));
  EXPECT_EQ(b.max(), Vector3Int(6, 3, 3));
  U::Expand(b, Vector3Int(1, 0, 0));
  EXPECT_EQ(b.min(), Vector3Int(-2, -2, -1));
  EXPECT_EQ(b.max(), Vector3Int(7, 3, 3));
  const auto corners = U::GetCorners(BoundsInt(Vector3Int(0, 0, 0), Vector3Int(1, 2, 3)));
  ASSERT_EQ(corners.size(), 8u);
  EXPECT_EQ(corners[1], Vector3Int(0, 0, 3));
  EXPECT_EQ(corners[2], Vector3Int(0, 2, 0));
  EXPECT_EQ(corners[4], Vector3Int(1, 0, 0));
}

TEST(MathUtilTest, RandomPositionsDrawFromTheEngineSourceInOrder) {
  engine::Random::InitState(42);
  // Declarators in one statement are evaluated left to right, so x, y and z are the first three
  // draws in that order; as arguments of one call their order would be unspecified. Reseeding with
  // 42 then makes the helper draw the same numbers.
  const float x = engine::Random::value(), y = engine::Random::value(), z = engine::Random::value();
  engine::Random::InitState(42);
  EXPECT_EQ(U::RandomPosition(Rect(0, 0, 10, 20)), Vector2(10 * x, 20 * y));
  engine::Random::InitState(42);
  const Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
  EXPECT_EQ(U::RandomPosition(b), Vector3(-1 + 2 * x, -1 + 2 * y, -1 + 2 * z));
}

}  // namespace
