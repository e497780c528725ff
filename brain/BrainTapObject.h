// BrainTapObject: an object of a brain level to tap; the right one solves the riddle. A plain tap on it
// (its selecting finger lifted without having dragged it) is judged: a right object that nothing covers
// raises onClick, keeps a correct mark until it is destroyed and reports; any other tap shows a wrong
// mark. Taps on one object are judged at most once per _timeDelayClick, and not at all while the brain
// manager wins or ends the level. What it reports: actionChooseAnswer, once the right object has been
// tapped. The level controller sets the callback when the level is created, before this object wakes,
// so the object never assigns it itself.
#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/TemplateEvent.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

class BrainLevelAsset;

class BrainTapObject : public engine::Behaviour {
 public:
  bool answer = false;  // this is the right object
  // Blocked while another collider overlaps this one's; cleared for good once nothing does.
  bool linkOtherObject = false;
  engine::Ref<BrainTapObject> linkObject;  // a companion object; the tap judging does not use it
  std::shared_ptr<const BrainLevelAsset> levelAsset;
  engine::Action<> actionChooseAnswer;
  engine::TemplateEvent onClick;  // raised on a right tap, before the report
  engine::Ref<engine::Collider2D> _collider2D;  // the object's own collider when not set
  bool _isChoosedAnwser = false;
  engine::Ref<gesture::DragMover> dragMover;               // the object's own, when it has one
  engine::Ref<gesture::GestureSelectable> fingerSelectable;  // the object's own, when it has one
  engine::Ref<engine::SceneObject> _correct;                 // the correct mark shown
  float _timeDelayClick = 0.5f;  // seconds between two judged taps
  float _currentTimeDelay = 0.0f;

  static void Fields(engine::FieldTable<BrainTapObject>& t);

  // Set while the drag mover moves the object; cleared once the dragging finger is lifted.
  bool IsDragingObject() const { return isDragingObject_; }
  void IsDragingObject(bool value) { isDragingObject_ = value; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  // Judges a tap (see the file comment). Ignored while the delay runs, while the input is locked,
  // while the object is dragged and once the right answer has been given.
  void Execute();
  void Execute(const gesture::FingerEvent& finger);
  void UpdateStatusDrag(bool isDrag);
  // Any finger lifted: the drag flag is cleared after this frame's gestures, so that the release
  // ending a drag (told after the finger-up) still finds it set.
  void HandleFingerUp(const gesture::FingerEvent& finger);
  void HandleFingerUpdate(const gesture::FingerEvent& finger);

  // Report raises actionChooseAnswer: the tap judging calls it on a right tap.
  void Report();

 private:
  void OnDrag();
  bool isDragingObject_ = false;
  bool clearDragPending_ = false;
};

}  // namespace Pellar_Tavlin::Control
