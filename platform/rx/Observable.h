// Observable<T>: a stream handle with the operators the game's reactive code chains
// (Select, Where, Merge, Switch, Throttle, TakeUntil...). Copies share the same stream.
// Everything runs on the main thread; nothing here locks.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/FrameRoutines.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/Task.h"

namespace rx {

// First() of a stream that completed without a matching value.
class SequenceEmptyError : public std::logic_error {
 public:
  SequenceEmptyError() : std::logic_error("Sequence contains no elements.") {}
};

template <class T>
class IObservable {
 public:
  virtual ~IObservable() = default;
  // The raw entry point of a source. Observable::Subscribe calls it with a SafeObserver, which is
  // what enforces silence after the end; code that goes through Source() and calls this directly
  // does not get that wrapper.
  virtual DisposablePtr Subscribe(const ObserverPtr<T>& observer) = 0;
};

template <class T>
class Observable;
template <class T>
class ConnectableObservable;

// Lets the Merge and Switch overloads without arguments exist only where the values are themselves
// streams, and gives them and Defer the inner value type.
template <class T>
struct IsObservable : std::false_type {};
template <class T>
struct IsObservable<Observable<T>> : std::true_type {
  using Element = T;
};

namespace detail {

// Sits between every source and its subscriber: after completion, error or disposal nothing more is
// delivered, and the upstream subscription is disposed.
template <class T>
class SafeObserver final : public IObserver<T>, public IDisposable, public IOrphanable {
 public:
  explicit SafeObserver(ObserverPtr<T> target) : target_(std::move(target)) {}

  // A source may finish inside its own Subscribe call, before its handle exists. Return(5), for
  // example, sends 5 and the completion first, so done_ is already true here and a late handle is
  // disposed instead of stored.
  void SetUpstream(DisposablePtr d) {
    if (done_) {
      DisposeIfSet(d);
      return;
    }
    upstream_ = std::move(d);
  }
  void OnNext(const T& value) override {
    if (done_) return;
    // The local reference keeps the target alive for the whole call: a handler that disposes its
    // own subscription makes Stop clear target_ while OnNext is still running.
    auto t = target_;
    t->OnNext(value);
  }
  void OnError(std::exception_ptr error) override {
    if (done_) return;
    // The upstream is disposed and done_ set before the final notice goes out, so a handler that
    // subscribes again or disposes this handle finds the old subscription fully ended.
    auto t = Stop();
    t->OnError(std::move(error));
  }
  void OnCompleted() override {
    if (done_) return;
    auto t = Stop();
    t->OnCompleted();
  }
  void Dispose() override { Stop(); }
  // Ends the subscription without an error or a completion, then passes the same silent end to the
  // target if it supports that. This lets a whole chain of wrappers release each other when its
  // source has gone away.
  void Orphan() override {
    if (done_) return;
    auto t = Stop();
    if (auto* o = dynamic_cast<IOrphanable*>(t.get())) o->Orphan();
  }
  bool IsStopped() const { return done_; }
  // Looks down the chain too, so a source that emits in a loop can learn that a subscriber further
  // on has finished, although no handle has come back yet that could be disposed.
  bool Ended() const override { return done_ || (target_ && target_->Ended()); }

 private:
  // Common end of all four ways to stop. done_ goes first and both members are moved out before
  // the upstream is disposed, so a nested call finds nothing left to do. The target is returned
  // for one last notice; a repeated Dispose gets null and ignores it.
  ObserverPtr<T> Stop() {
    done_ = true;
    auto t = std::move(target_);
    target_.reset();
    auto u = std::move(upstream_);
    upstream_.reset();
    DisposeIfSet(u);
    return t;
  }

  ObserverPtr<T> target_;
  DisposablePtr upstream_;
  bool done_ = false;
};

template <class T>
class AnonymousObservable final : public IObservable<T> {
 public:
  using SubscribeFn = std::function<DisposablePtr(const ObserverPtr<T>&)>;
  explicit AnonymousObservable(SubscribeFn fn) : fn_(std::move(fn)) {}
  DisposablePtr Subscribe(const ObserverPtr<T>& observer) override {
    auto d = fn_(observer);
    // A subscribe function may return null when there is nothing to end; callers of Subscribe get
    // a handle they can use either way.
    return d ? d : Disposable::Empty();
  }

 private:
  SubscribeFn fn_;
};

// The multicast core of subjects, properties and Publish. Observers are kept in a copy-on-write list
// so a notification walks a snapshot: handlers may subscribe or dispose while it runs.
template <class T>
class SubjectCore final : public IObservable<T>,
                          public IObserver<T>,
                          public std::enable_shared_from_this<SubjectCore<T>> {
 public:
  using List = std::vector<ObserverPtr<T>>;

  SubjectCore() : observers_(std::make_shared<const List>()) {}
  // A subject nobody holds any more can never notify again: release its subscribers so the
  // subscription chains behind them are freed.
  ~SubjectCore() override {
    // Weak references to this core no longer lock at this point, so a subscription handle disposed
    // during the loop does not call back into Remove.
    auto list = std::move(observers_);
    if (!list) return;
    for (const auto& o : *list) Orphan(o);
  }

  DisposablePtr Subscribe(const ObserverPtr<T>& observer) override {
    // Tested before stopped_, because OnError sets both: a late subscriber to a failed stream must
    // get the error, not a completion. Neither kind of late subscriber is stored.
    if (error_) {
      observer->OnError(error_);
      return Disposable::Empty();
    }
    if (stopped_) {
      observer->OnCompleted();
      return Disposable::Empty();
    }
    // The list is replaced, not edited, because an OnNext further up the stack may still be
    // walking the old one.
    auto next = std::make_shared<List>(*observers_);
    next->push_back(observer);
    observers_ = std::move(next);
    // The handle holds the core weakly, so keeping a subscription does not keep the subject alive.
    // The raw pointer only identifies the entry to remove and is not dereferenced.
    std::weak_ptr<SubjectCore> weak = this->shared_from_this();
    IObserver<T>* raw = observer.get();
    return Disposable::Create([weak, raw]() {
      if (auto self = weak.lock()) self->Remove(raw);
    });
  }

  void OnNext(const T& value) override {
    if (stopped_) return;
    // Someone who subscribes during the walk is not in this snapshot and gets the next value
    // first. Someone who disposes during it is still visited, but the SafeObserver around that
    // subscriber drops the value.
    auto snapshot = observers_;
    for (const auto& o : *snapshot) o->OnNext(value);
  }
  void OnError(std::exception_ptr error) override {
    if (stopped_) return;
    stopped_ = true;
    error_ = error;
    // The list becomes empty, not null, because Subscribe, Remove and HasObservers dereference it.
    // The subject lets go of its subscribers here, and the snapshot keeps them alive until they
    // have all been told.
    auto snapshot = std::exchange(observers_, std::make_shared<const List>());
    for (const auto& o : *snapshot) o->OnError(error);
  }
  void OnCompleted() override {
    if (stopped_) return;
    stopped_ = true;
    auto snapshot = std::exchange(observers_, std::make_shared<const List>());
    for (const auto& o : *snapshot) o->OnCompleted();
  }

  bool HasObservers() const { return !observers_->empty(); }
  bool IsStopped() const { return stopped_; }
  std::exception_ptr Error() const { return error_; }

 private:
  // Builds a new list without that observer. If it is no longer there, as after a completion that
  // emptied the list, the result is simply an equal list.
  void Remove(IObserver<T>* raw) {
    auto next = std::make_shared<List>();
    next->reserve(observers_->size());
    for (const auto& o : *observers_)
      if (o.get() != raw) next->push_back(o);
    observers_ = std::move(next);
  }

  std::shared_ptr<const List> observers_;
  std::exception_ptr error_;
  bool stopped_ = false;
};

// Declared ahead because Repeat and ConcatAll use it inside the class, while its body needs the
// complete Observable.
template <class T>
Observable<T> ConcatGenerated(std::function<std::optional<Observable<T>>()> next);

}  // namespace detail

template <class T>
class Observable {
 public:
  using Element = T;
  using SubscribeFn = std::function<DisposablePtr(const ObserverPtr<T>&)>;

