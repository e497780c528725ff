#include "pieces/Item.h"

void Item::Fields(engine::FieldTable<Item>& t) {
  t.Field("skinName", &Item::skinName)
      .Field("speed", &Item::speed);
}

void Item::MoveToTarget(engine::Transform*, std::function<void()>) {}
