// Rotations as unit quaternions, with the engine's conventions: Euler angles in degrees applied
// Z, then X, then Y; left-handed axes (AngleAxis(90, up) turns forward into right).
#pragma once

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  static constexpr float kEpsilon = 0.000001f;

  // Default-constructed quaternions are all zero (not a rotation); use identity() for "no rotation".
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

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
        throw std::out_of_range("Invalid Quaternion index!");
    }
  }
  float operator[](int32_t index) const { return const_cast<Quaternion&>(*this)[index]; }

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  // Angles in degrees, each in [0, 360). At +-90 degrees of pitch the roll (z) is folded into y.
  Vector3 eulerAngles() const;
  void eulerAngles(Vector3 angles) { *this = Euler(angles); }
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // Angle in degrees in [0, 360] and a unit axis ((1,0,0) for no rotation).
  void ToAngleAxis(float& angle, Vector3& axis) const;
  void SetLookRotation(Vector3 view, Vector3 up = Vector3::up()) { *this = LookRotation(view, up); }
  void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    *this = FromToRotation(fromDirection, toDirection);
  }

  constexpr bool Equals(Quaternion o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
  std::string ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return buffer;
  }

  // Rotation by z degrees about forward, then x about right, then y about up (Y * X * Z).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Identity for a (nearly) zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // Rotation whose forward is forward and whose up is as close to upwards as possible. A zero
  // forward gives identity.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
  static Quaternion Inverse(Quaternion rotation);
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations (q and -q are the same rotation here).
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised component lerp along the shorter arc: cheaper than Slerp, not constant speed.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  // Identity when the quaternion is (nearly) zero.
  static Quaternion Normalize(Quaternion q);
};

constexpr Quaternion operator*(Quaternion l, Quaternion r) {
  return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
          l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}
// Rotates point by rotation.
constexpr Vector3 operator*(Quaternion q, Vector3 p) {
  // p + 2w (q x p) + 2 q x (q x p), with q the vector part.
  const float tx = 2.0f * (q.y * p.z - q.z * p.y);
  const float ty = 2.0f * (q.z * p.x - q.x * p.z);
  const float tz = 2.0f * (q.x * p.y - q.y * p.x);
  return {p.x + q.w * tx + (q.y * tz - q.z * ty), p.y + q.w * ty + (q.z * tx - q.x * tz),
          p.z + q.w * tz + (q.x * ty - q.y * tx)};
}
constexpr Quaternion& operator*=(Quaternion& l, Quaternion r) { return l = l * r; }
// Same rotation when the dot product exceeds 1 - kEpsilon (so q and -q compare unequal, though they
// rotate alike).
constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon; }
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
inline std::ostream& operator<<(std::ostream& os, Quaternion q) { return os << q.ToString(); }

}  // namespace engine
