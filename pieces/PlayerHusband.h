// PlayerHusband: the husband as the hero of a hero level. He walks, fights and rescues as any hero;
// only his fire and bomb deaths play once instead of looping.
#pragma once

#include "pieces/PlayerController2.h"

class PlayerHusband : public PlayerController2 {
 public:
  static void Fields(engine::FieldTable<PlayerHusband>& t);
  void DieFire() override;
  void DieBomb() override;
};
