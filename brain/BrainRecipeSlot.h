// BrainRecipeSlot: a slot of a brain level that must end up holding its product, one of its targets
// left lying on it. Contact time with any target adds up (and never drops back); once it reaches
// stayDuration, a target whose centre lies closer than distanceOffset fills the slot while the slot is
// not being dragged. What it reports: onCheckRecipe on each fill (unless skipCheckWin), and
// onCheckGroup for an enclosing group. The level controller sets onCheckRecipe when the level is
// created (before this object wakes), wins once every slot holds its product and then stops every
// slot's drag. A filled slot empties again when its product leaves it, unless the slot changes
// picture.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/TemplateEvent.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

class BrainLevelAsset;

class BrainRecipeSlot : public engine::Behaviour {
 public:
  engine::TemplateEvent onReceipeValidate;  // raised on each fill
  std::vector<engine::Ref<engine::SceneObject>> targets;  // the objects this slot accepts
  bool showCorrect = false;                               // a correct mark at the slot when filled
  std::shared_ptr<const BrainLevelAsset> levelAsset;
  bool skipCheckWin = false;  // fills do not report to the level controller
  engine::Action<> onCheckRecipe;
  engine::Action<> onCheckGroup;  // the enclosing group's report (BrainGroupObject), when there is one
  float stayDuration = 0.0f;      // contact seconds needed
  bool canDragAfterCorrect = true;
  float distanceOffset = 1.0f;  // a centre distance this large or larger does not count as placed
  float _t = 0.0f;              // contact seconds so far, over every target
  bool _isDrag = false;
  engine::Ref<engine::SceneObject> _correct;  // the mark of the last fill
  bool _isChangeSprite = false;               // this object carries a BrainChangeSprite
  engine::Ref<gesture::DragMover> dragMover;  // the slot's own drag, when it can be moved

  static void Fields(engine::FieldTable<BrainRecipeSlot>& t);

  // The slot holds its product.
  bool HasProduct() const { return hasProduct_; }
  void HasProduct(bool value) { hasProduct_ = value; }
  // The target that filled the slot last, or null.
  engine::SceneObject* CurrentTarget() const { return currentTarget_.get(); }
  void CurrentTarget(engine::SceneObject* value) { currentTarget_ = value; }
  // Report raises onCheckRecipe: the slot's contact check calls it once the slot is filled.
  void Report();
  // The slot can no longer be dragged (its drag mover is disabled); nothing without a drag mover.
  void StopDrag();
  // obj is one of targets; false for null.
  bool IsTargets(const engine::SceneObject* obj) const;

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  // The drag flag: set by the drag mover's drag callback, cleared by any finger's up.
  void OnDrag() { _isDrag = true; }
  void HandleFingerUp(const gesture::FingerEvent&) { _isDrag = false; }
  void Fill(engine::SceneObject* product);

  bool hasProduct_ = false;
  engine::Ref<engine::SceneObject> currentTarget_;
  engine::Ref<gesture::DragMover> boundMover_;  // the mover whose drag callback this slot added
};

}  // namespace Pellar_Tavlin::Control
