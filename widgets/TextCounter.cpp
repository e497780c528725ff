/*
 * Moves _value, the number on screen, towards _currentCache, the latest target, in a coroutine.
 * Jump stops the running count before it starts another, so two counts do not write the label at
 * once.
 */
#include "widgets/TextCounter.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/NumberText.h"

namespace Skyloom::UniUI {

void TextCounter::Show(int32_t value) {
  if (text) text->text(engine::Format(format, value));
}

void TextCounter::StopCount() {
  if (_disposable.IsRunning()) StopCoroutine(_disposable);
  _disposable = engine::CoroutineHandle();
}

void TextCounter::Initialize(int32_t value) {
  _value = value;
  _currentCache = value;
  Show(value);
}

void TextCounter::Jump(int32_t value) {
  StopCount();
  // Jumping again to the same target leaves _value alone, so the count goes on from the number on
  // screen.
  if (value != _currentCache) {
    _value = _currentCache;  // the new count starts from the previous target
    _currentCache = value;
  }
  _disposable = StartCoroutine(IeCountNextValue(value));
}

engine::Coroutine TextCounter::IeCountNextValue(int32_t nextValue) {
  return Count(engine::Ref<TextCounter>(this), nextValue);
}

engine::Coroutine TextCounter::Count(engine::Ref<TextCounter> self, int32_t nextValue) {
  const int32_t start = self->_value;
  const bool up = nextValue >= start;
  // With 1 second at 16 fps, number is 16. From 0 to 100, p is 6 and the steps reach 96 before the
  // exact 100 is shown; from 0 to 5, p is raised from 0 to 1 and five steps suffice.
  const int32_t number = static_cast<int32_t>(self->duration * static_cast<float>(self->fps));
  int32_t p = number == 0 ? 0 : (nextValue - start) / number;
  if (p == 0) p = up ? 1 : -1;
  // One step per 1/fps seconds, so the number of steps above spans at most duration seconds.
  // (duration / fps would make a count last duration squared.)
  const float tick = self->fps > 0 ? 1.0f / static_cast<float>(self->fps) : 0.0f;
  for (int32_t i = 0; i < number; ++i) {
    self->_value += p;
    self->Show(self->_value);
    co_await engine::WaitForSeconds(tick);
    // The component may be destroyed during the wait, so self is tested before it is read again.
    if (!self) co_return;
    if ((up && self->_value >= nextValue) || (!up && self->_value <= nextValue)) break;
  }
  self->_value = nextValue;
  self->Show(nextValue);
}

void TextCounter::OnDestroy() { StopCount(); }

void TextCounter::Fields(engine::FieldTable<TextCounter>& t) {
  t.Field("format", &TextCounter::format)
      .Ref("text", &TextCounter::text)
      .Field("duration", &TextCounter::duration)
      .Field("fps", &TextCounter::fps);
}

}  // namespace Skyloom::UniUI
