// Outfit slots of the characters' clothes.
#pragma once

#include <cstdint>

namespace Pellar_Tavlin::Common {

enum class EClotherType : int32_t {
  COLTHER_HAT = 0,
  COLTHER_SHIRT = 1,
  COLTHER_PANT = 2,
  COLTHER_SHOES = 3,
  COLTHER_HEAD = 4,
  COLTHER_HEADTOP = 5,
  COLTHER_SCARF = 6,
  COLTHER_GLOVES = 7,
  COLTHER_SKIN_DEFAUT = 8,
};

}  // namespace Pellar_Tavlin::Common
