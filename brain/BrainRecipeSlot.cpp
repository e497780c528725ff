/*
 * Turns trigger contact into fills and empties of one slot. OnTriggerStay2D checks the input lock,
 * the drag flag, the contact time and the distance before it calls Fill, and OnTriggerExit2D
 * undoes a fill. hasProduct_ stops a product that keeps lying there from filling the slot on each
 * step, and currentTarget_ tells the exit which object may empty it. Awake adds the drag and
 * finger-up handlers that feed _isDrag, and OnDestroy removes them.
 */
#include "brain/BrainRecipeSlot.h"

#include <algorithm>

#include "brain/BrainChangeSprite.h"
#include "brain/BrainLevelAsset.h"
#include "brain/BrainRiddle.h"
#include "platform/engine/physics/Collider2D.h"

namespace Pellar_Tavlin::Control {

void BrainRecipeSlot::Fields(engine::FieldTable<BrainRecipeSlot>& t) {
  t.Field("onReceipeValidate", &BrainRecipeSlot::onReceipeValidate)
      .Field("targets", &BrainRecipeSlot::targets)
      .Field("showCorrect", &BrainRecipeSlot::showCorrect)
      .Field("levelAsset", &BrainRecipeSlot::levelAsset)
      .Field("skipCheckWin", &BrainRecipeSlot::skipCheckWin)
      .Field("stayDuration", &BrainRecipeSlot::stayDuration)
      .Field("canDragAfterCorrect", &BrainRecipeSlot::canDragAfterCorrect, true)
      .Field("distanceOffset", &BrainRecipeSlot::distanceOffset, 1.0f)
      .Ref("dragMover", &BrainRecipeSlot::dragMover);
}

void BrainRecipeSlot::Report() { onCheckRecipe(); }

void BrainRecipeSlot::StopDrag() {
  if (gesture::DragMover* mover = dragMover.get()) mover->enabled(false);
}

bool BrainRecipeSlot::IsTargets(const engine::SceneObject* obj) const {
  if (!obj) return false;
  return std::any_of(targets.begin(), targets.end(), [obj](const auto& t) { return t.get() == obj; });
}

void BrainRecipeSlot::Awake() {
  if (gesture::DragMover* mover = dragMover.get()) {
    mover->Drag += engine::Action<>::Bind(this, &BrainRecipeSlot::OnDrag);
    // Kept apart from dragMover, which is public and may be changed later, so that OnDestroy
    // removes the handler from the mover that received it.
    boundMover_ = mover;
  }
  gesture::GestureInput::OnFingerUp() += gesture::FingerHandler::Bind(this, &BrainRecipeSlot::HandleFingerUp);
  _isChangeSprite = GetComponent<BrainChangeSprite>() != nullptr;
}

void BrainRecipeSlot::OnDestroy() {
  if (gesture::DragMover* mover = boundMover_.get()) mover->Drag -= engine::Action<>::Bind(this, &BrainRecipeSlot::OnDrag);
  gesture::GestureInput::OnFingerUp() -= gesture::FingerHandler::Bind(this, &BrainRecipeSlot::HandleFingerUp);
}

void BrainRecipeSlot::OnTriggerStay2D(engine::Collider2D* other) {
  if (BrainRiddle::InputLocked() || _isDrag || !other) return;
  engine::SceneObject* product = other->gameObject();
  if (!IsTargets(product)) return;
  // Each touching target adds its own step: two targets at 0.02 s steps add 0.04 s per step. With
  // a stayDuration of 0 nothing needs to be added and the first contact passes.
  if (_t < stayDuration) _t += engine::Time::fixedDeltaTime();
  if (HasProduct() || _t < stayDuration) return;
  // Tested after the time, so a target that has waited too far from the centre fills the slot as
  // soon as it is moved close enough.
  if ((product->transform()->position() - transform()->position()).magnitude() >= distanceOffset) return;
  Fill(product);
}

void BrainRecipeSlot::Fill(engine::SceneObject* product) {
  // The filled state is set before any report, so a listener that checks the slots already sees
  // this one as holding its product.
  HasProduct(true);
  CurrentTarget(product);
  if (showCorrect) _correct = BrainRiddle::ShowCorrect(levelAsset.get(), false, {transform()->position()}, 1.0f, true);

  // The reports may end the level or switch objects off: go on only while this slot is still there.
  engine::Ref<BrainRecipeSlot> self(this);
  // A report may also destroy the product, so it is looked up again through this reference
  // afterwards.
  engine::Ref<engine::SceneObject> placed(product);
  if (!skipCheckWin) Report();
  if (!self) return;
  onReceipeValidate.Invoke();
  if (!self) return;
  if (onCheckGroup) onCheckGroup();
  if (!self) return;

  if (engine::SceneObject* p = placed.get()) {
    if (BrainChangeSprite* change = p->GetComponent<BrainChangeSprite>()) {
      change->ChangeSprite();
      if (change->IsHideObjCaused()) gameObject()->SetActive(false);
    }
  }
  if (_isChangeSprite)
    if (BrainChangeSprite* own = GetComponent<BrainChangeSprite>()) own->ChangeSprite();
  if (!canDragAfterCorrect) StopDrag();
}

void BrainRecipeSlot::OnTriggerExit2D(engine::Collider2D* other) {
  if (BrainRiddle::InputLocked() || !other) return;
  engine::SceneObject* product = other->gameObject();
  // _t is left as it is, so a product that comes back close enough can fill the slot again without
  // a new wait.
  if (IsTargets(product) && !_isChangeSprite && product == CurrentTarget()) HasProduct(false);
}

}  // namespace Pellar_Tavlin::Control
