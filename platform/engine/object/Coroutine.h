// Coroutines on C++20: a behaviour's member returning Coroutine is started with StartCoroutine and
// awaits seconds, frames, predicates, other coroutines, tasks and scene loads. Rules that keep g++ 12
// safe: name every awaited result (auto x = co_await ...;), no capturing lambda inside a co_await
// expression, and reach `this` after an await only through a Ref.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/object/Object.h"
#include "platform/rx/Task.h"

namespace engine {

class Behaviour;

// The progress of a scene load (or other long step): awaitable, with activation that can be held.
class AsyncOperation {
 public:
  struct State {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
    std::vector<std::function<void()>> completed;
  };

  AsyncOperation() : state_(std::make_shared<State>()) {}
  float progress() const { return state_->progress; }
  bool isDone() const { return state_->isDone; }
  bool allowSceneActivation() const { return state_->allowSceneActivation; }
  void allowSceneActivation(bool v) { state_->allowSceneActivation = v; }
  int priority() const { return state_->priority; }
  void priority(int v) { state_->priority = v; }
  // Runs fn when the operation is done (at once when it already is).
  void OnCompleted(std::function<void()> fn) const {
    if (!fn) return;
    if (state_->isDone) fn();
    else state_->completed.push_back(std::move(fn));
  }

  // Driven by whoever performs the operation.
  void SetProgress(float p) { state_->progress = p; }
  void Complete() {
    if (state_->isDone) return;
    state_->progress = 1.0f;
    state_->isDone = true;
    auto pending = std::move(state_->completed);
    state_->completed.clear();
    for (auto& fn : pending) fn();
  }

 private:
  std::shared_ptr<State> state_;
};

namespace detail {

enum class WaitKind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Predicate };

// The runtime's bookkeeping for one running coroutine. Owns the coroutine frame.
struct CoroutineState : std::enable_shared_from_this<CoroutineState> {
  std::coroutine_handle<> handle;
  Ref<Behaviour> owner;              // empty for coroutines not tied to a behaviour
  bool hasOwner = false;
  bool running = false;
  bool finished = false;
  bool stopped = false;
  CoroutineState* parent = nullptr;  // set for a coroutine awaited directly by another
  std::vector<std::shared_ptr<CoroutineState>> children;
  std::vector<std::weak_ptr<CoroutineState>> waiters;  // coroutines awaiting this one by handle

  ~CoroutineState();
  // Continues the coroutine; a finished or stopped coroutine's frame is freed afterwards.
  void Resume();
  // Ends the coroutine (and the ones it awaits directly). Safe while it runs: the frame is freed when
  // it next suspends.
  void Stop();
  bool Done() const { return finished || stopped; }

 private:
  void DestroyFrame();
  void Finish();
};

}  // namespace detail

// Awaitables.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

// A running coroutine, as returned by StartCoroutine: stop it, ask whether it is done, or await it.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::weak_ptr<detail::CoroutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->Done();
  }
  bool IsValid() const { return !state_.expired(); }
  void Stop() const {
    if (auto s = state_.lock()) s->Stop();
  }
  std::shared_ptr<detail::CoroutineState> Lock() const { return state_.lock(); }
  bool operator==(const CoroutineHandle& o) const { return Lock() == o.Lock(); }

 private:
  std::weak_ptr<detail::CoroutineState> state_;
};

class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  // A coroutine that was never started frees its frame here.
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  bool Valid() const { return static_cast<bool>(handle_); }
  // Hands the frame over to a state that will own it.
  Handle Release() { return std::exchange(handle_, {}); }

  struct promise_type {
    detail::CoroutineState* state = nullptr;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    auto await_transform(WaitForSeconds w);
    auto await_transform(WaitForSecondsRealtime w);
    auto await_transform(WaitForNextFrame w);
    auto await_transform(WaitForEndOfFrame w);
    auto await_transform(WaitForFixedUpdate w);
    auto await_transform(WaitUntil w);
    auto await_transform(WaitWhile w);
    auto await_transform(Coroutine c);
    auto await_transform(CoroutineHandle h);
    auto await_transform(AsyncOperation op);
    template <class T>
    auto await_transform(rx::Task<T> task);
  };

 private:
  explicit Coroutine(Handle h) : handle_(h) {}
  Handle handle_;
};

