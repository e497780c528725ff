/*
 * Converts and checks plain values: ranges, mask bits, number and time texts, vectors, angles and
 * save paths. Nothing is remembered between calls, so the functions need no order of use; the file
 * and clipboard functions are the ones that act outside their arguments. Several build on a
 * simpler one: ClampRemap checks and then calls Remap, the degree forms wrap the radian forms, and
 * RemoveFile asks ExistsFile. Bad input is met in different ways, as ClampRemap throws while
 * ConvertVersion answers 0.
 */
#include "data/util/UtilNumbers.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "core/utility/NumberTextUtil.h"
#include "data/util/UtilError.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/system/NumberText.h"
#include "platform/engine/system/TimeSpan.h"
#include "platform/engine/ui/Clipboard.h"

namespace Util {

// The value becomes a fraction of the old range, then is scaled and shifted into the new one: 5 in
// 0..10 mapped to 100..200 gives 0.5 * 100 + 100 = 150.
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
  return (value - oldMin) / (oldMax - oldMin) * (newMax - newMin) + newMin;
}

float ClampRemap(float value, float oldMin, float oldMax, float newMin, float newMax) {
  if (value < oldMin || value > oldMax)
    throw ::Error::ArgumentOutOfRange(engine::Format("value out of range [{0}..{1}]", oldMin, oldMax));
  // Reversed old bounds already fail the check above for any real number, so what is left to catch
  // here is equal bounds, where Remap would divide by zero.
  if (oldMin >= oldMax) throw ::Error::ArgumentOutOfRange("[oldMin..oldMax] range not correct!");
  if (newMin >= newMax) throw ::Error::ArgumentOutOfRange("[newMin..newMax] range not correct!");
  return Remap(value, oldMin, oldMax, newMin, newMax);
}

bool IsZero(float value) { return std::fabs(value) < engine::Mathf::Epsilon; }
// The comparison is strict, so an epsilon of 0 gives false even for 0.
bool IsZero(float val, float epsilon) { return std::fabs(val) < epsilon; }
bool IsZero(double value) { return std::fabs(value) < std::numeric_limits<double>::denorm_min(); }
// In effect exact equality; two equal infinities subtract to NaN and so count as different.
bool Equal(float valA, float valB) { return std::fabs(valA - valB) < engine::Mathf::Epsilon; }

float DistanceStick(float sizeStickX) {
  const float shortened = sizeStickX - 1.321f;
  return shortened + 0.215f;
}
float DistanceScrollMove(float sizeScrollbar) { return sizeScrollbar - 0.5f; }
float DistanceScrollDrag(float sizeScrollbar) { return sizeScrollbar - 0.205f; }

std::vector<int32_t> GetAllLayerMaskInspectorIndex(engine::LayerMask _mask) {
  std::vector<int32_t> layers;
  // Unsigned bits keep the test of bit 31 well defined; a mask of 5 gives 0 and 2.
  const auto bits = static_cast<uint32_t>(_mask.value());
  for (int32_t i = 0; i < 32; ++i)
    if (bits & (1u << i)) layers.push_back(i);
  return layers;
}

std::string ToAlphabet(const Orvek::Common::BigInteger& number) { return Orvek::Common::Util::ToAlphabet(number); }
std::string ToAlphabet(std::string_view value) { return Orvek::Common::Util::ToAlphabet(value); }

std::string ConvertSecondToTime(double seconds) {
  const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
  // 90061 seconds is one day and 3661 seconds, and prints as 01:01:01.
  return engine::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

float ConvertVersion(std::string_view version) {
  float result = 0.0f;
  if (!engine::TryParseFloat(version, result, engine::NumberStyles::Float | engine::NumberStyles::AllowThousands))
    return 0.0f;
  return result;
}

std::vector<std::string> CutName(std::string_view name, char x) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = name.find(x, start);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(name.substr(start, at - start));
    start = at + 1;
  }
  // The text after the last x is a piece too: "a_b_" cut at '_' ends with start at 4, the length,
  // where substr is still valid and adds an empty third piece.
  pieces.emplace_back(name.substr(start));
  return pieces;
}

// An optional tells "set to 0" from "leave alone": passing 0 for x clears it, passing nothing
// keeps it.
engine::Vector2 Change(engine::Vector2 vector, std::optional<float> x, std::optional<float> y) {
  if (x) vector.x = *x;
  if (y) vector.y = *y;
  return vector;
}
engine::Vector3 Change(engine::Vector3 vector, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
  if (x) vector.x = *x;
  if (y) vector.y = *y;
  if (z) vector.z = *z;
  return vector;
}
engine::Vector4 Change(engine::Vector4 vector, std::optional<float> x, std::optional<float> y, std::optional<float> z,
                       std::optional<float> w) {
  if (x) vector.x = *x;
  if (y) vector.y = *y;
  if (z) vector.z = *z;
  if (w) vector.w = *w;
  return vector;
}
engine::Color ChangeAlpha(engine::Color color, float a) {
  color.a = a;
  return color;
}

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

engine::Vector2 RotateRad(engine::Vector2 v, float angleRad) {
  const float c = std::cos(angleRad), s = std::sin(angleRad);
  return engine::Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}
engine::Vector2 RotateDeg(engine::Vector2 v, float angleDeg) { return RotateRad(v, angleDeg * kDegToRad); }
engine::Vector2 CreateVector2AngleRad(float angleRad) {
  return engine::Vector2(std::cos(angleRad), std::sin(angleRad));
}
engine::Vector2 CreateVector2AngleDeg(float angleDeg) { return CreateVector2AngleRad(angleDeg * kDegToRad); }
float GetAngleRad(engine::Vector2 vector) { return std::atan2(vector.y, vector.x); }
float GetAngleDeg(engine::Vector2 vector) { return GetAngleRad(vector) * kRadToDeg; }

namespace {
std::filesystem::path SavedFile(const std::string& path, const std::string& name) {
  return std::filesystem::path(path + "/" + name + ".sl");
}
}  // namespace

bool ExistsFile(const std::string& path, const std::string& name) {
  return std::filesystem::exists(SavedFile(path, name));
}

void RemoveFile(const std::string& path, const std::string& name) {
  // remove accepts a missing file as well, so one that vanishes after the check raises no error.
  if (ExistsFile(path, name)) std::filesystem::remove(SavedFile(path, name));
}

void CopyToClipboard(const std::string& data) { engine::GUIUtility::systemCopyBuffer(data); }

}  // namespace Util
