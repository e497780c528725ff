// Bezier paths: sampling by distance, the end instructions, closest points, rotation along the path,
// closed paths and refused control point counts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/tweens/BezierPath.h"

using engine::Quaternion;
using engine::Vector3;
using tweens::BezierPath;
using tweens::EndOfPathInstruction;

namespace {

// A straight path from (0,0) to (3,0), controls on the line.
BezierPath Line() { return BezierPath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}); }

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(BezierPathTest, PointsByDistanceAndEndInstructions) {
  const BezierPath p = Line();
  EXPECT_NEAR(p.length(), 3.0f, 1e-4f);
  ExpectNear(p.GetPointAtDistance(1.5f), {1.5f, 0, 0});
  ExpectNear(p.GetPointAtTime(1.0f / 3.0f), {1.0f, 0, 0});

  struct Case {
    float distance;
    EndOfPathInstruction end;
    float x;
  };
  const Case cases[] = {
      {4.0f, EndOfPathInstruction::Loop, 1.0f},    {4.0f, EndOfPathInstruction::Reverse, 2.0f},
      {4.0f, EndOfPathInstruction::Stop, 3.0f},    {-1.0f, EndOfPathInstruction::Loop, 2.0f},
      {-1.0f, EndOfPathInstruction::Reverse, 1.0f}, {-1.0f, EndOfPathInstruction::Stop, 0.0f},
      {7.0f, EndOfPathInstruction::Reverse, 1.0f},  {6.0f, EndOfPathInstruction::Loop, 0.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(p.GetPointAtDistance(c.distance, c.end).x, c.x, 1e-3f)
        << c.distance << " with instruction " << static_cast<int>(c.end);
}

TEST(BezierPathTest, CurvedSegmentIsLongerThanItsChordAndPassesItsAnchors) {
  // Bulges up between (0,0) and (2,0).
  const BezierPath p({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
  EXPECT_GT(p.length(), 2.5f);
  ExpectNear(p.GetPointAtDistance(0.0f), {0, 0, 0});
  ExpectNear(p.GetPointAtDistance(p.length(), EndOfPathInstruction::Stop), {2, 0, 0});
  // Symmetric: the middle of the length is the top of the bulge, 1.5 high.
  ExpectNear(p.GetPointAtDistance(p.length() / 2.0f), {1.0f, 1.5f, 0}, 1e-2f);
}

TEST(BezierPathTest, ClosestPointAndItsDistance) {
  const BezierPath p = Line();
  ExpectNear(p.GetClosestPointOnPath({1, 5, 0}), {1, 0, 0});
  EXPECT_NEAR(p.GetClosestDistanceAlongPath({1, 5, 0}), 1.0f, 1e-3f);
  // Past the end the end itself is closest.
  ExpectNear(p.GetClosestPointOnPath({5, 1, 0}), {3, 0, 0});
  EXPECT_NEAR(p.GetClosestDistanceAlongPath({5, 1, 0}), 3.0f, 1e-3f);
  EXPECT_NEAR(p.GetClosestTimeOnPath({-2, -2, 0}), 0.0f, 1e-4f);
}

TEST(BezierPathTest, RotationFollowsTheDirectionOfTravel) {
  const BezierPath up({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}});
  EXPECT_TRUE(up.GetRotationAtDistance(1.0f) == Quaternion::Euler(0, 0, 90));
  ExpectNear(up.GetDirectionAtDistance(1.0f), {0, 1, 0});
  // Coincident controls at the start still give a direction.
  const BezierPath flat({{0, 0, 0}, {0, 0, 0}, {-2, 0, 0}, {-3, 0, 0}});
  ExpectNear(flat.GetDirectionAtDistance(0.0f), {-1, 0, 0});
}

TEST(BezierPathTest, ClosedPathsWrapToTheirStart) {
  const BezierPath square = BezierPath::FromAnchors({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true);
  EXPECT_TRUE(square.isClosed());
  EXPECT_EQ(square.NumSegments(), 4);
  ExpectNear(square.GetPointAtDistance(square.length()), {0, 0, 0});
  // A smooth path through anchors passes every anchor.
  for (const Vector3& a : {Vector3(2, 0, 0), Vector3(2, 2, 0), Vector3(0, 2, 0)})
    ExpectNear(square.GetClosestPointOnPath(a), a, 1e-2f);
}

TEST(BezierPathTest, RefusesWrongControlPointCounts) {
  const std::vector<Vector3> five(5, Vector3::zero()), three(3, Vector3::zero()), four(4, Vector3::zero());
  EXPECT_THROW(BezierPath p(std::vector<Vector3>{}), std::invalid_argument);
  EXPECT_THROW(BezierPath p(three), std::invalid_argument);
  EXPECT_THROW(BezierPath p(five), std::invalid_argument);
  EXPECT_THROW(BezierPath p(four, true), std::invalid_argument);
  EXPECT_THROW(BezierPath::FromAnchors({Vector3::zero()}), std::invalid_argument);
  EXPECT_NO_THROW(BezierPath p(three, true));
}

}  // namespace