namespace detail {

// Registers state for resumption under kind (implemented by the runtime's scheduler).
void ScheduleWait(CoroutineState* state, WaitKind kind, double wakeTime, std::function<bool()> predicate);
double CurrentTime(bool realtime);
// Starts a coroutine awaited directly by parent; returns true when it already finished.
bool StartChild(CoroutineState* parent, Coroutine child);
// Schedules waiter to resume when target ends; returns false when target already ended.
bool AddWaiter(CoroutineState* waiter, const std::shared_ptr<CoroutineState>& target);
void ResumeWeak(const std::weak_ptr<CoroutineState>& w);

struct TimedAwaiter {
  CoroutineState* state;
  WaitKind kind;
  double wakeTime;
  std::function<bool()> predicate;
  bool ready;
  bool await_ready() const noexcept { return ready; }
  void await_suspend(std::coroutine_handle<>) { ScheduleWait(state, kind, wakeTime, std::move(predicate)); }
  void await_resume() const noexcept {}
};

struct ChildAwaiter {
  CoroutineState* state;
  Coroutine child;
  bool await_ready() const noexcept { return !child.Valid(); }
  bool await_suspend(std::coroutine_handle<>) { return !StartChild(state, std::move(child)); }
  void await_resume() const noexcept {}
};

struct HandleAwaiter {
  CoroutineState* state;
  std::shared_ptr<CoroutineState> target;
  bool await_ready() const noexcept { return !target || target->Done(); }
  bool await_suspend(std::coroutine_handle<>) { return AddWaiter(state, target); }
  void await_resume() const noexcept {}
};

template <class T>
struct TaskAwaiter {
  CoroutineState* state;
  rx::Task<T> task;
  bool await_ready() const noexcept { return task.IsCompleted() || !task.Valid(); }
  void await_suspend(std::coroutine_handle<>) {
    std::weak_ptr<CoroutineState> weak = state->weak_from_this();
    task.OnCompleted([weak]() { ResumeWeak(weak); });
  }
  typename rx::Task<T>::Value await_resume() const {
    if (!task.Valid()) throw std::logic_error("awaited an empty task");
    return task.Result();
  }
};

struct OperationAwaiter {
  CoroutineState* state;
  AsyncOperation op;
  bool await_ready() const noexcept { return op.isDone(); }
  void await_suspend(std::coroutine_handle<>) {
    std::weak_ptr<CoroutineState> weak = state->weak_from_this();
    op.OnCompleted([weak]() { ResumeWeak(weak); });
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

inline auto Coroutine::promise_type::await_transform(AsyncOperation op) {
  return detail::OperationAwaiter{state, std::move(op)};
}
inline auto Coroutine::promise_type::await_transform(WaitForSeconds w) {
  double now = detail::CurrentTime(false);
  return detail::TimedAwaiter{state, detail::WaitKind::Seconds, now + w.seconds, nullptr, false};
}
inline auto Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
  double now = detail::CurrentTime(true);
  return detail::TimedAwaiter{state, detail::WaitKind::SecondsRealtime, now + w.seconds, nullptr, false};
}
inline auto Coroutine::promise_type::await_transform(WaitForNextFrame) {
  return detail::TimedAwaiter{state, detail::WaitKind::NextFrame, 0, nullptr, false};
}
inline auto Coroutine::promise_type::await_transform(WaitForEndOfFrame) {
  return detail::TimedAwaiter{state, detail::WaitKind::EndOfFrame, 0, nullptr, false};
}
inline auto Coroutine::promise_type::await_transform(WaitForFixedUpdate) {
  return detail::TimedAwaiter{state, detail::WaitKind::FixedUpdate, 0, nullptr, false};
}
inline auto Coroutine::promise_type::await_transform(WaitUntil w) {
  bool done = w.predicate ? w.predicate() : true;
  return detail::TimedAwaiter{state, detail::WaitKind::Predicate, 0, std::move(w.predicate), done};
}
inline auto Coroutine::promise_type::await_transform(WaitWhile w) {
  bool done = w.predicate ? !w.predicate() : true;
  std::function<bool()> until;
  if (w.predicate) until = [p = std::move(w.predicate)]() { return !p(); };
  return detail::TimedAwaiter{state, detail::WaitKind::Predicate, 0, std::move(until), done};
}
inline auto Coroutine::promise_type::await_transform(Coroutine c) { return detail::ChildAwaiter{state, std::move(c)}; }
inline auto Coroutine::promise_type::await_transform(CoroutineHandle h) {
  return detail::HandleAwaiter{state, h.Lock()};
}
template <class T>
auto Coroutine::promise_type::await_transform(rx::Task<T> task) {
  return detail::TaskAwaiter<T>{state, std::move(task)};
}

// Starts a coroutine that no behaviour owns: it runs until it ends or is stopped through its handle.
CoroutineHandle StartGlobalCoroutine(Coroutine routine);

}  // namespace engine
