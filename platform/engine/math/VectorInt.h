// Integer grid vectors (Vector2Int, Vector3Int) for cells and tile coordinates. Arithmetic wraps on
// overflow (two's complement); division by zero throws instead of being undefined.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

namespace detail {

// Signed overflow is undefined in C++, while unsigned addition is defined modulo 2^32, hence the
// round trip through uint32_t. Example: 2147483647 + 1 gives -2147483648.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
// Also used for negation as 0 - a, where INT32_MIN maps to itself because its positive counterpart
// does not fit.
constexpr int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
// Keeps the low 32 bits of the product, which are the same for signed and unsigned factors.
// Example: 65536 * 65536 is 2^32 and gives 0.
constexpr int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Truncating division; throws for a zero divisor and for INT32_MIN / -1 (the one overflowing quotient).
inline int32_t CheckedDiv(int32_t a, int32_t b) {
  if (b == 0) throw std::domain_error("Attempted to divide by zero.");
  if (b == -1 && a == std::numeric_limits<int32_t>::min())
    throw std::overflow_error("Arithmetic operation resulted in an overflow.");
  // Rounds toward zero, so -7 / 2 is -3. To find the cell that holds a negative coordinate, use
  // FloorToInt on the float quotient, which gives -4 for -3.5.
  return a / b;
}

}  // namespace detail

// Declared ahead because Vector2Int names it in a conversion operator; the body of that operator
// has to wait until Vector3Int is complete.
struct Vector3Int;

// Pair of 32-bit cell coordinates with exact equality. Multiplying or adding wraps through the
// detail helpers, while lengths and distances are worked out in double so that they do not wrap.
struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  // Implicit to Vector2 (ints beyond 2^24 round to the nearest float); to Vector3Int only explicitly.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  // Explicit, so a 2D cell does not turn into a 3D one unnoticed in an overload or an assignment.
  explicit constexpr operator Vector3Int() const;

  int32_t& operator[](int32_t index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      default:
        throw std::out_of_range("Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
    }
  }
  // Shares the switch and its exception with the writable version, then returns a copy of the
  // component.
  int32_t operator[](int32_t index) const { return const_cast<Vector2Int&>(*this)[index]; }

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  void Set(int32_t newX, int32_t newY) {
    x = newX;
    y = newY;
  }
  // Computed in 64 bits, wrapped to int.
  constexpr int32_t sqrMagnitude() const {
    // The result can be negative for long vectors: (50000, 0) squares to 2500000000, which wraps
    // to -1794967296. Use magnitude() when components may exceed a few tens of thousands.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(x) * x + static_cast<int64_t>(y) * y));
  }
  float magnitude() const {
    // Squares the components in double instead of reusing sqrMagnitude(), whose wrapped value
    // could be negative and would make the root NaN.
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
  }
  void Scale(Vector2Int scale) {
    x = detail::WrapMul(x, scale.x);
    y = detail::WrapMul(y, scale.y);
  }
  // Applies the lower bound first and the upper bound last, so if min exceeds max on an axis, max
  // wins. Example: x = 7 with bounds 0 and 5 becomes 5.
  void Clamp(Vector2Int min, Vector2Int max) {
    x = Mathf::Min(max.x, Mathf::Max(min.x, x));
    y = Mathf::Min(max.y, Mathf::Max(min.y, y));
  }
  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

  static float Distance(Vector2Int a, Vector2Int b) {
    // Widens before subtracting, since the gap between two cells may not fit in 32 bits:
    // 2000000000 - (-2000000000) is 4000000000.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
  }
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // Returns the product as a new vector, unlike the one-argument Scale, which changes its object.
  // Both wrap in the same way.
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) {
    return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y)};
  }
  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
  // Rounds toward negative infinity, so -0.2 falls in cell -1 and 0.2 in cell 0. Plain truncation
  // would put both in cell 0 and make that cell twice as wide.
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
};

// Three-axis counterpart of Vector2Int with the same rules: wrapping arithmetic, exact equality,
// checked indexing and division that throws.
struct Vector3Int {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  constexpr Vector3Int() = default;
  // With z left out, a two-number construction lands on the plane z = 0, matching the conversion
  // from Vector2Int.
  constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit to Vector3; to Vector2Int only explicitly.
  constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
  // Drops z, so two cells that differ in z alone become the same Vector2Int; being explicit makes
  // the loss visible at the call.
  explicit constexpr operator Vector2Int() const { return {x, y}; }

