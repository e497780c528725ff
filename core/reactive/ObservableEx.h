// ObservableEx: streams made from per-frame routines that give each subscriber an initial value at
// once (the tween engine plays every tween on these), and filters for default and non-default values.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/Exceptions.h"
#include "platform/engine/object/Object.h"
#include "platform/rx/Cancellation.h"
#include "platform/rx/FrameRoutines.h"
#include "platform/rx/Observable.h"

namespace rx {

// The frame phase a routine is stepped in, numbered as game code passes it.
enum class FrameCountType : int32_t { Update = 0, FixedUpdate = 1, EndOfFrame = 2 };

namespace detail {

// Passes a routine's notifications to its subscriber. Once the subscriber throws from OnNext, or
// after OnError or OnCompleted, it detaches: later calls do nothing and the routine's token is
// canceled.
template <class T>
class FrameRoutineForwarder final : public IObserver<T>, public IOrphanable {
 public:
  FrameRoutineForwarder(ObserverPtr<T> target, CancellationTokenSource cancel)
      : target_(std::move(target)), cancel_(std::move(cancel)) {}

  void OnNext(const T& value) override {
    auto t = target_;
    if (!t) return;
    try {
      t->OnNext(value);
    } catch (...) {
      Detach();
      throw;
    }
  }
  void OnError(std::exception_ptr error) override {
    auto t = Detach();
    if (t) t->OnError(std::move(error));
  }
  void OnCompleted() override {
    auto t = Detach();
    if (t) t->OnCompleted();
  }
  bool Ended() const override { return !target_ || target_->Ended(); }
  // The routine was dropped (its object died, or the runner was reset): end silently.
  void Orphan() override {
    auto t = Detach();
    if (t) detail::Orphan(t);
  }

 private:
  ObserverPtr<T> Detach() {
    auto t = std::move(target_);
    target_.reset();
    cancel_.Cancel();
    return t;
  }

  ObserverPtr<T> target_;
  CancellationTokenSource cancel_;
};

}  // namespace detail

class ObservableEx {
 public:
  // Makes a per-frame routine for one subscriber: it gets the observer to publish to and a token that
  // is canceled when the subscription is disposed, and returns the routine (false from it ends it).
  template <class T>
  using RoutineFactory = std::function<FrameRoutines::Routine(const ObserverPtr<T>&, CancellationToken)>;

  // Each subscriber gets initialValue at once, then the values of its own routine, stepped in phase.
  // Disposing the subscription only cancels the token: the routine watches it and ends by itself.
  // With alive given, the routine also ends (silently, its subscriber hears nothing more) once
  // alive() turns false. An unknown phase fails the subscribe call with ArgumentException after the
  // initial value was delivered, without calling the factory.
  template <class T>
  static Observable<T> FromFrameRoutineWithInitialValue(RoutineFactory<T> routineFactory, T initialValue,
                                                        FrameCountType phase = FrameCountType::Update,
                                                        FrameRoutines::Lifetime alive = {}) {
    return Observable<T>::Create(
        [routineFactory, initialValue, phase, alive](const ObserverPtr<T>& observer) -> DisposablePtr {
          observer->OnNext(initialValue);
          FramePhase runner = ToPhase(phase);
          if (observer->Ended()) return nullptr;
          CancellationTokenSource cancel;
          auto forwarder = std::make_shared<detail::FrameRoutineForwarder<T>>(observer, cancel);
          FrameRoutines::Routine routine = routineFactory(forwarder, cancel.Token());
          if (routine) {
            auto owner = std::make_shared<detail::OrphanOnDrop<T>>(forwarder);
            FrameRoutines::Add(
                runner, [owner, routine = std::move(routine)]() { return routine(); }, alive);
          }
          return Disposable::Create([cancel]() mutable { cancel.Cancel(); });
        });
  }

  // The same, tied to an engine object: the routine ends once the object is destroyed.
  template <class T>
  static Observable<T> FromFrameRoutineWithInitialValue(RoutineFactory<T> routineFactory, T initialValue,
                                                        FrameCountType phase, const engine::Object* owner) {
    engine::Ref<engine::Object> ref(const_cast<engine::Object*>(owner));
    return FromFrameRoutineWithInitialValue<T>(std::move(routineFactory), std::move(initialValue), phase,
                                               [ref]() { return ref.get() != nullptr; });
  }

  // Only the values equal to the type's default value.
  template <class TSource>
  static Observable<TSource> IsDefault(const Observable<TSource>& source) {
    static const auto test = [](const TSource& v) { return detail::SameValue(v, TSource{}); };
    return source.Where(test);
  }
  // Only the values unequal to the type's default value.
  template <class TSource>
  static Observable<TSource> IsNotDefault(const Observable<TSource>& source) {
    static const auto test = [](const TSource& v) { return !detail::SameValue(v, TSource{}); };
    return source.Where(test);
  }

 private:
  static FramePhase ToPhase(FrameCountType phase) {
    switch (phase) {
      case FrameCountType::Update:
        return FramePhase::Update;
      case FrameCountType::FixedUpdate:
        return FramePhase::Fixed;
      case FrameCountType::EndOfFrame:
        return FramePhase::EndOfFrame;
    }
    throw ArgumentException("Invalid FrameCountType:" + std::to_string(static_cast<int32_t>(phase)));
  }
};

}  // namespace rx
