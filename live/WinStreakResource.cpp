/*
 * Gives access to the shared ladder and applies flag operations to its rungs, each rung storing
 * its own flag.
 */
#include "live/WinStreakResource.h"

#include "core/Catalogue.h"
#include "data/GameData.h"

namespace Pellar_Tavlin::Data {

WinStreakResource& WinStreakResource::Instance() { return Catalogue<WinStreakResource>::Get(path); }

bool WinStreakResource::CanCollect() const {
  // Stops at the first uncollected rung; an empty ladder gives false.
  for (const WinStreakItemData& d : datas)
    if (!d.IsCollect()) return true;
  return false;
}

void WinStreakResource::Reset() {
  for (WinStreakItemData& d : datas) d.Reset();
}

void WinStreakResource::MakeupData() {
  for (WinStreakItemData& d : datas) d.Makeup();
}

// Needs MakeupData first: the cache starts false and lives in memory, so without it the stored
// flags are overwritten with false.
void WinStreakResource::Restore() {
  for (WinStreakItemData& d : datas) d.Restore();
}

void WinStreakResource::SupplyGameData() {
  GameData::Supplies& supplies = GameData::supplies();
  // Both functions call Instance when they run, not when they are supplied.
  supplies.winStreakGoal = [] { return Instance().Count(); };
  supplies.restartWinStreak = [] { Instance().Reset(); };
}

}  // namespace Pellar_Tavlin::Data
