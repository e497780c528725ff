/*
 * Converts colours between float, byte, HSV and text forms. Text in TryParseHtmlString is first
 * read into a Color32, from hex digits or a name table, and only then widened to a float Color.
 * The other way, both hex writers narrow through the Color32 constructor, so ToByte alone decides
 * how floats become bytes. The HSV and sRGB conversions stay in floats and let values above 1
 * through, except where HSVToRGB is told to clamp.
 */
#include "platform/engine/math/Color.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

// The const overload in the header casts const away and calls this one, so the body must never
// write to the object.
float& Color::operator[](int32_t index) {
  switch (index) {
    case 0:
      return r;
    case 1:
      return g;
    case 2:
      return b;
    case 3:
      return a;
    default:
      throw std::out_of_range("Invalid Color index(" + std::to_string(index) + ")!");
  }
}

namespace {

// The straight segment near black also takes negative input, so pow never sees a negative base.
// Input above 1 simply continues along the curve. For example, 0.5 gives about 0.214.
float SrgbToLinear(float c) {
  if (c <= 0.04045f) return c / 12.92f;
  return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Inverse of SrgbToLinear. The two thresholds have to agree: 0.0031308 * 12.92 is about 0.04045,
// so both functions change branch at the same colour.
float LinearToSrgb(float c) {
  if (c <= 0.0031308f) return c * 12.92f;
  return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

uint8_t ToByte(float c) {
  // Clamp01 and Round both pass NaN through, hence the range test before the cast. 0.5 becomes
  // 127.5, which rounds to the even 128.
  const float v = Mathf::Round(Mathf::Clamp01(c) * 255.0f);
  return v >= 0.0f && v <= 255.0f ? static_cast<uint8_t>(v) : 0;  // NaN falls through to 0
}

// One conversion for the three hue sectors: dominant is the largest component, c1 and c2 the others in
// hue order, offset the sector's start in sixths of a turn.
void HsvFromDominant(float offset, float dominant, float c1, float c2, float& H, float& S, float& V) {
  V = dominant;
  // Black has no hue or saturation, and leaving here keeps V out of the division below.
  if (V == 0.0f) {
    H = 0.0f;
    S = 0.0f;
    return;
  }
  const float smallest = c1 > c2 ? c2 : c1;
  const float diff = V - smallest;
  // A zero diff means all three components are equal, so c1 - c2 is 0 as well and the hue is just
  // the offset.
  if (diff != 0.0f) {
    S = diff / V;
    H = offset + (c1 - c2) / diff;
  } else {
    S = 0.0f;
    H = offset + (c1 - c2);
  }
  H /= 6.0f;
  // Only the red sector, with offset 0, goes negative, when blue exceeds green. (1, 0, 0.5) gives
  // -0.5 sixths, or -0.083, which wraps to 0.917.
  if (H < 0.0f) H += 1.0f;
}

}  // namespace

Color Color::linear() const { return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b), a}; }
Color Color::gamma() const { return {LinearToSrgb(r), LinearToSrgb(g), LinearToSrgb(b), a}; }

std::string Color::ToString() const {
  char buffer[128];
  // snprintf cuts the text to fit the buffer, which matters only for extremely large components.
  std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
  return buffer;
}

void Color::RGBToHSV(Color c, float& H, float& S, float& V) {
  // The strict comparisons settle ties: green wins over an equal blue, and red over either. Greys
  // therefore land in the red sector and get hue 0.
  if (c.b > c.g && c.b > c.r)
    HsvFromDominant(4.0f, c.b, c.r, c.g, H, S, V);
  else if (c.g > c.r)
    HsvFromDominant(2.0f, c.g, c.b, c.r, H, S, V);
  else
    HsvFromDominant(0.0f, c.r, c.g, c.b, H, S, V);
}

void Color::RGBToHSV(Color c, float* H, float* S, float* V) {
  // Locals let the reference form run in full whichever outputs the caller left null.
  float h = 0.0f, s = 0.0f, v = 0.0f;
  RGBToHSV(c, h, s, v);
  if (H) *H = h;
  if (S) *S = s;
  if (V) *V = v;
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
  Color out = white();
  // Without saturation the hue has no effect, so V goes to all three channels.
  if (S == 0.0f) {
    out.r = out.g = out.b = V;
  } else if (V == 0.0f) {
    out.r = out.g = out.b = 0.0f;
  } else {
    // Wraps the hue into one turn and counts it in sixths. Hue 1.25 wraps to 0.25, giving h6 =
    // 1.5, sector 1 and f = 0.5; with S and V at 1 the result is (0.5, 1, 0).
    const float h6 = Mathf::Repeat(H, 1.0f) * 6.0f;
    const float sector = std::floor(h6);
    const float f = h6 - sector;
    // p is the lowest channel of the sector, q the one falling as f grows and t the one rising.
    // Each case below places V, p and either q or t.
    const float p = V * (1.0f - S);
    const float q = V * (1.0f - S * f);
    const float t = V * (1.0f - S * (1.0f - f));
    switch (static_cast<int>(sector)) {
      case 1:
        out = {q, V, p};
        break;
      case 2:
        out = {p, V, t};
        break;
      case 3:
        out = {p, q, V};
        break;
      case 4:
        out = {t, p, V};
        break;
      case 5:
        out = {V, p, q};
        break;
      default:
        out = {V, t, p};
        break;  // 0, and 6 when the hue rounds up to a full turn
    }
    // V above 1, or S outside 0..1, can push channels out of range.
    if (!hdr) {
      out.r = Mathf::Clamp01(out.r);
      out.g = Mathf::Clamp01(out.g);
      out.b = Mathf::Clamp01(out.b);
    }
  }
  out.a = 1.0f;
  return out;
}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

