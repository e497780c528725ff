// Infinite plane as a unit normal and a signed distance (points p with Dot(normal, p) + distance == 0);
// used for ray picking against the play field.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Plane {
 public:
  constexpr Plane() = default;
  Plane(Vector3 inNormal, float d) : normal_(inNormal.normalized()), distance_(d) {}
  Plane(Vector3 inNormal, Vector3 inPoint) { SetNormalAndPosition(inNormal, inPoint); }
  // Normal from the winding a -> b -> c (Cross(b - a, c - a)).
  Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

  constexpr Vector3 normal() const { return normal_; }
  void normal(Vector3 value) { normal_ = value; }
  constexpr float distance() const { return distance_; }
  void distance(float value) { distance_ = value; }
  constexpr Plane flipped() const {
    Plane p;
    p.normal_ = -normal_;
    p.distance_ = -distance_;
    return p;
  }

  void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
    normal_ = inNormal.normalized();
    distance_ = -Vector3::Dot(normal_, inPoint);
  }
  void Set3Points(Vector3 a, Vector3 b, Vector3 c) {
    normal_ = Vector3::Cross(b - a, c - a).normalized();
    distance_ = -Vector3::Dot(normal_, a);
  }
  void Flip() { *this = flipped(); }
  // Moves the plane by translation: a point on it, moved by translation, is on the result.
  void Translate(Vector3 translation) { distance_ -= Vector3::Dot(normal_, translation); }
  static Plane Translate(Plane plane, Vector3 translation) {
    plane.Translate(translation);
    return plane;
  }

  // Signed: positive on the side the normal points to.
  constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal_, point) + distance_; }
  constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  constexpr bool SameSide(Vector3 a, Vector3 b) const {
    const float da = GetDistanceToPoint(a);
    const float db = GetDistanceToPoint(b);
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
  }
  constexpr Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal_ * GetDistanceToPoint(point); }
  // Distance along the ray to the plane. False when the ray is parallel (enter = 0) or the plane is
  // behind the origin (enter is then negative).
  bool Raycast(const Ray& ray, float& enter) const {
    const float vdot = Vector3::Dot(ray.direction(), normal_);
    const float ndot = -Vector3::Dot(ray.origin(), normal_) - distance_;
    if (Mathf::Approximately(vdot, 0.0f)) {
      enter = 0.0f;
      return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
  }

  std::string ToString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, ", distance:%.2f)", distance_);
    return "(normal:" + normal_.ToString() + buffer;
  }

 private:
  Vector3 normal_;
  float distance_ = 0.0f;
};

inline std::ostream& operator<<(std::ostream& os, const Plane& p) { return os << p.ToString(); }

}  // namespace engine
