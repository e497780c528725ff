#include "pieces/PlayerHusband.h"

void PlayerHusband::Fields(engine::FieldTable<PlayerHusband>& t) {
  t.Inherit<PlayerController2>();
}

// Burnt or blown up, he falls once and stays down.
void PlayerHusband::DieFire() { Die(loseFire, false); }

void PlayerHusband::DieBomb() {
  soundLose = soundLoseFire;
  Die(loseBomb, false);
}
