/*
 * Computes on scalars, vectors, matrices, rectangles and boxes without keeping any state; only the
 * RandomPosition functions touch something shared, the engine's random source. Values come in by
 * copy and results go out by return, except for the out parameters and the integer boxes that
 * Encapsulate and Expand change in place. Small helpers carry the common rules: Clamp01 holds
 * fractions within 0 and 1, the component helpers make checked integers, and Cell places the grid
 * cells for both Split functions.
 */
#include "core/math/MathUtil.h"

#include <cmath>
#include <limits>

#include "core/Exceptions.h"
#include "core/math/CheckedConvert.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/NumberText.h"

namespace Orvek::Common::Util {

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// NaN fails both tests and comes back as NaN.
float Clamp01(float t) {
  if (t < 0.0f) return 0.0f;
  if (t > 1.0f) return 1.0f;
  return t;
}

// min is tested first; if min is above max, a v below min gives min and any other number gives
// max.
float ClampValue(float v, float min, float max) {
  if (v < min) return min;
  if (v > max) return max;
  return v;
}

int32_t RoundedComponent(float c) { return ToInt32Checked(RoundHalfToEven(static_cast<double>(c))); }
// The floor has to come first, since ToInt32Checked truncates toward zero: -1.5 must give -2, not
// -1.
int32_t FlooredComponent(float c) { return ToInt32Checked(std::floor(static_cast<double>(c))); }
int32_t CeiledComponent(float c) { return ToInt32Checked(std::ceil(static_cast<double>(c))); }

}  // namespace

// Needs steps of at least 2, because the number of gaps, steps - 1, is a divisor. With from 0, to
// 10, value 3 and 5 steps, t is 0.3, 0.3 * 4 = 1.2 rounds to 1, and 1 / 4 of the range gives 2.5.
// A range running downwards works as well, and values beyond the ends snap to the nearer end.
float StepSnap(float from, float to, float value, int32_t steps) {
  float t = from == to ? 0.0f : Clamp01((value - from) / (to - from));
  const float last = static_cast<float>(steps - 1);
  t = static_cast<float>(RoundHalfToEven(static_cast<double>(t * last))) / last;
  return from + (to - from) * Clamp01(t);
}

float InverseLerpUnclamped(float a, float b, float x) {
  // An x above a gives +infinity, one below gives -infinity, and x equal to a gives NaN, as zero
  // times infinity.
  if (a == b) return (x - a) * std::numeric_limits<float>::infinity();
  return (x - a) / (b - a);
}

int32_t Repeat(int32_t value, int32_t count) {
  if (count <= 0) return 0;
  // The remainder takes the sign of value, so count is added and the remainder taken again: -1
  // with count 5 goes -1, 4, 4. The sum can pass the 32-bit range, hence the 64-bit arithmetic.
  const int64_t wrapped = ((static_cast<int64_t>(value) % count) + count) % count;
  return static_cast<int32_t>(wrapped);
}

// n numbers the stretch of length max that value ends in; odd stretches rise and even ones fall.
// With max 3, value 2 has n = 1 and gives 2, value 4 has n = 2 and gives 6 - 4 = 2, and value 7
// has n = 3 and gives 7 - 6 = 1. A quotient too large for 32 bits throws an OverflowException.
float PingPong(float value, int32_t max) {
  if (max <= 0) return 0.0f;
  const int64_t n = ToInt32Checked(std::ceil(static_cast<double>(value) / static_cast<double>(max)));
  // Testing against 0 rather than 1 also catches negative odd n, whose remainder is -1: -4 with
  // max 3 gives -4 + 6 = 2.
  if (n % 2 != 0) return value - static_cast<float>(static_cast<int64_t>(max) * (n - 1));
  return static_cast<float>(static_cast<int64_t>(max) * n) - value;
}

// A parabola that reaches topHeight at x = 0.5 and falls to 0 at x = 0 and x = 1; beyond those it
// changes sign.
float GetNormalizedBellHeight(float topHeight, float x) {
  const float d = x - 0.5f;
  return topHeight + topHeight * -4.0f * d * d;
}

