// 2D float vector with the engine's value semantics: approximate ==, checked indexing and the usual
// static helpers (Lerp, MoveTowards, SmoothDamp, Angle, Reflect...).
#pragma once

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/engine/math/Mathf.h"

namespace engine {

// Plain pair of floats, passed by value. The static helpers return new vectors, while Set,
// Normalize, the one-argument Scale and the compound operators change the vector itself.
// Comparison comes in two kinds, the tolerant == below and the exact Equals.
struct Vector2 {
  // Length that normalized() must exceed before it divides, and the distance below which == treats
  // two vectors as equal.
  static constexpr float kEpsilon = 0.00001f;
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  float& operator[](int32_t index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      default:
        throw std::out_of_range("Invalid Vector2 index!");
    }
  }
  // Reuses the checked switch above; the cast only borrows it for reading, and the component is
  // returned by copy.
  float operator[](int32_t index) const { return const_cast<Vector2&>(*this)[index]; }

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
  static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

  void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Zero when the magnitude is at most kEpsilon.
  Vector2 normalized() const {
    const float m = magnitude();
    // (3, 4) has m = 5 and gives (0.6, 0.8); the test keeps a zero vector from dividing by zero.
    return m > kEpsilon ? Vector2(x / m, y / m) : zero();
  }
  void Normalize() { *this = normalized(); }
  void Scale(Vector2 scale) {
    x *= scale.x;
    y *= scale.y;
  }

  // Exact comparison, component by component, unlike the approximate ==.
  constexpr bool Equals(Vector2 other) const { return x == other.x && y == other.y; }
  std::string ToString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", x, y);
    return buffer;
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  static float SqrMagnitude(Vector2 v) { return v.sqrMagnitude(); }
  // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  // Positive when to is counter-clockwise from from.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1, giving +90, and the
    // other way round -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  // A t outside [0, 1] extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Steps along the line to target without passing it: from (0, 0) to (3, 4) with a step of 2,
  // dist is 5 and the result (1.2, 1.6). A negative step moves away from target.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const float dx = target.x - current.x;
    const float dy = target.y - current.y;
    const float sqDist = dx * dx + dy * dy;
    // The zero test also prevents 0 / 0 below. The sign test is needed because squaring would make
    // a negative step look long enough to arrive.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = std::sqrt(sqDist);
    return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta};
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) {
      const float m = std::sqrt(sq);
      return {v.x / m * maxLength, v.y / m * maxLength};
    }
    return v;
  }
  // Expects a unit normal: (1, -1) against (0, 1) has dot -1 and factor 2, and leaves as (1, 1).
  static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
  }
  // Rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 inDirection) { return {-inDirection.y, inDirection.x}; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed = Mathf::Infinity) {
    // Without an installed time source the step falls back to 1/60.
    const float dt = Mathf::DeltaTimeSource ? Mathf::DeltaTimeSource() : 1.0f / 60.0f;
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, dt);
  }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, Vector2 b) { return a = a * b; }
constexpr Vector2& operator/=(Vector2& a, Vector2 b) { return a = a / b; }
constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// Approximately equal: squared distance below kEpsilon^2.
constexpr bool operator==(Vector2 a, Vector2 b) {
  // Closeness does not chain: of three points in a row 6e-6 apart, neighbours compare equal, but
  // the first and last, 1.2e-5 apart, do not.
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
inline std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << v.ToString(); }

// Advances a critically damped spring by one step; currentVelocity carries over between calls, so
// the caller keeps it. From (0, 0) at rest to (10, 0), with smoothTime 1 and deltaTime 0.1, decay
// is about 0.819, the new x about 0.17 and the x velocity about 3.28.
inline Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                                   float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x): 1 at x = 0, falling towards 0 as the step grows.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const Vector2 originalTarget = target;
  Vector2 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sqDist = change.sqrMagnitude();
  // Caps the distance the spring sees, which limits the speed; with an infinite maxSpeed the test
  // never passes.
  if (sqDist > maxChange * maxChange) change = change / std::sqrt(sqDist) * maxChange;
  target = current - change;

  const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;

  // Never pass the original target.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    // A step that would pass the target ends on it, and the leftover speed is dropped so the next
    // call does not carry on beyond.
    output = originalTarget;
    currentVelocity = zero();
  }
  return output;
}

}  // namespace engine
