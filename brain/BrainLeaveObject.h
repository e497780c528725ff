// BrainLeaveObject: an object of a grouped riddle that the player drags off its spot (_target, an
// object with a trigger collider). Dragging it out of the spot's trigger reports +1; dragging it back
// in reports -1. Only moves of a drag count: an object pushed out by anything else reports nothing.
// What it reports: actionLeaveObject, to which the group adds its count when the level is created.
#pragma once

#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

class BrainLeaveObject : public engine::Behaviour {
 public:
  engine::Action<int32_t> actionLeaveObject;
  bool _isLeaved = false;
  bool _isDrag = false;
  engine::Ref<gesture::DragMover> dragMover;
  engine::Ref<engine::SceneObject> _target;  // the spot

  static void Fields(engine::FieldTable<BrainLeaveObject>& t);

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  // Sets the drag flag.
  void UpdateStatusDrag(bool value) { _isDrag = value; }

 private:
  void OnDrag();
  void OnFingerUp(const gesture::FingerEvent& e);
  bool IsTarget(const engine::Collider2D* other) const;
};

}  // namespace Pellar_Tavlin::Control