  // An empty handle; subscribing to it throws std::logic_error.
  Observable() = default;
  explicit Observable(std::shared_ptr<IObservable<T>> source) : source_(std::move(source)) {}

  // A stream from its subscribe function, which gets an observer that already obeys the rules (no
  // value after the end, nothing after disposal) and returns what ends the subscription (or null).
  static Observable Create(SubscribeFn subscribe) {
    return Observable(std::make_shared<detail::AnonymousObservable<T>>(std::move(subscribe)));
  }

  bool Valid() const { return source_ != nullptr; }
  const std::shared_ptr<IObservable<T>>& Source() const { return source_; }

  // ---- Subscribing ---------------------------------------------------------------------------
  // With no error handler an error is rethrown to the caller of OnError (see RethrowError).

  DisposablePtr Subscribe(const ObserverPtr<T>& observer) const {
    if (!source_) throw std::logic_error("Subscribe on an empty Observable handle");
    // The sink is both what the source writes to and the handle the caller gets. It has to exist
    // before the source is subscribed, since values, and even the end, can arrive during that
    // call; SetUpstream then settles what to do with the source's handle.
    auto sink = std::make_shared<detail::SafeObserver<T>>(observer);
    sink->SetUpstream(source_->Subscribe(sink));
    return sink;
  }
  DisposablePtr Subscribe() const { return Subscribe(CreateObserver<T>({})); }
  DisposablePtr Subscribe(std::function<void(const T&)> onNext) const {
    return Subscribe(CreateObserver<T>(std::move(onNext)));
  }
  DisposablePtr Subscribe(std::function<void(const T&)> onNext,
                          std::function<void(std::exception_ptr)> onError) const {
    return Subscribe(CreateObserver<T>(std::move(onNext), std::move(onError)));
  }
  DisposablePtr Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
    return Subscribe(CreateObserver<T>(std::move(onNext), {}, std::move(onCompleted)));
  }
  DisposablePtr Subscribe(std::function<void(const T&)> onNext,
                          std::function<void(std::exception_ptr)> onError,
                          std::function<void()> onCompleted) const {
    return Subscribe(CreateObserver<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
  }

  // ---- Shaping values ------------------------------------------------------------------------

  Observable AsObservable() const {
    auto src = *this;
    // The new stream has a source object of its own, so Source() on the result does not expose the
    // original one.
    return Create([src](const ObserverPtr<T>& o) { return src.Subscribe(o); });
  }

  // A selector or predicate that throws ends the stream with that error.
  template <class F>
  auto Select(F selector) const {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    // A copy of the handle, sharing the source. Operators capture it instead of this, because the
    // Observable they are called on is often a temporary in a chain and is gone by the time
    // someone subscribes.
    auto src = *this;
    return Observable<U>::Create([src, selector](const ObserverPtr<U>& o) {
      return src.Subscribe(MakeLinked<T>(o, 
          [o, f = selector](const T& v) mutable {
            // Holds the result so that OnNext can be called outside the try: an exception from a
            // handler further down must not be taken for a failure of the selector. It also spares
            // U a default constructor.
            std::optional<U> r;
            try {
              r.emplace(f(v));
            } catch (...) {
              // o is the subscriber's SafeObserver, so this also disposes the source subscription.
              // If the source is still emitting inside Subscribe, that handle is not there yet,
              // and o drops the further values.
              o->OnError(std::current_exception());
              return;
            }
            o->OnNext(*r);
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); }));
    });
  }

