/*
 * Passes a component's name, tag and transform through to its owning object, and ties a
 * behaviour's enabled flag, coroutines and delayed calls to the Runtime. Changing the flag stores
 * it first, then involves the Runtime only when the object and lifecycle state allow it. Started
 * coroutines are held strongly in coroutines_, and CoroutineState::Finish erases them from it when
 * they end. Delayed calls live in the Runtime as timers; invokes_ holds just their ids and keys,
 * so an entry can outlast its timer.
 */
#include "platform/engine/object/Component.h"

#include <algorithm>

#include "platform/engine/object/Coroutine.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/object/TypeName.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return object_ ? object_->transform() : nullptr; }

const std::string& Component::name() const {
  // The result is a reference, so the fallback has to be a static that outlives the call.
  static const std::string empty;
  return object_ ? object_->name() : empty;
}

void Component::name(std::string value) {
  if (object_) object_->name(std::move(value));
}

const std::string& Component::tag() const {
  static const std::string untagged = "Untagged";
  return object_ ? object_->tag() : untagged;
}

bool Component::CompareTag(std::string_view t) const { return tag() == t; }

std::string Component::GetTypeName() const { return SimpleTypeName(typeid(*this)); }

// ---------------------------------------------------------------------------------------------------

Behaviour::~Behaviour() {
  // Normally the runtime has already stopped everything; a behaviour freed without its lifecycle (an
  // object built and thrown away in one batch) must not leave coroutines or a live slot behind.
  auto list = std::move(coroutines_);
  for (auto& s : list) s->Stop();
  if (Runtime* rt = Runtime::CurrentOrNull()) {
    if (updateSlot_ >= 0) rt->UnregisterLive(this);
    for (auto& p : invokes_) rt->CancelTimer(p.first);
  }
}

void Behaviour::enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  SceneObject* obj = gameObject();
  if (!obj || obj->destroying_ || IsDestroyed()) return;
  Runtime& rt = Runtime::Current();
  if (value) {
    if (obj->activeInHierarchy() && awakened_ && !rt.InBatch() && !live_) rt.EnableBehaviour(this);
  } else {
    // StartCoroutine doesn't check enabled_, so a behaviour that isn't live can still have
    // coroutines; they are stopped here directly.
    if (live_) rt.DisableBehaviour(this);
    else StopAllCoroutines();
  }
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
  if (!routine.Valid()) return {};
  SceneObject* obj = gameObject();
  if (!obj || IsDestroyed() || obj->destroying_ || !obj->activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
    return {};
  }
  auto state = std::make_shared<detail::CoroutineState>();
  auto h = routine.Release();
  h.promise().state = state.get();
  state->handle = h;
  state->owner = Ref<Behaviour>(this);
  state->hasOwner = true;
  // Listed before Resume: a routine that never suspends finishes inside that call, and Finish must
  // find the entry here to erase it.
  coroutines_.push_back(state);
  CoroutineHandle handle(state);
  state->Resume();
  return handle;
}

void Behaviour::StopCoroutine(const CoroutineHandle& handle) {
  auto s = handle.Lock();
  if (!s) return;
  auto it = std::find(coroutines_.begin(), coroutines_.end(), s);
  if (it == coroutines_.end()) return;  // not ours
  // Stop leaves the owner's list alone, so the entry is erased here; s keeps the state alive
  // meanwhile.
  coroutines_.erase(it);
  s->Stop();
}

void Behaviour::StopAllCoroutines() {
  if (coroutines_.empty()) return;
  // Stopping can free frames, and destructors of their locals may call back into this behaviour,
  // so the loop walks a private list.
  auto list = std::move(coroutines_);
  coroutines_.clear();
  for (auto& s : list) s->Stop();
}

// A coroutine stopped through its own handle stays listed but Done, so the list's size alone could
// overcount.
std::size_t Behaviour::RunningCoroutineCount() const {
  return static_cast<std::size_t>(
      std::count_if(coroutines_.begin(), coroutines_.end(), [](const auto& s) { return !s->Done(); }));
}

// Delayed calls ride on the runtime's timers with this behaviour as owner, so they die with it.
void Behaviour::Invoke(std::string key, std::function<void()> fn, float delaySeconds) {
  Runtime& rt = Runtime::Current();
  // Drops entries whose timers are no longer pending, so the list doesn't grow with each call
  // made. Keys needn't be unique: two calls under one key give two entries, and CancelInvoke(key)
  // cancels both.
  std::erase_if(invokes_, [&](const auto& p) { return !rt.TimerPending(p.first); });
  invokes_.emplace_back(rt.After(delaySeconds, std::move(fn), TimeKind::Scaled, this), std::move(key));
}

void Behaviour::InvokeRepeating(std::string key, std::function<void()> fn, float delaySeconds, float repeatSeconds) {
  Runtime& rt = Runtime::Current();
  std::erase_if(invokes_, [&](const auto& p) { return !rt.TimerPending(p.first); });
  invokes_.emplace_back(rt.Every(delaySeconds, repeatSeconds, std::move(fn), TimeKind::Scaled, this), std::move(key));
}

void Behaviour::CancelInvoke() {
  if (Runtime* rt = Runtime::CurrentOrNull())
    for (auto& p : invokes_) rt->CancelTimer(p.first);
  invokes_.clear();
}

void Behaviour::CancelInvoke(std::string_view key) {
  Runtime* rt = Runtime::CurrentOrNull();
  // The predicate also cancels, relying on erase_if testing each entry once.
  std::erase_if(invokes_, [&](const auto& p) {
    if (p.second != key) return false;
    if (rt) rt->CancelTimer(p.first);
    return true;
  });
}

bool Behaviour::IsInvoking() const { return IsInvoking({}); }

bool Behaviour::IsInvoking(std::string_view key) const {
  Runtime* rt = Runtime::CurrentOrNull();
  if (!rt) return false;
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& p) {
    // An empty key matches every entry. The timer is asked too, because a fired call stays listed
    // until a later Invoke or InvokeRepeating prunes it.
    return (key.empty() || p.second == key) && rt->TimerPending(p.first);
  });
}

}  // namespace engine
