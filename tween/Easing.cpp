/*
 * Turns elapsed time into a tween position through easing curves, which start at 0 and end at 1 up
 * to float rounding. A factory named after a curve, or Interpolate with a type, wraps the curve in
 * one of two tweens: one with a fixed duration, one whose time is the distance divided by a
 * velocity. Both clamp progress before calling the curve, so a time past the finish holds the end
 * value. The factories and the cases of FunctionOf come from one macro list, so a curve added
 * there needs a function with the Function suffix.
 */
#include "tween/Easing.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace Skyloom::UniTween {

namespace {

// 13 half turns for the elastic curves, evaluated in float.
constexpr float kElastic = 13.0f * Easing::HALF_PI;

// Below 0 gives 0, otherwise at most 1; a NaN stays a NaN.
float Clamp01(float x) {
  if (x < 0.0f) return 0.0f;
  return x > 1.0f ? 1.0f : x;
}

float Pow2(float x) { return std::pow(2.0f, x); }

bool Approx(float a, float b) { return engine::Mathf::Approximately(a, b); }

}  // namespace

// A zero, negative or NaN duration fails the comparison and becomes Epsilon, so the division at
// time 0 gives 0 and not 0/0.
Easing::EasingDurationTween::EasingDurationTween(EasingFunction easing, float duration)
    : _duration(engine::Mathf::Epsilon < duration ? duration : engine::Mathf::Epsilon), _easing(std::move(easing)) {}

float Easing::EasingDurationTween::CalculateFinishTime(float) { return _duration; }

float Easing::EasingDurationTween::CalculatePosition(float time, float) { return _easing(Clamp01(time / _duration)); }

Easing::EasingVelocityTween::EasingVelocityTween(EasingFunction easing, Velocity velocity)
    : _velocity(static_cast<float>(velocity.PerSecond())), _easing(std::move(easing)) {}

float Easing::EasingVelocityTween::CalculateFinishTime(float distance) { return distance / _velocity; }

float Easing::EasingVelocityTween::CalculatePosition(float time, float distance) {
  // Divides by the same quotient as CalculateFinishTime, so progress reaches 1 at that time: 0.25
  // s into a distance of 300 at 600 per second gives 0.5.
  return _easing(Clamp01(time / (distance / _velocity)));
}

float Easing::LinearFunction(float t) { return t; }

float Easing::InQuadFunction(float t) { return t * t; }
float Easing::OutQuadFunction(float t) { return -(t - 2.0f) * t; }
// The two halves have to meet in the middle. At 0.5 the first formula gives 2 * 0.25 = 0.5 and the
// second 2 - 0.5 - 1 = 0.5.
float Easing::InOutQuadFunction(float t) {
  if (t < 0.5f) return 2.0f * t * t;
  return 4.0f * t - 2.0f * t * t - 1.0f;
}

float Easing::InCubicFunction(float t) { return t * t * t; }
float Easing::OutCubicFunction(float t) {
  const float f = t - 1.0f;
  return f * f * f + 1.0f;
}
float Easing::InOutCubicFunction(float t) {
  if (t < 0.5f) return 4.0f * t * t * t;
  const float f = 2.0f * t - 2.0f;
  return 0.5f * f * f * f + 1.0f;
}

float Easing::InQuartFunction(float t) { return t * t * t * t; }
float Easing::OutQuartFunction(float t) {
  const float f = t - 1.0f;
  // Here (1 - t) is -f, so this is 1 minus the fourth power of f: at 0.5 it gives 1 - 0.0625 =
  // 0.9375.
  return (1.0f - t) * f * f * f + 1.0f;
}
float Easing::InOutQuartFunction(float t) {
  if (t < 0.5f) return 8.0f * t * t * t * t;
  const float f = 2.0f * t - 2.0f;
  return 1.0f - 0.5f * f * f * f * f;
}

float Easing::InQuintFunction(float t) { return t * t * t * t * t; }
float Easing::OutQuintFunction(float t) {
  const float f = t - 1.0f;
  return f * f * f * f * f + 1.0f;
}
float Easing::InOutQuintFunction(float t) {
  if (t < 0.5f) return 16.0f * t * t * t * t * t;
  const float f = 2.0f * t - 2.0f;
  return 0.5f * f * f * f * f * f + 1.0f;
}

float Easing::InSineFunction(float t) { return std::sin((t - 1.0f) * HALF_PI) + 1.0f; }
float Easing::OutSineFunction(float t) { return std::sin(t * HALF_PI); }
float Easing::InOutSineFunction(float t) { return 0.5f * (1.0f - std::cos(t * PI)); }

