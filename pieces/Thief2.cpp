#include "pieces/Thief2.h"

void Thief2::Fields(engine::FieldTable<Thief2>& t) {
  t.Inherit<EnemyController>().Field("coin", &Thief2::coin).Field("isCollectCoin", &Thief2::isCollectCoin);
}
