#include "widgets/UniButton.h"

#include "platform/engine/assets/ComponentRegistry.h"

namespace Skyloom::UniUI {

namespace {
std::function<void(bool)>& PressSound() {
  static std::function<void(bool)> sound;
  return sound;
}
}  // namespace

void UniButton::SetPressSound(std::function<void(bool isStartGame)> sound) { PressSound() = std::move(sound); }

engine::RectTransform* UniButton::AffectObject() const {
  if (isAffectToSelf) return targetGraphic ? targetGraphic->rectTransform() : nullptr;
  return affectObject.get();
}

IMotion* UniButton::ChosenMotion() const {
  return (!interactable() && allowMotionDisable) ? _motionDisable.get() : _motion.get();
}

void UniButton::InitializeMotion() {
  if (!isMotion) return;
  EnsureMotion(_motion, motionType);
  if (!allowMotionDisable) return;
  EnsureMotion(_motionDisable, motionTypeDisable);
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
  _isRelease = false;
  _isPrevent = false;
  if (isMotion) {
    if (IMotion* m = ChosenMotion()) m->MotionDown(_defaultScale, AffectObject());
  }
}

void UniButton::OnPointerUp(engine::PointerEventData& eventData) {
  if (_isRelease) return;
  engine::Button::OnPointerUp(eventData);
  _isRelease = true;
  if (isMotion) {
    if (IMotion* m = ChosenMotion()) m->MotionUp(_defaultScale, AffectObject());
  }
}

void UniButton::OnPointerExit(engine::PointerEventData& eventData) {
  if (_isRelease) return;
  engine::Button::OnPointerExit(eventData);
  _isPrevent = true;
  OnPointerUp(eventData);
}

void UniButton::OnPointerClick(engine::PointerEventData& eventData) {
  if (_isRelease && _isPrevent) return;
  engine::Button::OnPointerClick(eventData);
}

void UniButton::Fields(engine::FieldTable<UniButton>& t) {
  t.Inherit<engine::Button>()
      .Field("pivot", &UniButton::pivot)
      .Field("isMotion", &UniButton::isMotion)
      .Field("isStartGame", &UniButton::isStartGame)
      .Field("allowMotionDisable", &UniButton::allowMotionDisable)
      .Field("motionType", &UniButton::motionType)
      .Field("motionTypeDisable", &UniButton::motionTypeDisable)
      .Field("isAffectToSelf", &UniButton::isAffectToSelf)
      .Ref("affectObject", &UniButton::affectObject)
      .Field("_motion", &UniButton::_motion)
      .Field("_motionDisable", &UniButton::_motionDisable);
}

void UniButtonRichText::Fields(engine::FieldTable<UniButtonRichText>& t) {
  t.Inherit<UniButton>().Ref("text", &UniButtonRichText::text);
}

}  // namespace Skyloom::UniUI
