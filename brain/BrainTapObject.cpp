/*
 * Judges taps on a riddle object and tells them apart from drags. Awake hooks the selectable's
 * finger-up to Execute and the drag mover to OnDrag, while OnEnable and OnDisable add and remove
 * the global finger handlers. The drag flag and the click delay tie these together: events set
 * them, Update winds them down, and Execute reads both before it judges.
 */
#include "brain/BrainTapObject.h"

#include "brain/BrainGamemanager.h"
#include "brain/BrainLevelAsset.h"
#include "brain/BrainRiddle.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Physics2D.h"

namespace Pellar_Tavlin::Control {

namespace {

constexpr float kMarkScale = 2.0f;

// False when no manager exists, so Update still tests for overlaps then.
bool GameEnding() {
  BrainGamemanager* gm = BrainGamemanager::Existing();
  return gm && gm->State() == EGameState::GAME_ENDING;
}

}  // namespace

void BrainTapObject::Fields(engine::FieldTable<BrainTapObject>& t) {
  t.Field("answer", &BrainTapObject::answer)
      .Field("linkOtherObject", &BrainTapObject::linkOtherObject)
      .Ref("linkObject", &BrainTapObject::linkObject)
      .Field("levelAsset", &BrainTapObject::levelAsset)
      .Field("onClick", &BrainTapObject::onClick)
      .Ref("_collider2D", &BrainTapObject::_collider2D)
      .Ref("dragMover", &BrainTapObject::dragMover)
      .Ref("fingerSelectable", &BrainTapObject::fingerSelectable)
      .Field("_timeDelayClick", &BrainTapObject::_timeDelayClick, 0.5f);
}

void BrainTapObject::Awake() {
  if (!_collider2D) _collider2D = GetComponent<engine::Collider2D>();
  if (!dragMover) dragMover = GetComponent<gesture::DragMover>();
  if (!fingerSelectable) fingerSelectable = GetComponent<gesture::GestureSelectable>();
  using FingerMethod = void (BrainTapObject::*)(const gesture::FingerEvent&);
  // Execute has two overloads, so the cast picks the one that takes a finger event.
  if (gesture::GestureSelectable* s = fingerSelectable.get())
    s->SelectedFingerUp += gesture::FingerHandler::Bind(this, static_cast<FingerMethod>(&BrainTapObject::Execute));
  if (gesture::DragMover* m = dragMover.get()) m->Drag += engine::Action<>::Bind(this, &BrainTapObject::OnDrag);
}

void BrainTapObject::OnEnable() {
  gesture::GestureInput::OnFingerUp() += gesture::FingerHandler::Bind(this, &BrainTapObject::HandleFingerUp);
  gesture::GestureInput::OnFingerMove() += gesture::FingerHandler::Bind(this, &BrainTapObject::HandleFingerUpdate);
}

void BrainTapObject::OnDisable() {
  // Bind gets the same object and method as in OnEnable, so that the removal matches the
  // subscription.
  gesture::GestureInput::OnFingerUp() -= gesture::FingerHandler::Bind(this, &BrainTapObject::HandleFingerUp);
  gesture::GestureInput::OnFingerMove() -= gesture::FingerHandler::Bind(this, &BrainTapObject::HandleFingerUpdate);
  // A finger lifted while the object was hidden is never heard: no drag outlives the hiding.
  isDragingObject_ = false;
  clearDragPending_ = false;
}

void BrainTapObject::Update() {
  if (clearDragPending_) {
    clearDragPending_ = false;
    isDragingObject_ = false;
  }
  // With a delay of 0.5 and frames of 0.25 s the value goes 0.5, 0.25, 0, and Execute accepts a
  // tap at 0 because it refuses only values above zero. One more step takes it to -0.25, where the
  // countdown rests.
  if (_currentTimeDelay >= 0.0f) _currentTimeDelay -= engine::Time::deltaTime();
  if (linkOtherObject && !GameEnding()) {
    if (engine::Physics2D::OverlapCollider(_collider2D.get()).empty()) linkOtherObject = false;
  }
}

void BrainTapObject::OnDestroy() { BrainRiddle::Release(_correct); }

void BrainTapObject::Execute(const gesture::FingerEvent&) { Execute(); }

void BrainTapObject::Execute() {
  if (_currentTimeDelay > 0.0f || BrainRiddle::InputLocked() || isDragingObject_ || _isChoosedAnwser) return;
  const BrainRiddle::Placement at{transform()->position()};
  // Started before the verdict, so right and wrong taps both use up the delay, and an onClick
  // listener that calls Execute again is turned away while it is positive.
  _currentTimeDelay = _timeDelayClick;
  if (answer && !linkOtherObject) {
    // A listener may destroy this object; self then tests false and no member is touched
    // afterwards.
    engine::Ref<BrainTapObject> self(this);
    onClick.Invoke();
    if (!self) return;
    _isChoosedAnwser = true;
    _correct = BrainRiddle::ShowCorrect(levelAsset.get(), false, at, kMarkScale, true);
    Report();
    return;
  }
  BrainRiddle::ShowWrong(levelAsset.get(), false, at, kMarkScale, true);
}

void BrainTapObject::UpdateStatusDrag(bool isDrag) { isDragingObject_ = isDrag; }

void BrainTapObject::HandleFingerUp(const gesture::FingerEvent&) {
  if (isDragingObject_) clearDragPending_ = true;
}

void BrainTapObject::HandleFingerUpdate(const gesture::FingerEvent&) {}

void BrainTapObject::OnDrag() {
  UpdateStatusDrag(true);
  // The lift of a second finger arms the clear too, so a drag report that arrives before the next
  // Update withdraws it.
  clearDragPending_ = false;
}

void BrainTapObject::Report() { actionChooseAnswer(); }

}  // namespace Pellar_Tavlin::Control
