// The daughter's outfit catalogue, loaded once by path "SkinDaughterResources".
#pragma once

#include "ui/OutfitCatalogue.h"
#include "ui/SkinDaughterData.h"

namespace Pellar_Tavlin::Data {

class SkinDaughterResources : public OutfitCatalogue<SkinDaughterData, Common::EPeopleType::PEOPLE_DAUGHTER> {
 public:
  static constexpr const char* path = "SkinDaughterResources";

  static SkinDaughterResources& Instance();

  // The worn shirt (GameData's daughter shirt id), or the default outfit when none or another id is
  // worn.
  SkinDaughterData& GetSkinCurrent();

  // The slot's first item, now owned and saved; the caller records it as the daughter's worn hat,
  // shirt or shoes. None when the slot list is empty.
  SkinDaughterData* SetHatDefaut() { return FirstOfSlot(listSkinHat, "hat"); }
  SkinDaughterData* SetShirtDefaut() { return FirstOfSlot(listSkinShirt, "shirt"); }
  SkinDaughterData* SetShoesDefaut() { return FirstOfSlot(listSkinShoes, "shoes"); }

  static void Fields(engine::FieldTable<SkinDaughterResources>& t) { AddFields(t); }
};

}  // namespace Pellar_Tavlin::Data
