// UniTap: the tab or switch of the game's screens. An engine toggle with the buttons' press motions
// and press rules, that shows and hides element lists, swaps a sprite and changes layout weight and
// resting scale as it turns on and off.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/object/Action.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/Toggle.h"
#include "widgets/Motions.h"
#include "widgets/PressMotion.h"

namespace Skyloom::UniUI {

class IToggle {
 public:
  virtual ~IToggle() = default;
  virtual bool IsSwitchSprite() const = 0;
  virtual std::vector<engine::Ref<engine::RectTransform>>& ActiveObjects() = 0;
  virtual std::vector<engine::Ref<engine::RectTransform>>& DeactiveObjects() = 0;
  virtual engine::SpriteRef ActiveSprite() const = 0;
  virtual engine::SpriteRef DeactiveSprite() const = 0;
  virtual engine::Image* TargetGraphicImage() const = 0;
  virtual engine::Image* GraphicImage() const = 0;
};

class IToggleAffect {
 public:
  virtual ~IToggleAffect() = default;
  virtual bool IsExpan() const = 0;
  virtual engine::LayoutElement* LayoutElement() const = 0;
  virtual engine::Vector2 ValueExpand() const = 0;
  virtual engine::Vector2 ValueFlexible() const = 0;
  virtual engine::Vector3 SelectedScale() const = 0;
  virtual engine::Vector3 UnSelectedScale() const = 0;
};

class UniTap : public engine::Toggle, public IToggle, public IToggleAffect, public PressMotion {
 public:
  std::vector<engine::Ref<engine::RectTransform>> activeObjects;
  std::vector<engine::Ref<engine::RectTransform>> deactiveObjects;
  bool isSwitchSprite = false;
  engine::SpriteRef activeSprite;
  engine::SpriteRef deactiveSprite;
  engine::Ref<engine::Image> affectObject;
  bool isExpan = false;
  bool isExpanLayout = false;
  engine::Ref<engine::LayoutElement> layoutElement;
  engine::Vector2 valueExpand{1, 1};
  engine::Vector2 valueFlexible{-1, -1};
  engine::Vector3 selectedScale;
  engine::Vector3 unSelectedScale;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  // Ends the press under way as a lift would; a pointer that never pressed the tab is ignored.
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  // Applies the current on state to the lists, the sprite, the layout weight and the scale.
  void Refresh();
  void OnValueChanged(bool isOn);

  bool IsSwitchSprite() const override { return isSwitchSprite; }
  std::vector<engine::Ref<engine::RectTransform>>& ActiveObjects() override { return activeObjects; }
  std::vector<engine::Ref<engine::RectTransform>>& DeactiveObjects() override { return deactiveObjects; }
  engine::SpriteRef ActiveSprite() const override { return activeSprite; }
  void ActiveSprite(engine::SpriteRef s) { activeSprite = std::move(s); }
  engine::SpriteRef DeactiveSprite() const override { return deactiveSprite; }
  void DeactiveSprite(engine::SpriteRef s) { deactiveSprite = std::move(s); }
  engine::Image* TargetGraphicImage() const override;
  engine::Image* GraphicImage() const override;
  bool IsExpan() const override { return isExpan; }
  engine::LayoutElement* LayoutElement() const override { return layoutElement.get(); }
  engine::Vector2 ValueExpand() const override { return valueExpand; }
  engine::Vector2 ValueFlexible() const override { return valueFlexible; }
  engine::Vector3 SelectedScale() const override { return selectedScale; }
  engine::Vector3 UnSelectedScale() const override { return unSelectedScale; }
  engine::RectTransform* AffectObject() const override;

  static void Fields(engine::FieldTable<UniTap>& t);

 private:
  engine::Action<bool> _listener;
};

class UniTapRichText : public UniTap, public IUniRichText {
 public:
  engine::Ref<engine::Label> text;
  engine::Label* Text() const override { return text.get(); }
  static void Fields(engine::FieldTable<UniTapRichText>& t);
};

}  // namespace Skyloom::UniUI
