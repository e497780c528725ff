// SafeEvent: raises a callback list when it has any handlers. Every handler present when the raise
// starts runs once, in order; a handler that throws stops the raise and the error reaches the caller.
#pragma once

#include "platform/engine/object/Action.h"

namespace Orvek::Common {

class SafeEvent {
 public:
  static void SafeRaise(const engine::Action<>& onEvent) {
    if (onEvent) onEvent();
  }
  template <class T>
  static void SafeRaise(const engine::Action<T>& onEvent, T val) {
    if (onEvent) onEvent(val);
  }
};

}  // namespace Orvek::Common