bool CalculateIdealCount(float availableSpace, float minSize, float maxSize, int32_t defaultCount, int32_t& count,
                         float& size) {
  // A zero size makes the quotient infinite or NaN, which ToInt32Checked refuses before count or
  // size is written.
  const int32_t fewest = ToInt32Checked(std::floor(static_cast<double>(availableSpace / maxSize)));
  const int32_t most = ToInt32Checked(std::floor(static_cast<double>(availableSpace / minSize)));
  count = defaultCount;
  if (count < fewest)
    count = fewest;
  else if (count > most)
    count = most;
  size = availableSpace / static_cast<float>(count);
  return count == defaultCount;
}

// Nothing is clamped, so values outside the old range extrapolate: 15 from [0, 10] to [0, 1] gives
// 1.5. oldMin and oldMax must differ, as their difference is the divisor.
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
  return (value - oldMin) / (oldMax - oldMin) * (newMax - newMin) + newMin;
}

float ClampRemap(float value, float oldMin, float oldMax, float newMin, float newMax) {
  // A value outside the range is refused, not clamped. As this test runs first, old bounds given
  // in reverse are reported as a value out of range; the next test catches equal bounds with value
  // on them.
  if (value < oldMin || value > oldMax)
    throw ArgumentOutOfRangeException(engine::Format("value out of range [{0}..{1}]", oldMin, oldMax));
  if (oldMin >= oldMax) throw ArgumentOutOfRangeException(engine::Format("[{0}..{1}] range not correct!", oldMin, oldMax));
  if (newMin >= newMax) throw ArgumentOutOfRangeException(engine::Format("[{0}..{1}] range not correct!", newMin, newMax));
  return Remap(value, oldMin, oldMax, newMin, newMax);
}

float DampenFactor(float dampening, float elapsed) {
  if (dampening < 0.0f) return 1.0f;
  // The fraction of a remaining distance to cover in this step, the same however the time is cut
  // up: with dampening 2, one step of 0.5 covers 0.632, and two steps of 0.25 cover 0.393 each of
  // what is left, again 0.632 together.
  return 1.0f - std::exp(-dampening * elapsed);
}

engine::Color ChangeAlpha(engine::Color color, float a) {
  color.a = a;
  return color;
}

bool IsZero(engine::Vector3 v) { return v == engine::Vector3::zero(); }

engine::Vector3 Clamp(engine::Vector3 v, float min, float max) {
  return {ClampValue(v.x, min, max), ClampValue(v.y, min, max), ClampValue(v.z, min, max)};
}
engine::Vector2 Clamp(engine::Vector2 v, float min, float max) {
  return {ClampValue(v.x, min, max), ClampValue(v.y, min, max)};
}

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

engine::Vector3 Multiply(engine::Vector3 v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
engine::Vector3 Multiply(engine::Vector3 v, engine::Vector3 other) { return Multiply(v, other.x, other.y, other.z); }
engine::Vector2 Multiply(engine::Vector2 v, float x, float y) { return {v.x * x, v.y * y}; }
engine::Vector2 Multiply(engine::Vector2 v, engine::Vector2 other) { return Multiply(v, other.x, other.y); }
// Multiplies by reciprocals, so the last bit can differ from a direct division. A zero in other
// gives an infinity or NaN in that component, not an exception.
engine::Vector3 Divide(engine::Vector3 v, engine::Vector3 other) {
  return {v.x * (1.0f / other.x), v.y * (1.0f / other.y), v.z * (1.0f / other.z)};
}
engine::Vector2 Divide(engine::Vector2 v, engine::Vector2 other) {
  return {v.x * (1.0f / other.x), v.y * (1.0f / other.y)};
}

engine::Vector3Int Rounded(engine::Vector3 v) {
  return {RoundedComponent(v.x), RoundedComponent(v.y), RoundedComponent(v.z)};
}
engine::Vector2Int Rounded(engine::Vector2 v) { return {RoundedComponent(v.x), RoundedComponent(v.y)}; }
engine::Vector3Int Floored(engine::Vector3 v) {
  return {FlooredComponent(v.x), FlooredComponent(v.y), FlooredComponent(v.z)};
}
engine::Vector2Int Floored(engine::Vector2 v) { return {FlooredComponent(v.x), FlooredComponent(v.y)}; }
engine::Vector3Int Ceiled(engine::Vector3 v) {
  return {CeiledComponent(v.x), CeiledComponent(v.y), CeiledComponent(v.z)};
}
engine::Vector2Int Ceiled(engine::Vector2 v) { return {CeiledComponent(v.x), CeiledComponent(v.y)}; }

// A given 0 counts as given and replaces the component; only an empty optional keeps the old one.
engine::Vector2 Change(engine::Vector2 v, std::optional<float> x, std::optional<float> y) {
  return {x.value_or(v.x), y.value_or(v.y)};
}
engine::Vector3 Change(engine::Vector3 v, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
  return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}
engine::Vector4 Change(engine::Vector4 v, std::optional<float> x, std::optional<float> y, std::optional<float> z,
                       std::optional<float> w) {
  return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z), w.value_or(v.w)};
}

