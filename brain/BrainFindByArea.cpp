/*
 * Judges a tap by how near the object stands to a target place, so a player can drag it there and
 * then tap it. A drag sets _isDragingObject, which makes Execute ignore the release that ends the
 * drag; the finger-up requests the clearing and the next Update carries it out. A right tap
 * latches _isChoosedAnwser, keeps the tick until destruction and raises the callback.
 */
#include "brain/BrainFindByArea.h"

#include "brain/BrainLevelAsset.h"
#include "brain/BrainRiddle.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

namespace {
constexpr float kMarkScale = 2.0f;
}  // namespace

void BrainFindByArea::Fields(engine::FieldTable<BrainFindByArea>& t) {
  t.Field("levelAsset", &BrainFindByArea::levelAsset)
      .Ref("target", &BrainFindByArea::target)
      .Field("offset", &BrainFindByArea::offset)
      .Ref("fingerSelectable", &BrainFindByArea::fingerSelectable);
}

void BrainFindByArea::Awake() {
  if (!fingerSelectable) fingerSelectable = GetComponent<gesture::GestureSelectable>();
  using FingerMethod = void (BrainFindByArea::*)(const gesture::FingerEvent&);
  // Execute is overloaded, so the cast is needed to pick the version that takes a finger event.
  if (gesture::GestureSelectable* s = fingerSelectable.get())
    s->SelectedFingerUp += gesture::FingerHandler::Bind(this, static_cast<FingerMethod>(&BrainFindByArea::Execute));
  if (gesture::DragMover* m = GetComponent<gesture::DragMover>())
    m->Drag += engine::Action<>::Bind(this, &BrainFindByArea::OnDrag);
}

void BrainFindByArea::OnEnable() {
  gesture::GestureInput::OnFingerUp() += gesture::FingerHandler::Bind(this, &BrainFindByArea::HandleFingerUp);
}

void BrainFindByArea::OnDisable() {
  gesture::GestureInput::OnFingerUp() -= gesture::FingerHandler::Bind(this, &BrainFindByArea::HandleFingerUp);
  // No finger-up is heard while disabled, so a drag cut short would otherwise leave the flag set
  // and block taps after enabling.
  _isDragingObject = false;
  clearDragPending_ = false;
}

void BrainFindByArea::Update() {
  // The release ending a drag is told after the finger-up: the flag lasts until this frame's gestures
  // are over.
  if (!clearDragPending_) return;
  clearDragPending_ = false;
  _isDragingObject = false;
}

void BrainFindByArea::OnDestroy() { BrainRiddle::Release(_correct); }

void BrainFindByArea::Execute(const gesture::FingerEvent&) { Execute(); }

void BrainFindByArea::Execute() {
  if (BrainRiddle::InputLocked() || _isDragingObject || _isChoosedAnwser) return;
  const BrainRiddle::Placement at{transform()->position()};
  const engine::Transform* place = target.get();
  // The limit itself is outside: with an offset of 0.5 a distance of 0.4 is right and 0.5 is
  // wrong. Without a target each judged tap is wrong.
  if (place && engine::Vector3::Distance(place->position(), at.position) < offset) {
    _isChoosedAnwser = true;
    _correct = BrainRiddle::ShowCorrect(levelAsset.get(), false, at, kMarkScale, true);
    Report();
    return;
  }
  BrainRiddle::ShowWrong(levelAsset.get(), false, at, kMarkScale, true);
}

void BrainFindByArea::OnDrag() {
  _isDragingObject = true;
  // A drag event arriving before Update withdraws the pending clear, which would otherwise drop
  // the flag in the middle of a drag.
  clearDragPending_ = false;
}

void BrainFindByArea::HandleFingerUp(const gesture::FingerEvent&) {
  if (_isDragingObject) clearDragPending_ = true;
}

void BrainFindByArea::Report() { actionChooseAnswer(); }

}  // namespace Pellar_Tavlin::Control
