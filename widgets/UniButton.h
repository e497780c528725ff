// UniButton: the game's button. Every press plays the click sound, an optional press motion scales
// the button (or another element) while pressed, and a press that slid off the button never clicks.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "widgets/Motions.h"

namespace Skyloom::UniUI {

class UniButton : public engine::Button, public IUniDynamic, public IAffect {
 public:
  EPivot pivot = EPivot::MiddleCenter;
  bool isMotion = false;
  bool isStartGame = false;
  bool allowMotionDisable = false;
  EUIMotionType motionType = EUIMotionType::Immediate;
  EUIMotionType motionTypeDisable = EUIMotionType::Immediate;
  bool isAffectToSelf = true;
  engine::Ref<engine::RectTransform> affectObject;
  std::unique_ptr<IMotion> _motion;
  std::unique_ptr<IMotion> _motionDisable;

  // The sound every press plays, told whether the button starts a game. The game installs it once at
  // start-up (the widgets know no audio manager); with none installed presses are silent.
  static void SetPressSound(std::function<void(bool isStartGame)> sound);

  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  EPivot Pivot() const override { return pivot; }
  bool IsMotion() const override { return isMotion; }
  void IsMotion(bool value) override { isMotion = value; }
  bool AllowMotionDisable() const override { return allowMotionDisable; }
  bool IsRelease() const override { return _isRelease; }
  void IsRelease(bool value) { _isRelease = value; }
  bool IsPrevent() const override { return _isPrevent; }
  void IsPrevent(bool value) { _isPrevent = value; }
  EUIMotionType MotionType() const override { return motionType; }
  void MotionType(EUIMotionType value) { motionType = value; }
  EUIMotionType MotionTypeDisable() const override { return motionTypeDisable; }
  void MotionTypeDisable(EUIMotionType value) { motionTypeDisable = value; }
  IMotion* Motion() const override { return _motion.get(); }
  IMotion* MotionDisable() const override { return _motionDisable.get(); }
  engine::Vector3 DefaultScale() const override { return _defaultScale; }
  void DefaultScale(engine::Vector3 value) override { _defaultScale = value; }
  bool IsAffectToSelf() const override { return isAffectToSelf; }
  engine::RectTransform* AffectObject() const override;

  // Swaps in fresh motions of the selected classes where the set-up ones do not match.
  void InitializeMotion();

  static void Fields(engine::FieldTable<UniButton>& t);

 protected:
  // The motion a press event uses: the disabled one only when allowed and not interactable.
  IMotion* ChosenMotion() const;

 private:
  bool _isRelease = false;
  bool _isPrevent = false;
  engine::Vector3 _defaultScale = engine::Vector3::zero();
};

class UniButtonRichText : public UniButton, public IUniRichText {
 public:
  engine::Ref<engine::Label> text;
  engine::Label* Text() const override { return text.get(); }
  static void Fields(engine::FieldTable<UniButtonRichText>& t);
};

}  // namespace Skyloom::UniUI
