// Axis-aligned boxes: Bounds (float centre and extents, for renderer and collider bounds) and
// BoundsInt (integer position and size, for grid areas). Each property is an accessor pair.
#pragma once

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/VectorInt.h"

namespace engine {

// Only centre and extents are stored; the corners are worked out on each read, and corner edits go
// through SetMinMax. Nothing forces extents to be positive: with a negative one, min lies above
// max on that axis and Contains is false for every point.
class Bounds {
 public:
  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center, Vector3 size) : center_(center), extents_(size * 0.5f) {}

  constexpr Vector3 center() const { return center_; }
  void center(Vector3 value) { center_ = value; }
  constexpr Vector3 size() const { return extents_ * 2.0f; }
  void size(Vector3 value) { extents_ = value * 0.5f; }
  constexpr Vector3 extents() const { return extents_; }
  void extents(Vector3 value) { extents_ = value; }
  constexpr Vector3 min() const { return center_ - extents_; }
  // The opposite corner is read before anything changes, so it stays put: on an axis spanning 0 to
  // 4, min(2) gives extent 1 and centre 3.
  void min(Vector3 value) { SetMinMax(value, max()); }
  constexpr Vector3 max() const { return center_ + extents_; }
  void max(Vector3 value) { SetMinMax(min(), value); }

  void SetMinMax(Vector3 min, Vector3 max) {
    // Extents come first because the centre is derived from them: corners 2 and 6 give extent 2,
    // then centre 4. The corners are taken as given, not put in order.
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
  }
  // Grows to include point.
  void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
  void Encapsulate(const Bounds& bounds) {
    // Two opposite corners are enough, since the box that holds both also holds everything between
    // them.
    Encapsulate(bounds.center_ - bounds.extents_);
    Encapsulate(bounds.center_ + bounds.extents_);
  }
  // Grows the size (not the extents) by amount on every axis.
  void Expand(float amount) {
    // Extents reach out to both sides, so half the amount on each makes the size grow by the
    // whole: Expand(2) takes a size of 4 to 6.
    const float half = amount * 0.5f;
    extents_ += Vector3(half, half, half);
  }
  void Expand(Vector3 amount) { extents_ += amount * 0.5f; }

  // Inclusive on every face.
  constexpr bool Contains(Vector3 point) const {
    const Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
  }
  // Touching boxes intersect.
  constexpr bool Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
  }
  // The point itself when inside.
  constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Max(min(), Vector3::Min(max(), point)); }
  // 0 for a point inside or on a face, because the closest point is then the point itself.
  constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }
  // Slab test; distance is where the ray enters (0 when it starts inside).
  bool IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 o = ray.origin(), d = ray.direction(), lo = min(), hi = max();
    // Starting at 0 ignores whatever lies behind the origin: a slab from -4 to -2 with direction 1
    // gives tFar -2, below tNear, and so a miss.
    float tNear = 0.0f;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
      // A ray parallel to this slab never crosses its faces, so the origin alone decides. Dividing
      // by zero would give infinities, or NaN for an origin exactly on a face.
      if (d[axis] == 0.0f) {
        if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
        continue;
      }
      float t1 = (lo[axis] - o[axis]) / d[axis];
      float t2 = (hi[axis] - o[axis]) / d[axis];
      // With a negative direction the ray meets the high face first; the swap keeps t1 as entry
      // and t2 as exit.
      if (t1 > t2) std::swap(t1, t2);
      tNear = Mathf::Max(tNear, t1);
      tFar = Mathf::Min(tFar, t2);
      // The ray is inside the box only while it is inside all three slabs, so it misses once the
      // latest entry passes the earliest exit.
      if (tNear > tFar) return false;
    }
    // Written only on a hit; a miss leaves the caller's value untouched. It counts lengths of
    // direction, which makes it a true distance when direction has unit length.
    distance = tNear;
    return true;
  }
  bool IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
  }

  std::string ToString() const { return "Center: " + center_.ToString() + ", Extents: " + extents_.ToString(); }

  // Approximate, with the Vector3 rule on centre and extents.
  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center_ == b.center_ && a.extents_ == b.extents_;
  }
  friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

 private:
  Vector3 center_;
  // Half the size on each axis.
  Vector3 extents_;
};

// Holds position and size as given, and size may be negative. Position 5 with size -3 covers 2 to
// 5, just like position 2 with size 3; Contains treats both alike, but == compares the stored
// members and finds them different.
class BoundsInt {
 public:
  constexpr BoundsInt() = default;
  constexpr BoundsInt(Vector3Int position, Vector3Int size) : position_(position), size_(size) {}
  constexpr BoundsInt(int32_t xMin, int32_t yMin, int32_t zMin, int32_t sizeX, int32_t sizeY, int32_t sizeZ)
      : position_(xMin, yMin, zMin), size_(sizeX, sizeY, sizeZ) {}

