// TextCounter: shows an integer in a label and, when it changes, counts the shown number to the new
// value in timed steps before showing the exact value.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/object/Component.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/ui/Label.h"

namespace Skyloom::UniUI {

class TextCounter : public engine::Behaviour {
 public:
  std::string format = "{0}";
  engine::Ref<engine::Label> text;
  // Length of a full count: trunc(duration * fps) steps of 1 / fps seconds each, never longer than
  // duration.
  float duration = 1.0f;
  int32_t fps = 16;

  engine::Label* Text() const { return text.get(); }
  int32_t Value() const { return _value; }
  void Value(int32_t value) { _value = value; }

  // Shows value at once, as the number shown and the target.
  void Initialize(int32_t value);
  // Counts from the present state to value; a running count is replaced.
  void Jump(int32_t value);
  // Relative to the latest target, not to the number on screen.
  void Increase(int32_t value) { Jump(_currentCache + value); }
  void Decrease(int32_t value) { Jump(_currentCache - value); }
  engine::Coroutine IeCountNextValue(int32_t nextValue);

  void OnDestroy() override;

  static void Fields(engine::FieldTable<TextCounter>& t);

 private:
  static engine::Coroutine Count(engine::Ref<TextCounter> self, int32_t nextValue);
  void Show(int32_t value);
  void StopCount();

  int32_t _value = 0;
  int32_t _currentCache = 0;
  engine::CoroutineHandle _disposable;
};

}  // namespace Skyloom::UniUI
