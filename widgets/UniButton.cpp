/*
 * Passes each pointer event to the engine button and to the shared press steps, so that a press
 * ends once, by lift or by exit. Start has to run before the first press, since it readies the
 * motions and records the unpressed scale they work from.
 */
#include "widgets/UniButton.h"

#include "platform/engine/assets/ComponentRegistry.h"

namespace Skyloom::UniUI {

namespace {
std::function<void(bool)>& PressSound() {
  // Built on the first call, so a sound can be installed however early start-up code runs.
  static std::function<void(bool)> sound;
  return sound;
}
}  // namespace

void UniButton::SetPressSound(std::function<void(bool isStartGame)> sound) { PressSound() = std::move(sound); }

engine::RectTransform* UniButton::AffectObject() const {
  if (isAffectToSelf) return targetGraphic ? targetGraphic->rectTransform() : nullptr;
  return affectObject.get();
}

void UniButton::Start() {
  engine::Button::Start();
  InitializeMotion();
  if (isMotion) {
    if (engine::RectTransform* a = AffectObject()) _defaultScale = a->localScale();
  }
}

void UniButton::OnPointerDown(engine::PointerEventData& eventData) {
  engine::Button::OnPointerDown(eventData);
  if (PressSound()) PressSound()(isStartGame);
  PressBegan(interactable());
}

void UniButton::OnPointerUp(engine::PointerEventData& eventData) {
  // After an exit has ended the press, the later lift must not play the release again.
  if (_isRelease) return;
  engine::Button::OnPointerUp(eventData);
  PressEnded(interactable());
}

void UniButton::OnPointerExit(engine::PointerEventData& eventData) {
  if (!PressUnderWay()) return;
  engine::Button::OnPointerExit(eventData);
  // Together with the _isRelease that PressEnded sets, this makes SwallowsClick true until the
  // next press.
  _isPrevent = true;
  OnPointerUp(eventData);
}

void UniButton::OnPointerClick(engine::PointerEventData& eventData) {
  if (SwallowsClick()) return;
  engine::Button::OnPointerClick(eventData);
}

void UniButton::Fields(engine::FieldTable<UniButton>& t) {
  t.Inherit<engine::Button>()
      .Inherit<PressMotion>()
      .Field("isStartGame", &UniButton::isStartGame)
      .Ref("affectObject", &UniButton::affectObject);
}

void UniButtonRichText::Fields(engine::FieldTable<UniButtonRichText>& t) {
  t.Inherit<UniButton>().Ref("text", &UniButtonRichText::text);
}

}  // namespace Skyloom::UniUI
