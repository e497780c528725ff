/*
 * Drives each coroutine from one suspension to the next and frees its frame when it ends or is
 * stopped. A state is kept alive by its behaviour's list, its parent's children or the Runtime's
 * global list, while those waiting on it by handle are held weakly. A starter sets the promise's
 * state pointer and lists the state before the first Resume, since awaits use that pointer and
 * Finish erases the list entry.
 */
#include "platform/engine/object/Coroutine.h"

#include <algorithm>

#include "platform/engine/object/Component.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/object/Runtime.h"

namespace engine {
namespace detail {

CoroutineState::~CoroutineState() { DestroyFrame(); }

void CoroutineState::DestroyFrame() {
  if (!handle) return;
  // Cleared before destroy, so a call re-entering from a local's destructor finds no frame to free
  // twice.
  auto h = std::exchange(handle, {});
  // Freeing the frame releases the awaiters in it, and with them the coroutines they wait on.
  h.destroy();
}

void CoroutineState::Resume() {
  // Late or nested wake-ups end here, so a wait source needn't know whether the coroutine is still
  // waiting.
  if (finished || stopped || running || !handle) return;
  // Finish may erase the last listed reference; this one keeps the state alive until the method
  // returns.
  auto keep = shared_from_this();
  running = true;
  handle.resume();
  running = false;
  if (handle && handle.done()) Finish();
  else if (stopped) DestroyFrame();
}

void CoroutineState::Finish() {
  finished = true;
  DestroyFrame();
  auto keep = shared_from_this();
  // Leave the owner's list (or the parent's, or the global one).
  if (parent) {
    auto& sibs = parent->children;
    sibs.erase(std::remove(sibs.begin(), sibs.end(), keep), sibs.end());
  } else if (hasOwner) {
    if (Behaviour* b = owner.get()) {
      auto& list = b->coroutines_;
      list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    }
  } else if (Runtime* rt = Runtime::CurrentOrNull()) {
    auto& list = rt->GlobalCoroutines();
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
  }
  // Whoever awaited this one continues now, in this frame.
  if (parent) {
    CoroutineState* p = parent;
    parent = nullptr;
    // If the child ended inside StartChild, the parent is still running and this returns at once;
    // StartChild then returns true and the parent carries on without suspending.
    p->Resume();
  }
  auto ws = std::move(waiters);
  waiters.clear();
  for (auto& w : ws) ResumeWeak(w);
}

void CoroutineState::Stop() {
  if (finished || stopped) return;
  stopped = true;
  auto keep = shared_from_this();
  auto kids = std::move(children);
  children.clear();
  for (auto& c : kids) c->Stop();
  // Coroutines waiting on this one by handle go on at the next frame.
  if (Runtime* rt = Runtime::CurrentOrNull()) {
    for (auto& w : waiters)
      if (auto s = w.lock()) rt->ScheduleWait(s.get(), WaitKind::NextFrame, 0, nullptr);
  }
  waiters.clear();
  // A coroutine stopping itself is still executing in its frame, so Resume frees it after control
  // comes back.
  if (!running) DestroyFrame();
}

void ScheduleWait(CoroutineState* state, WaitKind kind, double wakeTime, std::function<bool()> predicate) {
  Runtime::Current().ScheduleWait(state, kind, wakeTime, std::move(predicate));
}

double CurrentTime(bool realtime) {
  Runtime* rt = Runtime::CurrentOrNull();
  // Timed waits add their delay to this: at time 10, a wait of 2.5 seconds gets wake time 12.5.
  if (!rt) return 0.0;
  return realtime ? rt->time().realtimeSinceStartup : rt->time().time;
}

bool StartChild(CoroutineState* parent, Coroutine child) {
  auto state = std::make_shared<CoroutineState>();
  auto h = child.Release();
  h.promise().state = state.get();
  state->handle = h;
  // Inheriting the owner lets a failure in a nested coroutine name the behaviour it runs for.
  state->owner = parent->owner;
  state->hasOwner = parent->hasOwner;
  state->parent = parent;
  parent->children.push_back(state);
  state->Resume();
  return state->finished;
}

bool AddWaiter(CoroutineState* waiter, const std::shared_ptr<CoroutineState>& target) {
  if (!target || target->Done()) return false;
  // Weak because the waiter's frame already holds the target strongly through its awaiter; a
  // strong link back would form a cycle.
  target->waiters.push_back(waiter->weak_from_this());
  return true;
}

void ResumeWeak(const std::weak_ptr<CoroutineState>& w) {
  if (auto s = w.lock()) s->Resume();
}

}  // namespace detail

// Logs and doesn't rethrow, so a failed coroutine still reaches its final suspension and whoever
// awaited it continues.
void Coroutine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    std::string where;
    if (state && state->hasOwner)
      if (Behaviour* b = state->owner.get()) where = " in " + b->GetTypeName() + " on '" + b->name() + "'";
    Log::Error("coroutine failed" + where + ": " + e.what());
  } catch (...) {
    Log::Error("coroutine failed with an unknown exception");
  }
}

CoroutineHandle StartGlobalCoroutine(Coroutine routine) {
  if (!routine.Valid()) return {};
  Runtime& rt = Runtime::Current();
  auto state = std::make_shared<detail::CoroutineState>();
  auto h = routine.Release();
  h.promise().state = state.get();
  state->handle = h;
  rt.GlobalCoroutines().push_back(state);
  CoroutineHandle handle(state);
  state->Resume();
  return handle;
}

}  // namespace engine
