// The tween engine's vocabulary: a tween (how long a movement over a distance lasts and how far along
// it is), the clock it is played against, a speed, and the shared enum and callback types.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Skyloom::UniTween {

// A movement description. Distance is in units of the tweened value, time in the clock's seconds.
class ITween {
 public:
  virtual ~ITween() = default;
  // Seconds the tween needs to cover distance.
  virtual float CalculateFinishTime(float distance) = 0;
  // How far along the tween is time seconds in, as a fraction: 0 at the start value, 1 at the end.
  // Overshooting and random tweens may leave [0, 1].
  virtual float CalculatePosition(float time, float distance) = 0;
};

// The time source a tween is played against.
class IScheduler {
 public:
  virtual ~IScheduler() = default;
  virtual float Now() const = 0;
  virtual bool Paused() const = 0;
};

using TweenPtr = std::shared_ptr<ITween>;
using SchedulerPtr = std::shared_ptr<IScheduler>;

// A speed in distance units per second.
struct Velocity {
  Velocity() = default;
  explicit Velocity(double perSecond) : perSecond_(perSecond) {}
  static Velocity FromPerSecond(double value) { return Velocity(value); }
  double PerSecond() const { return perSecond_; }

 private:
  double perSecond_ = 0.0;
};

// Kept for callers that name it; every play steps in the per-frame update phase.
enum class UpdateType : int32_t { Normal = 0, Late = 1, Fixed = 2, Manual = 3, Routine = 4 };

using TweenCallback = std::function<void()>;
template <class T>
using TweenCallbackOf = std::function<void(T)>;

}  // namespace Skyloom::UniTween
