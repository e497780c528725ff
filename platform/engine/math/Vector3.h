// 3D float vector with the engine's value semantics (approximate ==, checked indexing) and its static
// helpers; converts implicitly to and from Vector2 (z dropped / z = 0).
#pragma once

#include <cmath>
#include <concepts>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// Follows Vector2's pattern, with up on +y and forward on +z. normalized() and the member
// Normalize() both go through the static Normalize, and Lerp and Slerp clamp t before calling
// their unclamped forms. Conversion to Vector2 is implicit, so a Vector3 passed where a Vector2 is
// wanted loses its z without a cast.
struct Vector3 {
  static constexpr float kEpsilon = 0.00001f;
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
  // Implicit from Vector2 with z = 0. A template so that only a real Vector2 converts (a Vector4
  // would otherwise reach Vector3 two ways).
  template <class V>
  requires std::same_as<V, Vector2>
  constexpr Vector3(V v) : x(v.x), y(v.y), z(0.0f) {}
  constexpr operator Vector2() const { return {x, y}; }

  float& operator[](int32_t index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      default:
        throw std::out_of_range("Invalid Vector3 index!");
    }
  }
  float operator[](int32_t index) const { return const_cast<Vector3&>(*this)[index]; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
  static constexpr Vector3 negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  }

  void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Zero when the magnitude is at most kEpsilon.
  Vector3 normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  void Scale(Vector3 scale) {
    x *= scale.x;
    y *= scale.y;
    z *= scale.z;
  }

  // Exact comparison, component by component, unlike the approximate ==.
  constexpr bool Equals(Vector3 other) const { return x == other.x && y == other.y && z == other.z; }
  std::string ToString() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", x, y, z);
    return buffer;
  }

  // Divides only above kEpsilon, so the result has unit length or is exactly zero; callers must
  // allow for the zero.
  static Vector3 Normalize(Vector3 v) {
    const float m = v.magnitude();
    return m > kEpsilon ? Vector3(v.x / m, v.y / m, v.z / m) : zero();
  }
  static float Magnitude(Vector3 v) { return v.magnitude(); }
  static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs and zero when they are parallel. right() x up() gives forward(),
  // and swapping the inputs flips the sign.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
  // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  // Unsigned angle signed by the sense of turning about axis, the same sense as AngleAxis:
  // SignedAngle(forward, right, up) is +90.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the side that axis points to matters, not its length; the angle is the full one between
    // the vectors, not its projection around axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
    const float sqDist = d.sqrMagnitude();
    // Arrives when already there or within reach; the sign test stops a negative step, whose
    // square is positive, from counting as reach.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    // Share of the way to go: a step of 4 over a distance of 10 gives k = 0.4.
    const float k = maxDistanceDelta / std::sqrt(sqDist);
    return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k};
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) {
      const float k = maxLength / std::sqrt(sq);
      return {v.x * k, v.y * k, v.z * k};
    }
    return v;
  }
  // Dividing by the squared length means onNormal need not be unit: (2, 3, 0) on (0, 5, 0) has sq
  // 25, dot 15 and k 0.6, giving (0, 3, 0).
  static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return zero();
    const float k = Dot(v, onNormal) / sq;
    return {onNormal.x * k, onNormal.y * k, onNormal.z * k};
  }
  // What Project leaves over: (2, 3, 0) with normal (0, 5, 0) gives (2, 0, 0). A normal near zero
  // removes nothing, which matches Project returning zero for it.
  static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    const float sq = Dot(planeNormal, planeNormal);
    if (sq < Mathf::Epsilon) return v;
    const float k = Dot(v, planeNormal) / sq;
    return {v.x - planeNormal.x * k, v.y - planeNormal.y * k, v.z - planeNormal.z * k};
  }
  // Unlike Project, this does not divide by the normal's squared length, so inNormal must be unit:
  // (1, -1, 0) against (0, 1, 0) gives (1, 1, 0).
  static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
    const float f = -2.0f * Dot(inNormal, inDirection);
    return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y, f * inNormal.z + inDirection.z};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Treats a and b as directions: the direction turns at an even angular rate, the length is lerped.
  static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Turns current towards target by at most maxRadiansDelta and changes its length by at most
  // maxMagnitudeDelta.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed = Mathf::Infinity) {
    const float dt = Mathf::DeltaTimeSource ? Mathf::DeltaTimeSource() : 1.0f / 60.0f;
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, dt);
  }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