  Observable<Unit> AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
  }

  template <class F>
  Observable Where(F predicate) const {
    auto src = *this;
    return Create([src, predicate](const ObserverPtr<T>& o) {
      return src.Subscribe(MakeLinked<T>(o, 
          [o, p = predicate](const T& v) mutable {
            // Only the predicate runs inside the try, for the same reason as in Select. A value
            // that passes is forwarded by reference, uncopied.
            bool pass = false;
            try {
              pass = p(v);
            } catch (...) {
              o->OnError(std::current_exception());
              return;
            }
            if (pass) o->OnNext(v);
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); }));
    });
  }

  // Side effects on the way through; each handler may be empty.
  Observable Do(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                std::function<void()> onCompleted = {}) const {
    auto src = *this;
    return Create([src, onNext, onError, onCompleted](const ObserverPtr<T>& o) {
      return src.Subscribe(MakeLinked<T>(o, 
          [o, onNext](const T& v) {
            // The side effect comes before delivery, and if it throws, the subscriber gets the
            // error in place of the value. The error and completion handlers below also run ahead
            // of the subscriber's own.
            if (onNext) {
              try {
                onNext(v);
              } catch (...) {
                o->OnError(std::current_exception());
                return;
              }
            }
            o->OnNext(v);
          },
          [o, onError](std::exception_ptr e) {
            if (onError) onError(e);
            o->OnError(e);
          },
          [o, onCompleted]() {
            if (onCompleted) onCompleted();
            o->OnCompleted();
          }));
    });
  }
  Observable DoOnError(std::function<void(std::exception_ptr)> onError) const { return Do({}, std::move(onError)); }
  Observable DoOnCompleted(std::function<void()> onCompleted) const {
    return Do({}, {}, std::move(onCompleted));
  }

  // Emits values first, then the stream.
  Observable StartWith(std::vector<T> values) const {
    auto src = *this;
    return Create([src, values](const ObserverPtr<T>& o) {
      for (const auto& v : values) {
        // Asked before each value: with three values and a subscriber that finishes at the first,
        // the other two are not sent and the source is not subscribed at all.
        if (o->Ended()) return Disposable::Empty();
        o->OnNext(v);
      }
      return src.Subscribe(o);
    });
  }
  Observable StartWith(const T& value) const { return StartWith(std::vector<T>{value}); }

  // Running accumulation from seed: emits each new accumulated value.
  template <class A, class F>
  Observable<A> Scan(A seed, F accumulator) const {
    auto src = *this;
    return Observable<A>::Create([src, seed, accumulator](const ObserverPtr<A>& o) {
      // Created per subscription, so each subscriber accumulates from the seed on its own. With
      // seed 10 and addition, the values 1, 2, 3 give 11, 13, 16; the seed itself is not emitted.
      auto acc = std::make_shared<A>(seed);
      return src.Subscribe(MakeLinked<T>(o, 
          [o, acc, f = accumulator](const T& v) mutable {
            try {
              *acc = f(*acc, v);
            } catch (...) {
              o->OnError(std::current_exception());
              return;
            }
            o->OnNext(*acc);
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); }));
    });
  }
  // Without a seed the first value starts the accumulation (and is emitted as it is).
  template <class F>
  Observable Scan(F accumulator) const {
    auto src = *this;
    return Create([src, accumulator](const ObserverPtr<T>& o) {
      // Empty until the first value, which tells the first case apart without needing a default T.
      // With subtraction, 10, 3, 2 give 10, 7, 5.
      auto acc = std::make_shared<std::optional<T>>();
      return src.Subscribe(MakeLinked<T>(o, 
          [o, acc, f = accumulator](const T& v) mutable {
            try {
              if (*acc)
                acc->emplace(f(**acc, v));
              else
                acc->emplace(v);
            } catch (...) {
              o->OnError(std::current_exception());
              return;
            }
            // Delivered from a copy, because a handler that pushes another value into the source
            // would replace the accumulator while its reference is still in use.
            T out = **acc;
            o->OnNext(out);
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); }));
    });
  }

  Observable DistinctUntilChanged() const {
    return DistinctUntilChanged([](const T& a, const T& b) { return detail::SameValue(a, b); });
  }
  template <class Eq>
  Observable DistinctUntilChanged(Eq equal) const {
    auto src = *this;
    return Create([src, equal](const ObserverPtr<T>& o) {
      // Remembers the last emitted value, not the last received one. This shows when equal allows
      // a tolerance: with 0.5, the values 1.0, 1.4, 1.8 give 1.0 and 1.8, since 1.8 is compared
      // with 1.0 and not with the dropped 1.4.
      auto last = std::make_shared<std::optional<T>>();
      return src.Subscribe(MakeLinked<T>(o, 
          [o, last, eq = equal](const T& v) mutable {
            bool same = false;
            try {
              same = last->has_value() && eq(**last, v);
            } catch (...) {
              o->OnError(std::current_exception());
              return;
            }
            if (same) return;
            // Stored before OnNext, so a handler that causes the same value to be sent again does
            // not get it twice.
            last->emplace(v);
            o->OnNext(v);
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); }));
    });
  }

  // ---- Taking and skipping -------------------------------------------------------------------

  // The first value (or first matching one), then completion; SequenceEmptyError when none comes.
  Observable First() const {
    return First([](const T&) { return true; });
  }
  template <class F>
  Observable First(F predicate) const {
    // An empty fallback is what makes FirstImpl fail with SequenceEmptyError; FirstOrDefault
    // passes a filled one.
    return FirstImpl(std::function<bool(const T&)>(predicate), std::nullopt);
  }
  Observable FirstOrDefault(T fallback = T{}) const {
    return FirstImpl([](const T&) { return true; }, std::optional<T>(std::move(fallback)));
  }

  Observable Take(int32_t count) const {
    auto src = *this;
    return Create([src, count](const ObserverPtr<T>& o) -> DisposablePtr {
      // Zero or a negative count completes without ever subscribing to the source, so the source's
      // subscribe function does not run.
      if (count <= 0) {
        o->OnCompleted();
        return nullptr;
      }
      auto left = std::make_shared<int32_t>(count);
      return src.Subscribe(MakeLinked<T>(o, 
          [o, left](const T& v) {
            if (*left <= 0) return;
            // Counted before delivery, so values that a handler triggers from inside OnNext use up
            // the count as well. In Take(1) such a nested value finds 0 and returns. In Take(2)
            // both levels then see 0 and call OnCompleted, and o ignores the second call.
            --*left;
            o->OnNext(v);
            if (*left == 0) o->OnCompleted();
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); }));
    });
  }

  Observable Skip(int32_t count) const {
    auto src = *this;
    return Create([src, count](const ObserverPtr<T>& o) {
      // Only a positive count swallows anything, so Skip(0) and negative counts forward the whole
      // stream. Each subscription skips its own values.
      auto left = std::make_shared<int32_t>(count);
      return src.Subscribe(MakeLinked<T>(o, 
          [o, left](const T& v) {
            if (*left > 0) {
              --*left;
              return;
            }
            o->OnNext(v);
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); }));
    });
  }

  template <class F>
  Observable TakeWhile(F predicate) const {
    auto src = *this;
    return Create([src, predicate](const ObserverPtr<T>& o) {
      return src.Subscribe(MakeLinked<T>(o, 
          [o, p = predicate](const T& v) mutable {
            if (p(v))
              o->OnNext(v);
            else
              o->OnCompleted();
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); }));
    });
  }

  template <class F>
  Observable SkipWhile(F predicate) const {
    auto src = *this;
    return Create([src, predicate](const ObserverPtr<T>& o) {
      // Once open it stays open and the predicate is no longer asked: skipping while v < 3 turns
      // 1, 3, 2 into 3, 2.
      auto open = std::make_shared<bool>(false);
      return src.Subscribe(MakeLinked<T>(o, 
          [o, open, p = predicate](const T& v) mutable {
            if (!*open && !p(v)) *open = true;
            if (*open) o->OnNext(v);
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); }));
    });
  }

  // Completes at the other stream's first value (an error of it is passed on; its completion alone
  // changes nothing).
  template <class U>
  Observable TakeUntil(Observable<U> other) const {
    auto src = *this;
    return Create([src, other](const ObserverPtr<T>& o) {
      auto all = std::make_shared<CompositeDisposable>();
      // The other stream is subscribed first. If it emits right away, o has completed before the
      // source can deliver anything, and the bag returned below is disposed as soon as it arrives.
      all->Add(other.Subscribe(MakeObserver<U>([o](const U&) { o->OnCompleted(); },
                                               [o](std::exception_ptr e) { o->OnError(e); }, []() {})));
      all->Add(src.Subscribe(o));
      return all;
    });
  }

  // Drops values until the other stream's first value.
  template <class U>
  Observable SkipUntil(Observable<U> other) const {
    auto src = *this;
    return Create([src, other](const ObserverPtr<T>& o) {
      auto open = std::make_shared<bool>(false);
      auto gate = std::make_shared<SingleAssignmentDisposable>();
      auto all = std::make_shared<CompositeDisposable>();
      all->Add(gate);
      // The gate exists before the subscription it will hold, so the handler can end that
      // subscription at the first value. If the value comes during Subscribe, the gate is already
      // disposed and disposes the handle on assignment. Subscribing ahead of the source means a
      // value that is ready at once opens the way in time for the source's first value.
      gate->Disposable(other.Subscribe(MakeObserver<U>(
          [open, gate](const U&) {
            *open = true;
            gate->Dispose();
          },
          [o](std::exception_ptr e) { o->OnError(e); }, []() {})));
      all->Add(src.Subscribe(MakeLinked<T>(o, 
          [o, open](const T& v) {
            if (*open) o->OnNext(v);
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); })));
      return all;
    });
  }

  // Completes once alive() turns false: checked before each value and at every update and
  // end-of-frame pass of the frame routines (so it ends even when no value comes). A dead lifetime
  // completes at subscription.
  Observable TakeUntilDestroy(std::function<bool()> alive) const {
    auto src = *this;
    return Create([src, alive](const ObserverPtr<T>& o) -> DisposablePtr {
      // An empty function counts as dead here, unlike in FrameRoutines::Add, where a missing
      // lifetime means no limit.
      if (!alive || !alive()) {
        o->OnCompleted();
        return nullptr;
      }
      auto all = std::make_shared<CompositeDisposable>();
      auto guard = [o, alive]() {
        if (alive()) return true;
        o->OnCompleted();
        return false;
      };
      // The check is passed as the routine and not as Add's lifetime argument: a dead lifetime
      // would end the routine without running it, and nobody would call OnCompleted. Two phases
      // are watched; the first to notice completes o, which disposes this bag and with it the
      // other routine.
      all->Add(FrameRoutines::Add(FramePhase::Update, guard));
      all->Add(FrameRoutines::Add(FramePhase::EndOfFrame, guard));
      all->Add(src.Subscribe(MakeLinked<T>(o, 
          [o, alive](const T& v) {
            if (alive())
              o->OnNext(v);
            else
              o->OnCompleted();
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); })));
      return all;
    });
  }

  // Subscribes again each time the stream completes. A stream that completes at once every time
  // loops forever: there is no guard against it.
  Observable Repeat() const {
    auto src = *this;
    return detail::ConcatGenerated<T>([src]() { return std::optional<Observable>(src); });
  }
  // Repeats while alive() holds, and ends (like TakeUntilDestroy) once it does not.
  Observable RepeatUntilDestroy(std::function<bool()> alive) const {
    auto src = *this;
    return detail::ConcatGenerated<T>([src, alive]() -> std::optional<Observable> {
             // Asked before every round. This check is needed besides TakeUntilDestroy, since a
             // stream that completes during Subscribe is repeated in one uninterrupted loop, with
             // no frame pass in between to notice the dead lifetime.
             if (alive && alive()) return src;
             return std::nullopt;
           })
        .TakeUntilDestroy(alive);
  }

  // ---- Combining -----------------------------------------------------------------------------

  // This stream, then each of the others in turn.
  Observable Concat(std::vector<Observable> others) const {
    others.insert(others.begin(), *this);
    return ConcatAll(std::move(others));
  }
  Observable Concat(Observable other) const { return Concat(std::vector<Observable>{std::move(other)}); }
  static Observable ConcatAll(std::vector<Observable> sources) {
    auto list = std::make_shared<const std::vector<Observable>>(std::move(sources));
    return Create([list](const ObserverPtr<T>& o) {
      // The list is shared by all subscriptions but the position belongs to one, so every
      // subscriber starts at the first stream.
      auto index = std::make_shared<std::size_t>(0);
      return detail::ConcatGenerated<T>([list, index]() -> std::optional<Observable> {
               if (*index >= list->size()) return std::nullopt;
               return (*list)[(*index)++];
             })
          .Subscribe(o);
    });
  }

  // Values of all streams as they come; completes when all have.
  Observable Merge(std::vector<Observable> others) const {
    others.insert(others.begin(), *this);
    return MergeAll(std::move(others));
  }
  Observable Merge(Observable other) const { return Merge(std::vector<Observable>{std::move(other)}); }
  static Observable MergeAll(std::vector<Observable> sources) {
    return Create([sources](const ObserverPtr<T>& o) -> DisposablePtr {
      // Without this case an empty list would never complete, because the count below only reaches
      // zero through a source's completion.
      if (sources.empty()) {
        o->OnCompleted();
        return nullptr;
      }
      auto all = std::make_shared<CompositeDisposable>();
      // Set to the full number before the first Subscribe. With three sources, one that completes
      // during its own subscription takes this from 3 to 2; counting up in the loop would go from
      // 1 to 0 and end the merged stream too early.
      auto active = std::make_shared<std::size_t>(sources.size());
      for (const auto& s : sources) {
        all->Add(s.Subscribe(MakeObserver<T>([o](const T& v) { o->OnNext(v); },
                                             [o](std::exception_ptr e) { o->OnError(e); },
                                             [o, active]() {
                                               if (--*active == 0) o->OnCompleted();
                                             })));
      }
      return all;
    });
  }

  // For a stream of streams: the values of every inner stream; completes when the outer and every
  // inner stream have.
  auto Merge() const requires IsObservable<T>::value {
    using U = typename IsObservable<T>::Element;
    auto src = *this;
    return Observable<U>::Create([src](const ObserverPtr<U>& o) {
      auto all = std::make_shared<CompositeDisposable>();
      // The 1 stands for the outer stream. With two inner streams open the count is 3, and
      // whichever completion brings it to 0 ends the result, so the outer stream may finish before
      // or after the inner ones.
      auto active = std::make_shared<std::size_t>(1);
      // Weak, because the bag owns the outer subscription, whose observer would otherwise own the
      // bag in return and keep both alive.
      std::weak_ptr<CompositeDisposable> weakAll = all;
      all->Add(src.Subscribe(MakeObserver<T>(
          [o, active, weakAll](const T& inner) {
            // Raised before subscribing, as an inner stream can complete at once; its decrement
            // must not bring the count to 0 while the outer stream is still open.
            ++*active;
            auto d = inner.Subscribe(MakeObserver<U>([o](const U& v) { o->OnNext(v); },
                                                     [o](std::exception_ptr e) { o->OnError(e); },
                                                     [o, active]() {
                                                       if (--*active == 0) o->OnCompleted();
                                                     }));
            if (auto a = weakAll.lock()) a->Add(d);
          },
          [o](std::exception_ptr e) { o->OnError(e); },
          [o, active]() {
            if (--*active == 0) o->OnCompleted();
          })));
      return all;
    });
  }

  // Each value becomes a stream, and their values are merged.
  template <class F>
  auto SelectMany(F selector) const {
    return Select(std::move(selector)).Merge();
  }

  // For a stream of streams: only the latest inner stream's values; a new inner stream unsubscribes
  // the previous one. Completes when the outer stream and the current inner stream have.
  auto Switch() const requires IsObservable<T>::value {
    using U = typename IsObservable<T>::Element;
    auto src = *this;
    return Observable<U>::Create([src](const ObserverPtr<U>& o) {
      struct State {
        SerialDisposable inner;
        uint64_t latest = 0;
        bool outerDone = false;
        bool innerActive = false;
      };
      auto st = std::make_shared<State>();
      auto outer = src.Subscribe(MakeObserver<T>(
          [o, st](const T& inner) {
            // The number is taken before the previous inner stream is disposed, so whatever that
            // stream still sends from here on carries an old id and is dropped by the checks
            // below.
            uint64_t id = ++st->latest;
            st->innerActive = true;
            // Ends the previous inner stream before the new one is subscribed. The next line alone
            // would do it in the other order, because its argument, the new subscription, is
            // evaluated before SerialDisposable lets go of the old handle.
            st->inner.Disposable(nullptr);
            st->inner.Disposable(inner.Subscribe(MakeObserver<U>(
                [o, st, id](const U& v) {
                  if (st->latest == id) o->OnNext(v);
                },
                [o, st, id](std::exception_ptr e) {
                  if (st->latest == id) o->OnError(e);
                },
                [o, st, id]() {
                  // A replaced stream must not clear innerActive, which by now speaks for its
                  // successor.
                  if (st->latest != id) return;
                  st->innerActive = false;
                  if (st->outerDone) o->OnCompleted();
                })));
          },
          [o](std::exception_ptr e) { o->OnError(e); },
          [o, st]() {
            st->outerDone = true;
            // With an inner stream still running, completion is left to that stream's own handler,
            // which tests outerDone.
            if (!st->innerActive) o->OnCompleted();
          }));
      // Disposing has to end both halves. The inner handle changes over time, so it is reached
      // through the state instead of being captured now.
      return std::make_shared<CompositeDisposable>(
          std::initializer_list<DisposablePtr>{outer, Disposable::Create([st]() { st->inner.Dispose(); })});
    });
  }

  // The latest of both streams through combine, once each has a value; completes when both have.
  template <class U, class F>
  auto CombineLatest(Observable<U> other, F combine) const {
    using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
    auto src = *this;
    return Observable<R>::Create([src, other, combine](const ObserverPtr<R>& o) {
      struct State {
        std::optional<T> left;
        std::optional<U> right;
        int32_t done = 0;
      };
      auto st = std::make_shared<State>();
      // One copy of combine serves both sides, so a function object with state of its own sees the
      // calls from left and right as one sequence.
      auto f = std::make_shared<F>(combine);
      // Silent until both sides have a value, then emits at every change of either. With addition,
      // left 1, left 2, right 10, left 3 gives 12 and 13; the first left value is overwritten
      // before it can be used.
      auto emit = [o, st, f]() {
        if (!st->left || !st->right) return;
        std::optional<R> r;
        try {
          r.emplace((*f)(*st->left, *st->right));
        } catch (...) {
          o->OnError(std::current_exception());
          return;
        }
        o->OnNext(*r);
      };
      auto finish = [o, st]() {
        // Both sides share this handler. One that has completed keeps its last value in use, so
        // the other can go on producing results until it ends too.
        if (++st->done == 2) o->OnCompleted();
      };
      auto all = std::make_shared<CompositeDisposable>();
      // Left is subscribed first. If it emits everything during that call, only its last value is
      // left to be combined with what right brings.
      all->Add(src.Subscribe(MakeObserver<T>(
          [st, emit](const T& v) {
            st->left.emplace(v);
            emit();
          },
          [o](std::exception_ptr e) { o->OnError(e); }, finish)));
      all->Add(other.Subscribe(MakeObserver<U>(
          [st, emit](const U& v) {
            st->right.emplace(v);
            emit();
          },
          [o](std::exception_ptr e) { o->OnError(e); }, finish)));
      return all;
    });
  }

  // ---- Sharing -------------------------------------------------------------------------------

  // One subscription to this stream shared by all subscribers once Connect is called.
  ConnectableObservable<T> Publish() const;
  // Publish().RefCount(): connected while anyone is subscribed.
  Observable Share() const;

  // ---- Time (a null scheduler means Schedulers::MainThread() at subscription) ------------------

  // Emits a value only after dueTime seconds passed without another; on completion a pending
  // value is emitted first.
  Observable Throttle(double dueTime, IScheduler* scheduler = nullptr) const {
    auto src = *this;
    return Create([src, dueTime, scheduler](const ObserverPtr<T>& o) {
      IScheduler* s = scheduler ? scheduler : &Schedulers::MainThread();
      struct State {
        std::optional<T> value;
        uint64_t id = 0;
        SerialDisposable timer;
      };
      auto st = std::make_shared<State>();
      auto sub = src.Subscribe(MakeLinked<T>(o, 
          [o, st, s, dueTime](const T& v) {
            st->value.emplace(v);
            // Each value takes a new number and restarts the wait. With dueTime 0.5, values at 0,
            // 0.3 and 1.0 seconds come out as the second at 0.8 and the third at 1.5. The number
            // lets a timer that has been overtaken recognise itself and do nothing.
            uint64_t id = ++st->id;
            st->timer.Disposable(s->Schedule(dueTime, [o, st, id]() {
              if (st->id != id || !st->value) return;
              // Moved out and cleared before delivery, so a value that arrives from inside OnNext
              // is stored as a new pending one and not wiped afterwards.
              T out = std::move(*st->value);
              st->value.reset();
              o->OnNext(out);
            }));
          },
          [o, st](std::exception_ptr e) {
            // A pending value is dropped on error, in contrast to completion, which still delivers
            // it.
            st->timer.Dispose();
            st->value.reset();
            o->OnError(e);
          },
          [o, st]() {
            // The timer is stopped before the pending value is flushed, so it cannot deliver that
            // value as well or fire after the completion.
            st->timer.Dispose();
            if (st->value) {
              T out = std::move(*st->value);
              st->value.reset();
              o->OnNext(out);
            }
            o->OnCompleted();
          }));
      return std::make_shared<CompositeDisposable>(
          std::initializer_list<DisposablePtr>{sub, Disposable::Create([st]() { st->timer.Dispose(); })});
    });
  }

  // Emits a value, then ignores the others for dueTime seconds.
  Observable ThrottleFirst(double dueTime, IScheduler* scheduler = nullptr) const {
    auto src = *this;
    return Create([src, dueTime, scheduler](const ObserverPtr<T>& o) {
      IScheduler* s = scheduler ? scheduler : &Schedulers::MainThread();
      // Empty until the first value, which therefore passes whatever the clock reads.
      auto openAt = std::make_shared<std::optional<double>>();
      return src.Subscribe(MakeLinked<T>(o, 
          [o, s, openAt, dueTime](const T& v) {
            double now = s->Now();
            // Ignored values do not extend the wait, and the exact end of it is open again. With
            // dueTime 1, values at 0, 0.4, 1.0 and 1.5 seconds let through those at 0 and 1.0. The
            // new limit is stored before OnNext, so for a positive dueTime a nested value is
            // ignored too.
            if (*openAt && now < **openAt) return;
            *openAt = now + dueTime;
            o->OnNext(v);
          },
          [o](std::exception_ptr e) { o->OnError(e); }, [o]() { o->OnCompleted(); }));
    });
  }

  // Every interval seconds, emits the latest value if one came since the last tick. After the
  // source completes, the next tick emits what is pending and completes. interval must be > 0.
  Observable Sample(double interval, IScheduler* scheduler = nullptr) const;

 private:
  Observable FirstImpl(std::function<bool(const T&)> predicate, std::optional<T> fallback) const {
    auto src = *this;
    return Create([src, predicate, fallback](const ObserverPtr<T>& o) {
      return src.Subscribe(MakeLinked<T>(o, 
          [o, predicate](const T& v) {
            bool match = false;
            try {
              match = predicate(v);
            } catch (...) {
              o->OnError(std::current_exception());
              return;
            }
            if (!match) return;
            o->OnNext(v);
            o->OnCompleted();
          },
          [o](std::exception_ptr e) { o->OnError(e); },
          [o, fallback]() {
            // Meant for a source that ended without a match. One that completes inside Subscribe
            // can also get here after a match, and then o has already ended and ignores both
            // branches.
            if (fallback) {
              o->OnNext(*fallback);
              o->OnCompleted();
            } else {
              o->OnError(std::make_exception_ptr(SequenceEmptyError()));
            }
          }));
    });
  }

  std::shared_ptr<IObservable<T>> source_;
};

