#include "app/CatalogueSeams.h"

#include <optional>
#include <string>

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/util/UtilSpatial.h"
#include "home/DecorResource.h"
#include "ui/PlayerSkin.h"
#include "ui/SkinResources.h"
#include "ui/SkinPinResources.h"

namespace app {

using namespace Pellar_Tavlin;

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
  // The skin the player wears, for the general skin helper.
  Util::CurrentSkinName() = [] { return Data::SkinResources::Instance().GetSkinCurrent().skinName; };
}

void RegisterCatalogueSeams(engine::ComponentRegistry& registry) {
  Data::RegisterOutfitComponents(registry);
  InstallCatalogueSeams();
}

}  // namespace app
