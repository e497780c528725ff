// The mother's outfit catalogue, loaded once by path "SkinResources".
#pragma once

#include "ui/OutfitCatalogue.h"
#include "ui/SkinData.h"

namespace Pellar_Tavlin::Data {

class SkinResources : public OutfitCatalogue<SkinData> {
 public:
  static constexpr const char* path = "SkinResources";

  static SkinResources& Instance();

  // The slot's first item becomes owned and worn (GameData's hat, shirt or shoes id); none when the
  // slot list is empty.
  SkinData* SetHatDefaut();
  SkinData* SetShirtDefaut();
  SkinData* SetShoesDefaut();

  static void Fields(engine::FieldTable<SkinResources>& t) { AddFields(t); }
};

}  // namespace Pellar_Tavlin::Data
