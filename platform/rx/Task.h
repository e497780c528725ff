// Task<T>: an asynchronous result that completes on the main thread (asset loads, scene loads, HTTP,
// service calls). Completion from another thread is marshalled through MainThread::Post.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/MainThread.h"

namespace rx {

// The value of a Task<void>.
struct Unit {
  bool operator==(const Unit&) const { return true; }
};

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

class TaskCanceledError : public std::runtime_error {
 public:
  TaskCanceledError() : std::runtime_error("A task was canceled.") {}
};

namespace detail {

template <class T>
struct TaskValue {
  using type = T;
};
template <>
struct TaskValue<void> {
  using type = Unit;
};

template <class V>
struct TaskState {
  TaskStatus status = TaskStatus::Pending;
  std::optional<V> value;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;

  void Finish() {
    auto pending = std::move(continuations);
    continuations.clear();
    for (auto& c : pending) c();
  }
};

}  // namespace detail

template <class T>
class TaskCompletionSource;

template <class T = void>
class Task {
 public:
  using Value = typename detail::TaskValue<T>::type;
  using State = detail::TaskState<Value>;

  Task() = default;

  static Task FromResult(Value v) {
    Task t(std::make_shared<State>());
    t.state_->status = TaskStatus::Succeeded;
    t.state_->value = std::move(v);
    return t;
  }
  static Task Completed() requires std::is_void_v<T> { return FromResult(Unit{}); }
  static Task FromException(std::exception_ptr e) {
    Task t(std::make_shared<State>());
    t.state_->status = TaskStatus::Faulted;
    t.state_->error = std::move(e);
    return t;
  }

  // A default-constructed task has no state and counts as never completing.
  bool Valid() const { return state_ != nullptr; }
  TaskStatus Status() const { return state_ ? state_->status : TaskStatus::Pending; }
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  std::exception_ptr Exception() const { return state_ ? state_->error : nullptr; }

  // The result; rethrows the failure of a faulted task, and throws on a pending or canceled one.
  const Value& Result() const {
    if (!state_ || state_->status == TaskStatus::Pending)
      throw std::logic_error("Task result read before the task completed");
    if (state_->status == TaskStatus::Faulted) std::rethrow_exception(state_->error);
    if (state_->status == TaskStatus::Canceled) throw TaskCanceledError();
    return *state_->value;
  }

  // Runs fn on the main thread once the task completes (at once when it already has).
  void OnCompleted(std::function<void()> fn) const {
    if (!state_ || !fn) return;
    if (state_->status != TaskStatus::Pending) {
      fn();
      return;
    }
    state_->continuations.push_back(std::move(fn));
  }

  // Continues with the completed task; returns nothing so that chains stay explicit.
  void ContinueWith(std::function<void(const Task&)> fn) const {
    Task self = *this;
    OnCompleted([self, fn = std::move(fn)]() { fn(self); });
  }

  // Plain awaiting from a Task-returning coroutine. Engine coroutines wrap tasks in their own
  // awaiter, which also checks that the awaiting behaviour is still alive.
  bool await_ready() const noexcept { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> h) const {
    OnCompleted([h]() mutable { h.resume(); });
  }
  Value await_resume() const { return Result(); }

  // Task-returning coroutines start at once and complete their task at co_return.
  struct promise_type;

 private:
  template <class>
  friend class TaskCompletionSource;
  explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

template <class T = void>
class TaskCompletionSource {
 public:
  using Value = typename Task<T>::Value;
  using State = typename Task<T>::State;

  TaskCompletionSource() : state_(std::make_shared<State>()) {}

  Task<T> GetTask() const { return Task<T>(state_); }

  // Each TrySet completes the task once; later calls return false. From another thread the
  // completion is posted to the main thread (the call then returns true if it was queued first).
  bool TrySetResult(Value v = Value{}) {
    return Complete([v = std::move(v)](State& s) mutable {
      s.status = TaskStatus::Succeeded;
      s.value = std::move(v);
    });
  }
  bool TrySetException(std::exception_ptr e) {
    return Complete([e](State& s) {
      s.status = TaskStatus::Faulted;
      s.error = e;
    });
  }
  bool TrySetCanceled() {
    return Complete([](State& s) { s.status = TaskStatus::Canceled; });
  }
  void SetResult(Value v = Value{}) {
    if (!TrySetResult(std::move(v))) throw std::logic_error("Task already completed");
  }
  void SetException(std::exception_ptr e) {
    if (!TrySetException(std::move(e))) throw std::logic_error("Task already completed");
  }

 private:
  template <class F>
  bool Complete(F&& apply) {
    if (claimed_) return false;
    claimed_ = true;
    if (MainThread::IsMainThread()) {
      apply(*state_);
      state_->Finish();
    } else {
      auto s = state_;
      MainThread::Post([s, apply = std::forward<F>(apply)]() mutable {
        apply(*s);
        s->Finish();
      });
    }
    return true;
  }

  std::shared_ptr<State> state_;
  bool claimed_ = false;
};

template <class T>
struct Task<T>::promise_type {
  TaskCompletionSource<T> source;

  Task<T> get_return_object() { return source.GetTask(); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { source.TrySetException(std::current_exception()); }

  template <class V>
  void return_value(V&& v) requires(!std::is_void_v<T>) {
    source.TrySetResult(std::forward<V>(v));
  }
};

template <>
struct Task<void>::promise_type {
  TaskCompletionSource<void> source;

  Task<void> get_return_object() { return source.GetTask(); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { source.TrySetException(std::current_exception()); }
  void return_void() { source.TrySetResult(Unit{}); }
};

}  // namespace rx
