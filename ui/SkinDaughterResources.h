// The daughter's outfit catalogue, loaded once by path "SkinDaughterResources".
#pragma once

#include "ui/OutfitCatalogue.h"
#include "ui/SkinDaughterData.h"

namespace Pellar_Tavlin::Data {

class SkinDaughterResources : public OutfitCatalogue<SkinDaughterData> {
 public:
  static constexpr const char* path = "SkinDaughterResources";

  static SkinDaughterResources& Instance();

  // The slot's first item becomes owned and worn (GameData's daughter hat, shirt or shoes id); none
  // when the slot list is empty.
  SkinDaughterData* SetHatDefaut();
  SkinDaughterData* SetShirtDefaut();
  SkinDaughterData* SetShoesDefaut();

  static void Fields(engine::FieldTable<SkinDaughterResources>& t) { AddFields(t); }
};

}  // namespace Pellar_Tavlin::Data
