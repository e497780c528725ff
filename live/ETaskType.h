// The game actions that advance season-pass tasks.
#pragma once

#include <cstdint>

namespace Pellar_Tavlin::Data {

// Names each action a season-pass task can count. The values are written out and run from 0 to 19
// without gaps, so a new action added at the end with 20 leaves the others unchanged.
enum class ETaskType : int32_t {
  PULL_THE_PIN = 0,
  SAVE_DAUGHTER = 1,
  FINISH_A_RACE_EVENT = 2,
  COMPLETE_A_WIN_STREAK = 3,
  WIN_LEVEL_WITH_MOTHER = 4,
  WIN_LEVEL_WITH_DAUGHTER = 5,
  COLLECT_COIN = 6,
  COLLECT_CANDIES = 7,
  SPEND_COIN = 8,
  GET_EGG = 9,
  GET_PUZZLE = 10,
  GET_1000_COIN_IN_A_LEVEL = 11,
  COLLECT_COIN_FORM_BANK = 12,
  DAILY_LOGIN = 13,
  CHANGE_OUTFIT = 14,
  CHANGE_PROFILE = 15,
  SAVE_THE_PROGRESS = 16,
  COMPLETE_BRAIN_MODE_LEVEL = 17,
  WIN_LEVEL_WITH_PET = 18,
  UPGRAGE_YOUR_PET = 19,
};

}  // namespace Pellar_Tavlin::Data
