// BrainFindByArea: an object of a brain level that is right when tapped in its place. A plain tap on
// it (its selecting finger lifted without having dragged it) is judged at once, with no delay between
// taps: right when the object lies closer than offset to target, which keeps a correct mark until the
// object is destroyed and reports; otherwise a wrong mark. With a drag mover the player first moves it
// into place; the release ending that drag is not judged. Nothing is judged once answered, nor while
// the brain manager wins or ends the level. What it reports: actionChooseAnswer, once it has been tapped
// close enough to its target. The level controller sets the callback when the level is created, before
// this object wakes, so the object never assigns it itself.
#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

class BrainLevelAsset;

class BrainFindByArea : public engine::Behaviour {
 public:
  std::shared_ptr<const BrainLevelAsset> levelAsset;
  engine::Ref<engine::Transform> target;  // where the object belongs; no target, no right tap
  float offset = 0.0f;                    // world distance to target below which a tap is right
  engine::Ref<gesture::GestureSelectable> fingerSelectable;  // the object's own, when it has one
  bool _isChoosedAnwser = false;
  bool _isDragingObject = false;  // see BrainTapObject::IsDragingObject
  engine::Action<> actionChooseAnswer;
  engine::Ref<engine::SceneObject> _correct;  // the correct mark shown

  static void Fields(engine::FieldTable<BrainFindByArea>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  // Judges a tap (see the file comment).
  void Execute();
  void Execute(const gesture::FingerEvent& finger);

  // Report raises actionChooseAnswer: the tap judging calls it on a right tap.
  void Report();

 private:
  void OnDrag();
  void HandleFingerUp(const gesture::FingerEvent& finger);
  bool clearDragPending_ = false;
};

}  // namespace Pellar_Tavlin::Control