  constexpr Vector3Int position() const { return position_; }
  void position(Vector3Int value) { position_ = value; }
  constexpr Vector3Int size() const { return size_; }
  void size(Vector3Int value) { size_ = value; }
  constexpr int32_t x() const { return position_.x; }
  void x(int32_t value) { position_.x = value; }
  constexpr int32_t y() const { return position_.y; }
  void y(int32_t value) { position_.y = value; }
  constexpr int32_t z() const { return position_.z; }
  void z(int32_t value) { position_.z = value; }

  // min/max are the lower and upper corners whatever the sign of size; max is exclusive.
  constexpr int32_t xMin() const { return Mathf::Min(position_.x, detail::WrapAdd(position_.x, size_.x)); }
  constexpr int32_t yMin() const { return Mathf::Min(position_.y, detail::WrapAdd(position_.y, size_.y)); }
  constexpr int32_t zMin() const { return Mathf::Min(position_.z, detail::WrapAdd(position_.z, size_.z)); }
  constexpr int32_t xMax() const { return Mathf::Max(position_.x, detail::WrapAdd(position_.x, size_.x)); }
  constexpr int32_t yMax() const { return Mathf::Max(position_.y, detail::WrapAdd(position_.y, size_.y)); }
  constexpr int32_t zMax() const { return Mathf::Max(position_.z, detail::WrapAdd(position_.z, size_.z)); }
  // Edge setters keep the opposite edge.
  void xMin(int32_t value) {
    // The upper edge has to be read before position changes, since it is computed from it. From
    // position 2 and size 5, xMin(4) reads 7, then stores position 4 and size 3.
    const int32_t old = xMax();
    position_.x = value;
    size_.x = detail::WrapSub(old, value);
  }
  void yMin(int32_t value) {
    const int32_t old = yMax();
    position_.y = value;
    size_.y = detail::WrapSub(old, value);
  }
  void zMin(int32_t value) {
    const int32_t old = zMax();
    position_.z = value;
    size_.z = detail::WrapSub(old, value);
  }
  // Position stays and only the size is recomputed: with position 2, xMax(9) stores size 7. A
  // value below position stores a negative size.
  void xMax(int32_t value) { size_.x = detail::WrapSub(value, position_.x); }
  void yMax(int32_t value) { size_.y = detail::WrapSub(value, position_.y); }
  void zMax(int32_t value) { size_.z = detail::WrapSub(value, position_.z); }
  constexpr Vector3Int min() const { return {xMin(), yMin(), zMin()}; }
  void min(Vector3Int value) {
    xMin(value.x);
    yMin(value.y);
    zMin(value.z);
  }
  constexpr Vector3Int max() const { return {xMax(), yMax(), zMax()}; }
  void max(Vector3Int value) {
    xMax(value.x);
    yMax(value.y);
    zMax(value.z);
  }
  constexpr Vector3 center() const {
    // Converting before the division keeps the half of an odd size: position 1 and size 3 give
    // 2.5. The sum is also done in float, so it cannot overflow an integer.
    return {static_cast<float>(position_.x) + static_cast<float>(size_.x) / 2.0f,
            static_cast<float>(position_.y) + static_cast<float>(size_.y) / 2.0f,
            static_cast<float>(position_.z) + static_cast<float>(size_.z) / 2.0f};
  }

  void SetMinMax(Vector3Int minPosition, Vector3Int maxPosition) {
    // Corners are not put in order here; a swapped pair is stored as a negative size, which the
    // min and max getters sort out.
    position_ = minPosition;
    size_ = maxPosition - minPosition;
  }
  // Min corner inclusive, max corner exclusive.
  constexpr bool Contains(Vector3Int p) const {
    // Position 2 with size 3 contains 2, 3 and 4 but not 5, so boxes placed end to end share no
    // cell. A size of 0 on any axis contains nothing.
    return p.x >= xMin() && p.y >= yMin() && p.z >= zMin() && p.x < xMax() && p.y < yMax() && p.z < zMax();
  }

  std::string ToString() const { return "Position: " + position_.ToString() + ", Size: " + size_.ToString(); }

  friend constexpr bool operator==(const BoundsInt& a, const BoundsInt& b) {
    return a.position_ == b.position_ && a.size_ == b.size_;
  }
  friend constexpr bool operator!=(const BoundsInt& a, const BoundsInt& b) { return !(a == b); }

 private:
  Vector3Int position_;
  Vector3Int size_;
};

inline std::ostream& operator<<(std::ostream& os, const Bounds& b) { return os << b.ToString(); }
inline std::ostream& operator<<(std::ostream& os, const BoundsInt& b) { return os << b.ToString(); }

}  // namespace engine
