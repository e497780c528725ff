// Cubic Bezier paths sampled by distance: the point, direction and rotation at a distance along the
// path, the closest point to a position and its distance, and what happens past the ends.
#pragma once

#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace tweens {

// What a distance beyond either end means: wrap around, bounce back, or hold at the end.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

class BezierPath {
 public:
  BezierPath() = default;
  // Control points laid out anchor, control, control, anchor, ... : 3n + 1 points for an open path
  // of n segments, 3n for a closed one (the last segment returns to the first anchor). Throws
  // std::invalid_argument for any other count. samplesPerSegment (at least 2) sets the precision.
  explicit BezierPath(std::vector<engine::Vector3> controlPoints, bool closed = false, int samplesPerSegment = 32);
  // A smooth path through the anchors (at least 2), controls placed from the neighbouring anchors.
  static BezierPath FromAnchors(const std::vector<engine::Vector3>& anchors, bool closed = false,
                                int samplesPerSegment = 32);

  const std::vector<engine::Vector3>& controlPoints() const { return controls_; }
  bool isClosed() const { return closed_; }
  int NumSegments() const;
  // The exact point of segment i at parameter t (0..1).
  engine::Vector3 EvaluateSegment(int segment, float t) const;

  float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
  // The sampled points and the distance along the path of each.
  const std::vector<engine::Vector3>& points() const { return points_; }
  const std::vector<float>& cumulativeDistances() const { return distances_; }

  engine::Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // t is a fraction of the length.
  engine::Vector3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // Unit direction of travel (forward along the path, also while bouncing back).
  engine::Vector3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // The rotation about z that turns the x axis onto the direction (paths lie in the XY plane).
  engine::Quaternion GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

  engine::Vector3 GetClosestPointOnPath(const engine::Vector3& position) const;
  float GetClosestDistanceAlongPath(const engine::Vector3& position) const;
  // The closest distance as a fraction of the length.
  float GetClosestTimeOnPath(const engine::Vector3& position) const;

 private:
  void Sample(int samplesPerSegment);
  // The distance inside 0..length that `distance` stands for.
  float Resolve(float distance, EndOfPathInstruction end) const;
  // Sample index i and fraction f with the point between samples i and i+1.
  void Locate(float distance, int& index, float& fraction) const;
  void Closest(const engine::Vector3& position, engine::Vector3& point, float& distance) const;

  std::vector<engine::Vector3> controls_;
  bool closed_ = false;
  std::vector<engine::Vector3> points_;
  std::vector<float> distances_;
};

}  // namespace tweens
