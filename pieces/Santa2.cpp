/*
 * Registers giveGift beside the inherited hero fields and passes daughter collisions straight to
 * PlayerController2.
 */
#include "pieces/Santa2.h"

void Santa2::Fields(engine::FieldTable<Santa2>& t) {
  t.Inherit<PlayerController2>()
      .Field("giveGift", &Santa2::giveGift);
}

void Santa2::CollisionDaughter(DaughterController* d) { PlayerController2::CollisionDaughter(d); }
