/*
 * Keeps the current room and the room on show in step with the ids stored in GameData. The getters
 * resolve an id through Lookup at each call and refresh the matching Ref. Init first advances past
 * a completed room, which may change the stored ids, and then shows the selected room, so the two
 * steps must stay in this order.
 */
#include "home/DecorManager.h"

#include "data/GameData.h"
#include "home/DecorResource.h"

namespace Pellar_Tavlin::Data {

void DecorManager::Fields(engine::FieldTable<DecorManager>& t) {
  t.Field("decors", &DecorManager::decors)
      .Ref("decorCurrent", &DecorManager::decorCurrent)
      .Ref("decorSellectCurrent", &DecorManager::decorSellectCurrent);
}

// Empty references are skipped. An unknown id gives the first live room, so null means there is
// none at all.
DecorController* DecorManager::Lookup(const std::string& roomId) const {
  DecorController* first = nullptr;
  for (const engine::Ref<DecorController>& ref : decors) {
    DecorController* d = ref.get();
    if (!d) continue;
    if (!first) first = d;
    if (d->ID() == roomId) return d;
  }
  return first;
}

DecorController* DecorManager::GetDecorCurrent() {
  decorCurrent = Lookup(GameData::IDDecorCurrent());
  return decorCurrent.get();
}

DecorController* DecorManager::GetDecorSellectCurrent() {
  decorSellectCurrent = Lookup(GameData::IDDecorSellectCurrent());
  return decorSellectCurrent.get();
}

void DecorManager::Init() {
  CheckNextNewDecor();
  ShowDecorSellectCurrent();
}

// NextDecor already moves the stored current room on. At the last room it returns that same room,
// and the IsShowed mark keeps later calls from changing the selection again.
void DecorManager::CheckNextNewDecor() {
  if (!IsNextDecor()) return;
  DecorController* next = NextDecor();
  if (!next) return;
  const DecorSource* room = next->decorSource();
  if (!room || room->IsShowed()) return;
  room->IsShowed(true);
  GameData::IDDecorSellectCurrent(next->ID());
}

void DecorManager::ShowDecorSellectCurrent() {
  DecorController* shown = GetDecorSellectCurrent();
  // Activating a room can run its handlers, which may change decors or destroy a room; hence the
  // copy, and the second check of decorSellectCurrent before shown is used.
  const std::vector<engine::Ref<DecorController>> list = decors;
  for (const engine::Ref<DecorController>& ref : list) {
    if (DecorController* d = ref.get()) {
      d->gameObject()->SetActive(true);
      d->gameObject()->SetActive(false);
    }
  }
  if (!shown || !decorSellectCurrent.get()) return;
  shown->gameObject()->SetActive(true);
  shown->UpdateSkin();
}

bool DecorManager::IsNextDecor() {
  DecorController* current = GetDecorCurrent();
  return current && current->IsAllFull();
}

// Not a plain query: with three rooms, a current index of 1 unlocks and stores index 2. At index 2
// nothing follows, so the current room is returned unchanged.
DecorController* DecorManager::NextDecor() {
  DecorController* current = GetDecorCurrent();
  if (!current) return nullptr;
  size_t index = 0;
  while (index < decors.size() && decors[index].get() != current) ++index;
  if (index + 1 >= decors.size()) return current;
  DecorController* next = decors[index + 1].get();
  if (!next) return current;
  next->IsHas(true);
  GameData::IDDecorCurrent(next->ID());
  decorCurrent = next;
  return next;
}

bool DecorManager::IsNextDecorWhenShowed() {
  DecorController* current = GetDecorCurrent();
  if (!current) return false;
  const DecorSource* room = current->decorSource();
  if (!room) return false;
  for (const DecorData& d : room->decorDatas)
    if (!d.IsFull() || !d.IsSHowed()) return false;
  return true;
}

void DecorManager::MovePlayer() {
  for (const engine::Ref<DecorController>& ref : decors)
    if (DecorController* d = ref.get())
      if (auto* mover = d->objPlayer.get()) mover->Move(nullptr);
}

void DecorManager::DefautPlayer() {
  for (const engine::Ref<DecorController>& ref : decors)
    if (DecorController* d = ref.get())
      if (auto* mover = d->objPlayer.get()) mover->Defaut();
}

// An item at level 4 adds entries 1, 2 and 3; with a table of 0, 10, 20, 30 that is 60. Levels 0
// and 1 add nothing, nor do entries past the table's end.
int32_t DecorManager::GetExpOldRoomLevel() const {
  const std::vector<int32_t>& table = RoomLevelResource::Instance().ListExpUpgradeItemLevel();
  int64_t total = 0;
  for (const DecorSource& room : DecorResource::Instance().decorSources) {
    for (const DecorData& d : room.decorDatas) {
      const int32_t level = d.Level();
      for (int32_t k = 1; k <= level - 1; ++k)
        if (k < static_cast<int32_t>(table.size())) total += table[static_cast<size_t>(k)];
    }
  }
  return static_cast<int32_t>(total);
}

}  // namespace Pellar_Tavlin::Data
