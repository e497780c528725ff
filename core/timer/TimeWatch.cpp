#include "core/timer/TimeWatch.h"

#include <memory>

#include "core/Exceptions.h"
#include "platform/engine/object/Time.h"
#include "platform/rx/FrameRoutines.h"

namespace Skyloom::Timer {

float TimeScheduler::Delta() const { return engine::Time::deltaTime(); }
float UnscaledTimeScheduler::Delta() const { return engine::Time::unscaledDeltaTime(); }

namespace {

// The stream holds its own share of the scheduler, so a watch built on a temporary never reads a
// scheduler that is gone.
rx::Observable<float> EveryFrame(std::shared_ptr<const IScheduler> scheduler) {
  if (!scheduler) throw ArgumentNullException("Value cannot be null.", "scheduler");
  return rx::FrameRoutines::EveryUpdate().Select([scheduler](int64_t) { return scheduler->Delta(); });
}

}  // namespace

TimeWatch::TimeWatch()
    : OscillatorObservable(rx::FrameRoutines::EveryUpdate().Select([](int64_t) { return engine::Time::deltaTime(); })) {
}

TimeWatch::TimeWatch(std::shared_ptr<const IScheduler> scheduler) : OscillatorObservable(EveryFrame(std::move(scheduler))) {}

TimeWatch::TimeWatch(rx::Observable<float> oscillatorObservable)
    : OscillatorObservable(std::move(oscillatorObservable)) {}

TimeWatch::~TimeWatch() { rx::DisposeIfSet(Subscription); }

void TimeWatch::Start() {
  if (IsPlaying()) Stop();
  // A paused watch is not stopped above, yet its accumulation must not come back next to the new
  // one: drop it before subscribing again.
  rx::DisposeIfSet(Subscription);
  _isPlayingProperty.Value(true);
  // The flag is read through the property's shared state, so the chain never reaches back into a
  // watch that is gone.
  auto playing = _isPlayingProperty;
  auto time = TimeProperty;
  Subscription = OscillatorObservable.StartWith(0.0f)
                     .Where([playing](float) { return playing.Value(); })
                     .Scan([](float sum, float delta) { return sum + delta; })
                     .Subscribe([time](const float& t) { time.Value(t); });
}

void TimeWatch::Stop() {
  _isPlayingProperty.Value(false);
  rx::DisposeIfSet(Subscription);
}

void TimeWatch::Pause() { _isPlayingProperty.Value(false); }

void TimeWatch::Resume() { _isPlayingProperty.Value(true); }

}  // namespace Skyloom::Timer
