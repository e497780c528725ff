// Countdown timer over a stopwatch: the watch counts up towards a finish time, and streams report
// each control call, the clamped elapsed and remaining time, and the moment the finish is reached. Reaching the finish does not stop the watch.
#pragma once

#include <memory>

#include "core/timer/TimeWatch.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Skyloom::Timer {

class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual void Start(float timeSeconds) = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual rx::Observable<float> TimeAsObservable() const = 0;
  virtual rx::Observable<rx::Unit> StartedAsObservable() const = 0;
  virtual rx::Observable<float> StoppedTimeAsObservable() const = 0;
  virtual rx::Observable<float> PausedTimeAsObservable() const = 0;
  virtual rx::Observable<rx::Unit> ResumedAsObservable() const = 0;
  virtual rx::Observable<rx::Unit> FinishedAsObservable() const = 0;
  virtual rx::Observable<float> RemainTimeAsObservable() const = 0;
  virtual rx::Observable<float> ElapsedTimeAsObservable() const = 0;
  virtual rx::Observable<bool> IsPlayingAsObservable() const = 0;
  virtual float CurrentFinishTime() const = 0;
  virtual bool IsPlaying() const = 0;
};

class Timer : public ITimer {
 public:
  // A new watch on the scaled frame time.
  Timer();
  // A new watch on scheduler, which the watch shares. Null throws.
  explicit Timer(std::shared_ptr<const IScheduler> scheduler);
  // The given watch. Null throws.
  explicit Timer(std::shared_ptr<ITimeWatch> timeWatch);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Stops the watch, sets the finish, starts the watch at 0, then publishes the start.
  void Start(float timeSeconds) override;
  // Publishes the watch time, then stops the watch.
  void Stop() override;
  // Publishes the watch time, then pauses the watch.
  void Pause() override;
  // Publishes the resume, then resumes the watch.
  void Resume() override;

  float GetElapsedTime() const { return _timeWatch->Time(); }
  // Negative after the finish.
  float GetRemainTime() const { return CurrentFinishTime() - _timeWatch->Time(); }
  void IncreaseTime(float time) { state_->finishTime += time; }
  void DecreaseTime(float time) { state_->finishTime -= time; }

  // The finish is read as each value passes, so changing it shows from the next frame on. The
  // derived streams are new chains on every call.
  rx::Observable<float> TimeAsObservable() const override { return _timeWatch->TimeAsObservable(); }
  rx::Observable<rx::Unit> StartedAsObservable() const override { return _startedSubject; }
  rx::Observable<float> StoppedTimeAsObservable() const override { return _stoppedTimeSubject; }
  rx::Observable<float> PausedTimeAsObservable() const override { return _pausedTimeSubject; }
  rx::Observable<rx::Unit> ResumedAsObservable() const override { return _resumedSubject; }
  // The first elapsed value at or past the finish, as one unit, then completion.
  rx::Observable<rx::Unit> FinishedAsObservable() const override;
  // Finish minus watch time, 0 once that is not positive.
  rx::Observable<float> RemainTimeAsObservable() const override;
  // Watch time, held at the finish.
  rx::Observable<float> ElapsedTimeAsObservable() const override;
  // The watch's own running flag.
  rx::Observable<bool> IsPlayingAsObservable() const override { return _timeWatch->IsPlayingAsObservable(); }
  float CurrentFinishTime() const override { return state_->finishTime; }
  // The watch runs and has not reached the finish.
  bool IsPlaying() const override { return _timeWatch->IsPlaying() && _timeWatch->Time() < CurrentFinishTime(); }

 private:
  // Shared with the derived streams, which may outlive the timer.
  struct State {
    float finishTime = 0.0f;
  };

  rx::Subject<rx::Unit> _startedSubject;
  rx::Subject<float> _stoppedTimeSubject;
  rx::Subject<float> _pausedTimeSubject;
  rx::Subject<rx::Unit> _resumedSubject;
  std::shared_ptr<ITimeWatch> _timeWatch;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Skyloom::Timer
