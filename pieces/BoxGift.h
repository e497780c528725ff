// BoxGift: a gift box a thief carries off. Fire or ice breaks it; a character that takes boxes takes
// it and the box counts as lost.
#pragma once

#include "pieces/Element.h"

class BoxGift : public Element {
 public:
  static void Fields(engine::FieldTable<BoxGift>& t);
  void Die() override;
  void OnTriggerEnterEvent(engine::SceneObject* go) override;
  // The taker has finished: the box is lost.
  void OnCollected();
};
