// 4D float vector (shader parameters, matrix rows and columns); converts implicitly to and from
// Vector2 and Vector3 (missing components 0, extra ones dropped).
#pragma once

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// Small value type passed by copy. Instance Normalize, Scale and Set change the vector in place,
// while the static functions taking vectors return a new one, so the argument list decides which
// kind a call picks.
struct Vector4 {
  // Serves two tests: as a length it is the cutoff below which Normalize gives up, and squared it
  // is the distance under which == calls two vectors equal.
  static constexpr float kEpsilon = 0.00001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
  constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
  // Implicit from Vector3 / Vector2 with the missing components 0, and back with them dropped.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
  constexpr operator Vector3() const { return {x, y, z}; }
  constexpr operator Vector2() const { return {x, y}; }

  // Returns a reference into the vector, so v[2] = 1 writes z. An index outside 0 to 3 throws
  // instead of reaching past the struct.
  float& operator[](int32_t index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      case 3:
        return w;
      default:
        throw std::out_of_range("Invalid Vector4 index!");
    }
  }
  // Borrows the non-const lookup so the index check lives in one place. The cast changes nothing,
  // because the component is read and handed back by value.
  float operator[](int32_t index) const { return const_cast<Vector4&>(*this)[index]; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Vector4 positiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  }
  static constexpr Vector4 negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  }

  void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Zero when the magnitude is at most kEpsilon.
  Vector4 normalized() const { return Normalize(*this); }
  // The call with an argument resolves to the static Normalize below, so this does not recurse.
  void Normalize() { *this = Normalize(*this); }
  void Scale(Vector4 scale) {
    x *= scale.x;
    y *= scale.y;
    z *= scale.z;
    w *= scale.w;
  }

  // Exact comparison, component by component, unlike the approximate ==.
  constexpr bool Equals(Vector4 o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
  std::string ToString() const {
    char buffer[128];
    // snprintf stops at the buffer size, so huge components give a shortened text rather than a
    // write past the end.
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
    return buffer;
  }

  static Vector4 Normalize(Vector4 v) {
    const float m = v.magnitude();
    // Example: (0, 3, 0, 4) has length 5 and gives (0, 0.6, 0, 0.8). A NaN length fails the
    // comparison and also yields zero.
    return m > kEpsilon ? Vector4(v.x / m, v.y / m, v.z / m, v.w / m) : zero();
  }
  static float Magnitude(Vector4 v) { return v.magnitude(); }
  static constexpr float SqrMagnitude(Vector4 v) { return v.sqrMagnitude(); }
  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) {
    return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
  }
  // Scales b by Dot(a, b) / Dot(b, b), so b need not be unit length. Example: a = (3, 4, 0, 0) and
  // b = (2, 0, 0, 0) give k = 6 / 4 = 1.5 and the result (3, 0, 0, 0). A b of almost no length
  // returns zero before the division.
  static constexpr Vector4 Project(Vector4 a, Vector4 b) {
    const float sq = Dot(b, b);
    if (sq < Mathf::Epsilon) return zero();
    const float k = Dot(a, b) / sq;
    return {b.x * k, b.y * k, b.z * k, b.w * k};
  }
  // A t outside 0 to 1 extrapolates along the line through a and b; Lerp clamps t first.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 d(target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w);
    const float sqDist = d.sqrMagnitude();
    // Compares squares to avoid a root when the target is in reach. The sign test is needed
    // because squaring would make a negative step look like reach, and the zero-distance test
    // prevents 0 / 0 below.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    // Example: 10 units away with a step of 4 gives k = 0.4, so the result lies 4 units along. A
    // negative step gives a negative k and moves away from the target.
    const float k = maxDistanceDelta / std::sqrt(sqDist);
    return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k, current.w + d.w * k};
  }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
constexpr Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
// Approximately equal: squared distance below kEpsilon^2.
constexpr bool operator==(Vector4 a, Vector4 b) {
  // A tolerance is not transitive: a may equal b and b equal c while a and c differ. Use Equals
  // where exact identity matters. A NaN component makes this false.
  return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
inline std::ostream& operator<<(std::ostream& os, Vector4 v) { return os << v.ToString(); }

}  // namespace engine
