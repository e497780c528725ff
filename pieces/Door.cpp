#include "pieces/Door.h"

void Door::Fields(engine::FieldTable<Door>& t) {
  t.Inherit<Element>()
      .Field("model", &Door::model)
      .Field("open", &Door::open);
}

void Door::SetUp() { Element::SetUp(); }
void Door::Completed() { Element::Completed(); }
void Door::Open() {}
