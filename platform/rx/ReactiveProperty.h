// Reactive values: ReactiveProperty<T> holds a value and notifies its changes (distinct: setting an
// equal value notifies nobody); ReadOnlyReactiveProperty<T> is the read side, over a property or
// over any stream. Subscribing gives the current value first. Copies share one property.
#pragma once

#include <memory>
#include <utility>

#include "platform/rx/Observable.h"

namespace rx {

namespace detail {

template <class T>
class PropertyCore final : public IObservable<T>, public std::enable_shared_from_this<PropertyCore<T>> {
 public:
  explicit PropertyCore(T initial) : value_(std::move(initial)), subject_(std::make_shared<SubjectCore<T>>()) {}
  ~PropertyCore() override { DisposeIfSet(sourceSubscription_); }

  DisposablePtr Subscribe(const ObserverPtr<T>& observer) override {
    if (subject_->IsStopped()) {
      if (!subject_->Error()) {
        T current = value_;
        observer->OnNext(current);
      }
      return subject_->Subscribe(observer);
    }
    auto d = subject_->Subscribe(observer);
    T current = value_;
    observer->OnNext(current);
    return d;
  }

  void Set(const T& value, bool force) {
    if (subject_->IsStopped()) {
      value_ = value;
      return;
    }
    if (!force && SameValue(value_, value)) return;
    value_ = value;
    // Notify with a copy: a subscriber may set the value again while others are being told.
    T current = value_;
    subject_->OnNext(current);
  }

  // Feeds the property from source; the source does not keep the property alive.
  void Follow(const Observable<T>& source, bool distinct) {
    std::weak_ptr<PropertyCore> weak = this->shared_from_this();
    sourceSubscription_ = source.Subscribe(MakeObserver<T>(
        [weak, distinct](const T& v) {
          if (auto self = weak.lock()) self->Set(v, !distinct);
        },
        [weak](std::exception_ptr e) {
          if (auto self = weak.lock()) self->subject_->OnError(e);
        },
        [weak]() {
          if (auto self = weak.lock()) self->subject_->OnCompleted();
        }));
  }

  void Dispose() {
    DisposeIfSet(sourceSubscription_);
    sourceSubscription_.reset();
    subject_->OnCompleted();
  }

  T value_;
  std::shared_ptr<SubjectCore<T>> subject_;
  DisposablePtr sourceSubscription_;
};

}  // namespace detail

template <class T>
class ReactiveProperty;

template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
 public:
  // A property that stays at T{}.
  ReadOnlyReactiveProperty() : ReadOnlyReactiveProperty(std::make_shared<detail::PropertyCore<T>>(T{})) {}
  // Follows source, starting at initial until the source says otherwise. distinct: equal values in a
  // row notify once. The source's completion or error ends the property's stream.
  explicit ReadOnlyReactiveProperty(const Observable<T>& source, T initial = T{}, bool distinct = true)
      : ReadOnlyReactiveProperty(std::make_shared<detail::PropertyCore<T>>(std::move(initial))) {
    core_->Follow(source, distinct);
  }

  const T& Value() const { return core_->value_; }
  bool HasObservers() const { return core_->subject_->HasObservers(); }
  // Stops following the source and completes the subscribers.
  void Dispose() const { core_->Dispose(); }

 protected:
  explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyCore<T>> core)
      : Observable<T>(core), core_(std::move(core)) {}
  std::shared_ptr<detail::PropertyCore<T>> core_;
};

// The read-only view under its interface name, for code that names the interface.
template <class T>
using IReadOnlyReactiveProperty = ReadOnlyReactiveProperty<T>;

// Converts to ReadOnlyReactiveProperty<T> sharing the same value.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
 public:
  ReactiveProperty() : ReadOnlyReactiveProperty<T>(std::make_shared<detail::PropertyCore<T>>(T{})) {}
  explicit ReactiveProperty(T initial)
      : ReadOnlyReactiveProperty<T>(std::make_shared<detail::PropertyCore<T>>(std::move(initial))) {}

  using ReadOnlyReactiveProperty<T>::Value;
  // Sets the value; subscribers hear of it only when it differs (NaN counts as equal to NaN).
  void Value(const T& value) const { this->core_->Set(value, false); }
  // Sets the value and notifies even when it is unchanged.
  void SetValueAndForceNotify(const T& value) const { this->core_->Set(value, true); }
};

// A read-only property that holds the latest value of source (initial until the first one).
template <class T>
ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty(const Observable<T>& source, T initial = T{}) {
  return ReadOnlyReactiveProperty<T>(source, std::move(initial));
}

}  // namespace rx
