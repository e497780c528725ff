// Broom: the item the hero fights with, good for one blow. The first broom ever met shows a hint
// that stays where the broom lay.
#pragma once

#include "pieces/Item.h"

class Broom : public Item {
 public:
  engine::Ref<engine::SceneObject> text;  // the hint label

  static void Fields(engine::FieldTable<Broom>& t);
  void Start() override;
};