// A shared subscription to a source, started by Connect and stopped by disposing what it returns.
template <class T>
class ConnectableObservable : public Observable<T> {
 public:
  // The base class is given the subject as its source, so subscribing to this object attaches to
  // the subject and leaves the real source untouched until Connect.
  ConnectableObservable(Observable<T> source, std::shared_ptr<detail::SubjectCore<T>> subject)
      : Observable<T>(subject), state_(std::make_shared<State>()) {
    state_->source = std::move(source);
    state_->subject = std::move(subject);
  }

  // Subscribes the shared subject to the source unless already connected; returns the connection.
  DisposablePtr Connect() const {
    if (!state_->connection) {
      auto st = state_;
      auto inner = std::make_shared<SingleAssignmentDisposable>();
      auto connection = Disposable::Create([st, inner]() {
        // Clearing this allows a later Connect to start afresh. It also breaks an ownership ring:
        // the state holds the connection, and the connection's action holds the state.
        st->connection.reset();
        inner->Dispose();
      });
      // Stored before the source is subscribed, so a Connect made while the source is already
      // emitting returns this same connection instead of opening a second one. If the connection
      // is disposed in that time, inner disposes the source's handle when it arrives.
      st->connection = connection;
      inner->Disposable(st->source.Subscribe(std::static_pointer_cast<IObserver<T>>(st->subject)));
      return connection;
    }
    return state_->connection;
  }

