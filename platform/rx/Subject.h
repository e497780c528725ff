// Subjects: streams the game pushes values into by hand. Subject forwards, BehaviorSubject also
// remembers the latest value for new subscribers, ReplaySubject replays a buffer of them.
// Handles: copies share one subject; a subject passed by value is still the same subject.
#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <memory>

#include "platform/rx/Observable.h"

namespace rx {

// After OnCompleted or OnError the subject ignores further messages, and later subscribers get the
// same ending at once. An OnError without handlers downstream rethrows to the caller of OnError.
template <class T>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<detail::SubjectCore<T>>()) {}

  void OnNext(const T& value) const { core_->OnNext(value); }
  void OnError(std::exception_ptr error) const { core_->OnError(std::move(error)); }
  void OnCompleted() const { core_->OnCompleted(); }
  bool HasObservers() const { return core_->HasObservers(); }
  bool IsStopped() const { return core_->IsStopped(); }
  // Pushes into the subject (for Subscribe(subject.AsObserver()) chains).
  ObserverPtr<T> AsObserver() const { return core_; }

 private:
  explicit Subject(std::shared_ptr<detail::SubjectCore<T>> core) : Observable<T>(core), core_(std::move(core)) {}
  std::shared_ptr<detail::SubjectCore<T>> core_;
};

namespace detail {

template <class T>
class BehaviorCore final : public IObservable<T>, public IObserver<T> {
 public:
  explicit BehaviorCore(T initial) : value_(std::move(initial)), subject_(std::make_shared<SubjectCore<T>>()) {}

  DisposablePtr Subscribe(const ObserverPtr<T>& observer) override {
    if (subject_->IsStopped()) return subject_->Subscribe(observer);
    auto d = subject_->Subscribe(observer);
    T current = value_;
    observer->OnNext(current);
    return d;
  }
  void OnNext(const T& value) override {
    if (subject_->IsStopped()) return;
    value_ = value;
    subject_->OnNext(value);
  }
  void OnError(std::exception_ptr e) override { subject_->OnError(std::move(e)); }
  void OnCompleted() override { subject_->OnCompleted(); }

  T value_;
  std::shared_ptr<SubjectCore<T>> subject_;
};

template <class T>
class ReplayCore final : public IObservable<T>, public IObserver<T> {
 public:
  explicit ReplayCore(std::size_t bufferSize) : bufferSize_(bufferSize), subject_(std::make_shared<SubjectCore<T>>()) {}

  DisposablePtr Subscribe(const ObserverPtr<T>& observer) override {
    std::deque<T> snapshot = buffer_;
    for (const auto& v : snapshot) {
      if (observer->Ended()) return nullptr;
      observer->OnNext(v);
    }
    return subject_->Subscribe(observer);
  }
  void OnNext(const T& value) override {
    if (subject_->IsStopped()) return;
    buffer_.push_back(value);
    while (buffer_.size() > bufferSize_) buffer_.pop_front();
    subject_->OnNext(value);
  }
  void OnError(std::exception_ptr e) override { subject_->OnError(std::move(e)); }
  void OnCompleted() override { subject_->OnCompleted(); }

  std::size_t bufferSize_;
  std::deque<T> buffer_;
  std::shared_ptr<SubjectCore<T>> subject_;
};

}  // namespace detail

// Subscribers get the latest value at once, then every new one.
template <class T>
class BehaviorSubject : public Observable<T> {
 public:
  explicit BehaviorSubject(T initial = T{}) : BehaviorSubject(std::make_shared<detail::BehaviorCore<T>>(std::move(initial))) {}

  const T& Value() const { return core_->value_; }
  void OnNext(const T& value) const { core_->OnNext(value); }
  void OnError(std::exception_ptr error) const { core_->OnError(std::move(error)); }
  void OnCompleted() const { core_->OnCompleted(); }
  bool HasObservers() const { return core_->subject_->HasObservers(); }
  ObserverPtr<T> AsObserver() const { return core_; }

 private:
  explicit BehaviorSubject(std::shared_ptr<detail::BehaviorCore<T>> core) : Observable<T>(core), core_(std::move(core)) {}
  std::shared_ptr<detail::BehaviorCore<T>> core_;
};

// Subscribers get the last bufferSize values (all by default), then every new one and the ending.
template <class T>
class ReplaySubject : public Observable<T> {
 public:
  explicit ReplaySubject(std::size_t bufferSize = std::numeric_limits<std::size_t>::max())
      : ReplaySubject(std::make_shared<detail::ReplayCore<T>>(bufferSize)) {}

  void OnNext(const T& value) const { core_->OnNext(value); }
  void OnError(std::exception_ptr error) const { core_->OnError(std::move(error)); }
  void OnCompleted() const { core_->OnCompleted(); }
  bool HasObservers() const { return core_->subject_->HasObservers(); }
  ObserverPtr<T> AsObserver() const { return core_; }

 private:
  explicit ReplaySubject(std::shared_ptr<detail::ReplayCore<T>> core) : Observable<T>(core), core_(std::move(core)) {}
  std::shared_ptr<detail::ReplayCore<T>> core_;
};

}  // namespace rx