uint8_t& Color32::operator[](int32_t index) {
  switch (index) {
    case 0:
      return r;
    case 1:
      return g;
    case 2:
      return b;
    case 3:
      return a;
    default:
      throw std::out_of_range("Invalid Color32 index(" + std::to_string(index) + ")!");
  }
}

std::string Color32::ToString() const {
  return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " + std::to_string(a) +
         ")";
}

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
  // Truncated toward zero; kept in range so an extrapolating t cannot make the cast undefined.
  auto mix = [t](uint8_t from, uint8_t to) -> uint8_t {
    // The bytes promote to int, so to - from may be negative. From 10 to 20 at 0.25 gives 12.5,
    // stored as 12.
    const float v = from + (to - from) * t;
    // Written as a negated comparison so that NaN also ends up as 0.
    if (!(v >= 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<uint8_t>(v);
  };
  return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

namespace {

// Returns -1 for a non-hex character; ParseHex relies on the result being negative.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  Color32 color;
};

// These differ from the Color constants of the same name: "green" is half-bright here and "lime"
// is full green, while "yellow" is pure. Keep the array size equal to the number of entries, since
// a spare one would have an empty name and match empty text. Names must be unique, as the first
// match wins.
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},   {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},   {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
}};

// Folds only ASCII letters, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char ca = a[i], cb = b[i];
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<char>(ca - 'A' + 'a');
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<char>(cb - 'A' + 'a');
    if (ca != cb) return false;
  }
  return true;
}

// The caller must pass at most eight digits, because the loop fills values before the switch
// checks the length. On failure out is left untouched.
bool ParseHex(std::string_view digits, Color32& out) {
  int values[8];
  for (size_t i = 0; i < digits.size(); ++i) {
    values[i] = HexDigit(digits[i]);
    if (values[i] < 0) return false;
  }
  auto byteAt = [&](size_t i) { return static_cast<uint8_t>(values[i] * 16 + values[i + 1]); };
  // Multiplying by 17 repeats the digit, so "F80" reads as FF, 88, 00.
  auto nibbleAt = [&](size_t i) { return static_cast<uint8_t>(values[i] * 17); };
  // An empty string or a length such as 5 or 7 reaches the default and fails, even if each digit
  // is valid.
  switch (digits.size()) {
    case 3:
      out = {nibbleAt(0), nibbleAt(1), nibbleAt(2), 255};
      return true;
    case 4:
      out = {nibbleAt(0), nibbleAt(1), nibbleAt(2), nibbleAt(3)};
      return true;
    case 6:
      out = {byteAt(0), byteAt(2), byteAt(4), 255};
      return true;
    case 8:
      out = {byteAt(0), byteAt(2), byteAt(4), byteAt(6)};
      return true;
    default:
      return false;
  }
}

std::string Hex(std::initializer_list<uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s;
  for (uint8_t v : bytes) {
    s += kDigits[v >> 4];
    s += kDigits[v & 15];
  }
  return s;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
  Color32 parsed;
  bool ok = false;
  if (!text.empty() && text.front() == '#') {
    const std::string_view digits = text.substr(1);
    // The length test must come first, as it keeps ParseHex within its eight slots.
    ok = digits.size() <= 8 && ParseHex(digits, parsed);
  } else {
    for (const auto& named : kNamedColors) {
      if (EqualsIgnoreCase(named.name, text)) {
        parsed = named.color;
        ok = true;
        break;
      }
    }
  }
  // color is written on failure too, so a caller cannot keep a default in it across the call.
  color = ok ? Color(parsed) : Color::clear();
  return ok;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
  // Values outside 0..1 are clamped here, so an HDR colour does not survive a round trip through
  // text.
  const Color32 c(color);
  return Hex({c.r, c.g, c.b});
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
  const Color32 c(color);
  return Hex({c.r, c.g, c.b, c.a});
}

}  // namespace engine
