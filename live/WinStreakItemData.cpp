/*
 * Keeps the collected flag in PlayerPrefs and not in the struct, so copies of a rung with the same
 * id share it.
 */
#include "live/WinStreakItemData.h"

#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

bool WinStreakItemData::IsCollect() const { return engine::PlayerPrefs::GetInt(id + collectKeySuffix, 0) != 0; }

void WinStreakItemData::IsCollect(bool value) { engine::PlayerPrefs::SetInt(id + collectKeySuffix, value ? 1 : 0); }

}  // namespace Pellar_Tavlin::Data
