// The common utilities' scalar, vector, matrix, rectangle, box and integer-box operations, as free
// functions whose first argument is the value they work on. Float-to-integer results are checked
// (OverflowException for values a 32-bit integer cannot hold, infinities and NaN).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/math/VectorInt.h"

namespace Orvek::Common::Util {

// Scalars.
// value snapped to one of `steps` evenly spaced positions from `from` to `to` (both ends included),
// the nearest one, halves to the even position; `from` when from equals to.
float StepSnap(float from, float to, float value, int32_t steps);
// (x - a) / (b - a); for a == b, (x - a) times +infinity.
float InverseLerpUnclamped(float a, float b, float x);
// value wrapped into [0, count); 0 when count <= 0.
int32_t Repeat(int32_t value, int32_t count);
// Goes up and down between 0 and max; 0 when max <= 0.
float PingPong(float value, int32_t max);
float GetNormalizedBellHeight(float topHeight, float x);
// Fits defaultCount items of a size in [minSize, maxSize] into availableSpace, adjusting the count
// when needed (the fewest count wins when the two bounds cross). True when defaultCount fitted as is.
bool CalculateIdealCount(float availableSpace, float minSize, float maxSize, int32_t defaultCount, int32_t& count,
                         float& size);
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);
// Remap after checking value against [oldMin, oldMax] and both ranges (ArgumentOutOfRangeException).
float ClampRemap(float value, float oldMin, float oldMax, float newMin, float newMax);
// 1 - e^(-dampening * elapsed); 1 for a negative dampening.
float DampenFactor(float dampening, float elapsed);

// Vectors and colours.
engine::Color ChangeAlpha(engine::Color color, float a);
bool IsZero(engine::Vector3 v);
engine::Vector3 Clamp(engine::Vector3 v, float min, float max);
engine::Vector2 Clamp(engine::Vector2 v, float min, float max);
engine::Vector3 Flat(engine::Vector3 v);
engine::Vector3 Multiply(engine::Vector3 v, float x, float y, float z);
engine::Vector3 Multiply(engine::Vector3 v, engine::Vector3 other);
engine::Vector2 Multiply(engine::Vector2 v, float x, float y);
engine::Vector2 Multiply(engine::Vector2 v, engine::Vector2 other);
engine::Vector3 Divide(engine::Vector3 v, engine::Vector3 other);
engine::Vector2 Divide(engine::Vector2 v, engine::Vector2 other);
// Halves to the even neighbour, in double precision.
engine::Vector3Int Rounded(engine::Vector3 v);
engine::Vector2Int Rounded(engine::Vector2 v);
engine::Vector3Int Floored(engine::Vector3 v);
engine::Vector2Int Floored(engine::Vector2 v);
engine::Vector3Int Ceiled(engine::Vector3 v);
engine::Vector2Int Ceiled(engine::Vector2 v);
// Each component that is given replaces the vector's.
engine::Vector2 Change(engine::Vector2 v, std::optional<float> x = {}, std::optional<float> y = {});
engine::Vector3 Change(engine::Vector3 v, std::optional<float> x = {}, std::optional<float> y = {},
                       std::optional<float> z = {});
engine::Vector4 Change(engine::Vector4 v, std::optional<float> x = {}, std::optional<float> y = {},
                       std::optional<float> z = {}, std::optional<float> w = {});
// Counter-clockwise.
engine::Vector2 RotateRad(engine::Vector2 v, float angleRad);
engine::Vector2 RotateDeg(engine::Vector2 v, float angleDeg);
engine::Vector2 CreateVector2AngleRad(float angleRad);
engine::Vector2 CreateVector2AngleDeg(float angleDeg);
float GetAngleRad(engine::Vector2 v);
float GetAngleDeg(engine::Vector2 v);

// Matrices.
engine::Vector3 Position(const engine::Matrix4x4& m);
// The lengths of columns 0, 1 and 2, each with all four components.
engine::Vector3 Scale(const engine::Matrix4x4& m);

// Rectangles.
// (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin).
std::vector<engine::Vector2> GetCorners(engine::Rect r);
engine::Rect AsRect(const engine::Bounds& b);
// Both corners of `smaller` inside r by the half-open test, so a rectangle does not contain itself.
bool Contains(engine::Rect r, engine::Rect smaller);
engine::Vector2 Clamp(engine::Rect r, engine::Vector2 p);
engine::Vector2 InnerLerp(engine::Rect r, float x, float y);
engine::Rect InnerLerp(engine::Rect r, float xMin, float yMin, float xMax, float yMax);
// InnerLerp at two draws of the engine's global random source, x first.
engine::Vector2 RandomPosition(engine::Rect r);
engine::Rect FromCenter(engine::Rect ignored, engine::Vector2 center, engine::Vector2 size);
engine::Rect Scale(engine::Rect r, float f);
engine::Rect Scale(engine::Rect r, float fx, float fy);
engine::Rect Normalized(engine::Rect r, float fx, float fy);
engine::Rect Grown(engine::Rect r, float f);
engine::Rect Grown(engine::Rect r, engine::Vector2 half);
// rows x cols cells, row by row from yMin; cols and rows below 2 count as 1.
std::vector<engine::Rect> Split(engine::Rect r, int32_t cols, int32_t rows);
// The same cells indexed [column][row].
std::vector<std::vector<engine::Rect>> Split2D(engine::Rect r, int32_t cols, int32_t rows);

// Boxes.
engine::Vector3 InnerLerp(const engine::Bounds& b, float x, float y, float z);
engine::Vector3 InnerInverseLerp(const engine::Bounds& b, engine::Vector3 pos, bool clamped);
// InnerLerp at three draws of the engine's global random source, x, y, z in that order.
engine::Vector3 RandomPosition(const engine::Bounds& b);
// -x, -z, -y through min, then +x, +z, +y through max; normals point out unless normalsInside.
std::vector<engine::Plane> GetPlanes(const engine::Bounds& b, bool normalsInside);
// From an origin inside the box (inclusive), the distance to the nearest face ahead. False with dist
// 0 when the origin is outside; true with dist 0 when no face is ahead.
bool IntersectRayFromInside(const engine::Bounds& b, const engine::Ray& ray, float& dist);
// The eight corners, x outermost, then y, then z innermost.
std::vector<engine::Vector3> GetCorners(const engine::Bounds& b);
// Inclusive: a box contains itself.
bool Contains(const engine::Bounds& b, const engine::Bounds& another);

// Integer boxes, changed in place.
void Encapsulate(engine::BoundsInt& b, engine::Vector3Int v);
void Expand(engine::BoundsInt& b, int32_t i);
void Expand(engine::BoundsInt& b, engine::Vector3Int i);
std::vector<engine::Vector3Int> GetCorners(const engine::BoundsInt& b);

}  // namespace Orvek::Common::Util
