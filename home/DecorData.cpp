/*
 * Reads and writes the player's progress on rooms, items and puzzle pieces, which is why even the
 * setters are const: the records supply ids and limits while the values go to the store. Pieces
 * and reveal marks go through DataController; levels and room flags go straight to PlayerPrefs.
 * Since keys are built from ids, two records of one kind with the same id would share progress,
 * and changing an id leaves the old progress behind.
 */
#include "home/DecorData.h"

#include "data/DataController.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

using Control::DataController;
using engine::PlayerPrefs;

bool Puzzle::IsHas() const { return DataController::LoadDataByID(id + "-has"); }
void Puzzle::IsHas(bool value) const { DataController::SaveDataByID(id + "-has", value); }
bool Puzzle::IsSHowed() const { return DataController::LoadDataByID(id + "-showed"); }
void Puzzle::IsSHowed(bool value) const { DataController::SaveDataByID(id + "-showed", value); }

int32_t DecorData::PuzzleCount() const {
  int32_t count = 0;
  for (const Puzzle& p : puzzles)
    if (p.IsHas()) ++count;
  return count;
}

int32_t DecorData::Level() const { return PlayerPrefs::GetInt(id + "-level", 0); }
void DecorData::Level(int32_t value) const { PlayerPrefs::SetInt(id + "-level", value); }
int32_t DecorData::LevelCurrent() const { return PlayerPrefs::GetInt(id + "-level_current", LevelMax()); }
void DecorData::LevelCurrent(int32_t value) const { PlayerPrefs::SetInt(id + "-level_current", value); }

namespace {
// The key follows the level at the moment of the call: for id "sofa", level 1 gives "sofa-showed"
// and level 3 gives "sofa-showed3". Raising the level before marking a reveal would therefore mark
// the new level.
std::string ShowedKey(const DecorData& d) {
  const int32_t level = d.Level();
  return level == 1 ? d.id + "-showed" : d.id + "-showed" + std::to_string(level);
}
const UpgradeDecorData* At(const std::vector<UpgradeDecorData>& list, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(list.size())) return nullptr;
  return &list[static_cast<size_t>(index)];
}
}  // namespace

bool DecorData::IsSHowed() const { return DataController::LoadDataByID(ShowedKey(*this)); }
void DecorData::IsSHowed(bool value) const { DataController::SaveDataByID(ShowedKey(*this), value); }

// With four entries LevelMax is 3: level 1 reads entry 1, while level 3 reads whichever entry
// LevelCurrent names. With no entries both the maximum and the default are -1, which At turns into
// null.
const UpgradeDecorData* DecorData::UpgradeDecorDataCurrent() const {
  const int32_t level = Level();
  return At(upgrades, level < LevelMax() ? level : LevelCurrent());
}
// At the maximum the index equals the list size, so the result is null.
const UpgradeDecorData* DecorData::UpgradeDecorDataNext() const { return At(upgrades, Level() + 1); }

// The caller must make sure a next level exists. LevelCurrent is set from the raised level,
// replacing any look chosen before.
void DecorData::UpgradeLevel() const {
  Level(Level() + 1);
  LevelCurrent(Level());
}

void DecorData::UnlockAllPuzzle() const {
  for (const Puzzle& p : puzzles) p.IsHas(true);
}

std::vector<const Puzzle*> DecorData::GetPuzzleNotHas() const {
  std::vector<const Puzzle*> missing;
  for (const Puzzle& p : puzzles)
    if (!p.IsHas()) missing.push_back(&p);
  return missing;
}

Puzzle DecorData::GetRandom() const {
  const std::vector<const Puzzle*> missing = GetPuzzleNotHas();
  // Leaves before the pick, as an empty list has no element to index.
  if (missing.empty()) return Puzzle{};
  return *missing[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(missing.size())))];
}

namespace {
// A stored value other than 1 reads as false.
bool ReadRoomFlag(const char* what, const std::string& room) { return PlayerPrefs::GetInt(what + room, 0) == 1; }
void WriteRoomFlag(const char* what, const std::string& room, bool value) {
  PlayerPrefs::SetInt(what + room, value ? 1 : 0);
}
}  // namespace

bool DecorSource::IsUnlock() const { return ReadRoomFlag(DECOR_SOURCE_IS_UNLOCK, id); }
void DecorSource::IsUnlock(bool value) const { WriteRoomFlag(DECOR_SOURCE_IS_UNLOCK, id, value); }
bool DecorSource::IsShowed() const { return ReadRoomFlag(DECOR_SOURCE_IS_SHOWED, id); }
void DecorSource::IsShowed(bool value) const { WriteRoomFlag(DECOR_SOURCE_IS_SHOWED, id, value); }
bool DecorSource::IsShowedCutScene() const { return ReadRoomFlag(DECOR_SOURCE_IS_SHOWED_CUT_SCENE, id); }
void DecorSource::IsShowedCutScene(bool value) const { WriteRoomFlag(DECOR_SOURCE_IS_SHOWED_CUT_SCENE, id, value); }

const DecorData* DecorSource::GetDecorByName(const std::string& name) const {
  for (const DecorData& d : decorDatas)
    if (d.decorName == name) return &d;
  return nullptr;
}

}  // namespace Pellar_Tavlin::Data