  // Connects at the first subscription and disconnects when the last one is disposed.
  Observable<T> RefCount() const {
    auto self = *this;
    auto count = std::make_shared<int32_t>(0);
    auto connection = std::make_shared<DisposablePtr>();
    return Observable<T>::Create([self, count, connection](const ObserverPtr<T>& o) {
      // The subscriber joins the subject before the first Connect, otherwise it would miss what
      // the source emits during that call.
      auto sub = static_cast<const Observable<T>&>(self).Subscribe(o);
      if ((*count)++ == 0) *connection = self.Connect();
      return Disposable::Create([sub, count, connection]() {
        sub->Dispose();
        // With two subscribers the count goes 1, 2, then 1 at the first disposal, which keeps the
        // connection, and 0 at the second, which ends it. A source that completes during Connect
        // gets here as well: the sink disposes this handle on arrival, after the count was raised.
        if (--*count == 0) {
          auto c = std::move(*connection);
          connection->reset();
          DisposeIfSet(c);
        }
      });
    });
  }

 private:
  // Shared by all copies of the handle, so Connect on any of them finds the same connection. The
  // subject is made once: after the source has ended, new subscribers get just that end, even
  // through a new connection.
  struct State {
    Observable<T> source;
    std::shared_ptr<detail::SubjectCore<T>> subject;
    DisposablePtr connection;
  };
  std::shared_ptr<State> state_;
};

