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

class UniTap : public engine::Toggle, public IToggle, public IToggleAffect, public IUniDynamic, public IAffect {
 public:
  EPivot pivot = EPivot::MiddleCenter;
  std::vector<engine::Ref<engine::RectTransform>> activeObjects;
  std::vector<engine::Ref<engine::RectTransform>> deactiveObjects;
  bool isMotion = false;
  bool allowMotionDisable = false;
  bool isSwitchSprite = false;
  engine::SpriteRef activeSprite;
  engine::SpriteRef deactiveSprite;
  bool isAffectToSelf = true;
  engine::Ref<engine::Image> affectObject;
  bool isExpan = false;
  bool isExpanLayout = false;
  engine::Ref<engine::LayoutElement> layoutElement;
  engine::Vector2 valueExpand{1, 1};
  engine::Vector2 valueFlexible{-1, -1};
  engine::Vector3 selectedScale;
  engine::Vector3 unSelectedScale;
  EUIMotionType motionType = EUIMotionType::Immediate;
  EUIMotionType motionTypeDisable = EUIMotionType::Immediate;
  std::unique_ptr<IMotion> _motion;
  std::unique_ptr<IMotion> _motionDisable;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  // Applies the current on state to the lists, the sprite, the layout weight and the scale.
  void Refresh();
  void OnValueChanged(bool isOn);
  void InitializeMotion();

  bool IsSwitchSprite() const override { return isSwitchSprite; }
  std::vector<engine::Ref<engine::RectTransform>>& ActiveObjects() override { return activeObjects; }
  std::vector<engine::Ref<engine::RectTransform>>& DeactiveObjects() override { return deactiveObjects; }
  engine::SpriteRef ActiveSprite() const override { return activeSprite; }
  void ActiveSprite(engine::SpriteRef s) { activeSprite = std::move(s); }
  engine::SpriteRef DeactiveSprite() const override { return deactiveSprite; }
  void DeactiveSprite(engine::SpriteRef s) { deactiveSprite = std::move(s); }
  engine::Image* TargetGraphicImage() const override;
  engine::Image* GraphicImage() const override;
  EPivot Pivot() const override { return pivot; }
  bool IsMotion() const override { return isMotion; }
  void IsMotion(bool value) override { isMotion = value; }
  bool AllowMotionDisable() const override { return allowMotionDisable; }
  bool IsRelease() const override { return _isRelease; }
  void IsRelease(bool value) { _isRelease = value; }
  bool IsPrevent() const override { return _isPrevent; }
  void IsPrevent(bool value) { _isPrevent = value; }
  EUIMotionType MotionType() const override { return motionType; }
  EUIMotionType MotionTypeDisable() const override { return motionTypeDisable; }
  void MotionTypeDisable(EUIMotionType value) { motionTypeDisable = value; }
  IMotion* Motion() const override { return _motion.get(); }
  IMotion* MotionDisable() const override { return _motionDisable.get(); }
  bool IsExpan() const override { return isExpan; }
  engine::LayoutElement* LayoutElement() const override { return layoutElement.get(); }
  engine::Vector2 ValueExpand() const override { return valueExpand; }
  engine::Vector2 ValueFlexible() const override { return valueFlexible; }
  engine::Vector3 SelectedScale() const override { return selectedScale; }
  engine::Vector3 UnSelectedScale() const override { return unSelectedScale; }
  engine::Vector3 DefaultScale() const override { return _defaultScale; }
  void DefaultScale(engine::Vector3 value) override { _defaultScale = value; }
  bool IsAffectToSelf() const override { return isAffectToSelf; }
  engine::RectTransform* AffectObject() const override;

  static void Fields(engine::FieldTable<UniTap>& t);

 private:
  IMotion* ChosenMotion() const;

  bool _isRelease = false;
  bool _isPrevent = false;
  engine::Vector3 _defaultScale;
  engine::Action<bool> _listener;
};

class UniTapRichText : public UniTap, public IUniRichText {
 public:
  engine::Ref<engine::Label> text;
  engine::Label* Text() const override { return text.get(); }
  static void Fields(engine::FieldTable<UniTapRichText>& t);
};

}  // namespace Skyloom::UniUI
