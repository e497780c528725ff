#include "pieces/PlayerHusband.h"

void PlayerHusband::Fields(engine::FieldTable<PlayerHusband>& t) {
  t.Inherit<PlayerController2>();
}

void PlayerHusband::DieFire() {}
void PlayerHusband::DieBomb() {}
