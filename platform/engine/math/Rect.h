// Axis-aligned 2D rectangle (x, y, width, height): every property is an accessor pair (x() /
// x(value)), min/max setters keep the opposite edge.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Rect {
 public:
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : xMin_(x), yMin_(y), width_(width), height_(height) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : xMin_(position.x), yMin_(position.y), width_(size.x), height_(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  void Set(float x, float y, float width, float height) {
    xMin_ = x;
    yMin_ = y;
    width_ = width;
    height_ = height;
  }

  constexpr float x() const { return xMin_; }
  void x(float value) { xMin_ = value; }
  constexpr float y() const { return yMin_; }
  void y(float value) { yMin_ = value; }
  constexpr float width() const { return width_; }
  void width(float value) { width_ = value; }
  constexpr float height() const { return height_; }
  void height(float value) { height_ = value; }
  constexpr Vector2 position() const { return {xMin_, yMin_}; }
  void position(Vector2 value) {
    xMin_ = value.x;
    yMin_ = value.y;
  }
  constexpr Vector2 size() const { return {width_, height_}; }
  void size(Vector2 value) {
    width_ = value.x;
    height_ = value.y;
  }
  constexpr Vector2 center() const { return {xMin_ + width_ / 2.0f, yMin_ + height_ / 2.0f}; }
  // Moves the rect, keeping its size.
  void center(Vector2 value) {
    xMin_ = value.x - width_ / 2.0f;
    yMin_ = value.y - height_ / 2.0f;
  }

  // Edges as stored: with a negative width xMax is left of xMin. Setters move one edge and keep the
  // opposite one.
  constexpr float xMin() const { return xMin_; }
  void xMin(float value) {
    const float oldXMax = xMax();
    xMin_ = value;
    width_ = oldXMax - xMin_;
  }
  constexpr float yMin() const { return yMin_; }
  void yMin(float value) {
    const float oldYMax = yMax();
    yMin_ = value;
    height_ = oldYMax - yMin_;
  }
  constexpr float xMax() const { return xMin_ + width_; }
  void xMax(float value) { width_ = value - xMin_; }
  constexpr float yMax() const { return yMin_ + height_; }
  void yMax(float value) { height_ = value - yMin_; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  void min(Vector2 value) {
    xMin(value.x);
    yMin(value.y);
  }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  void max(Vector2 value) {
    xMax(value.x);
    yMax(value.y);
  }

  // Half-open: the min edges are inside, the max edges are not. A negative size contains nothing
  // unless allowInverse is given.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  constexpr bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
  // With allowInverse, a negative width or height is read as the rect flipped about that edge.
  constexpr bool Contains(Vector3 point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    return Normalized(*this).Contains(point);
  }
  // True when the interiors overlap (touching edges do not count).
  constexpr bool Overlaps(Rect other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }
  constexpr bool Overlaps(Rect other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return Normalized(*this).Overlaps(Normalized(other));
  }

  // (0,0) is the rect's min corner and (1,1) its max; inputs are clamped to [0,1].
  static constexpr Vector2 NormalizedToPoint(Rect rect, Vector2 normalizedRectCoordinates) {
    return {Mathf::Lerp(rect.x(), rect.xMax(), normalizedRectCoordinates.x),
            Mathf::Lerp(rect.y(), rect.yMax(), normalizedRectCoordinates.y)};
  }
  static constexpr Vector2 PointToNormalized(Rect rect, Vector2 point) {
    return {Mathf::InverseLerp(rect.x(), rect.xMax(), point.x), Mathf::InverseLerp(rect.y(), rect.yMax(), point.y)};
  }

  std::string ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", xMin_, yMin_, width_, height_);
    return buffer;
  }

  // Exact, component by component.
  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.xMin_ == b.xMin_ && a.yMin_ == b.yMin_ && a.width_ == b.width_ && a.height_ == b.height_;
  }
  friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

 private:
  static constexpr Rect Normalized(Rect r) {
    return MinMaxRect(Mathf::Min(r.xMin_, r.xMin_ + r.width_), Mathf::Min(r.yMin_, r.yMin_ + r.height_),
                      Mathf::Max(r.xMin_, r.xMin_ + r.width_), Mathf::Max(r.yMin_, r.yMin_ + r.height_));
  }

  float xMin_ = 0.0f;
  float yMin_ = 0.0f;
  float width_ = 0.0f;
  float height_ = 0.0f;
};

inline std::ostream& operator<<(std::ostream& os, const Rect& r) { return os << r.ToString(); }

}  // namespace engine
