// UIEvent<Args...>: the listener list UI widgets raise (a button's onClick, a toggle's onValueChanged):
// listeners are added, removed and cleared from code; removal finds a listener by its identity.
#pragma once

#include <utility>

#include "platform/engine/object/Action.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = Action<Args...>;

  void AddListener(const Listener& listener) { listeners_ += listener; }
  // Adds listener after removing an earlier copy of it (same Bind or Keyed identity), so a set-up that
  // runs again never doubles it.
  void AddListenerOnce(const Listener& listener) {
    listeners_ -= listener;
    listeners_ += listener;
  }
  void RemoveListener(const Listener& listener) { listeners_ -= listener; }
  void RemoveAllListeners() { listeners_ = nullptr; }
  // Calls the listeners present when the call began; they may add or remove listeners meanwhile.
  void Invoke(Args... args) const { listeners_(args...); }
  int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

  UIEvent& operator+=(const Listener& l) {
    AddListener(l);
    return *this;
  }
  UIEvent& operator-=(const Listener& l) {
    RemoveListener(l);
    return *this;
  }

 private:
  Listener listeners_;
};

}  // namespace engine
