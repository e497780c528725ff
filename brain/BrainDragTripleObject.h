// BrainDragTripleObject: an object of a grouped riddle that the player drags into one of the group's
// slots (BrainStaticSlot). Objects of one kind are siblings under one parent. Once every slot of the
// group is full, three of a kind vanish and the group hears of it; a mixed set goes back home. An
// object dropped on an occupied slot goes home when released. Input is ignored while the level is
// being won or ended. What it reports: actionComplete, set by the group when the level is created,
// before this object wakes.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

class BrainGroupObject;

class BrainDragTripleObject : public engine::Behaviour {
 public:
  // Seconds from snapping into a slot to judging the slots.
  static constexpr float kExecuteDelay = 0.5f;
  static constexpr float kTurnBackSeconds = 0.5f;
  static constexpr float kVanishSeconds = 0.5f;

  bool _isAttachSlot = false;
  bool _isDrag = false;
  engine::Ref<BrainGroupObject> m_groupObject;
  engine::Action<> actionComplete;
  engine::Vector3 oldPos;  // where it starts and goes back to
  engine::Ref<gesture::DragMover> dragMover;
  bool _isTurnBack = false;

  static void Fields(engine::FieldTable<BrainDragTripleObject>& t);

  void Start() override;
  void OnDestroy() override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  // In a slot.
  bool IsAttachSlot() const { return _isAttachSlot; }
  void IsAttachSlot(bool value) { _isAttachSlot = value; }

  // Back to oldPos over 0.5 s, undraggable on the way; its pending judging is dropped.
  void TurnBack();
  // Shrinks to nothing over 0.5 s, then deactivates; its pending judging is dropped.
  void Vanish();
  // Judges the group's slots: nothing while one is empty; three held objects with this object's
  // parent report and vanish; any other set goes back home. Either way the slots are freed.
  void Execute();

 private:
  void OnDrag();
  void OnFingerUp(const gesture::FingerEvent& e);
  engine::CoroutineHandle execute_;
};

}  // namespace Pellar_Tavlin::Control
