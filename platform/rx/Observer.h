// Observers: what receives a stream's values, its error or its completion.
#pragma once

#include <cmath>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace rx {

template <class T>
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnNext(const T& value) = 0;
  virtual void OnError(std::exception_ptr error) = 0;
  virtual void OnCompleted() = 0;
  // True once this observer (or the subscriber it feeds) takes no more values. Lets a source that
  // emits synchronously, before its subscription handle exists, stop early.
  virtual bool Ended() const { return false; }
};

template <class T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

namespace detail {

// An observer whose source is gone for good (destroyed, or dropped by a reset). Orphan ends it
// silently and passes on down a single-source chain, so the chain's links are freed.
class IOrphanable {
 public:
  virtual ~IOrphanable() = default;
  virtual void Orphan() = 0;
};

template <class T>
void Orphan(const std::shared_ptr<IObserver<T>>& observer) {
  if (auto* o = dynamic_cast<IOrphanable*>(observer.get())) o->Orphan();
}

// Held by a callback that owns an observer (a frame routine, a scheduled action): when the callback
// is dropped without the subscription having ended, the observer is orphaned.
template <class T>
struct OrphanOnDrop {
  std::shared_ptr<IObserver<T>> observer;
  explicit OrphanOnDrop(std::shared_ptr<IObserver<T>> o) : observer(std::move(o)) {}
  ~OrphanOnDrop() { Orphan(observer); }
  OrphanOnDrop(const OrphanOnDrop&) = delete;
  OrphanOnDrop& operator=(const OrphanOnDrop&) = delete;
};

template <class T, class N, class E, class C>
class LambdaObserver final : public IObserver<T> {
 public:
  LambdaObserver(N n, E e, C c) : onNext_(std::move(n)), onError_(std::move(e)), onCompleted_(std::move(c)) {}
  void OnNext(const T& value) override { onNext_(value); }
  void OnError(std::exception_ptr error) override { onError_(std::move(error)); }
  void OnCompleted() override { onCompleted_(); }

 private:
  N onNext_;
  E onError_;
  C onCompleted_;
};

// A lambda observer inside an operator: ended when the operator's own subscriber is.
template <class T, class D, class N, class E, class C>
class LinkedObserver final : public IObserver<T>, public IOrphanable {
 public:
  LinkedObserver(std::shared_ptr<D> down, N n, E e, C c)
      : down_(std::move(down)), onNext_(std::move(n)), onError_(std::move(e)), onCompleted_(std::move(c)) {}
  void OnNext(const T& value) override { onNext_(value); }
  void OnError(std::exception_ptr error) override { onError_(std::move(error)); }
  void OnCompleted() override { onCompleted_(); }
  bool Ended() const override { return down_ && down_->Ended(); }
  void Orphan() override {
    auto d = std::move(down_);
    down_.reset();
    if (auto* o = dynamic_cast<IOrphanable*>(d.get())) o->Orphan();
  }

 private:
  std::shared_ptr<D> down_;
  N onNext_;
  E onError_;
  C onCompleted_;
};

// Whether a new value counts as the same as the old one: NaN equals NaN, and types without == never
// compare equal (so they always notify).
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (std::equality_comparable<T>) {
    return a == b;
  } else {
    return false;
  }
}

}  // namespace detail

// The handler used when a subscriber gives none for errors: the error is rethrown to whoever called
// OnError (the source that failed), so an unhandled stream error is never lost silently.
inline void RethrowError(std::exception_ptr error) { std::rethrow_exception(std::move(error)); }

template <class T, class N, class E, class C>
ObserverPtr<T> MakeObserver(N onNext, E onError, C onCompleted) {
  return std::make_shared<detail::LambdaObserver<T, N, E, C>>(std::move(onNext), std::move(onError),
                                                              std::move(onCompleted));
}

template <class T, class D, class N, class E, class C>
ObserverPtr<T> MakeLinked(std::shared_ptr<D> downstream, N onNext, E onError, C onCompleted) {
  return std::make_shared<detail::LinkedObserver<T, D, N, E, C>>(std::move(downstream), std::move(onNext),
                                                                  std::move(onError), std::move(onCompleted));
}

// An observer from optional handlers; a missing error handler rethrows (see RethrowError).
template <class T>
ObserverPtr<T> CreateObserver(std::function<void(const T&)> onNext,
                              std::function<void(std::exception_ptr)> onError = {},
                              std::function<void()> onCompleted = {}) {
  if (!onError) onError = RethrowError;
  return MakeObserver<T>(
      [n = std::move(onNext)](const T& v) {
        if (n) n(v);
      },
      std::move(onError),
      [c = std::move(onCompleted)]() {
        if (c) c();
      });
}

}  // namespace rx
