/*
 * Links one room's views to its catalogue record and sends item upgrades on to the decor screen.
 * Init reads the room's progress, sets up the items and binds their upgrade action to
 * OnDecorItemUpgrade, which calls actionUpgradeItem and then shows the button groups again.
 * Progress is not kept here: each question goes back to the record found by roomId.
 */
#include "home/DecorController.h"

#include "data/Config.h"
#include "home/DecorResource.h"

namespace Pellar_Tavlin::Data {

void DecorController::Fields(engine::FieldTable<DecorController>& t) {
  t.Field("roomId", &DecorController::roomId)
      .Ref("mother", &DecorController::mother)
      .Ref("daugher", &DecorController::daugher)
      .Field("items", &DecorController::items)
      .Ref("objPlayer", &DecorController::objPlayer)
      .Field("objNew", &DecorController::objNew);
}

DecorSource* DecorController::decorSource() const {
  for (DecorSource& room : DecorResource::Instance().decorSources)
    if (room.id == roomId) return &room;
  return nullptr;
}

bool DecorController::IsHas() const {
  const DecorSource* room = decorSource();
  return room && room->IsUnlock();
}

void DecorController::IsHas(bool value) const {
  if (const DecorSource* room = decorSource()) room->IsUnlock(value);
}

bool DecorController::IsAllFull() const {
  const DecorSource* room = decorSource();
  if (!room) return false;
  for (const DecorData& d : room->decorDatas)
    if (!d.IsFull()) return false;
  return true;
}

// An item without upgrades has LevelMax -1, so at level 0 it keeps the room from counting as
// maxed.
bool DecorController::IsAllMax() const {
  const DecorSource* room = decorSource();
  if (!room) return false;
  for (const DecorData& d : room->decorDatas)
    if (d.Level() != d.LevelMax()) return false;
  return true;
}

void DecorController::Init() {
  // A missing room is logged but set-up goes on: IsAllMax and IsAllFull both answer false, so
  // switching is off and the extras are hidden.
  if (!decorSource()) {
    std::string path;
    // Walks up to the root, putting each parent in front, so a Room under Home reads "Home/Room".
    for (const engine::SceneObject* o = gameObject(); o; o = o->parent())
      path = path.empty() ? o->name() : o->name() + "/" + path;
    engine::Log::Error("DecorController " + path + ": no room with id '" + roomId + "' in the catalogue");
  }
  const bool isCanSwitch = IsAllMax();
  const auto upgrade = engine::Action<DecorItem*>::Bind(this, &DecorController::OnDecorItemUpgrade);
  // A copy: an item's set-up may call back into the room.
  const std::vector<engine::Ref<DecorItem>> list = items;
  for (const engine::Ref<DecorItem>& ref : list) {
    DecorItem* item = ref.get();
    if (!item) continue;
    item->Init(isCanSwitch);
    // Assigned rather than added, so running Init again leaves a single handler.
    item->ActionUpgrade = upgrade;
  }
  const bool full = IsAllFull();
  for (const engine::Ref<engine::SceneObject>& obj : objNew)
    if (engine::SceneObject* o = obj.get()) o->SetActive(full);
}

void DecorController::UpdateSkin() {
  if (PlayerSkinUI* m = mother.get()) m->UpdateSkin(nullptr, true);
  if (PlayerSkinUI* d = daugher.get()) d->UpdateSkin(nullptr, true);
}

void DecorController::ActiveViewDecor(DecorItem*) {
  // Loops over a copy for the same reason as Init: a call on an item could change the room's list.
  const std::vector<engine::Ref<DecorItem>> list = items;
  for (const engine::Ref<DecorItem>& ref : list)
    if (DecorItem* item = ref.get()) item->ActiveView(true);
}

void DecorController::DeactiveViewDecor() {
  const std::vector<engine::Ref<DecorItem>> list = items;
  for (const engine::Ref<DecorItem>& ref : list) {
    DecorItem* item = ref.get();
    if (!item) continue;
    item->isClick = false;
    item->ActiveView(false);
  }
}

void DecorController::OnDecorItemUpgrade(DecorItem* item) {
  // The handler may destroy this room, so the reference taken first is checked before the items
  // are touched.
  engine::Ref<DecorController> self(this);
  if (!Config::IsTest()) actionUpgradeItem(item);
  if (self.get()) ActiveViewDecor(item);
}

}  // namespace Pellar_Tavlin::Data
