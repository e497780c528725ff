/*
 * Judges finger lifts on a picture spot and shows a tick or a cross. Execute is both the finger
 * handler and the call one twin makes on the other, so the checks at its top apply to both routes.
 * Update runs down the delay that Execute starts.
 */
#include "brain/BrainTapDifference.h"

#include "brain/BrainLevelAsset.h"
#include "brain/BrainRiddle.h"

namespace Pellar_Tavlin::Control {

void BrainTapDifference::Fields(engine::FieldTable<BrainTapDifference>& t) {
  t.Field("answer", &BrainTapDifference::answer, false)
      .Ref("linkObject", &BrainTapDifference::linkObject)
      .Field("levelAsset", &BrainTapDifference::levelAsset)
      .Field("_timeDelayClick", &BrainTapDifference::_timeDelayClick, 0.5f);
}

void BrainTapDifference::Awake() {
  fingerSelectable = GetComponent<gesture::GestureSelectable>();
  if (gesture::GestureSelectable* s = fingerSelectable.get())
    s->SelectedFingerUp += gesture::FingerHandler::Bind(this, &BrainTapDifference::Execute);
}

void BrainTapDifference::Update() {
  // Stops just below zero, which Execute accepts because it refuses only a delay above 0.
  if (_currentTimeDelay >= 0.0f) _currentTimeDelay -= engine::Time::deltaTime();
}

void BrainTapDifference::OnDestroy() {
  if (gesture::GestureSelectable* s = fingerSelectable.get())
    s->SelectedFingerUp -= gesture::FingerHandler::Bind(this, &BrainTapDifference::Execute);
  // The tick belongs to the pool and stays until it is released, so the spot gives it back here.
  BrainRiddle::Release(_correct);
}

void BrainTapDifference::Execute(const gesture::FingerEvent& finger) {
  if (_currentTimeDelay > 0.0f || BrainRiddle::InputLocked() || _isChoosedAnwser) return;
  _currentTimeDelay = _timeDelayClick;
  const engine::Vector3 here = transform()->position();
  if (answer) {
    // Chosen first: the twin judging this spot back with the same finger is then ignored.
    _isChoosedAnwser = true;
    // Lifting on A calls B, and B calls A back, which returns at once because A is already chosen.
    // B then shows its tick and reports, and A follows: two ticks, two reports.
    if (BrainTapDifference* twin = linkObject.get()) twin->Execute(finger);
    _correct = BrainRiddle::ShowCorrect(levelAsset.get(), false, {here}, kMarkScale, true);
    Report();
    return;
  }
  // The cross takes x and y from the finger but keeps the spot's own depth.
  const engine::Vector3 at(finger.worldPosition.x, finger.worldPosition.y, here.z);
  BrainRiddle::ShowWrong(levelAsset.get(), false, {at}, kMarkScale, true);
}

void BrainTapDifference::Report() { actionChooseAnswer(); }

}  // namespace Pellar_Tavlin::Control
