// The characters an outfit item, a level clothe or an event gift belongs to.
#pragma once

#include <cstdint>

namespace Pellar_Tavlin::Common {

enum class EPeopleType : int32_t {
  PEOPLE_MOTHER = 0,
  PEOPLE_CHILD = 1,
  PEOPLE_DAUGHTER = 2,
  PEOPLE_DOG = 3,
  PEOPLE_SANTA = 4,
  PEOPLE_HUSBAND = 5,
};

}  // namespace Pellar_Tavlin::Common
