// What a character is doing. The classic character only goes from idle to victory or death; the
// other states belong to characters that walk, fly and fight.
#pragma once

#include <cstdint>

namespace Pellar_Tavlin::Common {

enum class EPlayerState : int32_t {
  PLAYER_IDLE = 0,
  PLAYER_RUN = 1,
  PLAYER_FLY = 2,
  PLAYER_ATTACK = 3,
  PLAYER_DIE = 4,
  PLAYER_PIKING = 5,
  PLAYER_VICTORY = 6,
  PLAYER_JUMP = 7,
};

}  // namespace Pellar_Tavlin::Common