template <class T>
ConnectableObservable<T> Observable<T>::Publish() const {
  return ConnectableObservable<T>(*this, std::make_shared<detail::SubjectCore<T>>());
}

template <class T>
Observable<T> Observable<T>::Share() const {
  return Publish().RefCount();
}

namespace detail {

// Subscribes to each stream next() hands out, one after another, until it hands out none. Streams
// that complete during their own subscription are chained in a loop rather than by recursion.
template <class T>
Observable<T> ConcatGenerated(std::function<std::optional<Observable<T>>()> next) {
  return Observable<T>::Create([next](const ObserverPtr<T>& o) {
    struct State : std::enable_shared_from_this<State> {
      std::function<std::optional<Observable<T>>()> next;
      ObserverPtr<T> out;
      SerialDisposable current;
      bool running = false;
      bool again = false;
      bool disposed = false;

      void Run() {
        // Called once to start and again at each stream's completion. A completion that happens
        // while the loop is still inside Subscribe only leaves a mark, and the loop goes round
        // again; a later one finds running false and starts the loop itself. So a thousand streams
        // that complete at once do not nest a thousand calls.
        if (running) {
          again = true;
          return;
        }
        running = true;
        do {
          again = false;
          // A subscriber that ended during a synchronous round (Take after Repeat) cannot have
          // disposed us yet: its handle is only returned after this loop.
          if (disposed || !out || out->Ended()) break;
          std::optional<Observable<T>> source = next();
          if (!source) {
            // A local reference, because completing the subscriber disposes this subscription, and
            // that resets out during the call.
            auto o = out;
            o->OnCompleted();
            break;
          }
          // The observers own the state while a stream runs, and the state owns their subscription
          // through current. The disposal below undoes this ring by ending current and releasing
          // out.
          auto self = this->shared_from_this();
          current.Disposable(source->Subscribe(MakeLinked<T>(out, 
              [self](const T& v) { self->out->OnNext(v); },
              [self](std::exception_ptr e) { self->out->OnError(e); }, [self]() { self->Run(); })));
        } while (again);
        running = false;
      }
    };
    auto st = std::make_shared<State>();
    st->next = next;
    st->out = o;
    st->Run();
    return Disposable::Create([st]() {
      // Stops a loop that is still running at its next check. Dropping next and out releases what
      // they captured even if someone keeps the handle.
      st->disposed = true;
      st->current.Dispose();
      st->next = nullptr;
      st->out.reset();
    });
  });
}

// Periodic action at start + k * period on the scheduler's clock (no drift).
inline DisposablePtr SchedulePeriodic(IScheduler* s, double first, double period, std::function<void()> action) {
  // Written as a negation so that NaN is rejected along with zero and negative periods.
  if (!(period > 0.0)) throw std::invalid_argument("period must be greater than zero");
  struct State {
    IScheduler* s;
    double period;
    double nextAt;
    std::function<void()> action;
    SerialDisposable timer;
    bool stopped = false;
  };
  auto st = std::make_shared<State>();
  st->s = s;
  st->period = period;
  // An absolute time, from which each delay is worked out anew. At time 10 with first 1 and period
  // 0.5, ticks are due at 11, 11.5 and 12; if the first runs late at 11.2, the next delay is 0.3
  // and the rhythm holds. A negative first counts as 0.
  st->nextAt = s->Now() + std::max(0.0, first);
  st->action = std::move(action);
  auto tick = std::make_shared<std::function<void()>>();
  // The function has to reschedule itself but must not own itself, or it would never be freed. The
  // returned handle has the owning reference.
  std::weak_ptr<std::function<void()>> weakTick = tick;
  *tick = [st, weakTick]() {
    if (st->stopped) return;
    st->action();
    // Checked again because the action may have disposed the handle, for instance through a
    // subscriber that had enough; scheduling now would bring the timer back.
    if (st->stopped) return;
    st->nextAt += st->period;
    if (auto t = weakTick.lock()) st->timer.Disposable(st->s->Schedule(st->nextAt - st->s->Now(), *t));
  };
  st->timer.Disposable(s->Schedule(st->nextAt - s->Now(), *tick));
  return Disposable::Create([st, tick]() {
    st->stopped = true;
    st->timer.Dispose();
    st->action = nullptr;
    *tick = nullptr;
  });
}

}  // namespace detail

