/*
 * Maps a time from 0 to 1 onto an easing curve, and converts between eases and their names.
 * EaseValue clamps the time, settles the optional parameters and picks the formula by a switch;
 * the bounce and elastic curves share the helpers above it. The two name functions search one
 * table in opposite directions. Nothing here keeps state between calls.
 */
#include "platform/tweens/Ease.h"

#include <array>
#include <utility>

namespace tweens {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of the same steepness, each centred on its own t and raised by its own floor.
// They meet at height 1: at t = 1/d the first gives n / (d * d) = 1, and the second gives 0.25 +
// 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The elastic wave's phase shift for an amplitude and period.
float ElasticShift(float& amplitude, float period) {
  // asin(1 / amplitude) has no value below 1, so the amplitude is raised in the caller's variable
  // too. A quarter period is what the general formula gives at amplitude 1.
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    return period / 4.0f;
  }
  // Shifts the wave so that amplitude times sine is exactly -1 at its anchor, which makes the
  // curve meet 0 or 1 there. Amplitude 2 and period 0.3 give a shift of 0.025.
  return period / (2.0f * kPi) * std::asin(1.0f / amplitude);
}

// Must hold an entry for each ease: one left out could not be parsed and would be named "Linear".
constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
    {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period) {
  if (!(t > 0.0f)) t = 0.0f;  // also catches NaN
  if (t > 1.0f) t = 1.0f;
  // NaN marks a parameter that was not given, so 0 stays usable as a real overshoot.
  const bool custom = !std::isnan(overshootOrAmplitude);
  const float s = custom ? overshootOrAmplitude : kDefaultOvershoot;
  // Not const, because ElasticShift may raise it.
  float a = custom ? overshootOrAmplitude : 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The InOut power curves join two halves at 0.5. Here t = 0.75 gives 1 - 0.25 / 2 = 0.875, the
    // mirror of 0.125 at t = 0.25.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    // The power alone would give 2^-10, about 0.001, at the start instead of 0.
    case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic: {
      // The fading wave is not exactly at rest at the far end, so both ends are returned as they
      // are.
      if (t == 0.0f || t == 1.0f) return t;
      const float p = period > 0.0f ? period : 0.3f;
      const float shift = ElasticShift(a, p);
      const float u = t - 1.0f;
      return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * (2.0f * kPi) / p));
    }
    case Ease::OutElastic: {
      if (t == 0.0f || t == 1.0f) return t;
      const float p = period > 0.0f ? period : 0.3f;
      const float shift = ElasticShift(a, p);
      return a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * (2.0f * kPi) / p) + 1.0f;
    }
    case Ease::InOutElastic: {
      if (t == 0.0f || t == 1.0f) return t;
      const float p = period > 0.0f ? period : 0.45f;
      const float shift = ElasticShift(a, p);
      // u runs from -1 to 1, with the wave strongest in the middle. At u = 0 both branches give
      // 0.5, so the halves meet.
      const float u = 2.0f * t - 1.0f;
      const float wave = std::sin((u - shift) * (2.0f * kPi) / p);
      if (u < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * u) * wave;
      return 0.5f * a * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
    }
    // Dips below 0 before rising: with the default overshoot the lowest value is about -0.1.
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + u * u * ((s + 1.0f) * u + s);
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, and the larger factor makes up for it: with the default
      // overshoot the dip is again about -0.1.
      const float s2 = s * 1.525f;
      if (t < 0.5f) return (4.0f * t * t * ((s2 + 1.0f) * 2.0f * t - s2)) / 2.0f;
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
    }
    // OutBounce turned around in both time and value.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached for an enum value outside the list, which then acts as Linear.
  return t;
}

bool TryParseEase(std::string_view name, Ease& out) {
  // The match is exact, including case; out is left untouched when nothing matches.
  for (const auto& [n, e] : kNames)
    if (n == name) {
      out = e;
      return true;
    }
  return false;
}

std::string_view EaseName(Ease ease) {
  for (const auto& [n, e] : kNames)
    if (e == ease) return n;
  return "Linear";
}

}  // namespace tweens
