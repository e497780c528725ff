// Float helpers with the names and rules game code expects from the engine's Mathf
// (approximate comparison, banker's rounding, angle wrapping, critically damped smoothing).
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

namespace detail {

// Float to int32 without undefined behaviour: out-of-range values saturate, NaN gives INT32_MIN
// (what the x86 conversion instruction yields). The input is truncated toward zero.
constexpr int32_t SaturateToInt32(double value) {
  if (value != value) return std::numeric_limits<int32_t>::min();
  if (value >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

template <class A, class B>
concept MixedArithmetic = std::is_arithmetic_v<A> && std::is_arithmetic_v<B>;

}  // namespace detail

class Mathf {
 public:
  static constexpr float PI = 3.14159274f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive (denormal) float, 1.401298e-45.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;

  // Where the SmoothDamp overloads without an explicit deltaTime take it from. The runtime points
  // it at its scaled frame time; an empty function falls back to 1/60.
  static inline std::function<float()> DeltaTimeSource = [] { return 1.0f / 60.0f; };

  static float Abs(float f) { return std::fabs(f); }
  // Throws std::overflow_error for INT32_MIN, whose absolute value no int32 holds.
  static int32_t Abs(int32_t value);
  template <class T>
  requires std::is_arithmetic_v<T>
  static float Abs(T value) { return std::fabs(static_cast<float>(value)); }

  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
  // Mixed int/float arguments pick the float form.
  template <class A, class B>
  requires detail::MixedArithmetic<A, B>
  static constexpr float Min(A a, B b) { return Min(static_cast<float>(a), static_cast<float>(b)); }
  template <class A, class B>
  requires detail::MixedArithmetic<A, B>
  static constexpr float Max(A a, B b) { return Max(static_cast<float>(a), static_cast<float>(b)); }
  // An empty list gives 0.
  static float Min(std::initializer_list<float> values);
  static int32_t Min(std::initializer_list<int32_t> values);
  static float Max(std::initializer_list<float> values);
  static int32_t Max(std::initializer_list<int32_t> values);

  // 1 for zero and positive values, -1 otherwise.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  // Bounds are not swapped: a value below min gives min even when min > max.
  static constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  template <class V, class L, class H>
  requires(std::is_arithmetic_v<V>&& std::is_arithmetic_v<L>&& std::is_arithmetic_v<H>) static constexpr float Clamp(
      V value, L min, H max) {
    return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
  }
  // NaN stays NaN.
  static constexpr float Clamp01(float value) {
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
  }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  static float LerpAngle(float a, float b, float t);
  // Shortest difference from current to target in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static float SmoothStep(float from, float to, float t);

  // Critically damped spring towards target. currentVelocity is carried between calls; the
  // result never overshoots the target.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed = Infinity) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, CurrentDeltaTime());
  }
  static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                               float deltaTime);
  static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed = Infinity) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, CurrentDeltaTime());
  }

  // t wrapped into [0, length]; negative t wraps from the top.
  static float Repeat(float t, float length);
  // t bounced between 0 and length.
  static float PingPong(float t, float length);

  // |a-b| < max(1e-6 * max(|a|,|b|), Epsilon * 8).
  static bool Approximately(float a, float b);

  // Halves round to the even neighbour (2.5 gives 2, 3.5 gives 4).
  static float Round(float f);
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // The *ToInt forms saturate out-of-range values; NaN gives INT32_MIN.
  static int32_t RoundToInt(float f) { return detail::SaturateToInt32(Round(f)); }
  static int32_t FloorToInt(float f) { return detail::SaturateToInt32(std::floor(f)); }
  static int32_t CeilToInt(float f) { return detail::SaturateToInt32(std::ceil(f)); }

  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Exp(float power) { return std::exp(power); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float p) { return std::log(f) / std::log(p); }
  static float Log10(float f) { return std::log10(f); }
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  // Zero and negative values are not powers of two.
  static constexpr bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
  // Smallest power of two >= value; 0 for values <= 0 and for values above 2^30 (no int result).
  static int32_t NextPowerOfTwo(int32_t value);
  // Nearest power of two, halfway values going up; 0 for values <= 0, 2^30 at the top.
  static int32_t ClosestPowerOfTwo(int32_t value);

  // Smooth 2D gradient noise in [0, 1], 0.5 at integer lattice points.
  static float PerlinNoise(float x, float y);

 private:
  static float CurrentDeltaTime() { return DeltaTimeSource ? DeltaTimeSource() : 1.0f / 60.0f; }
};

}  // namespace engine