constexpr Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
// Approximately equal: squared distance below kEpsilon^2 (9.99999944e-11).
constexpr bool operator==(Vector3 a, Vector3 b) {
  // The tolerance covers the combined distance, not each axis: 8e-6 off on one axis still matches,
  // 8e-6 off on two does not.
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
inline std::ostream& operator<<(std::ostream& os, Vector3 v) { return os << v.ToString(); }

// Splits each vector into direction and length, lerps the length and turns dirA towards dirB
// inside their common plane. From (2, 0, 0) to (0, 4, 0) at t = 0.5 the length is 3 and theta 45
// degrees, giving about (2.12, 2.12, 0); a straight lerp would give (1, 2, 0).
inline Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float magA = a.magnitude();
  const float magB = b.magnitude();
  // A vector this short has no usable direction to turn, so the two are blended in a straight
  // line.
  if (magA < kEpsilon || magB < kEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 dirA = a / magA;
  const Vector3 dirB = b / magB;
  const float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
  const float length = magA + (magB - magA) * t;
  // Nearly equal directions would leave ortho too short to normalise well, and over so small an
  // angle a straight blend is practically the same.
  if (dot > 1.0f - 1e-6f) return Normalize(LerpUnclamped(dirA, dirB, t)) * length;

  // Unit vector in the plane of a and b, perpendicular to a; any perpendicular when they are opposite.
  Vector3 ortho = dirB - dirA * dot;
  // Nearly equal directions have already returned, so a tiny ortho here means opposite ones, where
  // the turning plane is undefined and one has to be picked.
  if (ortho.sqrMagnitude() < 1e-12f) {
    // right() would give a zero cross product if dirA lay along x, so up() takes over once
    // |dirA.x| reaches 0.9.
    ortho = Cross(dirA, Mathf::Abs(dirA.x) < 0.9f ? right() : up());
  }
  ortho = Normalize(ortho);
  const float theta = std::acos(dot) * t;
  // dirA and ortho are perpendicular unit vectors, so their cos/sin mix has unit length before
  // scaling.
  return (dirA * std::cos(theta) + ortho * std::sin(theta)) * length;
}

// Limits turning and length change separately. From (1, 0, 0) to (0, 3, 0) with limits 0.5 rad and
// 1, length becomes 2, angle is about 1.571 and the slerp fraction about 0.318, giving about
// (1.76, 0.96, 0).
inline Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  const float magA = current.magnitude();
  const float magB = target.magnitude();
  // With no direction to turn, only maxMagnitudeDelta applies, as a straight move.
  if (magA < kEpsilon || magB < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
  const float length = Mathf::MoveTowards(magA, magB, maxMagnitudeDelta);
  const float angle = std::acos(Mathf::Clamp(Dot(current / magA, target / magB), -1.0f, 1.0f));
  // The second test keeps the division below away from a near-zero angle even when maxRadiansDelta
  // is negative.
  if (angle <= maxRadiansDelta || angle < 1e-6f) return target / magB * length;
  return Normalize(SlerpUnclamped(current / magA, target / magB, maxRadiansDelta / angle)) * length;
}

// The same spring step as Vector2's, with z added. A deltaTime of 0 gives x = 0 and decay = 1, so
// position and velocity stay as they are, up to rounding.
inline Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                                   float maxSpeed, float deltaTime) {
  // Keeps omega finite for a zero or negative smoothTime.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  // The speed cap moves target below, but the overshoot test needs the real one.
  const Vector3 originalTarget = target;
  Vector3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sqDist = change.sqrMagnitude();
  // With maxSpeed 2 and smoothTime 0.5, a target 10 away pulls as if it were 1 away.
  if (sqDist > maxChange * maxChange) change = change / std::sqrt(sqDist) * maxChange;
  target = current - change;

  // Must run before currentVelocity is overwritten: the new velocity and the new position are both
  // built from the old one.
  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;

  // Never pass the original target.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    // The positive dot product means output lies beyond the target as seen from current: starting
    // at 0 for a target of 10, an output of 10.2 becomes 10.
    output = originalTarget;
    currentVelocity = zero();
  }
  return output;
}

}  // namespace engine
