// The mother's outfit catalogue, loaded once by path "SkinResources".
#pragma once

#include "ui/OutfitCatalogue.h"
#include "ui/SkinData.h"

namespace Pellar_Tavlin::Data {

class SkinResources : public OutfitCatalogue<SkinData, Common::EPeopleType::PEOPLE_MOTHER> {
 public:
  static constexpr const char* path = "SkinResources";

  static SkinResources& Instance();

  // The worn shirt (GameData's shirt id), or the default outfit when none or another id is worn.
  SkinData& GetSkinCurrent();

  // The slot's first item, now owned and saved; the caller records it as the worn hat, shirt or
  // shoes. None when the slot list is empty.
  SkinData* SetHatDefaut() { return FirstOfSlot(listSkinHat, "hat"); }
  SkinData* SetShirtDefaut() { return FirstOfSlot(listSkinShirt, "shirt"); }
  SkinData* SetShoesDefaut() { return FirstOfSlot(listSkinShoes, "shoes"); }

  static void Fields(engine::FieldTable<SkinResources>& t) { AddFields(t); }
};

}  // namespace Pellar_Tavlin::Data
