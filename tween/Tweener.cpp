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

// A position that is not a number (a tween of no duration or distance divides 0 by 0) reads as the
// end: such a tween is already where it is going.
float Finite(float position) { return std::isfinite(position) ? position : 1.0f; }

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
    const float initial = Finite(tween->CalculatePosition(scheduler->Now() - start, distance));

    rx::ObservableEx::RoutineFactory<float> factory = [tween, distance, scheduler, start, owner](
                                                          const rx::ObserverPtr<float>& observer,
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
        // Every step asks the clock and the tween afresh, in this order: the time, the finish, the
        // position. A finish of 0 therefore ends only at the first step past the start.
        const float elapsed = scheduler->Now() - start;
        const float finish = tween->CalculateFinishTime(distance);
        if (finish < elapsed) {
          observer->OnNext(Finite(tween->CalculatePosition(tween->CalculateFinishTime(distance), distance)));
          observer->OnCompleted();
          return false;
        }
        if (!std::isfinite(finish)) {
          // No finish at all (no speed, an acceleration that never gets there): end now at the end
          // value rather than run forever.
          observer->OnNext(Finite(tween->CalculatePosition(finish, distance)));
          observer->OnCompleted();
          return false;
        }
        observer->OnNext(Finite(tween->CalculatePosition(elapsed, distance)));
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