  int32_t& operator[](int32_t index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      default:
        throw std::out_of_range("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
  }
  // Reads through the same checked switch as the writable operator and returns a copy.
  int32_t operator[](int32_t index) const { return const_cast<Vector3Int&>(*this)[index]; }

  static constexpr Vector3Int zero() { return {0, 0, 0}; }
  static constexpr Vector3Int one() { return {1, 1, 1}; }
  static constexpr Vector3Int up() { return {0, 1, 0}; }
  static constexpr Vector3Int down() { return {0, -1, 0}; }
  static constexpr Vector3Int left() { return {-1, 0, 0}; }
  static constexpr Vector3Int right() { return {1, 0, 0}; }
  static constexpr Vector3Int forward() { return {0, 0, 1}; }
  static constexpr Vector3Int back() { return {0, 0, -1}; }

  void Set(int32_t newX, int32_t newY, int32_t newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }
  // Computed in 64 bits, wrapped to int.
  constexpr int32_t sqrMagnitude() const {
    return static_cast<int32_t>(
        static_cast<uint32_t>(static_cast<int64_t>(x) * x + static_cast<int64_t>(y) * y + static_cast<int64_t>(z) * z));
  }
  float magnitude() const {
    // Works in double for the same reason as Vector2Int::magnitude(): the wrapped 32-bit square is
    // unusable for long vectors. The narrowing to float comes last.
    return static_cast<float>(
        std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z));
  }
  void Scale(Vector3Int scale) {
    x = detail::WrapMul(x, scale.x);
    y = detail::WrapMul(y, scale.y);
    z = detail::WrapMul(z, scale.z);
  }
  // On each axis the upper bound is applied last and therefore wins over a larger lower bound.
  void Clamp(Vector3Int min, Vector3Int max) {
    x = Mathf::Min(max.x, Mathf::Max(min.x, x));
    y = Mathf::Min(max.y, Mathf::Max(min.y, y));
    z = Mathf::Min(max.z, Mathf::Max(min.z, z));
  }
  std::string ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
  }

  static float Distance(Vector3Int a, Vector3Int b) {
    // The subtraction is done in double, so cells at opposite ends of the 32-bit range still give
    // a correct positive distance.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
    return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y), detail::WrapMul(a.z, b.z)};
  }
  static Vector3Int RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }
  static Vector3Int FloorToInt(Vector3 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(Vector3 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
};

// Placed after Vector3Int because returning one by value needs its full definition.
constexpr Vector2Int::operator Vector3Int() const { return {x, y, 0}; }

// The scalar operators take integers only, so a float scalar converts the vector to Vector2 / Vector3
// instead of being truncated.
constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
  return {detail::WrapAdd(a.x, b.x), detail::WrapAdd(a.y, b.y)};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
  return {detail::WrapSub(a.x, b.x), detail::WrapSub(a.y, b.y)};
}
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
  return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y)};
}
// Subtracting from 0 with wrapping keeps INT32_MIN defined; a plain unary minus would overflow
// there.
constexpr Vector2Int operator-(Vector2Int a) { return {detail::WrapSub(0, a.x), detail::WrapSub(0, a.y)}; }
// The integral constraint keeps a float scalar out of this template. The scalar is cut to its low
// 32 bits, which does not alter a product that is itself taken modulo 2^32.
template <std::integral I>
constexpr Vector2Int operator*(Vector2Int a, I b) {
  return {detail::WrapMul(a.x, static_cast<int32_t>(b)), detail::WrapMul(a.y, static_cast<int32_t>(b))};
}
template <std::integral I>
constexpr Vector2Int operator*(I b, Vector2Int a) {
  return a * b;
}
// The divisor is narrowed to 32 bits before CheckedDiv tests it. Both quotients are computed
// before a vector is returned, so a throw leaves no half-divided result.
template <std::integral I>
Vector2Int operator/(Vector2Int a, I b) {
  return {detail::CheckedDiv(a.x, static_cast<int32_t>(b)), detail::CheckedDiv(a.y, static_cast<int32_t>(b))};
}
constexpr Vector2Int& operator+=(Vector2Int& a, Vector2Int b) { return a = a + b; }
constexpr Vector2Int& operator-=(Vector2Int& a, Vector2Int b) { return a = a - b; }
// Exact, unlike the tolerant float comparison, and so usable together with the hash below: equal
// vectors give equal hashes.
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }
inline std::ostream& operator<<(std::ostream& os, Vector2Int v) { return os << v.ToString(); }

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
  return {detail::WrapAdd(a.x, b.x), detail::WrapAdd(a.y, b.y), detail::WrapAdd(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
  return {detail::WrapSub(a.x, b.x), detail::WrapSub(a.y, b.y), detail::WrapSub(a.z, b.z)};
}
constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
  return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y), detail::WrapMul(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int a) {
  return {detail::WrapSub(0, a.x), detail::WrapSub(0, a.y), detail::WrapSub(0, a.z)};
}
template <std::integral I>
constexpr Vector3Int operator*(Vector3Int a, I b) {
  const auto k = static_cast<int32_t>(b);
  return {detail::WrapMul(a.x, k), detail::WrapMul(a.y, k), detail::WrapMul(a.z, k)};
}
template <std::integral I>
constexpr Vector3Int operator*(I b, Vector3Int a) {
  return a * b;
}
// Divides each axis with truncation toward zero: (-7, 7, 4) / 2 gives (-3, 3, 2). A zero divisor
// throws whatever the components are.
template <std::integral I>
Vector3Int operator/(Vector3Int a, I b) {
  const auto k = static_cast<int32_t>(b);
  return {detail::CheckedDiv(a.x, k), detail::CheckedDiv(a.y, k), detail::CheckedDiv(a.z, k)};
}
constexpr Vector3Int& operator+=(Vector3Int& a, Vector3Int b) { return a = a + b; }
constexpr Vector3Int& operator-=(Vector3Int& a, Vector3Int b) { return a = a - b; }
constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }
inline std::ostream& operator<<(std::ostream& os, Vector3Int v) { return os << v.ToString(); }

}  // namespace engine

// Integer vectors are dictionary keys in grid code.
template <>
struct std::hash<engine::Vector2Int> {
  size_t operator()(engine::Vector2Int v) const noexcept {
    // Puts x in the high 32 bits and y in the low ones, so different cells give different 64-bit
    // keys. Going through uint32_t stops sign extension: y = -1 would otherwise fill the upper
    // half with ones and wipe out x. Example: (1, 2) packs to 0x0000000100000002.
    return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) |
                                 static_cast<uint32_t>(v.y));
  }
};
template <>
struct std::hash<engine::Vector3Int> {
  size_t operator()(engine::Vector3Int v) const noexcept {
    size_t h =
        std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) | static_cast<uint32_t>(v.y));
    // Adding shifted copies of h makes the part from z depend on x and y. With a hash that returns
    // its input, a bare XOR would give (0, 5, 0) and (0, 0, 5) the same value.
    return h ^ (std::hash<uint32_t>{}(static_cast<uint32_t>(v.z)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
  }
};
