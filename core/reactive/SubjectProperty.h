// SubjectProperty<TValue>: a settable value that publishes every assignment (also an unchanged one)
// and replays nothing to new subscribers. Copies share one property.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace rx {

template <class TValue>
class ISubjectProperty {
 public:
  virtual ~ISubjectProperty() = default;
  virtual TValue Value() const = 0;
  virtual void Value(const TValue& value) const = 0;
  virtual bool HasValue() const = 0;
  virtual void OnNext(const TValue& value) const = 0;
  virtual void OnError(std::exception_ptr error) const = 0;
  virtual void OnCompleted() const = 0;
  virtual DisposablePtr Subscribe(const ObserverPtr<TValue>& observer) const = 0;
};

namespace detail {

template <class TValue>
struct SubjectPropertyState final : IObservable<TValue>, IObserver<TValue> {
  TValue _internalValue{};
  bool HasValue = false;
  Subject<TValue> subject;

  DisposablePtr Subscribe(const ObserverPtr<TValue>& observer) override { return subject.Subscribe(observer); }
  void OnNext(const TValue& value) override {
    if (!HasValue) HasValue = true;
    _internalValue = value;
    TValue published = _internalValue;  // a subscriber may assign again while others are told
    subject.OnNext(published);
  }
  void OnError(std::exception_ptr error) override { subject.OnError(std::move(error)); }
  void OnCompleted() override { subject.OnCompleted(); }
};

}  // namespace detail

template <class TValue>
class SubjectProperty : public Observable<TValue>, public ISubjectProperty<TValue> {
 public:
  SubjectProperty() : SubjectProperty(std::make_shared<detail::SubjectPropertyState<TValue>>()) {}

  // The stored value, also before the first assignment (then the type's default).
  TValue Value() const override { return state_->_internalValue; }
  // Stores and publishes.
  void Value(const TValue& value) const override { state_->OnNext(value); }
  bool HasValue() const override { return state_->HasValue; }
  void OnNext(const TValue& value) const override { state_->OnNext(value); }
  // End the publishing; later assignments are still stored.
  void OnError(std::exception_ptr error) const override { state_->OnError(std::move(error)); }
  void OnCompleted() const override { state_->OnCompleted(); }
  using Observable<TValue>::Subscribe;
  DisposablePtr Subscribe(const ObserverPtr<TValue>& observer) const override {
    return Observable<TValue>::Subscribe(observer);
  }
  // Stores without publishing and without ending the empty state.
  void InternalValue(const TValue& value) const { state_->_internalValue = value; }
  // The property as an observer, for Subscribe(property.AsObserver()) chains.
  ObserverPtr<TValue> AsObserver() const { return state_; }

 private:
  explicit SubjectProperty(std::shared_ptr<detail::SubjectPropertyState<TValue>> state)
      : Observable<TValue>(state), state_(std::move(state)) {}
  std::shared_ptr<detail::SubjectPropertyState<TValue>> state_;
};

}  // namespace rx
