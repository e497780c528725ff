/*
 * Flattens a cubic Bezier path into points joined by straight steps, then answers distance queries
 * from that table. Construction checks the control point count and calls Sample, which fills
 * points_ and distances_ in step: entry i of one belongs to entry i of the other. A query by
 * distance goes through Resolve, which brings it into 0..length, then Locate, which finds the step
 * it falls in. Closest works the other way, from a position to a distance. Both answer on the
 * straight steps, while EvaluateSegment gives the curve itself.
 */
#include "platform/tweens/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine/math/Mathf.h"

namespace tweens {

using engine::Quaternion;
using engine::Vector3;

BezierPath::BezierPath(std::vector<Vector3> controlPoints, bool closed, int samplesPerSegment)
    : controls_(std::move(controlPoints)), closed_(closed) {
  const std::size_t n = controls_.size();
  // Neighbouring segments share an anchor: 7 points make 2 open segments, and 6 make 2 closed
  // ones.
  const bool ok = closed ? (n >= 3 && n % 3 == 0) : (n >= 4 && n % 3 == 1);
  if (!ok)
    throw std::invalid_argument(closed ? "a closed Bezier path needs 3n control points"
                                       : "an open Bezier path needs 3n + 1 control points");
  Sample(std::max(2, samplesPerSegment));
}

BezierPath BezierPath::FromAnchors(const std::vector<Vector3>& anchors, bool closed, int samplesPerSegment) {
  const int n = static_cast<int>(anchors.size());
  if (n < 2) throw std::invalid_argument("a Bezier path needs at least 2 anchors");
  auto at = [&](int i) {
    // % keeps the sign in C++, so the second one brings -1 with 4 anchors to 3, the last anchor.
    if (closed) return anchors[static_cast<std::size_t>(((i % n) + n) % n)];
    // An open path repeats its end anchor where a neighbour is missing.
    return anchors[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
  };
  std::vector<Vector3> pts;
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const Vector3 p0 = at(i), p1 = at(i + 1);
    // Tangents from the neighbours (a Catmull-Rom spline written as Bezier segments).
    pts.push_back(p0);
    // A sixth of the neighbours' span is a third of the Catmull-Rom tangent. For anchors 0, 6, 12
    // the control after 6 is 6 + 12 / 6 = 8.
    pts.push_back(p0 + (p1 - at(i - 1)) * (1.0f / 6.0f));
    pts.push_back(p1 - (at(i + 2) - p0) * (1.0f / 6.0f));
  }
  if (!closed) pts.push_back(anchors.back());
  return BezierPath(std::move(pts), closed, samplesPerSegment);
}

int BezierPath::NumSegments() const {
  // Without this, size() - 1 would wrap around on an empty open path.
  if (controls_.empty()) return 0;
  return static_cast<int>(closed_ ? controls_.size() / 3 : (controls_.size() - 1) / 3);
}

Vector3 BezierPath::EvaluateSegment(int segment, float t) const {
  const int count = NumSegments();
  if (count == 0) return Vector3::zero();
  segment = std::clamp(segment, 0, count - 1);
  const std::size_t base = static_cast<std::size_t>(segment) * 3;
  const Vector3& p0 = controls_[base];
  const Vector3& c0 = controls_[base + 1];
  const Vector3& c1 = controls_[base + 2];
  // The modulo matters for the last closed segment, whose end is controls_[0]; an open path stops
  // at its last point.
  const Vector3& p1 = controls_[(base + 3) % controls_.size()];
  const float u = 1.0f - t;
  return p0 * (u * u * u) + c0 * (3.0f * u * u * t) + c1 * (3.0f * u * t * t) + p1 * (t * t * t);
}

void BezierPath::Sample(int samplesPerSegment) {
  points_.clear();
  distances_.clear();
  const int count = NumSegments();
  points_.push_back(EvaluateSegment(0, 0.0f));
  distances_.push_back(0.0f);
  // k starts at 1 because sample 0 is the end of the segment before. Two segments of 32 samples
  // give 65 points.
  for (int s = 0; s < count; ++s)
    for (int k = 1; k <= samplesPerSegment; ++k) {
      const Vector3 p = EvaluateSegment(s, static_cast<float>(k) / static_cast<float>(samplesPerSegment));
      // Must run before p is pushed, while points_.back() is still the previous sample.
      distances_.push_back(distances_.back() + Vector3::Distance(points_.back(), p));
      points_.push_back(p);
    }
}

float BezierPath::Resolve(float distance, EndOfPathInstruction end) const {
  const float len = length();
  if (len <= 0.0f || !std::isfinite(distance)) return 0.0f;
  switch (end) {
    case EndOfPathInstruction::Loop: {
      // fmod keeps the sign: with length 10, -3 becomes 7. Exactly 10 becomes 0, the start.
      const float r = std::fmod(distance, len);
      return r < 0.0f ? r + len : r;
    }
    case EndOfPathInstruction::Reverse: {
      // One round trip is twice the length: with length 10, 13 comes back as 7 and -3 as 3.
      float r = std::fmod(distance, 2.0f * len);
      if (r < 0.0f) r += 2.0f * len;
      return r <= len ? r : 2.0f * len - r;
    }
    case EndOfPathInstruction::Stop: return std::clamp(distance, 0.0f, len);
  }
  return 0.0f;
}

void BezierPath::Locate(float distance, int& index, float& fraction) const {
  const int last = static_cast<int>(distances_.size()) - 1;
  if (last <= 0) {
    index = 0;
    fraction = 0.0f;
    return;
  }
  // Finds the last sample at or before the distance. With samples at 0, 2 and 5, distance 3 gives
  // index 1 and fraction 1/3; distance 5 is clamped to index 1 with fraction 1, so index + 1 stays
  // valid.
  auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
  index = std::clamp(static_cast<int>(it - distances_.begin()) - 1, 0, last - 1);
  const float a = distances_[static_cast<std::size_t>(index)];
  const float b = distances_[static_cast<std::size_t>(index) + 1];
  fraction = b > a ? std::clamp((distance - a) / (b - a), 0.0f, 1.0f) : 0.0f;
}

Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  if (points_.empty()) return Vector3::zero();
  int i;
  float f;
  Locate(Resolve(distance, end), i, f);
  // A lone sample has no i + 1 to blend with.
  if (points_.size() == 1) return points_[0];
  return Vector3::LerpUnclamped(points_[static_cast<std::size_t>(i)], points_[static_cast<std::size_t>(i) + 1], f);
}

