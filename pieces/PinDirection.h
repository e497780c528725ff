// PinDirection: a latch pin that slides between its two latches and back. Each completed slide turns
// its direction (and flips the arrow that shows it), so the pin never ends pulled; it keeps its own
// sprite.
#pragma once

#include "pieces/PinNormal.h"

class PinDirection : public PinNormal {
 public:
  engine::Ref<engine::SceneObject> direction;  // the arrow; flipped by negating its local x scale
  engine::Ref<engine::SceneObject> latch1;
  engine::Ref<engine::SceneObject> latch2;
  float offsetX = 0.25f;
  bool isOpen = false;          // starts in the open position
  bool isUpdateStatus = false;  // the open state the layout steps last laid out

  static void Fields(engine::FieldTable<PinDirection>& t);

  // The slide length: the distance between the latches plus offsetX (offsetX without both latches).
  float Size() const;

  void UpdateSkin() override {}
  void OnMovePinCompleted() override;

  // Layout steps for authoring: place the model against latch2 (moved open when isOpen), and move it
  // over when isOpen changed since the last layout.
  void DefaultEditor();
  void ChangeEditor();

 protected:
  void Init() override;

 private:
  void FlipArrow();
};
