// Tweens that are not easing curves: constant acceleration or velocity, keyframed curves, random
// jitter, the composite that chains tweens along a path, and velocity estimates at a tween's ends.
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "tween/ITween.h"

namespace Skyloom::UniTween {

class TweenMotion {
 public:
  // Starts at velocityStart and speeds up (or slows down) by acceleration. With no acceleration it
  // is a plain constant-speed motion.
  class AccelerationTween : public ITween {
   public:
    AccelerationTween(float acceleration, float velocityStart)
        : _acceleration(acceleration), _velocityStart(velocityStart) {}
    float CalculateFinishTime(float distance) override;
    float CalculatePosition(float time, float distance) override;

   private:
    float _acceleration;
    float _velocityStart;
  };

  class UniformTween : public ITween {
   public:
    explicit UniformTween(float velocity) : _velocity(velocity) {}
    float CalculateFinishTime(float distance) override;
    float CalculatePosition(float time, float distance) override;

   private:
    float _velocity;
  };

  // The curve over normalised time for a fixed duration (positions are not clamped).
  class CurveTimeTween : public ITween {
   public:
    CurveTimeTween(engine::AnimationCurve curve, float duration) : _curve(std::move(curve)), _duration(duration) {}
    float CalculateFinishTime(float distance) override;
    float CalculatePosition(float time, float distance) override;

   private:
    engine::AnimationCurve _curve;
    float _duration;
  };

  // The curve run through at a speed: lasts the time of its last key / velocity, whatever the distance.
  class CurveVelocityTween : public ITween {
   public:
    CurveVelocityTween(engine::AnimationCurve curve, float velocity) : _curve(std::move(curve)), _velocity(velocity) {}
    float CalculateFinishTime(float distance) override;
    float CalculatePosition(float time, float distance) override;

   private:
    engine::AnimationCurve _curve;
    float _velocity;
  };

  // A fresh random position in [min, max] at every step, and 0 at the finish time: played between two
  // values it jitters and comes to rest at the start value.
  class RandomDurationTween : public ITween {
   public:
    RandomDurationTween(float duration, float min, float max) : _duration(duration), _min(min), _max(max) {}
    float CalculateFinishTime(float distance) override;
    float CalculatePosition(float time, float distance) override;

   private:
    float _duration;
    float _min;
    float _max;
  };

  static TweenPtr Acceleration(float acceleration, float velocityStart);
  static TweenPtr Uniform(float velocity);
  static TweenPtr From(engine::AnimationCurve curve, float duration);
  static TweenPtr Random(float duration, float min, float max);
};

// Several tweens one after another, each covering its own distance; positions are progress over the
// whole chain. Segment finish times are taken once, at construction.
class CompositeTween : public ITween {
 public:
  using Segment = std::pair<TweenPtr, float>;
  explicit CompositeTween(std::vector<Segment> tweens);
  float CalculateFinishTime(float distance) override;
  // The distance argument is not used: the segments' own distances decide.
  float CalculatePosition(float time, float distance) override;

 private:
  std::vector<Segment> _tweens;
  std::vector<float> _times;
  float _totalDistance = 0.0f;
};

class TweenExtensions {
 public:
  // One-sided estimates over one probe step (Tweener::TIME_DELTA) at the start and at the end.
  static Velocity CalculateStartVelocity(ITween& tween, float distance);
  static Velocity CalculateFinishVelocity(ITween& tween, float distance);
  static Velocity CalculateStartVelocity(const TweenPtr& tween, float distance) {
    return CalculateStartVelocity(*tween, distance);
  }
  static Velocity CalculateFinishVelocity(const TweenPtr& tween, float distance) {
    return CalculateFinishVelocity(*tween, distance);
  }
};

}  // namespace Skyloom::UniTween
