/*
 * Pins down the behaviour of rectangles, boxes, 4x4 matrices, planes and rays using small inputs
 * whose results can be worked out by hand. Each test builds its own values and shares no state, so
 * the tests can run in any order. Where rounding is expected, the two ExpectNear overloads compare
 * element by element with a tolerance; other checks use equality. Many cases fix edge conventions:
 * which borders count as inside, how negative sizes are read, and what an output parameter holds
 * after a failed query.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"

namespace engine {
namespace {

// EXPECT_NEAR does not stop the test, so each component that is off gets reported, along with both
// whole vectors.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// Walks the flat index 0 to 15, which runs down the columns: element 12 is row 0 of column 3.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i << "\n" << actual;
}

// --- Rect

TEST(GeometryTest, RectContainsIsHalfOpen) {
  const Rect r(0, 0, 10, 10);
  struct Case {
    Vector2 point;
    bool inside;
  };
  const std::vector<Case> cases = {
      {{0, 0}, true}, {{9.99f, 9.99f}, true}, {{10, 5}, false}, {{5, 10}, false}, {{-0.01f, 5}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;

  // Negative sizes put xMin at 10 and xMax at 0, so no x can be at or above the minimum and below
  // the maximum. Passing true makes the test accept the inverted span.
  const Rect flipped(10, 10, -10, -10);
  EXPECT_FALSE(flipped.Contains(Vector2(5, 5)));
  EXPECT_TRUE(flipped.Contains(Vector3(5, 5, 0), true));
}

TEST(GeometryTest, RectOverlapsNeedsSharedArea) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Overlaps(Rect(9, 9, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edge
  // This one covers 11 to 12 on both axes, so it misses r however its negative size is read.
  EXPECT_FALSE(r.Overlaps(Rect(12, 12, -1, -1)));
  // Covers 8 to 12 once the negative size is allowed for, sharing 8 to 10 with r. Without the flag
  // its xMin stays 12, beyond the right edge of r.
  EXPECT_TRUE(r.Overlaps(Rect(12, 12, -4, -4), true));
  EXPECT_FALSE(r.Overlaps(Rect(12, 12, -4, -4)));
}

TEST(GeometryTest, RectEdgeSettersKeepTheOppositeEdge) {
  Rect r(0, 0, 10, 20);
  // Moving an edge resizes the rectangle instead of shifting it: the right edge stays at 10, so
  // the width becomes 10 - 4 = 6.
  r.xMin(4);
  EXPECT_EQ(r.xMax(), 10.0f);
  EXPECT_EQ(r.width(), 6.0f);
  r.yMax(5);
  EXPECT_EQ(r.height(), 5.0f);
  EXPECT_EQ(r.y(), 0.0f);
  // Setting the centre does the reverse of the edge setters: the 6 by 5 size is kept and the
  // corner moves to minus half of it.
  r.center(Vector2(0, 0));
  EXPECT_EQ(r, Rect(-3, -2.5f, 6, 5));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
  EXPECT_EQ(Rect(1, 2, 3, 4).max(), Vector2(4, 6));
}

TEST(GeometryTest, RectNormalizedCoordinatesClamp) {
  const Rect r(10, 20, 100, 50);
  // 10 + 0.5 * 100 = 60 and 20 + 1 * 50 = 70. In the next check (-1, 2) is first clamped to (0,
  // 1), which gives the corner (10, 70).
  EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 1)), Vector2(60, 70));
  EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(-1, 2)), Vector2(10, 70));
  // (35 - 10) / 100 = 0.25 and (30 - 20) / 50 = 0.2; points outside are clamped to 0 or 1 on each
  // axis separately.
  EXPECT_EQ(Rect::PointToNormalized(r, Vector2(35, 30)), Vector2(0.25f, 0.2f));
  EXPECT_EQ(Rect::PointToNormalized(r, Vector2(500, -500)), Vector2(1, 0));
}

// --- Bounds

TEST(GeometryTest, BoundsGrowAndTest) {
  // The arguments are centre and full size, so the extents are half the second vector and the box
  // runs from (0, -1, -2) to (2, 3, 4).
  Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
  EXPECT_EQ(b.extents(), Vector3(1, 2, 3));
  EXPECT_EQ(b.min(), Vector3(0, -1, -2));
  EXPECT_TRUE(b.Contains(b.max()));  // faces are inside
  EXPECT_FALSE(b.Contains(Vector3(2.01f, 1, 1)));

  // Only the maximum x has to grow, from 2 to 5; axes that already hold the point keep their
  // limits.
  b.Encapsulate(Vector3(5, 0, 0));
  EXPECT_EQ(b.min(), Vector3(0, -1, -2));
  EXPECT_EQ(b.max(), Vector3(5, 3, 4));
  b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
  EXPECT_EQ(b.max(), Vector3(5, 11, 4));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -2));

  Bounds e(Vector3::zero(), Vector3(2, 2, 2));
  // The amount is added to the total size, not to each side: 2 + 2 = 4, so each face moves out by
  // 1.
  e.Expand(2);
  EXPECT_EQ(e.size(), Vector3(4, 4, 4));
  e.Expand(Vector3(2, 0, 0));
  EXPECT_EQ(e.size(), Vector3(6, 4, 4));
}

TEST(GeometryTest, BoundsIntersectionsAndClosestPoint) {
  const Bounds a(Vector3::zero(), Vector3(2, 2, 2));
  EXPECT_TRUE(a.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching faces
  EXPECT_FALSE(a.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
  // Each coordinate is clamped to -1..1 on its own, so a point already inside comes back
  // unchanged.
  EXPECT_EQ(a.ClosestPoint(Vector3(5, 0.5f, -7)), Vector3(1, 0.5f, -1));
  EXPECT_EQ(a.ClosestPoint(Vector3(0.2f, 0.3f, 0.4f)), Vector3(0.2f, 0.3f, 0.4f));
  // The nearest point is (1, 0, 0), 3 units away, and the result is the square of that.
  EXPECT_FLOAT_EQ(a.SqrDistance(Vector3(4, 0, 0)), 9.0f);

  float distance = -1;
  // The ray starts at x = -5 and enters through the face at x = -1, hence a distance of 4.
  EXPECT_TRUE(a.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3::right()), distance));
  EXPECT_FLOAT_EQ(distance, 4.0f);
  EXPECT_FALSE(a.IntersectRay(Ray(Vector3(-5, 3, 0), Vector3::right())));
  // The box lies behind the origin here; a ray is not treated as a line running both ways.
  EXPECT_FALSE(a.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3::left())));
  // An origin inside the box counts as a hit at distance 0, overwriting the 4 left by the earlier
  // call.
  EXPECT_TRUE(a.IntersectRay(Ray(Vector3::zero(), Vector3::up()), distance));
  EXPECT_EQ(distance, 0.0f);

  Bounds s;
  s.SetMinMax(Vector3(1, 2, 3), Vector3(3, 6, 9));
  EXPECT_EQ(s.center(), Vector3(2, 4, 6));
  EXPECT_EQ(s.size(), Vector3(2, 4, 6));
}

TEST(GeometryTest, BoundsIntUsesAnExclusiveMax) {
  // A size of (3, 2, 1) holds the cells x 0..2, y 0..1 and z 0, unlike the float Bounds, whose
  // maximum faces are inside. The centre is fractional, so it is a Vector3.
  const BoundsInt b(Vector3Int(0, 0, 0), Vector3Int(3, 2, 1));
  EXPECT_TRUE(b.Contains(Vector3Int(2, 1, 0)));
  EXPECT_FALSE(b.Contains(Vector3Int(3, 1, 0)));
  EXPECT_FALSE(b.Contains(Vector3Int(0, 0, 1)));
  EXPECT_EQ(b.center(), Vector3(1.5f, 1, 0.5f));

  // With a negative size the position is the upper corner: 5 - 2 = 3 becomes the minimum and 5 the
  // maximum.
  const BoundsInt negative(Vector3Int(5, 5, 0), Vector3Int(-2, -2, 1));
  EXPECT_EQ(negative.min(), Vector3Int(3, 3, 0));
  EXPECT_EQ(negative.max(), Vector3Int(5, 5, 1));

  BoundsInt m;
  m.SetMinMax(Vector3Int(1, 1, 1), Vector3Int(4, 5, 6));
  EXPECT_EQ(m.size(), Vector3Int(3, 4, 5));
  m.xMin(0);
  EXPECT_EQ(m.xMax(), 4);
  EXPECT_EQ(m.size().x, 4);
}

// --- Matrix4x4

TEST(GeometryTest, MatrixTrsInverseRoundTrip) {
  struct Case {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{1, 2, 3}, {30, 45, 60}, {2, 2, 2}},
      {{-5, 0.5f, 10}, {90, 0, 0}, {1, 3, 0.5f}},
      {{100, -200, 3}, {-10, 170, 280}, {-1, 2, 4}},  // mirrored
      {{0.1f, 0.2f, 0.3f}, {89.9f, 10, 0}, {0.01f, 0.02f, 0.03f}},
  };
  const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {-3, 7, 2.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position.ToString() + c.euler.ToString() + c.scale.ToString());
    const Quaternion q = Quaternion::Euler(c.euler);
    const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    // Looser than the default because a scale of 0.01 puts entries near 100 into the inverse,
    // which magnifies rounding. Both orders are checked, as matrix products do not commute.
    ExpectNear(m * m.inverse(), Matrix4x4::identity(), 2e-4f);
    ExpectNear(m.inverse() * m, Matrix4x4::identity(), 2e-4f);
    for (const Vector3& p : points) {
      // Spells out the TRS order: scale first, then rotate, then translate. MultiplyVector below
      // must give the same without the position.
      ExpectNear(m.MultiplyPoint3x4(p), c.position + q * Vector3::Scale(c.scale, p), 1e-3f);
      ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f);
      ExpectNear(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p), 1e-3f);
    }
    // A rotation has determinant 1, so only the scales remain; the mirrored case gives -1 * 2 * 4
    // = -8.
    EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
  }
}

TEST(GeometryTest, MatrixLayoutIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::Translate(Vector3(7, 8, 9));
  EXPECT_EQ(t.m03, 7.0f);
  // The flat index is row + 4 * column, so m03 sits at 0 + 4 * 3 = 12.
  EXPECT_EQ(t[12], 7.0f);
  EXPECT_EQ(t(1, 3), 8.0f);
  EXPECT_EQ(t.GetColumn(3), Vector4(7, 8, 9, 1));
  EXPECT_EQ(t.GetRow(2), Vector4(0, 0, 1, 9));
  EXPECT_EQ(t.transpose().GetRow(3), Vector4(7, 8, 9, 1));
  EXPECT_EQ(t.GetPosition(), Vector3(7, 8, 9));

  Matrix4x4 m = Matrix4x4::identity();
  m.SetColumn(1, Vector4(1, 2, 3, 4));
  EXPECT_EQ(m.m21, 3.0f);
  // Row 0 and column 1 share m01, so the later write wins and replaces the 1 with 6.
  m.SetRow(0, Vector4(5, 6, 7, 8));
  EXPECT_EQ(m.m01, 6.0f);
  EXPECT_THROW((void)m[16], std::out_of_range);
  EXPECT_THROW((void)m(0, 4), std::out_of_range);
  EXPECT_THROW((void)m.GetColumn(-1), std::out_of_range);
}

TEST(GeometryTest, MatrixComposition) {
  const Vector3 p(1, 2, 3);
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  const Vector3 s(2, 3, 4);
  // The rightmost factor acts on a point first, so this product scales, rotates and then
  // translates.
  ExpectNear(Matrix4x4::Translate(p) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(s), Matrix4x4::TRS(p, q, s));
  EXPECT_TRUE(Matrix4x4::identity().isIdentity());
  EXPECT_FALSE(Matrix4x4::Scale(Vector3(1, 1, 2)).isIdentity());
  EXPECT_EQ(Matrix4x4::TRS(p, q, s) * Vector4(0, 0, 0, 1), Vector4(1, 2, 3, 1));

  // Singular matrices invert to zero.
  EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
  EXPECT_FLOAT_EQ(Matrix4x4::Scale(s).determinant(), 24.0f);
}

TEST(GeometryTest, MatrixDecomposition) {
  const Quaternion q = Quaternion::Euler(25, -40, 120);
  ExpectNear(Matrix4x4::TRS(Vector3::one(), q, Vector3(2, 3, 4)).lossyScale(), Vector3(2, 3, 4));
  // Column lengths alone cannot show a mirror, so the sign has to be recovered separately; here it
  // belongs on x.
  ExpectNear(Matrix4x4::TRS(Vector3::one(), q, Vector3(-2, 3, 4)).lossyScale(), Vector3(-2, 3, 4));
  EXPECT_LT(Quaternion::Angle(Matrix4x4::TRS(Vector3::one(), q, Vector3(2, 3, 4)).rotation(), q), 0.01f);
  EXPECT_LT(Quaternion::Angle(Matrix4x4::TRS(Vector3::one(), q, Vector3(-2, 3, 4)).rotation(), q), 0.01f);
}

TEST(GeometryTest, MatrixProjections) {
  // The view looks down negative z: the near plane at z = -0.5 maps to -1 and the far plane at z =
  // -10 maps to 1.
  const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 10);
  ExpectNear(ortho.MultiplyPoint(Vector3(4, 3, -10)), Vector3(1, 1, 1));
  ExpectNear(ortho.MultiplyPoint(Vector3(-4, -3, -0.5f)), Vector3(-1, -1, -1));
  // Half of 90 degrees has tangent 1, so at depth 1 the view is 1 high and, with aspect 2, 2 wide
  // from its centre. MultiplyPoint must divide by w for these to come out.
  const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 100);
  ExpectNear(perspective.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
  ExpectNear(perspective.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1));
  ExpectNear(perspective.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));  // corner of the view
}

// --- Plane and Ray

TEST(GeometryTest, PlaneRaycast) {
  const Plane ground(Vector3(0, 2, 0), Vector3(0, 1, 0));  // y = 1, normal normalised
  EXPECT_EQ(ground.normal(), Vector3::up());
  // The stored distance is minus the dot product of normal and point, so a plane at y = 1 above
  // the origin has -1.
  EXPECT_FLOAT_EQ(ground.distance(), -1.0f);

  float enter = -1;
  // The ray normalises (0, -2, 0), so enter is the real distance 5 - 1 = 4 and not a multiple of
  // the given vector.
  EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, -2, 0)), enter));
  EXPECT_FLOAT_EQ(enter, 4.0f);
  EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::right()), enter));  // parallel
  EXPECT_EQ(enter, 0.0f);
  EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::up()), enter));  // pointing away
  // A false return still writes enter: 0 when parallel, the negative distance when the plane is
  // behind. Callers must test the return value first.
  EXPECT_FLOAT_EQ(enter, -4.0f);
}

TEST(GeometryTest, PlaneSidesAndDistances) {
  const Plane plane(Vector3::up(), Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(3, 4, 5)), 3.0f);
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(3, -1, 5)), -2.0f);
  EXPECT_TRUE(plane.GetSide(Vector3(0, 2, 0)));
  // A point on the plane is not on the positive side, which is why SameSide below groups it with a
  // point underneath.
  EXPECT_FALSE(plane.GetSide(Vector3(0, 1, 0)));
  EXPECT_TRUE(plane.SameSide(Vector3(0, -1, 0), Vector3(5, 1, 5)));
  EXPECT_EQ(plane.ClosestPointOnPlane(Vector3(3, 4, 5)), Vector3(3, 1, 5));
  EXPECT_FLOAT_EQ(plane.flipped().GetDistanceToPoint(Vector3(3, 4, 5)), -3.0f);

  // The normal follows the winding order: forward crossed with right is up, and swapping the last
  // two points would reverse it.
  const Plane fromPoints(Vector3::zero(), Vector3::forward(), Vector3::right());
  EXPECT_EQ(fromPoints.normal(), Vector3::up());
  // Translating moves the plane from y = 1 to y = 3, so the stored distance must change against
  // the direction of the move.
  EXPECT_FLOAT_EQ(Plane::Translate(plane, Vector3(0, 2, 0)).GetDistanceToPoint(Vector3(0, 3, 0)), 0.0f);
}

TEST(GeometryTest, RaysKeepAUnitDirection) {
  Ray ray(Vector3(1, 1, 1), Vector3(0, 0, 10));
  EXPECT_EQ(ray.direction(), Vector3::forward());
  // With the direction cut to unit length, z becomes 1 + 2.5 = 3.5; the raw vector would have
  // given 26.
  EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 1, 3.5f));
  ray.direction(Vector3(-3, 0, 0));
  EXPECT_EQ(ray.direction(), Vector3::left());
  // (3, 4) has length 5, so 5 units along the ray land at (1 + 3, 1 + 4).
  const Ray2D ray2(Vector2(1, 1), Vector2(3, 4));
  EXPECT_EQ(ray2.direction(), Vector2(0.6f, 0.8f));
  EXPECT_EQ(ray2.GetPoint(5), Vector2(4, 5));
}

}  // namespace
}  // namespace engine
