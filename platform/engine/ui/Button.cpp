/*
 * Turns pointer, selection and lock changes into one visible state for a widget, and left clicks
 * into onClick. Handlers set flags and call RefreshState, which derives the state afresh and hands
 * it to DoStateTransition; that swaps a sprite or starts a colour fade, which Update then
 * advances. Update also polls for locks coming from canvas groups. A click goes through Press,
 * which checks activity and interactability itself and does not look at the visual state.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/object/Runtime.h"

namespace engine {

void ColorBlock::Fields(FieldTable<ColorBlock>& t) {
  t.Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("selectedColor", &ColorBlock::selectedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Fields(FieldTable<SpriteState>& t) {
  t.Field("highlightedSprite", &SpriteState::highlightedSprite)
      .Field("pressedSprite", &SpriteState::pressedSprite)
      .Field("selectedSprite", &SpriteState::selectedSprite)
      .Field("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::interactable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // A widget that can no longer be used gives up the event system's selection. The flag is already
  // down here, so any state worked out meanwhile is Disabled.
  if (!value && EventSystem::Selected() == gameObject()) EventSystem::Select(nullptr);
  RefreshState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableOf(gameObject()); }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

// The first match wins, so a locked widget shows Disabled even while held, and a held one shows
// Pressed though it is also selected and hovered.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem::alreadySelecting()) return;
  EventSystem::Select(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when locked: Disabled hides it, and if the lock lifts with the button still down
  // the widget turns Pressed.
  pointerDown_ = true;
  RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshState();
}

void Selectable::OnSelect() {
  hasSelection_ = true;
  RefreshState();
}

void Selectable::OnDeselect() {
  hasSelection_ = false;
  RefreshState();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // Brings the cached value up to date, so the next Update does not take an old difference for a
  // change and start a fade.
  lastInteractable_ = IsInteractable();
  RefreshState(true);
}

void Selectable::OnDisable() {
  // Clears the flags so that a widget enabled again does not come back hovered, held or selected;
  // the tint or override sprite it had put on the graphic is taken off too.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  if (transition == Transition::ColorTint)
    if (Graphic* g = targetGraphic.get()) g->tintColor = Color::white();
  if (transition == Transition::SpriteSwap)
    if (Image* img = image()) img->overrideSprite.reset();
}

void Selectable::Update() {
  // A canvas group can lock or free the widget without telling it.
  if (const bool now = IsInteractable(); now != lastInteractable_) {
    lastInteractable_ = now;
    RefreshState();
  }
  // Equal times mean no fade is running. With a duration of 0.1, 0.025 s elapsed gives t = 0.25;
  // the last step may overshoot, and the clamp ends it on fadeTo_. Without a runtime the elapsed
  // time stands still.
  if (fadeElapsed_ < fadeDuration_) {
    Runtime* rt = Runtime::CurrentOrNull();
    fadeElapsed_ += rt ? rt->time().unscaledDeltaTime : 0.0f;
    const float t = fadeDuration_ > 0 ? Mathf::Clamp01(fadeElapsed_ / fadeDuration_) : 1.0f;
    if (Graphic* g = targetGraphic.get()) g->tintColor = Color::Lerp(fadeFrom_, fadeTo_, t);
  }
}

void Selectable::RefreshState(bool instant) { DoStateTransition(currentSelectionState(), instant); }

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  // While inactive, only instant changes pass, since a fade relies on Update to advance it.
  if (!isActiveAndEnabled() && !instant) return;
  switch (transition) {
    case Transition::ColorTint: {
      Color c = colors.normalColor;
      switch (state) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
      }
      // Alpha is multiplied as well: 0.5 turns opaque white into mid-grey at half alpha.
      c = Color(c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
                c.a * colors.colorMultiplier);
      Graphic* g = targetGraphic.get();
      if (!g) return;
      if (instant || colors.fadeDuration <= 0) {
        g->tintColor = c;
        fadeElapsed_ = fadeDuration_ = 0;
      } else {
        // Starting from the tint now on show lets a new state interrupt a fade without a jump.
        fadeFrom_ = g->tintColor;
        fadeTo_ = c;
        fadeElapsed_ = 0;
        fadeDuration_ = colors.fadeDuration;
      }
      break;
    }
    case Transition::SpriteSwap: {
      Image* img = image();
      if (!img) return;
      switch (state) {
        case SelectionState::Highlighted: img->overrideSprite = spriteState.highlightedSprite; break;
        case SelectionState::Pressed: img->overrideSprite = spriteState.pressedSprite; break;
        case SelectionState::Selected: img->overrideSprite = spriteState.selectedSprite; break;
        case SelectionState::Disabled: img->overrideSprite = spriteState.disabledSprite; break;
        case SelectionState::Normal: img->overrideSprite.reset(); break;
      }
      break;
    }
    case Transition::None:
    case Transition::Animation: break;
  }
}

void Selectable::Fields(FieldTable<Selectable>& t) {
  // Binds the private flag itself, so a value written through the table bypasses the setter and
  // its refresh.
  t.Field("interactable", &Selectable::interactable_)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("spriteState", &Selectable::spriteState)
      .Field("targetGraphic", &Selectable::targetGraphic);
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::Fields(FieldTable<Button>& t) { t.Inherit<Selectable>(); }

}  // namespace engine
