#include "pieces/Broom.h"

void Broom::Fields(engine::FieldTable<Broom>& t) {
  t.Inherit<Item>()
      .Field("text", &Broom::text);
}

void Broom::Start() {}
