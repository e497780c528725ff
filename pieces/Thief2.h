// Thief2: the thief of the hero levels, an enemy who goes for the coins. So far only what the hero
// level map reads of him: the coins he took.
#pragma once

#include <cstdint>

#include "pieces/EnemyController.h"

class Thief2 : public EnemyController {
 public:
  int32_t coin = 0;
  bool isCollectCoin = false;

  static void Fields(engine::FieldTable<Thief2>& t);

  int32_t Coin() const { return coin; }
};
