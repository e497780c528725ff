/*
 * Turns control calls into stopwatch calls plus subject notifications, and derives the countdown
 * streams by mapping the watch's time against a finish held in shared state.
 */
#include "core/timer/Timer.h"

#include <algorithm>

#include "core/Exceptions.h"

namespace Skyloom::Timer {

Timer::Timer() : _timeWatch(std::make_shared<TimeWatch>()) {}

Timer::Timer(std::shared_ptr<const IScheduler> scheduler)
    : _timeWatch(std::make_shared<TimeWatch>(std::move(scheduler))) {}

Timer::Timer(std::shared_ptr<ITimeWatch> timeWatch) : _timeWatch(std::move(timeWatch)) {
  if (!_timeWatch) throw ArgumentNullException("Value cannot be null.", "timeWatch");
}

void Timer::Start(float timeSeconds) {
  _timeWatch->Stop();
  // Set before the watch starts, because a TimeWatch publishes 0 while starting; against a stale
  // finish of 0, that value would already complete a pending finish stream.
  state_->finishTime = timeSeconds;
  _timeWatch->Start();
  _startedSubject.OnNext(rx::Unit{});
}

void Timer::Stop() {
  _stoppedTimeSubject.OnNext(_timeWatch->Time());
  _timeWatch->Stop();
}

void Timer::Pause() {
  _pausedTimeSubject.OnNext(_timeWatch->Time());
  _timeWatch->Pause();
}

void Timer::Resume() {
  _resumedSubject.OnNext(rx::Unit{});
  _timeWatch->Resume();
}

rx::Observable<float> Timer::ElapsedTimeAsObservable() const {
  auto state = state_;
  return TimeAsObservable().Select([state](float t) { return std::min(t, state->finishTime); });
}

rx::Observable<float> Timer::RemainTimeAsObservable() const {
  auto state = state_;
  return TimeAsObservable()
      .Select([state](float t) { return state->finishTime - t; })
      .Select([](float remain) { return remain <= 0.0f ? 0.0f : remain; });
}

rx::Observable<rx::Unit> Timer::FinishedAsObservable() const {
  auto state = state_;
  // The elapsed value is clamped to the same finish, so the test succeeds by equality: with finish
  // 5, a watch time of 5.2 arrives as 5.
  return ElapsedTimeAsObservable().First([state](float t) { return t >= state->finishTime; }).AsUnitObservable();
}

}  // namespace Skyloom::Timer