template <class T>
Observable<T> Observable<T>::Sample(double interval, IScheduler* scheduler) const {
  // Checked when the operator is applied, so a bad interval, NaN included, throws where the chain
  // is built and not at subscription.
  if (!(interval > 0.0)) throw std::invalid_argument("Sample interval must be greater than zero");
  auto src = *this;
  return Create([src, interval, scheduler](const ObserverPtr<T>& o) {
    IScheduler* s = scheduler ? scheduler : &Schedulers::MainThread();
    struct State {
      std::optional<T> value;
      bool atEnd = false;
    };
    auto st = std::make_shared<State>();
    auto all = std::make_shared<CompositeDisposable>();
    all->Add(detail::SchedulePeriodic(s, interval, interval, [o, st]() {
      if (st->value) {
        T out = std::move(*st->value);
        st->value.reset();
        o->OnNext(out);
      }
      // Follows the pending value in the same tick. With interval 1, values at 0.2 and 0.7 and an
      // end at 1.5 seconds give the second value at 1 and the completion at 2.
      if (st->atEnd) o->OnCompleted();
    }));
    // The source only writes into the state: a newer value replaces the waiting one, and its end
    // just sets a flag for the tick. An error alone goes straight through, without the pending
    // value.
    all->Add(src.Subscribe(MakeLinked<T>(o, [st](const T& v) { st->value.emplace(v); },
                                           [o](std::exception_ptr e) { o->OnError(e); },
                                           [st]() { st->atEnd = true; })));
    return all;
  });
}

