// Colours: float Color (unclamped, HDR allowed), byte Color32, HSV conversions and the HTML hex
// strings the game's data uses ("#RRGGBB", "#RRGGBBAA").
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

struct Color {
  // Components are never clamped; values above 1 are HDR.
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // Implicit to and from Vector4 (x, y, z, w = r, g, b, a).
  constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr operator Vector4() const { return {r, g, b, a}; }

  float& operator[](int32_t index);
  float operator[](int32_t index) const { return const_cast<Color&>(*this)[index]; }

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // The engine's yellow is slightly warm, not pure (1, 1, 0).
  static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Perceived brightness (Rec. 601 weights).
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  // sRGB to linear and back, alpha untouched.
  Color linear() const;
  Color gamma() const;

  constexpr bool Equals(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  std::string ToString() const;

  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

  // Hue, saturation and value each in [0, 1] for ordinary colours; V follows the brightest component,
  // so HDR colours give V > 1.
  static void RGBToHSV(Color rgbColor, float& H, float& S, float& V);
  // Pointer form; null outputs are skipped.
  static void RGBToHSV(Color rgbColor, float* H, float* S, float* V);
  // Hue wraps (1.25 is 0.25). S and V are not clamped; with hdr false the result is clamped to [0, 1].
  // Alpha is 1.
  static Color HSVToRGB(float H, float S, float V, bool hdr = true);
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
constexpr Color operator*(float k, Color x) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
constexpr Color operator/(Color x, float k) { return {x.r / k, x.g / k, x.b / k, x.a / k}; }
constexpr Color& operator+=(Color& x, Color y) { return x = x + y; }
constexpr Color& operator-=(Color& x, Color y) { return x = x - y; }
constexpr Color& operator*=(Color& x, Color y) { return x = x * y; }
constexpr Color& operator*=(Color& x, float k) { return x = x * k; }
constexpr Color& operator/=(Color& x, float k) { return x = x / k; }
// Approximate, with the Vector4 rule.
constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }
inline std::ostream& operator<<(std::ostream& os, const Color& c) { return os << c.ToString(); }

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Each component clamped to [0, 1] then rounded (halves to even); NaN gives 0.
  Color32(Color c);
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  uint8_t& operator[](int32_t index);
  uint8_t operator[](int32_t index) const { return const_cast<Color32&>(*this)[index]; }

  std::string ToString() const;

  // Components lerped as floats and truncated toward zero.
  static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  static Color32 LerpUnclamped(Color32 x, Color32 y, float t);
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }
inline std::ostream& operator<<(std::ostream& os, const Color32& c) { return os << c.ToString(); }

class ColorUtility {
 public:
  // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; alpha 1 when absent)
  // and the colour names red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white,
  // silver, grey, gray, black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta.
  // Anything else returns false and sets color to clear (0, 0, 0, 0).
  static bool TryParseHtmlString(std::string_view htmlString, Color& color);
  // Upper-case hex through Color32 (clamped, rounded), without a leading '#'.
  static std::string ToHtmlStringRGB(Color color);
  static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