// Progress above 1 would put a negative number under the root and give NaN; the tweens clamp
// before calling.
float Easing::InCircFunction(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float Easing::OutCircFunction(float t) { return std::sqrt((2.0f - t) * t); }
float Easing::InOutCircFunction(float t) {
  if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
  return 0.5f * (std::sqrt(-(2.0f * t - 3.0f) * (2.0f * t - 1.0f)) + 1.0f);
}

// At 0 the power alone would give 1/1024, about 0.001, so the start is returned as it is. OutExpo
// does the same at 1, InOutExpo at both ends.
float Easing::InExpoFunction(float t) { return Approx(t, 0.0f) ? t : Pow2(10.0f * (t - 1.0f)); }
float Easing::OutExpoFunction(float t) { return Approx(t, 1.0f) ? t : 1.0f - Pow2(-10.0f * t); }
float Easing::InOutExpoFunction(float t) {
  if (Approx(t, 0.0f) || Approx(t, 1.0f)) return t;
  if (t < 0.5f) return 0.5f * Pow2(20.0f * t - 10.0f);
  return 1.0f - 0.5f * Pow2(10.0f - 20.0f * t);
}

// The sine of 13 half turns of pi / 2 is 1, so the curve ends at 1 apart from rounding, while the
// power keeps the early swings small.
float Easing::InElasticFunction(float t) { return std::sin(kElastic * t) * Pow2(10.0f * (t - 1.0f)); }
float Easing::OutElasticFunction(float t) {
  return std::sin(-kElastic * (t + 1.0f)) * Pow2(-10.0f * t) + 1.0f;
}
float Easing::InOutElasticFunction(float t) {
  const float a = 2.0f * t;
  if (t < 0.5f) return 0.5f * std::sin(kElastic * a) * Pow2(10.0f * (a - 1.0f));
  const float b = a - 1.0f;
  return 0.5f * (std::sin(-kElastic * (b + 1.0f)) * Pow2(-10.0f * b) + 2.0f);
}

// Dips below 0 before rising: at 0.5 it is 0.125 - 0.5 = -0.375. OutBack mirrors this and
// overshoots to 1.375.
float Easing::InBackFunction(float t) { return t * t * t - t * std::sin(t * PI); }
float Easing::OutBackFunction(float t) {
  const float f = 1.0f - t;
  return 1.0f - (f * f * f - f * std::sin(f * PI));
}
float Easing::InOutBackFunction(float t) {
  const float a = 2.0f * t;
  if (t < 0.5f) return 0.5f * (a * a * a - a * std::sin(a * PI));
  const float f = 1.0f - (a - 1.0f);
  return 0.5f * (1.0f - (f * f * f - f * std::sin(f * PI))) + 0.5f;
}

// Four parabolas that meet at 1, near 4/11, 8/11 and 0.9. The second falls to about 0.7 at 6/11,
// which is the first rebound.
float Easing::OutBounceFunction(float t) {
  if (t < 0.36363637f) return 121.0f * t * t / 16.0f;
  if (t < 0.72727275f) return t * 9.075f * t - t * 9.9f + 3.4f;
  if (t < 0.9f) return t * 12.066482f * t - t * 19.635458f + 8.898061f;
  return t * 10.8f * t - t * 20.52f + 10.72f;
}
float Easing::InBounceFunction(float t) { return 1.0f - OutBounceFunction(1.0f - t); }
float Easing::InOutBounceFunction(float t) {
  if (t < 0.5f) return 0.5f * (1.0f - OutBounceFunction(1.0f - 2.0f * t));
  return 0.5f * OutBounceFunction(2.0f * t - 1.0f) + 0.5f;
}

#define NW_UNITWEEN_DEFINE(name)                                                        \
  TweenPtr Easing::name(float duration) {                                               \
    return std::make_shared<EasingDurationTween>(EasingFunction(&name##Function), duration); \
  }                                                                                     \
  TweenPtr Easing::name(Velocity velocity) {                                            \
    return std::make_shared<EasingVelocityTween>(EasingFunction(&name##Function), velocity); \
  }
NW_UNITWEEN_EASINGS(NW_UNITWEEN_DEFINE)
#undef NW_UNITWEEN_DEFINE

Easing::EasingFunction Easing::FunctionOf(Type type) {
  switch (type) {
#define NW_UNITWEEN_CASE(name) \
  case Type::name:             \
    return EasingFunction(&name##Function);
    NW_UNITWEEN_EASINGS(NW_UNITWEEN_CASE)
#undef NW_UNITWEEN_CASE
  }
  // Reached by a Type value outside the list, such as one cast from a number.
  return EasingFunction(&LinearFunction);
}

TweenPtr Easing::Interpolate(Type type, float duration) {
  return std::make_shared<EasingDurationTween>(FunctionOf(type), duration);
}

TweenPtr Easing::Interpolate(Type type, Velocity velocity) {
  return std::make_shared<EasingVelocityTween>(FunctionOf(type), velocity);
}

}  // namespace Skyloom::UniTween
