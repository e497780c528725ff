// The kinds of receptacle a classic level holds and the states a container goes through. The kind
// picks the character's animation and sound set and a few rules of taking balls in.
#pragma once

#include <cstdint>

namespace Pellar_Tavlin::Common {

enum class EContainerType : int32_t {
  CONTAINER_NORMAL = 0,
  CONTAINER_THIRSTY = 1,
  CONTAINER_STOVE = 2,
  CONTAINER_SINK = 3,
  CONTAINER_SHOWER = 4,
  CONTAINER_TRASHCAN = 5,
  CONTAINER_FLAME = 6,
  CONTAINER_DOORWOODEN = 7,
  CONTAINER_INFUSIONBAG = 8,
  CONTAINER_RESCUE = 9,
  CONTAINER_GHOST = 10,
};

enum class EContainerState : int32_t {
  CONTAINER_IDLE = 0,
  CONTAINER_BREAK = 1,
  CONTAINER_CORRECT = 2,
  CONTAINER_WRONG = 3,
};

}  // namespace Pellar_Tavlin::Common