// ---- Creating streams ------------------------------------------------------------------------

template <class T>
Observable<T> Create(std::function<DisposablePtr(const ObserverPtr<T>&)> subscribe) {
  return Observable<T>::Create(std::move(subscribe));
}

// One value, then completion.
template <class T>
Observable<std::decay_t<T>> Return(T&& value) {
  using V = std::decay_t<T>;
  // The value is stored in the stream itself, so every subscriber gets it, however late. A
  // subscriber that disposes during OnNext does not see the completion, because its sink has
  // stopped.
  return Observable<V>::Create([v = V(std::forward<T>(value))](const ObserverPtr<V>& o) {
    o->OnNext(v);
    o->OnCompleted();
    return DisposablePtr{};
  });
}

inline Observable<Unit> ReturnUnit() { return Return(Unit{}); }

template <class T>
Observable<T> Empty() {
  return Observable<T>::Create([](const ObserverPtr<T>& o) {
    o->OnCompleted();
    return DisposablePtr{};
  });
}

template <class T>
Observable<T> Never() {
  // The null handle becomes an empty one in AnonymousObservable, so the subscriber still gets
  // something to dispose.
  return Observable<T>::Create([](const ObserverPtr<T>&) { return DisposablePtr{}; });
}

template <class T>
Observable<T> Throw(std::exception_ptr error) {
  return Observable<T>::Create([error](const ObserverPtr<T>& o) {
    o->OnError(error);
    return DisposablePtr{};
  });
}

// Calls factory at each subscription and subscribes to the stream it returns (a factory that throws
// fails that subscription with its error).
template <class F>
auto Defer(F factory) {
  using O = std::decay_t<std::invoke_result_t<F&>>;
  using T = typename IsObservable<O>::Element;
  return Observable<T>::Create([factory](const ObserverPtr<T>& o) -> DisposablePtr {
    // Kept outside the try so that only the factory's own exceptions become stream errors; what is
    // thrown while subscribing to the result reaches the caller.
    std::optional<O> source;
    try {
      source.emplace(factory());
    } catch (...) {
      o->OnError(std::current_exception());
      return nullptr;
    }
    return source->Subscribe(o);
  });
}

// count values from start.
inline Observable<int32_t> Range(int32_t start, int32_t count) {
  return Observable<int32_t>::Create([start, count](const ObserverPtr<int32_t>& o) {
    // Range(5, 3) gives 5, 6, 7, and a count of zero or less only completes. The last value, start
    // + count - 1, must fit in int32_t. Ended is asked each time because the whole range is sent
    // before the subscriber has a handle to dispose.
    for (int32_t i = 0; i < count; ++i) {
      if (o->Ended()) return DisposablePtr{};
      o->OnNext(start + i);
    }
    o->OnCompleted();
    return DisposablePtr{};
  });
}

template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
  return Observable<T>::MergeAll(std::move(sources));
}
template <class T>
Observable<T> Concat(std::vector<Observable<T>> sources) {
  return Observable<T>::ConcatAll(std::move(sources));
}

// 0, 1, 2... every period seconds (period > 0; checked at subscription).
inline Observable<int64_t> Interval(double period, IScheduler* scheduler = nullptr) {
  return Observable<int64_t>::Create([period, scheduler](const ObserverPtr<int64_t>& o) {
    IScheduler* s = scheduler ? scheduler : &Schedulers::MainThread();
    auto n = std::make_shared<int64_t>(0);
    // The period serves as first delay too, so 0 comes after one full period. A bad period throws
    // out of Subscribe and does not go to the error handler.
    return detail::SchedulePeriodic(s, period, period, [o, n]() { o->OnNext((*n)++); });
  });
}

// 0 after dueTime seconds, then completion.
inline Observable<int64_t> Timer(double dueTime, IScheduler* scheduler = nullptr) {
  return Observable<int64_t>::Create([dueTime, scheduler](const ObserverPtr<int64_t>& o) {
    IScheduler* s = scheduler ? scheduler : &Schedulers::MainThread();
    // The scheduler's handle is returned as it is, so disposing the subscription before dueTime
    // cancels the pending call.
    return s->Schedule(dueTime, [o]() {
      o->OnNext(0);
      o->OnCompleted();
    });
  });
}

// 0 after dueTime seconds, then 1, 2... every period seconds.
inline Observable<int64_t> Timer(double dueTime, double period, IScheduler* scheduler = nullptr) {
  return Observable<int64_t>::Create([dueTime, period, scheduler](const ObserverPtr<int64_t>& o) {
    IScheduler* s = scheduler ? scheduler : &Schedulers::MainThread();
    auto n = std::make_shared<int64_t>(0);
    // Timer(2, 0.5) emits 0 at 2 seconds, 1 at 2.5 and 2 at 3, without ever completing. The count
    // belongs to one subscription.
    return detail::SchedulePeriodic(s, dueTime, period, [o, n]() { o->OnNext((*n)++); });
  });
}

// The task's result as one value then completion (or its error; a canceled task gives
// TaskCanceledError).
template <class T>
Observable<typename Task<T>::Value> FromTask(Task<T> task) {
  using V = typename Task<T>::Value;
  return Observable<V>::Create([task](const ObserverPtr<V>& o) {
    // The callback holds its own copy of the task to read the outcome from. Cancellation is asked
    // about before the last branch, which takes whatever remains as a failure with an exception.
    task.OnCompleted([task, o]() {
      if (task.IsCompletedSuccessfully()) {
        o->OnNext(task.Result());
        o->OnCompleted();
      } else if (task.IsCanceled()) {
        o->OnError(std::make_exception_ptr(TaskCanceledError()));
      } else {
        o->OnError(task.Exception());
      }
    });
    // There is no handle that detaches the callback from the task. After a disposal it still runs,
    // and o ignores what it sends.
    return DisposablePtr{};
  });
}

}  // namespace rx
