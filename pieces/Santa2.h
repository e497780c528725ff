// Santa2: Santa as the hero of a hero level. He meets the daughter as any hero does; giveGift is an
// animation name of his skeleton that nothing plays.
#pragma once

#include <string>

#include "pieces/PlayerController2.h"

class Santa2 : public PlayerController2 {
 public:
  std::string giveGift = "giveGift";
  static void Fields(engine::FieldTable<Santa2>& t);
  void CollisionDaughter(DaughterController* daughter) override;
};
