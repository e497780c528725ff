#include "app/CatalogueSeams.h"

#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/util/UtilSpatial.h"
#include "flow/GameMenuController.h"
#include "home/CardResource.h"
#include "home/DecorItem.h"
#include "home/DecorManager.h"
#include "home/DecorResource.h"
#include "home/PopupDecor.h"
#include "ui/PlayerSkin.h"
#include "ui/SkinResources.h"
#include "ui/SkinPinResources.h"

namespace app {

using namespace Pellar_Tavlin;

namespace {

// The menu reaches the rooms of the home through these: every call is a no-op without a room view.
void InstallMenuRoomHooks() {
  Control::MenuRoomHooks& rooms = Control::GameMenuController::RoomHooks();
  rooms.init = [](Data::DecorManager* m) {
    if (m) m->Init();
  };
  rooms.showRoom = [](Data::DecorManager* m, std::function<void()> activeDecor) {
    // The menu's init call has already put the selected room on show.
    Data::DecorController* room = m ? m->GetDecorSellectCurrent() : nullptr;
    if (!room) return;
    room->Init();
    room->DeactiveViewDecor();
    for (const engine::Ref<Data::DecorItem>& ref : room->items)
      if (Data::DecorItem* item = ref.get())
        item->ActionClick = [activeDecor](Data::DecorItem*) {
          if (activeDecor) activeDecor();
        };
  };
  rooms.hideRoom = [](Data::DecorManager* m) {
    if (Data::DecorController* room = m ? m->GetDecorSellectCurrent() : nullptr) room->gameObject()->SetActive(false);
  };
  rooms.activeViewDecor = [](Data::DecorManager* m) {
    if (Data::DecorController* room = m ? m->GetDecorSellectCurrent() : nullptr) room->ActiveViewDecor(nullptr);
  };
  rooms.updateSkin = [](Data::DecorManager* m) {
    if (Data::DecorController* room = m ? m->GetDecorSellectCurrent() : nullptr) room->UpdateSkin();
  };
  rooms.movePlayer = [](Data::DecorManager* m) {
    if (m) m->MovePlayer();
  };
  rooms.defautPlayer = [](Data::DecorManager* m) {
    if (m) m->DefautPlayer();
  };
  rooms.viewFirstItem = [](Data::DecorManager* m) {
    Data::DecorController* room = m ? m->GetDecorSellectCurrent() : nullptr;
    if (!room || room->items.empty()) return;
    if (Data::DecorItem* first = room->items.front().get()) first->View();
  };
  rooms.expOldRoomLevel = [](Data::DecorManager* m) { return m ? m->GetExpOldRoomLevel() : 0; };
}

}  // namespace

void InstallCatalogueSeams() {
  // The first pin skin when no worn one is stored; it becomes owned.
  Control::DataController::SetPinSkinDefaultSource([] {
    const Data::SkinPinData* first = Data::SkinPinResources::Instance().GetSkinDefaut();
    return first ? first->id : std::string();
  });
  // A puzzle level only while the decor pick names at least one item (the pick is made on first need).
  Data::Config::SetRandomDecorSource([] { return !Data::DecorResource::Instance().GetRandomDecor().empty(); });
  // The menu music follows whether the first room's window has been revealed.
  Control::AudioManager::MenuMusic().windowShown = []() -> std::optional<bool> {
    const auto& rooms = Data::DecorResource::Instance().DecorSources();
    if (rooms.empty()) return std::nullopt;
    const Data::DecorData* window = rooms.front().GetDecorByName("Window");
    if (!window) return std::nullopt;
    return window->IsSHowed();
  };
  // The album count follows the room level through the card catalogue's unlock levels.
  UI::PopupDecor::SetAlbumLevelSource([] {
    std::vector<int32_t> levels;
    for (const Data::CardAlbum& album : Data::CardResource::Instance().ListCardAlbum())
      levels.push_back(album.LevelRoomUnlock());
    return levels;
  });
  InstallMenuRoomHooks();
  // The skin the player wears, for the general skin helper.
  Util::CurrentSkinName() = [] { return Data::SkinResources::Instance().GetSkinCurrent().skinName; };
}

void RegisterCatalogueSeams(engine::ComponentRegistry& registry) {
  Data::RegisterOutfitComponents(registry);
  InstallCatalogueSeams();
}

}  // namespace app
