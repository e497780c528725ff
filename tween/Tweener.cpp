#include "tween/Tweener.h"

#include <cmath>

#include "core/reactive/ObservableEx.h"
#include "platform/rx/Cancellation.h"
#include "platform/rx/FrameRoutines.h"
#include "tween/Schedulers.h"

namespace Skyloom::UniTween {

namespace {

using OwnerRef = std::optional<engine::Ref<engine::Object>>;

// The owner plays subscribed right now are tied to. Main thread only, like everything here.
OwnerRef& CurrentOwner() {
  static OwnerRef current;
  return current;
}

rx::FrameRoutines::Lifetime LifetimeOf(const OwnerRef& owner) {
  if (!owner) return {};
  engine::Ref<engine::Object> ref = *owner;
  return [ref]() { return ref.get() != nullptr; };
}

// A play without a usable finish time (none at all, zero, negative or infinite: a zero duration
// curve, a zero distance or speed for the speed-based tweens, an acceleration that never gets
// there) goes straight to its end instead of running forever or emitting NaN: the tween's position
// at its finish time when that is a number, else the end value itself.
bool IsDegenerate(float finish) { return !(finish > 0.0f) || std::isinf(finish); }

float EndPosition(ITween& tween, float finish, float distance) {
  if (std::isfinite(finish)) {
    const float p = tween.CalculatePosition(finish, distance);
    if (std::isfinite(p)) return p;
  }
  return 1.0f;
}

}  // namespace

Tweener::OwnerScope::OwnerScope(const engine::Object* owner) : previous_(CurrentOwner()) {
  if (owner)
    CurrentOwner() = engine::Ref<engine::Object>(const_cast<engine::Object*>(owner));
  else
    CurrentOwner().reset();
}

Tweener::OwnerScope::OwnerScope(engine::Ref<engine::Object> owner) : previous_(CurrentOwner()) {
  if (owner.id() != 0)
    CurrentOwner() = std::move(owner);
  else
    CurrentOwner().reset();
}

Tweener::OwnerScope::~OwnerScope() { CurrentOwner() = std::move(previous_); }

std::optional<engine::Ref<engine::Object>> Tweener::OwnerScope::Current() { return CurrentOwner(); }

const SchedulerPtr& Tweener::DefaultScheduler() {
  static const SchedulerPtr scheduler = std::make_shared<TimeScheduler>();
  return scheduler;
}

rx::Observable<float> Tweener::Play(TweenPtr tween, SchedulerPtr scheduler) {
  return PlayInternal(std::move(tween), 1.0f, std::move(scheduler));
}

rx::Observable<rx::Unit> Tweener::Sleep(float duration, SchedulerPtr scheduler) {
  return SleepInternal(duration, std::move(scheduler));
}

rx::Observable<float> Tweener::PlayInternal(TweenPtr tween, float distance, SchedulerPtr scheduler) {
  return rx::Defer([tween, distance, scheduler]() {
    const float start = scheduler->Now();
    const OwnerRef owner = CurrentOwner();
    const float finish = tween->CalculateFinishTime(distance);
    const bool degenerate = IsDegenerate(finish);
    const float endPosition = degenerate ? EndPosition(*tween, finish, distance) : 0.0f;
    const float initial = degenerate ? endPosition : tween->CalculatePosition(scheduler->Now() - start, distance);

    rx::ObservableEx::RoutineFactory<float> factory = [tween, distance, scheduler, start, owner, degenerate,
                                                       endPosition](const rx::ObserverPtr<float>& observer,
                                                                    rx::CancellationToken token) {
      // After a paused frame the next step starts at the pause test, not at the cancellation test.
      auto resumeAtPause = std::make_shared<bool>(false);
      return rx::FrameRoutines::Routine([=]() {
        OwnerScope scope(owner ? *owner : engine::Ref<engine::Object>());
        if (!*resumeAtPause && token.IsCancellationRequested()) {
          observer->OnCompleted();
          return false;
        }
        if (scheduler->Paused()) {
          *resumeAtPause = true;
          return true;
        }
        *resumeAtPause = false;
        if (degenerate) {
          observer->OnNext(endPosition);
          observer->OnCompleted();
          return false;
        }
        const float elapsed = scheduler->Now() - start;
        if (tween->CalculateFinishTime(distance) < elapsed) {
          observer->OnNext(tween->CalculatePosition(tween->CalculateFinishTime(distance), distance));
          observer->OnCompleted();
          return false;
        }
        observer->OnNext(tween->CalculatePosition(elapsed, distance));
        return true;
      });
    };
    return rx::ObservableEx::FromFrameRoutineWithInitialValue<float>(std::move(factory), initial,
                                                                     rx::FrameCountType::Update, LifetimeOf(owner));
  });
}

rx::Observable<rx::Unit> Tweener::SleepInternal(float duration, SchedulerPtr scheduler) {
  return rx::Defer([duration, scheduler]() {
    const float start = scheduler->Now();
    const OwnerRef owner = CurrentOwner();
    rx::ObservableEx::RoutineFactory<rx::Unit> factory = [duration, scheduler, start, owner](
                                                             const rx::ObserverPtr<rx::Unit>& observer,
                                                             rx::CancellationToken token) {
      auto resumeAtPause = std::make_shared<bool>(false);
      return rx::FrameRoutines::Routine([=]() {
        OwnerScope scope(owner ? *owner : engine::Ref<engine::Object>());
        if (!*resumeAtPause && token.IsCancellationRequested()) {
          observer->OnCompleted();
          return false;
        }
        if (scheduler->Paused()) {
          *resumeAtPause = true;
          return true;
        }
        *resumeAtPause = false;
        const float elapsed = scheduler->Now() - start;
        observer->OnNext(rx::Unit{});
        // A wait of no number of seconds ends at once rather than never.
        if (std::isnan(duration) || duration < elapsed) {
          observer->OnCompleted();
          return false;
        }
        return true;
      });
    };
    return rx::ObservableEx::FromFrameRoutineWithInitialValue<rx::Unit>(std::move(factory), rx::Unit{},
                                                                        rx::FrameCountType::Update, LifetimeOf(owner));
  });
}

TweenPtr Tweener::MiddleTween(double vIn, double vOut, float dm) {
  if (std::fabs(vIn - vOut) < EQUAL_DELTA) return TweenMotion::Uniform(static_cast<float>((vIn + vOut) * 0.5));
  const double numerator = vOut * vOut - vIn * vIn;
  const float denominator = dm + dm;
  return TweenMotion::Acceleration(static_cast<float>(numerator / static_cast<double>(denominator)),
                                   static_cast<float>(vIn));
}

}  // namespace Skyloom::UniTween
