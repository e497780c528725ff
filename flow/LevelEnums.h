// The level enumerations shared by the level maps, the gameplay manager and the HUD: the map's
// outcome state, the designer's goal label, how a win was earned, the stage of a staged level, and
// the level family a debug record names. All are stored as 32-bit integers.
#pragma once

#include <cstdint>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Common {

enum class ELevelState : int32_t { LEVEL_PLAY = 0, LEVEL_WIN = 1, LEVEL_LOSE = 2 };

enum class ELevelTargetType : int32_t { LEVEL_KILL_THEM = 0, LEVEL_OPEN_THE_BOX = 1 };

// Passed unchanged from the map's win event to the win popup.
enum class EWinType : int32_t { WIN_NORMAL = 0, WIN_CHEST = 1 };

enum class ELevelProgress : int32_t { LEVEL_PROGRESS_1 = 0, LEVEL_PROGRESS_2 = 1, LEVEL_PROGRESS_3 = 2 };

// The family of a debug level record: LEVEL_GP2 is the "other" family, LEVEL_PUZZLE the collection.
enum class ELevelLoadType : int32_t { LEVEL_NORMAL = 0, LEVEL_GP2 = 1, LEVEL_PUZZLE = 2 };

// Member names for templates and settings assets.
void RegisterLevelEnumNames(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Common
