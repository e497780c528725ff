// BrainRecipeSlot: a slot of a brain level that must end up holding its product. What it reports:
// onCheckRecipe, each time it is filled; the level controller, which sets the callback when the level is
// created (before this object wakes), wins once every slot holds its product and then stops every
// slot's drag.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

class BrainRecipeSlot : public engine::Behaviour {
 public:
  engine::Action<> onCheckRecipe;
  engine::Action<> onCheckGroup;  // the enclosing group's report (BrainGroupObject), when there is one
  engine::Ref<gesture::DragMover> dragMover;  // the slot's own drag, when it can be moved

  static void Fields(engine::FieldTable<BrainRecipeSlot>& t);

  // The slot holds its product.
  bool HasProduct() const { return hasProduct_; }
  void HasProduct(bool value) { hasProduct_ = value; }
  // The target that filled the slot, or null.
  engine::SceneObject* CurrentTarget() const { return currentTarget_.get(); }
  void CurrentTarget(engine::SceneObject* value) { currentTarget_ = value; }
  // Report raises onCheckRecipe: the slot's contact check calls it once the slot is filled.
  void Report();
  // The slot can no longer be dragged (its drag mover is disabled); nothing without a drag mover.
  void StopDrag();

 private:
  bool hasProduct_ = false;
  engine::Ref<engine::SceneObject> currentTarget_;
};

}  // namespace Pellar_Tavlin::Control
