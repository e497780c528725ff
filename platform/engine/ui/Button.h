// Selectable, the base of every interactive widget (interactable switch, normal / highlighted /
// pressed / selected / disabled states shown by a colour tint or a sprite swap), and Button, which
// raises onClick when pressed and released over it.
#pragma once

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

template <class R>
class FieldTable;
class Image;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
  static ColorBlock defaultColorBlock() { return {}; }
  static void Fields(FieldTable<ColorBlock>& t);
};

struct SpriteState {
  SpriteRef highlightedSprite;
  SpriteRef pressedSprite;
  SpriteRef selectedSprite;
  SpriteRef disabledSprite;
  static void Fields(FieldTable<SpriteState>& t);
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  // What the transition changes (usually the image on the same object).
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void interactable(bool value);
  // Interactable and not under a canvas group that locks it.
  bool IsInteractable() const;
  Image* image() const;
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  // Selects this object in the event system.
  void Select();

  // Pointer handlers; widgets override them and call these to keep the state right.
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Fields(FieldTable<Selectable>& t);

 protected:
  // Applies the state's colour (instantly, or fading over colors.fadeDuration of unscaled time).
  void DoStateTransition(SelectionState state, bool instant);
  void RefreshState(bool instant = false);

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  Color fadeFrom_ = Color::white();
  Color fadeTo_ = Color::white();
  float fadeElapsed_ = 0.0f;
  float fadeDuration_ = 0.0f;
  bool lastInteractable_ = true;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  class ButtonClickedEvent : public UIEvent<> {};
  ButtonClickedEvent onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // Raises onClick as a click would (when interactable and active).
  void Press();

  static void Fields(FieldTable<Button>& t);
};

}  // namespace engine
