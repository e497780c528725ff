// Door: a door the hero walks to; reaching it opens it and completes it.
#pragma once

#include "pieces/Element.h"

class Door : public Element {
 public:
  engine::Ref<engine::SceneObject> model, open;  // the closed and the open door

  static void Fields(engine::FieldTable<Door>& t);
  void SetUp() override;
  void Completed() override;
  void Open();
};
