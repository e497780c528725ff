#include "brain/BrainRecipeSlot.h"

namespace Pellar_Tavlin::Control {

void BrainRecipeSlot::Fields(engine::FieldTable<BrainRecipeSlot>& t) { t.Ref("dragMover", &BrainRecipeSlot::dragMover); }

void BrainRecipeSlot::Report() { onCheckRecipe(); }

void BrainRecipeSlot::StopDrag() {
  if (gesture::DragMover* mover = dragMover.get()) mover->enabled(false);
}

}  // namespace Pellar_Tavlin::Control
