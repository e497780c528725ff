// Broom: the item the hero fights with, good for one blow. The first broom ever met shows a hint
// that stays where the broom lay.
#pragma once

#include "pieces/Item.h"

class Broom : public Item {
 public:
  engine::Ref<engine::SceneObject> text;  // the hint label, hidden in the template

  static void Fields(engine::FieldTable<Broom>& t);
  // Unless a broom hint was shown before (stored, so once per install) or there is no label: the
  // label is shown, re-localised and moved under the broom's parent, where it stays when the hero
  // carries the broom away.
  void Start() override;
};
