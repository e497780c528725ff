/*
 * Answers questions about the room named by GameData's current decor id and changes stored
 * progress in bulk. The item queries go through decorDatas and DecorSourceCurrent, so they share
 * the fallback to the first room. The draw of items for pieces is kept in GameData as two indexes,
 * and -1 in the first asks GetRandomDecor to draw again.
 */
#include "home/DecorResource.h"

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "platform/engine/math/Random.h"

namespace Pellar_Tavlin::Data {

DecorResource& DecorResource::Instance() { return Catalogue<DecorResource>::Get(path); }
RoomLevelResource& RoomLevelResource::Instance() { return Catalogue<RoomLevelResource>::Get(path); }

void DecorResource::Init() {
  if (!GameData::IDDecorCurrent().empty()) return;
  if (decorSources.empty()) {
    engine::Log::Error("Decor catalogue has no rooms");
    return;
  }
  const DecorSource& first = decorSources.front();
  GameData::IDDecorCurrent(first.id);
  GameData::IDDecorSellectCurrent(first.id);
  first.IsUnlock(true);
}

const DecorSource* DecorResource::DecorSourceCurrent() const {
  if (decorSources.empty()) return nullptr;
  const std::string current = GameData::IDDecorCurrent();
  for (const DecorSource& room : decorSources)
    if (room.id == current) return &room;
  return &decorSources.front();
}

// The result is a reference, so a static empty list stands in when there is no room.
const std::vector<DecorData>& DecorResource::decorDatas() const {
  static const std::vector<DecorData> none;
  const DecorSource* room = DecorSourceCurrent();
  return room ? room->decorDatas : none;
}

const DecorData* DecorResource::GetDecorByID(const std::string& id) const {
  const std::vector<DecorData>& items = decorDatas();
  for (const DecorData& d : items)
    if (d.id == id) return &d;
  return items.empty() ? nullptr : &items.front();
}

const DecorData* DecorResource::GetDecorByIndex(int32_t index) const {
  const std::vector<DecorData>& items = decorDatas();
  if (index < 0 || index >= static_cast<int32_t>(items.size())) return nullptr;
  return &items[static_cast<size_t>(index)];
}

// With items 0, 2 and 5 open and a pick of 1, item 2 is stored as current and the second draw
// chooses between 0 and 5; erasing the pick keeps the two apart. A stored choice is reused until
// the first index is -1 again, even if its item has become full.
std::vector<const DecorData*> DecorResource::GetRandomDecor() const {
  const std::vector<DecorData>& items = decorDatas();
  if (GameData::RandomDecorIndexCurrent() == -1) {
    std::vector<int32_t> open;
    for (size_t i = 0; i < items.size(); ++i)
      if (!items[i].IsFull()) open.push_back(static_cast<int32_t>(i));
    if (!open.empty()) {
      const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(open.size()));
      GameData::RandomDecorIndexCurrent(open[static_cast<size_t>(pick)]);
      open.erase(open.begin() + pick);
      if (!open.empty())
        GameData::RandomDecorIndexOther(open[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(open.size())))]);
    }
  }
  std::vector<const DecorData*> result;
  for (int32_t index : {GameData::RandomDecorIndexCurrent(), GameData::RandomDecorIndexOther()})
    if (const DecorData* d = GetDecorByIndex(index)) result.push_back(d);
  return result;
}

bool DecorResource::CanUpgrade() const {
  const int32_t coins = GameData::CoinCurrent();
  for (const DecorData& d : decorDatas()) {
    if (!d.IsFull() || d.IsMax()) continue;
    const UpgradeDecorData* next = d.UpgradeDecorDataNext();
    if (next && next->price <= coins) return true;
  }
  return false;
}

// One finished room is enough. A room without items counts as finished, since allMax starts true.
bool DecorResource::IsShowTurtorialSwitch() const {
  if (GameData::IsShowTutorialSwitchDecor()) return false;
  for (const DecorSource& room : decorSources) {
    bool allMax = true;
    for (const DecorData& d : room.decorDatas) allMax = allMax && d.IsMax();
    if (allMax) return true;
  }
  return false;
}

// Levels are left alone: a full item at level 0 is raised later by DecorItem::UpdateView, which
// also plays its wipe.
void DecorResource::UnlockAllDecor() const {
  GameData::RandomDecorIndexCurrent(-1);
  GameData::RandomDecorIndexOther(-1);
  for (const DecorData& d : decorDatas()) d.UnlockAllPuzzle();
}

void DecorResource::UnlockAllRoom() const {
  GameData::RandomDecorIndexCurrent(-1);
  GameData::RandomDecorIndexOther(-1);
  for (const DecorSource& room : decorSources) {
    room.IsUnlock(true);
    room.IsShowed(true);
    room.IsShowedCutScene(true);
    for (const DecorData& d : room.decorDatas) {
      d.UnlockAllPuzzle();
      // Items at level 0 go to 1 here and are marked as shown, so UpdateView plays no wipe for
      // them. Higher levels are kept.
      if (d.Level() == 0) d.Level(1);
      d.IsSHowed(true);
    }
  }
  // Calling back() on an empty vector is undefined, so without rooms the stored ids stay as they
  // are.
  if (decorSources.empty()) return;
  GameData::IDDecorCurrent(decorSources.back().id);
  GameData::IDDecorSellectCurrent(decorSources.back().id);
}

}  // namespace Pellar_Tavlin::Data
