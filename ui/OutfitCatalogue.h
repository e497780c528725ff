// What the mother's and the daughter's outfit catalogues share: three slot lists, the default outfit,
// the whole list in slot order, and ownership flags stored in bool text form under each item's id.
#pragma once

#include <string>
#include <vector>

#include "data/DataKey.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/Log.h"

namespace Pellar_Tavlin::Data {

template <class Record>
class OutfitCatalogue {
 public:
  Record skinDefaut;
  std::vector<Record> listSkinHat;
  std::vector<Record> listSkinShirt;
  std::vector<Record> listSkinShoes;

  OutfitCatalogue() = default;
  // Copies point their whole list at their own records.
  OutfitCatalogue(const OutfitCatalogue& other)
      : skinDefaut(other.skinDefaut),
        listSkinHat(other.listSkinHat),
        listSkinShirt(other.listSkinShirt),
        listSkinShoes(other.listSkinShoes) {
    Init();
  }
  OutfitCatalogue& operator=(const OutfitCatalogue&) = delete;

  // Rebuilds the whole list: all hats, then all shirts, then all shoes.
  void Init() {
    skins.clear();
    for (auto* list : {&listSkinHat, &listSkinShirt, &listSkinShoes})
      for (Record& r : *list) skins.push_back(&r);
  }
  void OnLoaded() { Init(); }

  const std::vector<Record*>& GetAllSkin() const { return skins; }

  Record* GetSkinByID(const std::string& id) {
    for (Record* r : skins)
      if (r->id == id) return r;
    return nullptr;
  }

  void LoadDataAsset() {
    for (Record* r : skins)
      if (!r->id.empty()) r->isHas = BoolTextStore::Read(r->id, "");
  }
  void SaveDataAsset() {
    for (Record* r : skins)
      if (!r->id.empty()) BoolTextStore::Write(r->id, r->isHas);
  }

  Record& GetSkinDefaut() {
    skinDefaut.isHas = true;
    SaveDataAsset();
    return skinDefaut;
  }

  template <class R>
  static void AddFields(engine::FieldTable<R>& t) {
    t.Field("skinDefaut", &OutfitCatalogue::skinDefaut)
        .Field("listSkinHat", &OutfitCatalogue::listSkinHat)
        .Field("listSkinShirt", &OutfitCatalogue::listSkinShirt)
        .Field("listSkinShoes", &OutfitCatalogue::listSkinShoes);
  }

 protected:
  // Marks the slot's first item owned, records it as worn and saves ownership. An empty slot list is
  // an authoring fault: nothing changes and the caller gets none.
  template <class SetWorn>
  Record* SetFirstOfSlot(std::vector<Record>& list, const char* what, SetWorn setWorn) {
    if (list.empty()) {
      engine::Log::Error(std::string("Outfit catalogue has no ") + what + " to start with");
      return nullptr;
    }
    Record& first = list.front();
    first.isHas = true;
    setWorn(first.id);
    SaveDataAsset();
    return &first;
  }

  std::vector<Record*> skins;
};

}  // namespace Pellar_Tavlin::Data
