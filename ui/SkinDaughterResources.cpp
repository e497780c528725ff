#include "ui/SkinDaughterResources.h"

#include "core/Catalogue.h"
#include "data/GameData.h"

namespace Pellar_Tavlin::Data {

SkinDaughterResources& SkinDaughterResources::Instance() { return Catalogue<SkinDaughterResources>::Get(path); }

SkinDaughterData* SkinDaughterResources::SetHatDefaut() {
  return SetFirstOfSlot(listSkinHat, "hat", [](const std::string& id) { GameData::HatDaughterSkinID(id); });
}

SkinDaughterData* SkinDaughterResources::SetShirtDefaut() {
  return SetFirstOfSlot(listSkinShirt, "shirt", [](const std::string& id) { GameData::ShirtDaughterSkinID(id); });
}

SkinDaughterData* SkinDaughterResources::SetShoesDefaut() {
  return SetFirstOfSlot(listSkinShoes, "shoes", [](const std::string& id) { GameData::ShoesDaughterSkinID(id); });
}

}  // namespace Pellar_Tavlin::Data
