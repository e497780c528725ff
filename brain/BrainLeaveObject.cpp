/*
 * Drag events from the mover raise a flag and the finger-up event lowers it, while the trigger
 * callbacks turn crossings of the target's edge into reports only when the flag is up.
 */
#include "brain/BrainLeaveObject.h"

#include "platform/engine/physics/Collider2D.h"

namespace Pellar_Tavlin::Control {

void BrainLeaveObject::Fields(engine::FieldTable<BrainLeaveObject>& t) {
  t.Ref("dragMover", &BrainLeaveObject::dragMover).Ref("_target", &BrainLeaveObject::_target);
}

void BrainLeaveObject::Start() {
  if (gesture::DragMover* mover = dragMover.get()) mover->Drag += engine::Action<>::Bind(this, &BrainLeaveObject::OnDrag);
  gesture::GestureInput::OnFingerUp() += gesture::FingerHandler::Bind(this, &BrainLeaveObject::OnFingerUp);
}

void BrainLeaveObject::OnDestroy() {
  if (gesture::DragMover* mover = dragMover.get()) mover->Drag -= engine::Action<>::Bind(this, &BrainLeaveObject::OnDrag);
  // The finger-up event does not belong to this object, so a handler left on it would outlive the
  // object it is bound to.
  gesture::GestureInput::OnFingerUp() -= gesture::FingerHandler::Bind(this, &BrainLeaveObject::OnFingerUp);
}

void BrainLeaveObject::OnDrag() { UpdateStatusDrag(true); }

void BrainLeaveObject::OnFingerUp(const gesture::FingerEvent&) { UpdateStatusDrag(false); }

bool BrainLeaveObject::IsTarget(const engine::Collider2D* other) const {
  return other && _target && other->gameObject() == _target.get();
}

void BrainLeaveObject::OnTriggerExit2D(engine::Collider2D* other) {
  // _isLeaved makes the reports alternate: exit, exit, enter sends +1 and then -1, so this object
  // adds either 0 or 1 to the running sum.
  if (!_isDrag || _isLeaved || !IsTarget(other)) return;
  _isLeaved = true;
  actionLeaveObject(1);
}

void BrainLeaveObject::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!_isDrag || !_isLeaved || !IsTarget(other)) return;
  _isLeaved = false;
  actionLeaveObject(-1);
}

}  // namespace Pellar_Tavlin::Control
