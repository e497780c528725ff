// What the mother's and the daughter's outfit catalogues share: three slot lists, the default outfit,
// the whole list in slot order, the lists the skin screen offers, the coin sale, and ownership flags
// stored in bool text form under each item's id.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/Log.h"
#include "ui/EClotherType.h"
#include "ui/EPeopleType.h"
#include "ui/OutfitEventGifts.h"

namespace Pellar_Tavlin::Data {

// Records are owned by the catalogue for the life of the process (or the test's runtime); the
// pointers handed out stay valid until then, but callers keep them only within one call.
template <class Record, Common::EPeopleType People>
class OutfitCatalogue {
 public:
  Record skinDefaut;
  std::vector<Record> listSkinHat;
  std::vector<Record> listSkinShirt;
  std::vector<Record> listSkinShoes;

  OutfitCatalogue() = default;
  // Copies point their lists at their own records.
  OutfitCatalogue(const OutfitCatalogue& other)
      : skinDefaut(other.skinDefaut),
        listSkinHat(other.listSkinHat),
        listSkinShirt(other.listSkinShirt),
        listSkinShoes(other.listSkinShoes) {
    Init();
  }
  OutfitCatalogue& operator=(const OutfitCatalogue&) = delete;

  // Rebuilds the whole list (all hats, then all shirts, then all shoes) and forgets the lists on
  // offer, so the next read computes them again.
  void Init() {
    skins.clear();
    for (auto* list : {&listSkinHat, &listSkinShirt, &listSkinShoes})
      for (Record& r : *list) skins.push_back(&r);
    hatCurrent.clear();
    shirtCurrent.clear();
    shoesCurrent.clear();
    skinDaily.clear();
  }
  void OnLoaded() { Init(); }

  const std::vector<Record*>& GetAllSkin() const { return skins; }

  // First record with that id (exact); nullptr when none.
  Record* GetSkinByID(const std::string& id) const {
    for (Record* r : skins)
      if (r->id == id) return r;
    return nullptr;
  }
  // First record with that skeleton skin name; nullptr when none.
  Record* GetSkinByName(const std::string& name) const {
    for (Record* r : skins)
      if (r->skinName == name) return r;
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

  // The slot's items on offer now: the slot list without the items that an event still to begin
  // gives away. Computed on the first read after Init and kept until the next Init.
  const std::vector<Record*>& ListSkinHatCurrent() { return Current(hatCurrent, listSkinHat, Common::EClotherType::COLTHER_HAT); }
  const std::vector<Record*>& ListSkinShirtCurrent() {
    return Current(shirtCurrent, listSkinShirt, Common::EClotherType::COLTHER_SHIRT);
  }
  const std::vector<Record*>& ListSkinShoesCurrent() {
    return Current(shoesCurrent, listSkinShoes, Common::EClotherType::COLTHER_SHOES);
  }

  // Items still for sale for coins, hats then shoes then shirts; while events are switched on, the
  // running event's gifts are left out. A new list.
  std::vector<Record*> GetSkinCoin() {
    std::vector<Record*> result;
    for (const std::vector<Record*>* list : {&ListSkinHatCurrent(), &ListSkinShoesCurrent(), &ListSkinShirtCurrent()})
      for (Record* r : *list)
        if (!r->isHas && r->isBuyCoin) result.push_back(r);
    if (Config::IsHaveEvent()) {
      for (const OutfitEventGift& gift : OutfitEventGifts::Running()) {
        if (gift.peopleType != People) continue;
        Record* r = GetSkinByName(gift.skinName);
        if (!r) continue;
        auto it = std::find(result.begin(), result.end(), r);
        if (it != result.end()) result.erase(it);
      }
    }
    return result;
  }

  // Some coin item is not owned and costs at most the coins held.
  bool CanBuySkin() const {
    const int32_t coins = GameData::CoinCurrent();
    for (const Record* r : skins)
      if (r->isBuyCoin && !r->isHas && r->coin <= coins) return true;
    return false;
  }

  // The daily-reward items in list order; the catalogue's own list, refilled on every call.
  const std::vector<Record*>& GetSkinDaily() {
    skinDaily.clear();
    for (Record* r : skins)
      if (r->isDailyReward) skinDaily.push_back(r);
    return skinDaily;
  }
  // First gift-code item; nullptr when none.
  Record* GetSkinGiftCode() const {
    for (Record* r : skins)
      if (r->isGiftCode) return r;
    return nullptr;
  }
  std::vector<Record*> GetAllSkinGiftCode() const {
    std::vector<Record*> result;
    for (Record* r : skins)
      if (r->isGiftCode) result.push_back(r);
    return result;
  }

  // Marks the default outfit owned and saves ownership. Only for the start-up's current skin, never
  // as a lookup's fallback.
  Record& GetSkinDefaut() {
    skinDefaut.isHas = true;
    SaveDataAsset();
    return skinDefaut;
  }

  // Marks every item with that id owned and saves ownership (saved even when none matches).
  void SetIsHasSkin(const std::string& id) {
    for (Record* r : skins)
      if (r->id == id) r->isHas = true;
    SaveDataAsset();
  }
  // Every item not owned, in memory only.
  void ResetID() {
    for (Record* r : skins) r->isHas = false;
  }

  template <class R>
  static void AddFields(engine::FieldTable<R>& t) {
    t.Field("skinDefaut", &OutfitCatalogue::skinDefaut)
        .Field("listSkinHat", &OutfitCatalogue::listSkinHat)
        .Field("listSkinShirt", &OutfitCatalogue::listSkinShirt)
        .Field("listSkinShoes", &OutfitCatalogue::listSkinShoes);
  }

 protected:
  // The worn shirt named by id: the shirt with that id, else the default outfit (also for an empty
  // id or an id of another slot).
  Record& WornShirt(const std::string& id) {
    if (!id.empty())
      for (Record& r : listSkinShirt)
        if (r.id == id) return r;
    return skinDefaut;
  }

  // Marks the slot's first item owned and saves ownership; the caller records it as worn. An empty
  // slot list is an authoring fault: nothing changes and the caller gets none.
  Record* FirstOfSlot(std::vector<Record>& list, const char* what) {
    if (list.empty()) {
      engine::Log::Error(std::string("Outfit catalogue has no ") + what + " to start with");
      return nullptr;
    }
    Record& first = list.front();
    first.isHas = true;
    SaveDataAsset();
    return &first;
  }

  std::vector<Record*> skins;

 private:
  const std::vector<Record*>& Current(std::vector<Record*>& cached, std::vector<Record>& slot,
                                      Common::EClotherType type) {
    if (!cached.empty()) return cached;
    std::vector<Record*> reserve;
    for (const OutfitEventGift& gift : OutfitEventGifts::Upcoming()) {
      if (gift.peopleType != People) continue;
      Record* r = GetSkinByName(gift.skinName);
      // A skin the player already won (last year's event of the same kind) stays wearable.
      if (r && r->clotherType == type && !r->isHas) reserve.push_back(r);
    }
    for (Record& r : slot) cached.push_back(&r);
    for (Record* r : reserve) {
      auto it = std::find(cached.begin(), cached.end(), r);
      if (it != cached.end()) cached.erase(it);
    }
    return cached;
  }

  std::vector<Record*> hatCurrent;
  std::vector<Record*> shirtCurrent;
  std::vector<Record*> shoesCurrent;
  std::vector<Record*> skinDaily;
};

}  // namespace Pellar_Tavlin::Data
