// PressMotion: the press settings and press state that buttons and tabs share (which motions run,
// on what, and whether the current press ended or left the element), with the steps of a press that
// do not depend on the kind of control.
#pragma once

#include <memory>

#include "platform/engine/object/RectTransform.h"
#include "widgets/Motions.h"

namespace engine {
template <class R>
class FieldTable;
}  // namespace engine

namespace Skyloom::UniUI {

class PressMotion : public IUniDynamic, public IAffect {
 public:
  EPivot pivot = EPivot::MiddleCenter;
  bool isMotion = false;
  bool allowMotionDisable = false;
  EUIMotionType motionType = EUIMotionType::Immediate;
  EUIMotionType motionTypeDisable = EUIMotionType::Immediate;
  bool isAffectToSelf = true;
  std::unique_ptr<IMotion> _motion;
  std::unique_ptr<IMotion> _motionDisable;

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

  // Swaps in fresh motions of the selected classes where the set-up ones do not match.
  void InitializeMotion();

  // The fields of the settings above, for the table of a control that derives from this.
  static void Fields(engine::FieldTable<PressMotion>& t);

 protected:
  // The motion a press event uses: the disabled one only when allowed and the control is not
  // interactable.
  IMotion* ChosenMotion(bool interactable) const;

  // A press began: the state is reset and the press motion runs.
  void PressBegan(bool interactable);
  // The press ended (lifted, or left the control): the release motion runs.
  void PressEnded(bool interactable);
  // A press of this control is under way: it went down here and has not ended. A pointer that only
  // passes over the control (a mouse that never pressed it) is not a press.
  bool PressUnderWay() const { return _pressBegan && !_isRelease; }
  // A press that left the control never clicks.
  bool SwallowsClick() const { return _isRelease && _isPrevent; }

  bool _isRelease = false;
  bool _isPrevent = false;
  bool _pressBegan = false;
  engine::Vector3 _defaultScale = engine::Vector3::zero();
};

}  // namespace Skyloom::UniUI
