// General helpers over numbers and text: remapping between ranges, zero and equality tests, short
// texts of large numbers, clock texts of durations, version numbers, name splitting, fixed layout
// offsets, 2D rotations and angles, single-component replacement in vectors and colours, the layers
// of a mask, saved-file checks and the clipboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/BigInteger.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/object/LayerMask.h"

namespace Util {

// Linear map of value from [oldMin, oldMax] to [newMin, newMax]; nothing is clamped, and equal old
// bounds give an infinite or undefined result.
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);
// As Remap after checking, in order: value inside [oldMin, oldMax] ("value out of range [a..b]"),
// oldMin < oldMax, newMin < newMax. Each failure is an ArgumentOutOfRangeException whose parameter
// name carries the sentence.
float ClampRemap(float value, float oldMin, float oldMax, float newMin, float newMax);

// Magnitude below the smallest positive float: in effect only zero itself.
bool IsZero(float value);
bool IsZero(float val, float epsilon);
// Magnitude below the smallest positive double.
bool IsZero(double value);
bool Equal(float valA, float valB);

float DistanceStick(float sizeStickX);
float DistanceScrollMove(float sizeScrollbar);
float DistanceScrollDrag(float sizeScrollbar);

// The numbers of the set bits, 0 to 31 ascending.
std::vector<int32_t> GetAllLayerMaskInspectorIndex(engine::LayerMask _mask);

// Up to three digits stay as they are; longer numbers keep their leading group and two truncated
// decimals, then K, M, B, T or two letters (1234 gives "1.23K"). The text form reads the part before
// the first '.'; an empty text is an IndexOutOfRangeException, a non-digit a FormatException.
std::string ToAlphabet(const Orvek::Common::BigInteger& number);
std::string ToAlphabet(std::string_view value);

// "hh:mm:ss" of the duration rounded to the millisecond; whole days are dropped, and each negative
// part carries its own minus sign.
std::string ConvertSecondToTime(double seconds);
// The text as a decimal number in the invariant format; 0 when it is not one ("1.2.3").
float ConvertVersion(std::string_view version);
// The pieces between occurrences of x, empty pieces included (an empty name gives one empty piece).
std::vector<std::string> CutName(std::string_view name, char x);

// The vector with each given component replaced.
engine::Vector2 Change(engine::Vector2 vector, std::optional<float> x = {}, std::optional<float> y = {});
engine::Vector3 Change(engine::Vector3 vector, std::optional<float> x = {}, std::optional<float> y = {},
                       std::optional<float> z = {});
engine::Vector4 Change(engine::Vector4 vector, std::optional<float> x = {}, std::optional<float> y = {},
                       std::optional<float> z = {}, std::optional<float> w = {});
engine::Color ChangeAlpha(engine::Color color, float a);

// Counter-clockwise turns and angles; degrees convert with 0.017453292 and 57.29578.
engine::Vector2 RotateRad(engine::Vector2 v, float angleRad);
engine::Vector2 RotateDeg(engine::Vector2 v, float angleDeg);
engine::Vector2 CreateVector2AngleRad(float angleRad);
engine::Vector2 CreateVector2AngleDeg(float angleDeg);
// In (-pi, pi].
float GetAngleRad(engine::Vector2 vector);
float GetAngleDeg(engine::Vector2 vector);

// The file path + "/" + name + ".sl". A missing file is no error; file-system errors (no permission)
// are thrown to the caller.
bool ExistsFile(const std::string& path, const std::string& name);
void RemoveFile(const std::string& path, const std::string& name);
// Puts data on the system clipboard as text.
void CopyToClipboard(const std::string& data);

}  // namespace Util
