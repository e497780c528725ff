// Frame-driven stopwatch: sums the frame durations of its running frames; the running flag and the
// sum are both observable. The clock is a scheduler reporting the previous frame's duration, in
// scaled or in real time.
#pragma once

#include <memory>

#include "core/reactive/SubjectProperty.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace Skyloom::Timer {

// How long the last frame took, in seconds.
class IScheduler {
 public:
  virtual ~IScheduler() = default;
  virtual float Delta() const = 0;
};

// The game's scaled frame time: frozen while the time scale is 0.
class TimeScheduler : public IScheduler {
 public:
  float Delta() const override;
};

// The real frame time, whatever the time scale.
class UnscaledTimeScheduler : public IScheduler {
 public:
  float Delta() const override;
};

class ITimeWatch {
 public:
  virtual ~ITimeWatch() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void Resume() = 0;
  virtual void Pause() = 0;
  virtual bool IsPlaying() const = 0;
  virtual float Time() const = 0;
  virtual rx::Observable<float> TimeAsObservable() const = 0;
  virtual rx::Observable<bool> IsPlayingAsObservable() const = 0;
};

// Stopped (time 0) -> running (Start) <-> paused (Pause/Resume) -> stopped (Stop keeps the time).
// After Stop, Resume raises the flag but nothing counts again before the next Start.
class TimeWatch : public ITimeWatch {
 public:
  // Driven by the scaled frame time, once per frame in the update phase.
  TimeWatch();
  // Driven by scheduler->Delta(), read once per frame in the update phase. The watch's stream shares
  // the scheduler, so it lives as long as anything still reads it. Null throws.
  explicit TimeWatch(std::shared_ptr<const IScheduler> scheduler);
  // Driven by any stream of time increments.
  explicit TimeWatch(rx::Observable<float> oscillatorObservable);
  ~TimeWatch() override;
  TimeWatch(const TimeWatch&) = delete;
  TimeWatch& operator=(const TimeWatch&) = delete;

  // Restarts from 0. A running watch is stopped first (its flag publishes false); a paused one is not,
  // but its old accumulation is dropped all the same, so only the new one counts.
  void Start() override;
  void Stop() override;
  void Resume() override;
  void Pause() override;
  bool IsPlaying() const override { return _isPlayingProperty.Value(); }
  float Time() const override { return TimeProperty.Value(); }
  rx::Observable<float> TimeAsObservable() const override { return TimeProperty; }
  rx::Observable<bool> IsPlayingAsObservable() const override { return _isPlayingProperty; }

 private:
  rx::SubjectProperty<bool> _isPlayingProperty;

 public:
  const rx::SubjectProperty<float> TimeProperty;
  const rx::Observable<float> OscillatorObservable;
  rx::DisposablePtr Subscription;
};

}  // namespace Skyloom::Timer
