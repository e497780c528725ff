// BrainSplitObject: a piece of a brain level to be pulled free of the others. While it is dragged,
// leaving any trigger frees it and entering one joins it again. What it reports:
// actionChangeSplitObject with +1 when the piece comes free and -1 when it is pushed back; the level
// controller sums the reports. It sets the callback when the level is created, before this object wakes.
#pragma once

#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

class BrainSplitObject : public engine::Behaviour {
 public:
  engine::Action<int32_t> actionChangeSplitObject;
  bool _isSplited = false;
  bool _isDrag = false;
  engine::Ref<gesture::DragMover> dragMover;

  static void Fields(engine::FieldTable<BrainSplitObject>& t);

  // Report raises actionChangeSplitObject(change): the drag contact calls it on a split or a join.
  void Report(int32_t change);
  // Sets the drag flag (the drag mover's drag callback sets it, any finger's up clears it).
  void UpdateStatusDrag(bool value) { _isDrag = value; }

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void OnDrag() { UpdateStatusDrag(true); }
  void HandleFingerUp(const gesture::FingerEvent&) { UpdateStatusDrag(false); }

  engine::Ref<gesture::DragMover> boundMover_;  // the mover whose drag callback this piece added
};

}  // namespace Pellar_Tavlin::Control
