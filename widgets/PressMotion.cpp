/*
 * Carries out the steps of a press that are the same for every control. Each press event updates
 * the state flags first, even with isMotion off, because PressUnderWay and SwallowsClick read
 * them.
 */
#include "widgets/PressMotion.h"

#include "platform/engine/assets/ComponentRegistry.h"

namespace Skyloom::UniUI {

IMotion* PressMotion::ChosenMotion(bool interactable) const {
  return (!interactable && allowMotionDisable) ? _motionDisable.get() : _motion.get();
}

void PressMotion::InitializeMotion() {
  if (!isMotion) return;
  EnsureMotion(_motion, motionType);
  // ChosenMotion does not return _motionDisable while allowMotionDisable is off, so it may stay
  // null here.
  if (!allowMotionDisable) return;
  EnsureMotion(_motionDisable, motionTypeDisable);
}

void PressMotion::PressBegan(bool interactable) {
  _isRelease = false;
  // Cleared at the start of a press, not at its end, so a press that left the control goes on
  // swallowing its click until the next one.
  _isPrevent = false;
  _pressBegan = true;
  if (isMotion) {
    if (IMotion* m = ChosenMotion(interactable)) m->MotionDown(_defaultScale, AffectObject());
  }
}

void PressMotion::PressEnded(bool interactable) {
  _isRelease = true;
  if (isMotion) {
    if (IMotion* m = ChosenMotion(interactable)) m->MotionUp(_defaultScale, AffectObject());
  }
}

void PressMotion::Fields(engine::FieldTable<PressMotion>& t) {
  t.Field("pivot", &PressMotion::pivot)
      .Field("isMotion", &PressMotion::isMotion)
      .Field("allowMotionDisable", &PressMotion::allowMotionDisable)
      .Field("motionType", &PressMotion::motionType)
      .Field("motionTypeDisable", &PressMotion::motionTypeDisable)
      .Field("isAffectToSelf", &PressMotion::isAffectToSelf)
      .Field("_motion", &PressMotion::_motion)
      .Field("_motionDisable", &PressMotion::_motionDisable);
}

}  // namespace Skyloom::UniUI