Vector3 BezierPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
  return GetPointAtDistance(t * length(), end);
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  if (points_.size() < 2) return Vector3::right();
  int i;
  float f;
  Locate(Resolve(distance, end), i, f);
  // Skip zero-length steps (coincident controls) to find a real direction.
  const int last = static_cast<int>(points_.size()) - 1;
  for (int j = i; j < last; ++j) {
    const Vector3 d = points_[static_cast<std::size_t>(j) + 1] - points_[static_cast<std::size_t>(j)];
    if (d.sqrMagnitude() > 1e-12f) return d.normalized();
  }
  // Nothing usable ahead, so look back for the last step with a length.
  for (int j = i; j > 0; --j) {
    const Vector3 d = points_[static_cast<std::size_t>(j)] - points_[static_cast<std::size_t>(j) - 1];
    if (d.sqrMagnitude() > 1e-12f) return d.normalized();
  }
  return Vector3::right();
}

Quaternion BezierPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
  const Vector3 d = GetDirectionAtDistance(distance, end);
  return Quaternion::Euler(0.0f, 0.0f, std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg);
}

void BezierPath::Closest(const Vector3& position, Vector3& point, float& distance) const {
  point = points_.empty() ? Vector3::zero() : points_[0];
  distance = 0.0f;
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vector3 a = points_[i];
    const Vector3 ab = points_[i + 1] - a;
    const float len2 = ab.sqrMagnitude();
    // Projects the position onto the step and holds it between the step's ends. From (0,0) to
    // (4,0), position (1,3) gives 4 / 16 = 0.25.
    const float t = len2 > 0.0f ? std::clamp(Vector3::Dot(position - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const Vector3 p = a + ab * t;
    const float d2 = (position - p).sqrMagnitude();
    // Strictly less, so on a tie the earlier point along the path wins.
    if (d2 < best) {
      best = d2;
      point = p;
      distance = distances_[i] + (distances_[i + 1] - distances_[i]) * t;
    }
  }
}

Vector3 BezierPath::GetClosestPointOnPath(const Vector3& position) const {
  Vector3 p;
  float d;
  Closest(position, p, d);
  return p;
}

float BezierPath::GetClosestDistanceAlongPath(const Vector3& position) const {
  Vector3 p;
  float d;
  Closest(position, p, d);
  return d;
}

float BezierPath::GetClosestTimeOnPath(const Vector3& position) const {
  const float len = length();
  return len > 0.0f ? GetClosestDistanceAlongPath(position) / len : 0.0f;
}

}  // namespace tweens
