/*
 * Answers which pin skins are owned, worn, affordable or on offer by scanning one skin list.
 * Loading fills the isHas flags from BoolTextStore, the queries then read the flags in memory, and
 * saving writes them back. A replaceable calendar source can hold skins back from the screen list
 * and the gift-box list. Results are pointers into the skin vector, so adding or removing skins
 * can leave earlier results dangling.
 */
#include "ui/SkinPinResources.h"

#include <algorithm>

#include "core/Catalogue.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "platform/engine/object/Runtime.h"

namespace Pellar_Tavlin::Data {

namespace {
// Built on first use, so a source can be installed whatever the order of static initialisation.
// All copies of the catalogue share it.
std::function<std::optional<PinCalendar>()>& CalendarSource() {
  static std::function<std::optional<PinCalendar>()> source;
  return source;
}
}  // namespace

void SkinPinResources::ResetShared() { CalendarSource() = nullptr; }

SkinPinResources& SkinPinResources::Instance() { return Catalogue<SkinPinResources>::Get(path); }

void SkinPinResources::SetCalendarSource(std::function<std::optional<PinCalendar>()> source) {
  CalendarSource() = std::move(source);
}

// An entry with an empty id has no key to store under: loading leaves its flag alone and saving
// passes it over.
void SkinPinResources::LoadDataAsset() {
  for (SkinPinData& s : skins)
    if (!s.id.empty()) s.isHas = BoolTextStore::Read(s.id, "");
}
void SkinPinResources::SaveDataAsset() {
  for (SkinPinData& s : skins)
    if (!s.id.empty()) BoolTextStore::Write(s.id, s.isHas);
}

SkinPinData* SkinPinResources::GetSkinByID(const std::string& id) {
  for (SkinPinData& s : skins)
    if (s.id == id) return &s;
  return nullptr;
}
SkinPinData* SkinPinResources::GetSkinByName(const std::string& name) {
  for (SkinPinData& s : skins)
    if (s.skinName == name) return &s;
  return nullptr;
}

SkinPinData* SkinPinResources::GetSkinCurrent() {
  const std::string worn = GameData::IDPinSkinCurrent();
  return worn.empty() ? nullptr : GetSkinByID(worn);
}

SkinPinData* SkinPinResources::GetSkinDefaut() {
  if (skins.empty()) {
    engine::Log::Error("Pin skin catalogue has no skins to start with");
    return nullptr;
  }
  skins.front().isHas = true;
  SaveDataAsset();
  return &skins.front();
}

bool SkinPinResources::CanBuySkin() const {
  const int32_t coins = GameData::CoinCurrent();
  for (const SkinPinData& s : skins)
    if (s.isBuyCoin && !s.isHas && s.coin <= coins) return true;
  return false;
}

// The calendar's pin skins: before it starts always; while it runs only when asked to keep them.
std::vector<SkinPinData*> SkinPinResources::Reserved(bool keepWhileRunning) {
  std::vector<SkinPinData*> reserve;
  const auto& source = CalendarSource();
  if (!source) return reserve;
  const std::optional<PinCalendar> calendar = source();
  if (!calendar) return reserve;
  // For a calendar that has started but not ended, false reserves nothing and true reserves its
  // skins. Before the start, with isEnded still false, both reserve them.
  const bool reserves = keepWhileRunning ? !calendar->isEnded : !calendar->isStarted;
  if (!reserves) return reserve;
  // Ids that match no skin are dropped, so the result holds no null pointers.
  for (const std::string& id : calendar->pinSkinIds)
    if (SkinPinData* s = GetSkinByID(id)) reserve.push_back(s);
  return reserve;
}

std::vector<SkinPinData*> SkinPinResources::GetAllSkin() {
  const std::vector<SkinPinData*> reserve = Reserved(false);
  std::vector<SkinPinData*> result;
  // Reserved returns addresses inside this same vector, so entries are matched by address, not by
  // id.
  for (SkinPinData& s : skins)
    if (std::find(reserve.begin(), reserve.end(), &s) == reserve.end()) result.push_back(&s);
  return result;
}

const std::vector<SkinPinData*>& SkinPinResources::GetSkinGitBox() {
  skinGitBox.clear();
  const std::vector<SkinPinData*> reserve = Reserved(true);
  for (SkinPinData& s : skins)
    if (s.isGiftBox && !s.isHas && std::find(reserve.begin(), reserve.end(), &s) == reserve.end())
      skinGitBox.push_back(&s);
  return skinGitBox;
}

const std::vector<SkinPinData*>& SkinPinResources::GetSkinDaily() {
  skinDaily.clear();
  for (SkinPinData& s : skins)
    if (s.isDailyReward) skinDaily.push_back(&s);
  return skinDaily;
}

SkinPinData* SkinPinResources::GetSkinGiftCode() {
  for (SkinPinData& s : skins)
    if (s.isGiftCode) return &s;
  return nullptr;
}
std::vector<SkinPinData*> SkinPinResources::GetAllSkinGiftCode() {
  std::vector<SkinPinData*> result;
  for (SkinPinData& s : skins)
    if (s.isGiftCode) result.push_back(&s);
  return result;
}

void SkinPinResources::SetIsHasSkin(const std::string& id) {
  // Walks the whole list because GetSkinByID would stop at the first of several entries sharing an
  // id.
  for (SkinPinData& s : skins)
    if (s.id == id) s.isHas = true;
  SaveDataAsset();
}

void SkinPinResources::ResetID() {
  // The stored values stay, so LoadDataAsset brings the old ownership back unless a save comes
  // first.
  for (SkinPinData& s : skins) s.isHas = false;
}

}  // namespace Pellar_Tavlin::Data
