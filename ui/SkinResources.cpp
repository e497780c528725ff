#include "ui/SkinResources.h"

#include "core/Catalogue.h"
#include "data/GameData.h"

namespace Pellar_Tavlin::Data {

SkinResources& SkinResources::Instance() { return Catalogue<SkinResources>::Get(path); }

SkinData* SkinResources::SetHatDefaut() {
  return SetFirstOfSlot(listSkinHat, "hat", [](const std::string& id) { GameData::HatSkinID(id); });
}

SkinData* SkinResources::SetShirtDefaut() {
  return SetFirstOfSlot(listSkinShirt, "shirt", [](const std::string& id) { GameData::ShirtSkinID(id); });
}

SkinData* SkinResources::SetShoesDefaut() {
  return SetFirstOfSlot(listSkinShoes, "shoes", [](const std::string& id) { GameData::ShoesSkinID(id); });
}

}  // namespace Pellar_Tavlin::Data
