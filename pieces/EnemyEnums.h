// The states, kinds and genders of the hero levels' enemies, and the teleport directions declared
// with them. Registered by name for templates.
#pragma once

#include <cstdint>

namespace Pellar_Tavlin::Common {

enum class EEnemyState : int32_t {
  ENEMY_IDLE = 0,
  ENEMY_AFRAID = 1,
  ENEMY_DIE = 2,
  ENEMY_RUN = 3,
  ENEMY_PICKING = 4,
  ENEMY_WIN = 5,
  ENEMY_ATTACK = 6,
};

enum class EEnemyType : int32_t { NORMAL = 0, GUN = 1, HIT = 2 };

enum class EEnemyGender : int32_t { MALE = 0, FEMALE = 1 };

enum class EETeleportDirection : int32_t { DIRECTION_UP = 0, DIRECTION_DOWN = 1, DIRECTION_RIGHT = 2, DIRECTION_LEFT = 3 };

}  // namespace Pellar_Tavlin::Common
