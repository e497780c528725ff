/*
 * Takes a dragged object from the first touch of a slot to the verdict on its group. Drag events
 * set _isDrag, and slot contacts count while it is set: an empty slot takes the object and starts
 * a delayed judging, an occupied one marks it for going home on release. The judging frees the
 * slots and either shrinks the held objects or sends them back. Delayed and tweened steps hold a
 * Ref and test it first, since the object may be gone by then.
 */
#include "brain/BrainDragTripleObject.h"

#include <vector>

#include "brain/BrainGroupObject.h"
#include "brain/BrainRiddle.h"
#include "brain/BrainStaticSlot.h"
#include "data/util/Waits.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/tweens/Shortcuts.h"

using engine::Ref;

namespace Pellar_Tavlin::Control {

void BrainDragTripleObject::Fields(engine::FieldTable<BrainDragTripleObject>& t) {
  t.Ref("dragMover", &BrainDragTripleObject::dragMover);
}

void BrainDragTripleObject::Start() {
  if (gesture::DragMover* mover = dragMover.get())
    mover->Drag += engine::Action<>::Bind(this, &BrainDragTripleObject::OnDrag);
  gesture::GestureInput::OnFingerUp() += gesture::FingerHandler::Bind(this, &BrainDragTripleObject::OnFingerUp);
  m_groupObject = GetComponentInParent<BrainGroupObject>();
  oldPos = transform()->position();
}

void BrainDragTripleObject::OnDestroy() {
  if (gesture::DragMover* mover = dragMover.get())
    mover->Drag -= engine::Action<>::Bind(this, &BrainDragTripleObject::OnDrag);
  gesture::GestureInput::OnFingerUp() -= gesture::FingerHandler::Bind(this, &BrainDragTripleObject::OnFingerUp);
}

void BrainDragTripleObject::OnDrag() { _isDrag = true; }

void BrainDragTripleObject::OnFingerUp(const gesture::FingerEvent&) {
  _isDrag = false;
  if (_isTurnBack && !_isAttachSlot) TurnBack();
}

void BrainDragTripleObject::OnTriggerStay2D(engine::Collider2D* other) {
  if (!other || !_isDrag || BrainRiddle::InputLocked()) return;
  BrainStaticSlot* slot = other->GetComponent<BrainStaticSlot>();
  if (!slot) return;
  if (!slot->IsEmpty()) {
    _isTurnBack = true;
    return;
  }
  // An object can touch two slots at once; the first empty one to take it wins.
  if (_isAttachSlot) return;
  _isAttachSlot = true;
  _isDrag = false;
  slot->SetObject(gameObject());
  // Keeps the player from pulling the object out of the slot before it is judged.
  if (gesture::DragMover* mover = dragMover.get()) mover->enabled(false);
  StopCoroutine(execute_);
  execute_ = StartCoroutine(Util::WaitTime(kExecuteDelay, [self = Ref<BrainDragTripleObject>(this)] {
    if (BrainDragTripleObject* me = self.get()) me->Execute();
  }));
}

void BrainDragTripleObject::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !_isDrag || BrainRiddle::InputLocked()) return;
  BrainStaticSlot* slot = other->GetComponent<BrainStaticSlot>();
  // Leaving an occupied slot withdraws the mark, so an object released in the open stays where it
  // was dropped.
  if (slot && !slot->IsEmpty()) _isTurnBack = false;
}

void BrainDragTripleObject::Execute() {
  BrainGroupObject* group = m_groupObject.get();
  if (!group) return;
  // The slots as they are now: reports and vanishing below may change them.
  std::vector<Ref<BrainStaticSlot>> slots = group->ListSlot();
  // With two of three slots filled the call ends here; the object that fills the last slot brings
  // its own delayed call.
  for (const auto& s : slots)
    if (!s || s->IsEmpty()) return;

  const engine::Transform* kind = transform()->parent();
  bool same = true;
  // Kind is the parent's identity: held objects under parents A, A, A match, while A, A, B do not.
  for (const auto& s : slots) same = same && s->GetObject()->transform()->parent() == kind;

  if (same) {
    Ref<BrainDragTripleObject> self(this);
    actionComplete();
    // The group's win may end the level.
    if (!self) return;
  }
  for (const auto& s : slots) {
    BrainStaticSlot* slot = s.get();
    if (!slot) continue;
    engine::SceneObject* held = slot->GetObject();
    // Freed before the held object is examined, so a slot whose object is gone or has no drag
    // component does not stay blocked.
    slot->Clear();
    BrainDragTripleObject* item = held ? held->GetComponent<BrainDragTripleObject>() : nullptr;
    if (!item) continue;
    if (same) item->Vanish();
    else item->TurnBack();
  }
}

void BrainDragTripleObject::TurnBack() {
  _isAttachSlot = false;
  _isTurnBack = false;
  StopCoroutine(execute_);
  if (gesture::DragMover* mover = dragMover.get()) mover->enabled(false);
  // Ends tweens still running on the object, which could otherwise pull against the move home.
  tweens::Kill(gameObject());
  tweens::DOMove(transform(), oldPos, kTurnBackSeconds).OnComplete([self = Ref<BrainDragTripleObject>(this)] {
    BrainDragTripleObject* me = self.get();
    if (!me) return;
    if (gesture::DragMover* mover = me->dragMover.get()) mover->enabled(true);
  });
}

void BrainDragTripleObject::Vanish() {
  // Unlike TurnBack, this leaves _isAttachSlot set and the mover disabled, so the shrinking object
  // cannot snap into a slot that was just freed.
  StopCoroutine(execute_);
  tweens::Kill(gameObject());
  Ref<engine::SceneObject> held(gameObject());
  tweens::DOScale(transform(), 0.0f, kVanishSeconds).OnComplete([held] {
    if (engine::SceneObject* o = held.get()) o->SetActive(false);
  });
}

}  // namespace Pellar_Tavlin::Control
