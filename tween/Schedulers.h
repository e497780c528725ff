// The clocks tweens are played against: scaled game time, unscaled real time, and pausable versions
// of both that count running time since they were made.
#pragma once

#include <optional>

#include "tween/ITween.h"

namespace Skyloom::UniTween {

// Scaled game time since start; stands still while the time scale is 0.
class TimeScheduler : public IScheduler {
 public:
  float Now() const override;
  bool Paused() const override { return false; }
};

// Unscaled real time since start.
class UnscaledTimeScheduler : public IScheduler {
 public:
  float Now() const override;
  bool Paused() const override { return false; }
};

namespace detail {

// Running time on an engine clock, frozen while paused. Now() starts at 0.
template <class Clock>
class PausableClock : public IScheduler {
 public:
  PausableClock() : _lastResumeTime(Clock::Read()) {}

  float Now() const override { return _pauseTime ? *_pauseTime : Clock::Read() - _lastResumeTime; }
  bool Paused() const override { return _pauseTime.has_value(); }

  // Freezes Now at the running time. Pausing again while paused moves the frozen value on to what
  // the running count reads at that moment.
  void Pause() { _pauseTime = Clock::Read() - _lastResumeTime; }
  // Goes on from the frozen value without a jump; does nothing while running.
  void Resume() {
    if (!_pauseTime) return;
    _lastResumeTime = Clock::Read() - *_pauseTime;
    _pauseTime.reset();
  }

 private:
  std::optional<float> _pauseTime;
  float _lastResumeTime;
};

struct ScaledClock {
  static float Read();
};
struct UnscaledClock {
  static float Read();
};

}  // namespace detail

class PausableScheduler : public detail::PausableClock<detail::ScaledClock> {};
class PausableUnscaledScheduler : public detail::PausableClock<detail::UnscaledClock> {};

}  // namespace Skyloom::UniTween
