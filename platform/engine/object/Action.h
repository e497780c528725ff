// Action<Args...>: a comparable, multicast callback that game code keeps as an event. Handlers compare
// by identity (bound object and member, free function, key, or the lambda they were made from), so
// "remove, then add" registers once; invocation walks a snapshot, so handlers may remove themselves or
// destroy the emitter while it runs. An owner may name its event, so that a removal that can never
// match is reported with that name.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/object/Object.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace detail {
inline uint64_t NextCallbackId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Who a handler is: compared to find a handler again for removal.
struct CallbackIdentity {
  const void* target = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  uint64_t lambdaId = 0;
  bool operator==(const CallbackIdentity&) const = default;
  // Made from a lambda or other callable: only copies of that same Action share it.
  bool OnlyByCopy() const {
    if (lambdaId == 0 || target) return false;
    for (unsigned char b : method)
      if (b) return false;
    return true;
  }
};
}  // namespace detail

// The name of an event, given by the object that owns it: `Action<> Clicked{EventName{"Clicked"}};`.
// The text must outlive the event (a string literal).
struct EventName {
  const char* text = nullptr;
};

template <class... Args>
class Action {
 public:
  using Function = std::function<void(Args...)>;

  Action() = default;
  Action(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  explicit Action(EventName name) : name_(name.text) {}
  Action(const Action&) = default;
  Action(Action&&) noexcept = default;
  // Assigning handlers keeps this event's own name unless the source carries one.
  Action& operator=(const Action& other) {
    if (this != &other) {
      handlers_ = other.handlers_;
      if (other.name_) name_ = other.name_;
    }
    return *this;
  }
  Action& operator=(Action&& other) noexcept {
    if (this != &other) {
      handlers_ = std::move(other.handlers_);
      if (other.name_) name_ = other.name_;
    }
    return *this;
  }

  // A lambda or other callable: copies of this Action share its identity.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Action> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_v<F&, Args...>)
  Action(F&& f) {  // NOLINT(google-explicit-constructor)
    Handler h;
    if constexpr (std::is_pointer_v<std::decay_t<F>> && std::is_function_v<std::remove_pointer_t<std::decay_t<F>>>) {
      auto fp = f;
      static_assert(sizeof(fp) <= sizeof(h.identity.method));
      std::memcpy(h.identity.method.data(), &fp, sizeof(fp));
    } else {
      h.identity.lambdaId = detail::NextCallbackId();
    }
    h.fn = Function(std::forward<F>(f));
    handlers_.push_back(std::move(h));
  }

  // A callable with an explicit identity: two Actions made with the same key compare equal.
  template <class F>
  static Action Keyed(const void* key, F&& f) {
    Action a;
    Handler h;
    h.identity.target = key;
    h.fn = Function(std::forward<F>(f));
    a.handlers_.push_back(std::move(h));
    return a;
  }

  // A member function bound to an object. A target that is an engine object is held by a Ref: once
  // destroyed, its handler is skipped.
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  static Action Bind(T* object, M method) {
    Action a;
    Handler h;
    h.identity.target = object;
    static_assert(sizeof(M) <= sizeof(h.identity.method), "member pointer too large");
    std::memcpy(h.identity.method.data(), &method, sizeof(M));
    if constexpr (std::is_base_of_v<Object, T>) {
      if (object) h.anchor = object->Anchor();
    }
    h.fn = [object, method](Args... args) { (object->*method)(args...); };
    a.handlers_.push_back(std::move(h));
    return a;
  }

  Action& operator=(std::nullptr_t) {
    handlers_.clear();
    return *this;
  }

  // The owner's name for this event, or nullptr.
  const char* Name() const { return name_; }
  void Name(EventName name) { name_ = name.text; }

  Action& operator+=(const Action& other) {
    handlers_.insert(handlers_.end(), other.handlers_.begin(), other.handlers_.end());
    return *this;
  }

  // Removes the last occurrence of other's handler list as one contiguous run. When nothing
  // matches and other holds a handler made from a lambda (a fresh lambda never matches anything),
  // a warning names the event: such a removal silently leaves the old handler in place.
  Action& operator-=(const Action& other) {
    const std::size_t n = other.handlers_.size();
    if (n == 0) return *this;
    if (n <= handlers_.size()) {
      for (std::size_t start = handlers_.size() - n + 1; start-- > 0;) {
        bool match = true;
        for (std::size_t k = 0; k < n && match; ++k)
          match = handlers_[start + k].identity == other.handlers_[k].identity;
        if (match) {
          handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(start),
                          handlers_.begin() + static_cast<std::ptrdiff_t>(start + n));
          return *this;
        }
      }
    }
    for (const Handler& h : other.handlers_) {
      if (!h.identity.OnlyByCopy()) continue;
      Log::Warning(std::string("removing a handler from ") + (name_ ? name_ : "an unnamed event") +
                   " matched nothing: a handler made from a lambda is found again only through a copy of "
                   "the same Action; add it with Bind or Keyed to remove it later");
      break;
    }
    return *this;
  }

  friend Action operator+(Action a, const Action& b) { return a += b; }
  friend Action operator-(Action a, const Action& b) { return a -= b; }

  // Calls every handler registered when the call began, in order.
  void operator()(Args... args) const {
    if (handlers_.empty()) return;
    if (handlers_.size() == 1) {
      Handler h = handlers_.front();  // copy: the handler may reassign or destroy this Action
      Call(h, args...);
      return;
    }
    std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) Call(h, args...);
  }
  void Invoke(Args... args) const { (*this)(args...); }

  explicit operator bool() const { return !handlers_.empty(); }
  bool operator==(std::nullptr_t) const { return handlers_.empty(); }
  bool operator==(const Action& o) const {
    if (handlers_.size() != o.handlers_.size()) return false;
    for (std::size_t i = 0; i < handlers_.size(); ++i)
      if (!(handlers_[i].identity == o.handlers_[i].identity)) return false;
    return true;
  }
  std::size_t size() const { return handlers_.size(); }
  void Clear() { handlers_.clear(); }

 private:
  struct Handler {
    detail::CallbackIdentity identity;
    std::shared_ptr<detail::Anchor> anchor;  // set when bound to an engine object
    Function fn;
  };

  static void Call(const Handler& h, Args&... args) {
    if (h.anchor && !h.anchor->object) return;
    if (h.fn) h.fn(args...);
  }

  std::vector<Handler> handlers_;
  const char* name_ = nullptr;
};

}  // namespace engine
