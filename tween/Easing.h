// The kit's 31 easing curves, each usable as a plain function of normalised time, as a tween of fixed
// duration or as a tween of fixed velocity; Easing::Type names them so a widget can store its curve.
#pragma once

#include <cstdint>
#include <functional>

#include "tween/ITween.h"

namespace Skyloom::UniTween {

// The list of curves in enumeration order: X(name).
#define NW_UNITWEEN_EASINGS(X)                                                                              \
  X(InBack) X(OutBack) X(InOutBack) X(InBounce) X(OutBounce) X(InOutBounce) X(InCirc) X(OutCirc)               \
  X(InOutCirc) X(InCubic) X(OutCubic) X(InOutCubic) X(InElastic) X(OutElastic) X(InOutElastic) X(InExpo)       \
  X(OutExpo) X(InOutExpo) X(Linear) X(InQuad) X(OutQuad) X(InOutQuad) X(InQuart) X(OutQuart) X(InOutQuart)     \
  X(InQuint) X(OutQuint) X(InOutQuint) X(InSine) X(OutSine) X(InOutSine)

class Easing {
 public:
  using EasingFunction = std::function<float(float)>;

#define NW_UNITWEEN_ENUM(name) name,
  enum class Type : int32_t { NW_UNITWEEN_EASINGS(NW_UNITWEEN_ENUM) };
#undef NW_UNITWEEN_ENUM

  // One unit in the last place above the float nearest pi, as the curves have always used it.
  static constexpr float PI = 3.141593f;
  static constexpr float HALF_PI = 1.570796f;

  // Lasts a fixed time whatever the distance. A duration of 0 or less (or not a number) becomes the
  // smallest positive float, so the position never divides by zero.
  class EasingDurationTween : public ITween {
   public:
    EasingDurationTween(EasingFunction easing, float duration);
    float CalculateFinishTime(float distance) override;
    float CalculatePosition(float time, float distance) override;

   private:
    float _duration;
    EasingFunction _easing;
  };

  // Moves at a fixed speed: lasts distance / velocity.
  class EasingVelocityTween : public ITween {
   public:
    EasingVelocityTween(EasingFunction easing, Velocity velocity);
    float CalculateFinishTime(float distance) override;
    float CalculatePosition(float time, float distance) override;

   private:
    float _velocity;
    EasingFunction _easing;
  };

  // Per curve: the function, a duration tween and a velocity tween (InBackFunction, InBack(1.0f)...).
#define NW_UNITWEEN_DECLARE(name)                  \
  static float name##Function(float value);        \
  static TweenPtr name(float duration);            \
  static TweenPtr name(Velocity velocity);
  NW_UNITWEEN_EASINGS(NW_UNITWEEN_DECLARE)
#undef NW_UNITWEEN_DECLARE

  // The curve's tween by its enumeration value; Linear for 18 and for any value outside 0..30.
  static TweenPtr Interpolate(Type type, float duration);
  static TweenPtr Interpolate(Type type, Velocity velocity);
  // The curve's function likewise.
  static EasingFunction FunctionOf(Type type);
};

}  // namespace Skyloom::UniTween
