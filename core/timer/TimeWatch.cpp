#include "core/timer/TimeWatch.h"

#include <memory>

#include "platform/engine/object/Time.h"
#include "platform/rx/FrameRoutines.h"

namespace Skyloom::Timer {

float TimeScheduler::Delta() const { return engine::Time::deltaTime(); }
float UnscaledTimeScheduler::Delta() const { return engine::Time::unscaledDeltaTime(); }

namespace {

rx::Observable<float> EveryFrame(const IScheduler* scheduler) {
  return rx::FrameRoutines::EveryUpdate().Select([scheduler](int64_t) { return scheduler->Delta(); });
}

}  // namespace

TimeWatch::TimeWatch()
    : OscillatorObservable(rx::FrameRoutines::EveryUpdate().Select([](int64_t) { return engine::Time::deltaTime(); })) {
}

TimeWatch::TimeWatch(const IScheduler& scheduler) : OscillatorObservable(EveryFrame(&scheduler)) {}

TimeWatch::TimeWatch(rx::Observable<float> oscillatorObservable)
    : OscillatorObservable(std::move(oscillatorObservable)) {}

TimeWatch::~TimeWatch() { rx::DisposeIfSet(Subscription); }

void TimeWatch::Start() {
  if (IsPlaying()) Stop();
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
