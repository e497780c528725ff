/*
 * Turns the toggle's on state into visible changes and filters pointer events through the shared
 * press rules. OnEnable attaches a listener to the engine toggle's change event, and that listener
 * leads to Refresh, which reads the current state and applies it. Pointer handlers call the engine
 * toggle first and then pass the press to the motion base, unless a flag or check ends the event
 * early. Start records the resting scale, which Refresh later replaces when the scaled object is
 * not the tab itself.
 */
#include "widgets/UniTap.h"

#include "platform/engine/assets/ComponentRegistry.h"

namespace Skyloom::UniUI {

// Null when no graphic is set or when it is not an image, so callers test the result.
engine::Image* UniTap::TargetGraphicImage() const { return dynamic_cast<engine::Image*>(targetGraphic.get()); }
engine::Image* UniTap::GraphicImage() const { return dynamic_cast<engine::Image*>(graphic.get()); }

engine::RectTransform* UniTap::AffectObject() const {
  if (isAffectToSelf) return targetGraphic ? targetGraphic->rectTransform() : nullptr;
  return affectObject ? affectObject->rectTransform() : nullptr;
}

void UniTap::OnEnable() {
  engine::Toggle::OnEnable();
  // Built once and kept, so OnDisable can hand RemoveListener the same action that was added here.
  if (!_listener) _listener = engine::Action<bool>([this](bool isOn) { OnValueChanged(isOn); });
  onValueChanged.AddListener(_listener);
}

void UniTap::OnDisable() {
  engine::Toggle::OnDisable();
  onValueChanged.RemoveListener(_listener);
}

void UniTap::Start() {
  engine::Toggle::Start();
  InitializeMotion();
  if (engine::RectTransform* a = AffectObject()) _defaultScale = a->localScale();
  // Overwrites the value loaded from the fields: the unselected scale is whatever _defaultScale
  // holds once the tab starts.
  unSelectedScale = _defaultScale;
}

void UniTap::OnValueChanged(bool) { Refresh(); }

void UniTap::Refresh() {
  const bool on = isOn();
  for (auto& o : activeObjects)
    if (o) o->gameObject()->SetActive(on);
  // Runs after the first list, so an object in both lists ends up hidden when the tab is on and
  // shown when it is off.
  for (auto& o : deactiveObjects)
    if (o) o->gameObject()->SetActive(!on);

  if (isSwitchSprite) {
    const engine::SpriteRef& sprite = on ? activeSprite : deactiveSprite;
    if (isAffectToSelf) {
      if (engine::Image* image = TargetGraphicImage()) image->sprite = sprite;
    } else if (affectObject) {
      affectObject->sprite = sprite;
    }
  }

  // Gates both layout weight and scale; the lists and sprite above are updated regardless.
  if (!isExpan) return;
  if (isExpanLayout && layoutElement) {
    const engine::Vector2 pair = on ? valueExpand : valueFlexible;
    // A negative weight leaves that axis untouched. With current weights (1, -1) and a pair of (2,
    // 3), the result is (2, -1).
    if (layoutElement->flexibleWidth() >= 0) layoutElement->flexibleWidth(pair.x);
    if (layoutElement->flexibleHeight() >= 0) layoutElement->flexibleHeight(pair.y);
  }
  if (!isAffectToSelf) {
    if (engine::RectTransform* a = AffectObject()) {
      // Stored before it is applied, so the recorded resting scale and the object's actual scale
      // agree.
      _defaultScale = on ? selectedScale : unSelectedScale;
      a->localScale(_defaultScale);
    }
  }
}

void UniTap::OnPointerDown(engine::PointerEventData& eventData) {
  engine::Toggle::OnPointerDown(eventData);
  PressBegan(interactable());
}

void UniTap::OnPointerUp(engine::PointerEventData& eventData) {
  if (_isRelease) return;
  engine::Toggle::OnPointerUp(eventData);
  PressEnded(interactable());
}

void UniTap::OnPointerExit(engine::PointerEventData& eventData) {
  if (!PressUnderWay()) return;
  engine::Toggle::OnPointerExit(eventData);
  // Set before the call below, so the release code runs with the flag already raised.
  _isPrevent = true;
  OnPointerUp(eventData);
}

void UniTap::OnPointerClick(engine::PointerEventData& eventData) {
  // Returning here keeps the click from the engine toggle.
  if (SwallowsClick()) return;
  engine::Toggle::OnPointerClick(eventData);
}

void UniTap::Fields(engine::FieldTable<UniTap>& t) {
  t.Inherit<engine::Toggle>()
      .Inherit<PressMotion>()
      .Field("activeObjects", &UniTap::activeObjects)
      .Field("deactiveObjects", &UniTap::deactiveObjects)
      .Field("isSwitchSprite", &UniTap::isSwitchSprite)
      .Field("activeSprite", &UniTap::activeSprite)
      .Field("deactiveSprite", &UniTap::deactiveSprite)
      .Ref("affectObject", &UniTap::affectObject)
      .Field("isExpan", &UniTap::isExpan)
      .Field("isExpanLayout", &UniTap::isExpanLayout)
      .Ref("layoutElement", &UniTap::layoutElement)
      .Field("valueExpand", &UniTap::valueExpand)
      .Field("valueFlexible", &UniTap::valueFlexible)
      .Field("selectedScale", &UniTap::selectedScale)
      .Field("unSelectedScale", &UniTap::unSelectedScale);
}

void UniTapRichText::Fields(engine::FieldTable<UniTapRichText>& t) {
  t.Inherit<UniTap>().Ref("text", &UniTapRichText::text);
}

}  // namespace Skyloom::UniUI
