// Tense subjects: one channel whose notifications each carry a phase tag (Will, Do, Did). Publishers
// pick the tag per notification; subscribers pick the tag they want with When/WhenWill/WhenDo/WhenDid.
// TenseSubject<> carries tags alone, TenseSubject<T> carries (value, tag) pairs.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/Exceptions.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace ExtraReactive {

enum class Tense : int32_t { Do = 0, Will = 1, Did = 2 };

// One notification of a TenseSubject<T>: the value, then its tag. Immutable.
template <class T>
class TensePair {
 public:
  TensePair(T value, Tense tense) : value_(std::move(value)), tense_(tense) {}
  const T& Value() const { return value_; }
  Tense Tag() const { return tense_; }
  bool operator==(const TensePair&) const = default;

 private:
  T value_;
  Tense tense_;
};

// What a tense channel carries: tags alone (T = void) or pairs.
template <class T>
using TenseElement = std::conditional_t<std::is_void_v<T>, Tense, TensePair<T>>;

// The interfaces add no operation of their own.
template <class T = void>
class ITenseObserver : public rx::IObserver<TenseElement<T>> {};
template <class T = void>
class ITenseObservable : public rx::IObservable<TenseElement<T>> {};
template <class T = void>
class ITenseSubject : public ITenseObserver<T>, public ITenseObservable<T> {};

namespace detail {

// The subject behind a tense subject handle: a plain subject until disposed, after which every use
// fails as on a disposed subject.
template <class T>
class TenseCore final : public ITenseSubject<T> {
 public:
  using V = TenseElement<T>;
  TenseCore() : subject_(std::make_unique<rx::Subject<V>>()) {}

  rx::DisposablePtr Subscribe(const rx::ObserverPtr<V>& observer) override { return Inner().Subscribe(observer); }
  void OnNext(const V& value) override { Inner().OnNext(value); }
  void OnError(std::exception_ptr error) override { Inner().OnError(std::move(error)); }
  void OnCompleted() override { Inner().OnCompleted(); }
  void Dispose() { subject_.reset(); }

 private:
  const rx::Subject<V>& Inner() const {
    if (!subject_) throw ObjectDisposedException();
    return *subject_;
  }
  std::unique_ptr<rx::Subject<V>> subject_;
};

}  // namespace detail

// A subscriber receives exactly what is published after it subscribed, in order. Copies share one
// subject.
template <class T = void>
class TenseSubject : public rx::Observable<TenseElement<T>> {
 public:
  using Element = TenseElement<T>;

  TenseSubject() : TenseSubject(std::make_shared<detail::TenseCore<T>>()) {}

  void OnNext(const Element& value) const { core_->OnNext(value); }
  void OnError(std::exception_ptr error) const { core_->OnError(std::move(error)); }
  void OnCompleted() const { core_->OnCompleted(); }
  // Drops every subscriber; any later use throws ObjectDisposedException.
  void Dispose() const { core_->Dispose(); }
  bool IsRequiredSubscribeOnCurrentThread() const { return false; }
  // The subject as an observer, for Subscribe(subject.AsObserver()) chains.
  std::shared_ptr<ITenseSubject<T>> AsObserver() const { return core_; }

 private:
  explicit TenseSubject(std::shared_ptr<detail::TenseCore<T>> core)
      : rx::Observable<Element>(core), core_(std::move(core)) {}
  std::shared_ptr<detail::TenseCore<T>> core_;
};

// Publishing with a tag, on a tense subject or on an observer of tags or pairs held by pointer.
class TenseObserverExtensions {
 public:
  template <class O>
  static void On(const O& observer, Tense tense) {
    Target(observer).OnNext(tense);
  }
  // A new pair (value, tense) for each call.
  template <class O, class T>
  static void On(const O& observer, T value, Tense tense) {
    Target(observer).OnNext(TensePair<std::decay_t<T>>(std::move(value), tense));
  }
  template <class O>
  static void Will(const O& observer) {
    On(observer, Tense::Will);
  }
  template <class O>
  static void Do(const O& observer) {
    On(observer, Tense::Do);
  }
  template <class O>
  static void Did(const O& observer) {
    On(observer, Tense::Did);
  }
  template <class O, class T>
  static void Will(const O& observer, T value) {
    On(observer, std::move(value), Tense::Will);
  }
  template <class O, class T>
  static void Do(const O& observer, T value) {
    On(observer, std::move(value), Tense::Do);
  }
  template <class O, class T>
  static void Did(const O& observer, T value) {
    On(observer, std::move(value), Tense::Did);
  }

 private:
  template <class O>
  static decltype(auto) Target(const O& observer) {
    if constexpr (std::is_pointer_v<O> || requires { observer.get(); }) {
      if (!observer) throw ArgumentNullException("Value cannot be null.", "observer");
      return *observer;
    } else {
      return (observer);
    }
  }
};

// Picking one tag out of a tense stream.
class TenseObservableExtensions {
 public:
  // Only the values whose tag is tense (the rest are filtered out); errors and completion are
  // forwarded unchanged.
  template <class T>
  static rx::Observable<T> When(const rx::Observable<TensePair<T>>& source, Tense tense) {
    return source.Where([tense](const TensePair<T>& p) { return p.Tag() == tense; })
        .Select([](const TensePair<T>& p) { return p.Value(); });
  }
  // One unit per tag equal to tense.
  static rx::Observable<rx::Unit> When(const rx::Observable<Tense>& source, Tense tense) {
    return When<rx::Unit>(source.Select([](Tense t) { return TensePair<rx::Unit>(rx::Unit{}, t); }), tense);
  }

  template <class T>
  static rx::Observable<T> WhenWill(const rx::Observable<TensePair<T>>& source) {
    return When(source, Tense::Will);
  }
  template <class T>
  static rx::Observable<T> WhenDo(const rx::Observable<TensePair<T>>& source) {
    return When(source, Tense::Do);
  }
  template <class T>
  static rx::Observable<T> WhenDid(const rx::Observable<TensePair<T>>& source) {
    return When(source, Tense::Did);
  }
  static rx::Observable<rx::Unit> WhenWill(const rx::Observable<Tense>& source) { return When(source, Tense::Will); }
  static rx::Observable<rx::Unit> WhenDo(const rx::Observable<Tense>& source) { return When(source, Tense::Do); }
  static rx::Observable<rx::Unit> WhenDid(const rx::Observable<Tense>& source) { return When(source, Tense::Did); }
};

}  // namespace ExtraReactive
