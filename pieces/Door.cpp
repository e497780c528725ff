/*
 * Swaps the pictures of the closed and the open door, opening it before the base class raises its
 * completion event.
 */
#include "pieces/Door.h"

#include "pieces/ObjectHelpers.h"

void Door::Fields(engine::FieldTable<Door>& t) {
  t.Inherit<Element>()
      .Field("model", &Door::model)
      .Field("open", &Door::open);
}

void Door::SetUp() {
  Element::SetUp();
  pieces::Show(model, true);
  pieces::Show(open, false);
}

void Door::Completed() {
  Open();
  Element::Completed();
}

void Door::Open() {
  pieces::Show(model, false);
  pieces::Show(open, true);
}
