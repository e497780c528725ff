/*
 * Turns elapsed time into a fraction of a distance for motions set by speed, by a keyframed curve
 * or by chance. A caller first asks for the finish time over a distance, then for positions at
 * times up to it. No tween here records how far a play has got; the time is passed in on each
 * call. CompositeTween chains other tweens, and TweenExtensions samples positions to estimate
 * speed.
 */
#include "tween/TweenMotion.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "tween/Tweener.h"

namespace Skyloom::UniTween {

namespace {

float Clamp01(float x) {
  if (x < 0.0f) return 0.0f;
  return x > 1.0f ? 1.0f : x;
}

float LastKeyTime(const engine::AnimationCurve& curve) {
  const auto& keys = curve.keys();
  return keys.empty() ? 0.0f : keys.back().time();
}

}  // namespace

float TweenMotion::AccelerationTween::CalculateFinishTime(float distance) {
  const float a = _acceleration;
  const float v = _velocityStart;
  // The closed form divides by the acceleration; without one the motion is uniform.
  if (a == 0.0f) return distance / v;
  // Solves v*t + a*t*t/2 = distance for t. From rest with a = 2 over 9 units: sqrt(36) / 2 = 3
  // seconds, where CalculatePosition gives 9 / 9 = 1.
  return (std::sqrt(v * v + 2.0f * a * distance) - v) / a;
}

float TweenMotion::AccelerationTween::CalculatePosition(float time, float distance) {
  return Clamp01((_velocityStart * time + (_acceleration * 0.5f * time) * time) / distance);
}

float TweenMotion::UniformTween::CalculateFinishTime(float distance) { return distance / _velocity; }

float TweenMotion::UniformTween::CalculatePosition(float time, float distance) {
  return Clamp01(time / (distance / _velocity));
}

float TweenMotion::CurveTimeTween::CalculateFinishTime(float) { return _duration; }

float TweenMotion::CurveTimeTween::CalculatePosition(float time, float) { return _curve.Evaluate(time / _duration); }

float TweenMotion::CurveVelocityTween::CalculateFinishTime(float) { return LastKeyTime(_curve) / _velocity; }

float TweenMotion::CurveVelocityTween::CalculatePosition(float time, float distance) {
  return _curve.Evaluate(time / CalculateFinishTime(distance));
}

float TweenMotion::RandomDurationTween::CalculateFinishTime(float) { return _duration; }

float TweenMotion::RandomDurationTween::CalculatePosition(float time, float) {
  // Compared approximately because the clock's float time may differ slightly from the duration.
  // Without this test the last step would leave a random offset.
  if (engine::Mathf::Approximately(_duration, time)) return 0.0f;
  return engine::Random::Range(_min, _max);
}

TweenPtr TweenMotion::Acceleration(float acceleration, float velocityStart) {
  return std::make_shared<AccelerationTween>(acceleration, velocityStart);
}
TweenPtr TweenMotion::Uniform(float velocity) { return std::make_shared<UniformTween>(velocity); }
TweenPtr TweenMotion::From(engine::AnimationCurve curve, float duration) {
  return std::make_shared<CurveTimeTween>(std::move(curve), duration);
}
TweenPtr TweenMotion::Random(float duration, float min, float max) {
  return std::make_shared<RandomDurationTween>(duration, min, max);
}

CompositeTween::CompositeTween(std::vector<Segment> tweens) : _tweens(std::move(tweens)) {
  _times.reserve(_tweens.size());
  for (const auto& [tween, distance] : _tweens) {
    _totalDistance += distance;
    _times.push_back(tween->CalculateFinishTime(distance));
  }
}

float CompositeTween::CalculateFinishTime(float) {
  float sum = 0.0f;
  for (float t : _times) sum += t;
  return sum;
}

float CompositeTween::CalculatePosition(float time, float) {
  const size_t n = _tweens.size();
  // An empty chain takes 0 seconds and counts as finished.
  if (n == 0) return 1.0f;
  float sum = 0.0f;
  size_t i = 0;
  // Leaves time relative to segment i. The last segment is never passed, so later times go to its
  // own tween.
  while (i + 1 < n && time > _times[i]) {
    time -= _times[i];
    sum += _tweens[i].second;
    ++i;
  }
  const auto& [tween, distance] = _tweens[i];
  const float p = tween->CalculatePosition(time, distance);
  // A chain that covers no distance at all: weigh the segments equally rather than divide by zero.
  if (_totalDistance == 0.0f) return (static_cast<float>(i) + p) / static_cast<float>(n);
  // With distances 2 and 6, one second each at uniform speed, time 1.5 gives (2 + 0.5 * 6) / 8 =
  // 0.625.
  return (sum + p * distance) / _totalDistance;
}

Velocity TweenExtensions::CalculateStartVelocity(ITween& tween, float distance) {
  const float p0 = tween.CalculatePosition(0.0f, distance);
  const float p1 = tween.CalculatePosition(static_cast<float>(Tweener::TIME_DELTA), distance);
  // Positions are fractions, so the distance turns their difference into units.
  const float moved = (p1 - p0) * distance;
  return Velocity(static_cast<double>(moved) / Tweener::TIME_DELTA);
}

Velocity TweenExtensions::CalculateFinishVelocity(ITween& tween, float distance) {
  const float end = tween.CalculateFinishTime(distance);
  // Probes backwards from the end, since a clamped tween stands still beyond it and would yield
  // zero speed.
  const float p1 = tween.CalculatePosition(end - static_cast<float>(Tweener::TIME_DELTA), distance);
  const float p2 = tween.CalculatePosition(end, distance);
  const float moved = (p2 - p1) * distance;
  return Velocity(static_cast<double>(moved) / Tweener::TIME_DELTA);
}

}  // namespace Skyloom::UniTween
