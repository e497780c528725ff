// The classic level's shared enumerations: the map's play state, the designer's goal label, the kind
// of win a map reports and the stage of a staged level. Stored as 32-bit integers.
#pragma once

#include <cstdint>

namespace engine {
class ComponentRegistry;
}

namespace Pellar_Tavlin::Common {

enum class ELevelState : int32_t { LEVEL_PLAY = 0, LEVEL_WIN = 1, LEVEL_LOSE = 2 };

enum class ELevelTargetType : int32_t { LEVEL_KILL_THEM = 0, LEVEL_OPEN_THE_BOX = 1 };

enum class EWinType : int32_t { WIN_NORMAL = 0, WIN_CHEST = 1 };

enum class ELevelProgress : int32_t { LEVEL_PROGRESS_1 = 0, LEVEL_PROGRESS_2 = 1, LEVEL_PROGRESS_3 = 2 };

// Member names for templates.
void RegisterLevelEnumNames(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Common
