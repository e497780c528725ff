#include "pieces/WallBreak.h"

void WallBreak::Fields(engine::FieldTable<WallBreak>& t) {
  t.Field("ssc", &WallBreak::ssc);
}

void WallBreak::Explosion() {}
