/*
 * Converts trigger contacts made during a drag into alternating +1 and -1 reports. The drag and
 * finger-up handlers bound in Awake maintain _isDrag, and _isSplited remembers the last report.
 */
#include "brain/BrainSplitObject.h"

namespace Pellar_Tavlin::Control {

void BrainSplitObject::Fields(engine::FieldTable<BrainSplitObject>& t) {
  t.Ref("dragMover", &BrainSplitObject::dragMover);
}

void BrainSplitObject::Report(int32_t change) { actionChangeSplitObject(change); }

void BrainSplitObject::Awake() {
  if (gesture::DragMover* mover = dragMover.get()) {
    mover->Drag += engine::Action<>::Bind(this, &BrainSplitObject::OnDrag);
    boundMover_ = mover;
  }
  gesture::GestureInput::OnFingerUp() += gesture::FingerHandler::Bind(this, &BrainSplitObject::HandleFingerUp);
}

void BrainSplitObject::OnDestroy() {
  if (gesture::DragMover* mover = boundMover_.get()) mover->Drag -= engine::Action<>::Bind(this, &BrainSplitObject::OnDrag);
  gesture::GestureInput::OnFingerUp() -= gesture::FingerHandler::Bind(this, &BrainSplitObject::HandleFingerUp);
}

void BrainSplitObject::OnTriggerExit2D(engine::Collider2D*) {
  // Leaving two triggers in one drag reports +1 only once, and a later enter reports -1, so the
  // piece's own sum goes from 0 to 1 and back.
  if (!_isDrag || _isSplited) return;
  _isSplited = true;
  Report(+1);
}

void BrainSplitObject::OnTriggerEnter2D(engine::Collider2D*) {
  if (!_isDrag || !_isSplited) return;
  _isSplited = false;
  Report(-1);
}

}  // namespace Pellar_Tavlin::Control
