// Rays for picking and casts: an origin and a unit direction (normalised when set), in 3D (Ray) and
// 2D (Ray2D).
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// Keeps direction_ at unit length, or at zero when the given direction is too short to normalise
// or the ray is default-built. Constructor and setter both normalise, so GetPoint's distance is in
// world units: origin (1, 0, 0) and direction (0, 0, 5) give (1, 0, 2) at distance 2.
class Ray {
 public:
  constexpr Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

  constexpr Vector3 origin() const { return origin_; }
  void origin(Vector3 value) { origin_ = value; }
  constexpr Vector3 direction() const { return direction_; }
  void direction(Vector3 value) { direction_ = value.normalized(); }

  // A negative distance gives a point behind the origin; with a zero direction, any finite
  // distance gives the origin.
  constexpr Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

  std::string ToString() const { return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString(); }

 private:
  Vector3 origin_;
  Vector3 direction_;
};

// The same contract as Ray, with Vector2's normalisation applied on construction and on each
// direction change.
class Ray2D {
 public:
  constexpr Ray2D() = default;
  Ray2D(Vector2 origin, Vector2 direction) : origin_(origin), direction_(direction.normalized()) {}

  constexpr Vector2 origin() const { return origin_; }
  void origin(Vector2 value) { origin_ = value; }
  constexpr Vector2 direction() const { return direction_; }
  void direction(Vector2 value) { direction_ = value.normalized(); }

  constexpr Vector2 GetPoint(float distance) const { return origin_ + direction_ * distance; }

  std::string ToString() const { return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString(); }

 private:
  Vector2 origin_;
  Vector2 direction_;
};

inline std::ostream& operator<<(std::ostream& os, const Ray& r) { return os << r.ToString(); }
inline std::ostream& operator<<(std::ostream& os, const Ray2D& r) { return os << r.ToString(); }

}  // namespace engine