// Turns (1, 0) into (0, 1) for a quarter turn. Both result components are computed from the
// unchanged v.
engine::Vector2 RotateRad(engine::Vector2 v, float angleRad) {
  const float c = std::cos(angleRad), s = std::sin(angleRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
engine::Vector2 RotateDeg(engine::Vector2 v, float angleDeg) { return RotateRad(v, angleDeg * kDegToRad); }
engine::Vector2 CreateVector2AngleRad(float angleRad) { return {std::cos(angleRad), std::sin(angleRad)}; }
engine::Vector2 CreateVector2AngleDeg(float angleDeg) { return CreateVector2AngleRad(angleDeg * kDegToRad); }
// Measured from the +x axis and within -pi to pi, so it returns the angle given to
// CreateVector2AngleRad only up to whole turns.
float GetAngleRad(engine::Vector2 v) { return std::atan2(v.y, v.x); }
float GetAngleDeg(engine::Vector2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

engine::Vector3 Position(const engine::Matrix4x4& m) { return {m.m03, m.m13, m.m23}; }
// Lengths are not negative, so a mirrored axis shows the same scale as an unmirrored one.
engine::Vector3 Scale(const engine::Matrix4x4& m) {
  return {m.GetColumn(0).magnitude(), m.GetColumn(1).magnitude(), m.GetColumn(2).magnitude()};
}

std::vector<engine::Vector2> GetCorners(engine::Rect r) {
  return {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
}

// Projects the box onto the xy plane, dropping z; extents are half sizes, hence the doubling.
engine::Rect AsRect(const engine::Bounds& b) {
  const engine::Vector3 c = b.center(), e = b.extents();
  return {c.x - e.x, c.y - e.y, 2.0f * e.x, 2.0f * e.y};
}

bool Contains(engine::Rect r, engine::Rect smaller) {
  return r.Contains(engine::Vector2(smaller.xMin(), smaller.yMin())) &&
         r.Contains(engine::Vector2(smaller.xMax(), smaller.yMax()));
}

// The result can lie on xMax or yMax, which the half-open test in Contains does not count as
// inside.
engine::Vector2 Clamp(engine::Rect r, engine::Vector2 p) {
  return {ClampValue(p.x, r.xMin(), r.xMax()), ClampValue(p.y, r.yMin(), r.yMax())};
}

// The fractions are clamped, so the point does not leave r: x = 1.5 gives xMax.
engine::Vector2 InnerLerp(engine::Rect r, float x, float y) {
  return {r.xMin() + (r.xMax() - r.xMin()) * Clamp01(x), r.yMin() + (r.yMax() - r.yMin()) * Clamp01(y)};
}

// The four numbers are fractions of r, not coordinates: 0.25 and 0.75 across a width from 0 to 100
// give 25 to 75.
engine::Rect InnerLerp(engine::Rect r, float xMin, float yMin, float xMax, float yMax) {
  const engine::Vector2 lo = InnerLerp(r, xMin, yMin), hi = InnerLerp(r, xMax, yMax);
  return engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

engine::Vector2 RandomPosition(engine::Rect r) {
  // Two statements fix the order of the draws; as arguments of one call they could be evaluated in
  // either order, and a seeded run could swap x and y.
  const float x = engine::Random::value();
  const float y = engine::Random::value();
  return InnerLerp(r, x, y);
}

// The first rectangle is not read; the result depends on center and size alone.
engine::Rect FromCenter(engine::Rect, engine::Vector2 center, engine::Vector2 size) {
  return {center.x - 0.5f * size.x, center.y - 0.5f * size.y, size.x, size.y};
}

engine::Rect Scale(engine::Rect r, float f) { return Scale(r, f, f); }
// Scales about the centre, not the corner: x 10 and width 20 with fx 0.5 give x 10 + 10 - 5 = 15
// and width 10, with the centre still at 20.
engine::Rect Scale(engine::Rect r, float fx, float fy) {
  const float w = r.width(), h = r.height();
  return {r.x() + w * 0.5f - w * fx * 0.5f, r.y() + h * 0.5f - h * fy * 0.5f, w * fx, h * fy};
}

// Divides position and size alike, so passing the width and height of a surrounding area gives r
// as fractions of that area.
engine::Rect Normalized(engine::Rect r, float fx, float fy) {
  return {r.x() / fx, r.y() / fy, r.width() / fx, r.height() / fy};
}

// f is the margin on each side, so the width and height grow by 2f and the centre stays; a
// negative f shrinks.
engine::Rect Grown(engine::Rect r, float f) { return {r.x() - f, r.y() - f, r.width() + 2.0f * f, r.height() + 2.0f * f}; }
engine::Rect Grown(engine::Rect r, engine::Vector2 half) {
  return {r.x() - half.x, r.y() - half.y, r.width() + 2.0f * half.x, r.height() + 2.0f * half.y};
}

namespace {

// Finds the middle of the cell and steps back half a cell. For a width of 100 from 0 in 4 columns,
// column 2 starts at 25 * 2.5 - 12.5 = 50. cols and rows must not be 0, which both callers ensure.
engine::Rect Cell(engine::Rect r, int32_t cols, int32_t rows, int32_t column, int32_t row) {
  const float w = r.width() / static_cast<float>(cols), h = r.height() / static_cast<float>(rows);
  const float x = r.xMin() + w * (static_cast<float>(column) + 0.5f) - w * 0.5f;
  const float y = r.yMin() + h * (static_cast<float>(row) + 0.5f) - h * 0.5f;
  return {x, y, w, h};
}

}  // namespace

// The cell at a given column and row is at index row * cols + column.
std::vector<engine::Rect> Split(engine::Rect r, int32_t cols, int32_t rows) {
  if (cols < 2) cols = 1;
  if (rows < 2) rows = 1;
  std::vector<engine::Rect> cells;
  // Each factor is widened before multiplying, so the product is not formed in 32 bits.
  cells.reserve(static_cast<size_t>(cols) * static_cast<size_t>(rows));
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < cols; ++j) cells.push_back(Cell(r, cols, rows, j, i));
  return cells;
}

std::vector<std::vector<engine::Rect>> Split2D(engine::Rect r, int32_t cols, int32_t rows) {
  if (cols < 2) cols = 1;
  if (rows < 2) rows = 1;
  std::vector<std::vector<engine::Rect>> cells(static_cast<size_t>(cols));
  for (int32_t j = 0; j < cols; ++j) {
    cells[static_cast<size_t>(j)].reserve(static_cast<size_t>(rows));
    for (int32_t i = 0; i < rows; ++i) cells[static_cast<size_t>(j)].push_back(Cell(r, cols, rows, j, i));
  }
  return cells;
}

engine::Vector3 InnerLerp(const engine::Bounds& b, float x, float y, float z) {
  const engine::Vector3 lo = b.min(), hi = b.max();
  return {lo.x + (hi.x - lo.x) * Clamp01(x), lo.y + (hi.y - lo.y) * Clamp01(y), lo.z + (hi.z - lo.z) * Clamp01(z)};
}

// The inverse of InnerLerp, axis by axis. On an axis from 0 to 10, position 15 gives 1 when
// clamped and 1.5 when not. An axis without thickness gives 0 when clamped, otherwise an infinity
// or NaN from InverseLerpUnclamped.
engine::Vector3 InnerInverseLerp(const engine::Bounds& b, engine::Vector3 pos, bool clamped) {
  const engine::Vector3 lo = b.min(), hi = b.max();
  engine::Vector3 result;
  for (int axis = 0; axis < 3; ++axis) {
    const float mn = lo[axis], mx = hi[axis], p = pos[axis];
    if (clamped)
      result[axis] = mn == mx ? 0.0f : Clamp01((p - mn) / (mx - mn));
    else
      result[axis] = InverseLerpUnclamped(mn, mx, p);
  }
  return result;
}

engine::Vector3 RandomPosition(const engine::Bounds& b) {
  const float x = engine::Random::value();
  const float y = engine::Random::value();
  const float z = engine::Random::value();
  return InnerLerp(b, x, y, z);
}

// The min corner lies on all three low faces and the max corner on all three high ones, so two
// points are enough to place six planes.
std::vector<engine::Plane> GetPlanes(const engine::Bounds& b, bool normalsInside) {
  const float s = normalsInside ? -1.0f : 1.0f;
  const engine::Vector3 lo = b.min(), hi = b.max();
  return {engine::Plane(engine::Vector3(-1, 0, 0) * s, lo), engine::Plane(engine::Vector3(0, 0, -1) * s, lo),
          engine::Plane(engine::Vector3(0, -1, 0) * s, lo), engine::Plane(engine::Vector3(1, 0, 0) * s, hi),
          engine::Plane(engine::Vector3(0, 0, 1) * s, hi),  engine::Plane(engine::Vector3(0, 1, 0) * s, hi)};
}

// Solves the plane equation for each face and keeps the smallest positive t, which from inside is
// where the ray leaves. From the centre of a box reaching from -1 to 1, along +x, the +x face
// gives t = 1, the -x face gives -1 and is dropped, and the other four are parallel. t counts in
// lengths of ray.direction().
bool IntersectRayFromInside(const engine::Bounds& b, const engine::Ray& ray, float& dist) {
  dist = 0.0f;
  if (!b.Contains(ray.origin())) return false;
  constexpr float kTiny = 8.0f * std::numeric_limits<float>::denorm_min();
  // A negative best means that no face has been found yet.
  float best = -1.0f;
  for (const engine::Plane& plane : GetPlanes(b, true)) {
    const float d = engine::Vector3::Dot(ray.direction(), plane.normal());
    // A ray parallel to the face does not meet it, and d is about to be a divisor.
    if (std::fabs(d) < kTiny) continue;
    const float t = (-engine::Vector3::Dot(ray.origin(), plane.normal()) - plane.distance()) / d;
    if (t > 0.0f && (best < 0.0f || t < best)) best = t;
  }
  if (best >= 0.0f) dist = best;
  return true;
}

// Bits of the index pick the side of each axis, 4 for x, 2 for y and 1 for z: corner 5 is (hi.x,
// lo.y, hi.z). A flat box still gives eight, with repeats.
std::vector<engine::Vector3> GetCorners(const engine::Bounds& b) {
  const engine::Vector3 lo = b.min(), hi = b.max();
  std::vector<engine::Vector3> corners;
  corners.reserve(8);
  for (float x : {lo.x, hi.x})
    for (float y : {lo.y, hi.y})
      for (float z : {lo.z, hi.z}) corners.emplace_back(x, y, z);
  return corners;
}

// The boxes are aligned to the axes, so the two extreme corners settle it for all eight.
bool Contains(const engine::Bounds& b, const engine::Bounds& another) {
  return b.Contains(another.min()) && b.Contains(another.max());
}

void Encapsulate(engine::BoundsInt& b, engine::Vector3Int v) {
  // Read before min is written, so that the new max is worked out from the box as it came in.
  const engine::Vector3Int oldMax = b.max();
  b.min(engine::Vector3Int::Min(b.min(), v));
  b.max(engine::Vector3Int::Max(oldMax, v));
}

void Expand(engine::BoundsInt& b, int32_t i) { Expand(b, engine::Vector3Int(i, i, i)); }
// Each side moves by i, so the size grows by twice i on each axis. The two steps rely on setting
// one corner leaving the other in place.
void Expand(engine::BoundsInt& b, engine::Vector3Int i) {
  b.max(b.max() + i);
  b.min(b.min() - i);
}

// Same order as for Bounds; hi is max() itself, with nothing taken off for the last cell.
std::vector<engine::Vector3Int> GetCorners(const engine::BoundsInt& b) {
  const engine::Vector3Int lo = b.min(), hi = b.max();
  std::vector<engine::Vector3Int> corners;
  corners.reserve(8);
  for (int32_t x : {lo.x, hi.x})
    for (int32_t y : {lo.y, hi.y})
      for (int32_t z : {lo.z, hi.z}) corners.emplace_back(x, y, z);
  return corners;
}

}  // namespace Orvek::Common::Util
