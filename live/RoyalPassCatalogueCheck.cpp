/*
 * Checks a loaded season pass against the catalogues its rewards point into. The work has two
 * stages. First the referenced catalogues are loaded and reduced to sets of ids, then the pass is
 * walked level by level and each reward is looked up in the set for its kind. Both stages report
 * through a string, where empty means no fault, and both stop at the first fault found. The
 * reference sets must be filled before the check, since an empty set makes each reward of that
 * kind fail.
 */
#include "live/RoyalPassCatalogueCheck.h"

#include <set>

#include "data/Constant.h"
#include "home/CardResource.h"
#include "home/PetCollection.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/RoyalPassDataResources.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Data {

namespace {

// Leaves out untouched on failure, so the caller must test the returned text before using the
// pointer.
template <class T>
std::string LoadInto(engine::AssetDatabase& db, const char* path, const T*& out) {
  auto loaded = db.Load<T>(path);
  // The loader's own message wins; the fallback is built from the path, so "SkinX" would give
  // "resources/SkinX.json: cannot read the file".
  if (!loaded) return loaded.error.empty() ? std::string("resources/") + path + ".json: cannot read the file" : loaded.error;
  out = loaded.value.get();
  return {};
}

template <class Outfits>
void OutfitIds(const Outfits& c, std::set<std::string>& ids) {
  // Looping over pointers avoids copying the lists, and the braced list compiles only while all
  // three have the same type.
  for (const auto* list : {&c.listSkinHat, &c.listSkinShirt, &c.listSkinShoes})
    for (const auto& s : *list) ids.insert(s.id);
  // The default outfit is a field of its own beside the lists; without this line a reward naming
  // it could be reported as missing.
  ids.insert(c.skinDefaut.id);
}

template <class Items>
void Guids(const Items& items, std::set<std::string>& ids) {
  for (const auto& item : items) ids.insert(item._guid);
}

// What one reward names and whether its catalogue has it; empty when it names nothing.
std::string ReferenceFault(const RoyalPassRewardData& r, const RoyalPassReferences& refs) {
  auto missing = [](const char* what, const std::string& id, const char* where) {
    return std::string("names ") + what + " '" + id + "', which " + where + " does not have";
  };
  // The tested kinds all derive directly from the base, so at most one cast succeeds and their
  // order does not matter. Coins match no branch and pass. A new kind that names an item needs its
  // own branch here, or its id goes unchecked.
  if (auto* c = dynamic_cast<const RoyalPassCardChestRewardData*>(&r)) {
    if (!refs.chests.count(c->cardChestData)) return missing("card chest", c->cardChestData, CardResource::path);
    // The caller has already refused counts below 1, so this catches larger ones: 3 yields "count
    // 3 must be 1".
    if (c->count != 1) return "opens one chest per reward: count " + std::to_string(c->count) + " must be 1";
  } else if (auto* e = dynamic_cast<const RoyalPassEggRewardData*>(&r)) {
    if (!refs.eggs.count(e->idEgg))
      return missing("egg", std::to_string(e->idEgg), Common::Constant::PET_COLLECTION_PATH);
  } else if (auto* m = dynamic_cast<const RoyalPassMotherSkinRewardData*>(&r)) {
    if (!refs.motherSkins.count(m->skinData)) return missing("skin", m->skinData, SkinResources::path);
  } else if (auto* d = dynamic_cast<const RoyalPassDaughterSkinRewardData*>(&r)) {
    if (!refs.daughterSkins.count(d->skinData)) return missing("skin", d->skinData, SkinDaughterResources::path);
  } else if (auto* p = dynamic_cast<const RoyalPassPinSkinRewardData*>(&r)) {
    if (!refs.pinSkins.count(p->skinData)) return missing("pin skin", p->skinData, SkinPinResources::path);
  } else if (auto* a = dynamic_cast<const RoyalPassAvatarSkinRewardData*>(&r)) {
    if (!refs.avatars.count(a->skinData)) return missing("avatar", a->skinData, AvatarResource::path);
  } else if (auto* f = dynamic_cast<const RoyalPassFrameSkinRewardData*>(&r)) {
    if (!refs.frames.count(f->skinData)) return missing("frame", f->skinData, FrameResource::path);
  } else if (auto* t = dynamic_cast<const RoyalPassThemeSkinRewardData*>(&r)) {
    if (!refs.themes.count(t->skinData)) return missing("theme", t->skinData, ThemeResource::path);
  } else if (auto* x = dynamic_cast<const RoyalPassTextRewardData*>(&r)) {
    if (!refs.texts.count(x->skinData)) return missing("name style", x->skinData, TextResource::path);
  }
  return {};
}

}  // namespace

std::string RoyalPassReferences::Load(engine::AssetDatabase& db, RoyalPassReferences& out) {
  const SkinResources* mother = nullptr;
  const SkinDaughterResources* daughter = nullptr;
  const SkinPinResources* pins = nullptr;
  const CardResource* cards = nullptr;
  const PetCollection* pets = nullptr;
  const AvatarResource* avatars = nullptr;
  const FrameResource* frames = nullptr;
  const ThemeResource* themes = nullptr;
  const TextResource* texts = nullptr;
  // The braced list is built in full before the loop starts, so all nine loads run, left to right,
  // even when an early one fails. The error returned is therefore the first in this order.
  for (const std::string& error :
       {LoadInto(db, SkinResources::path, mother), LoadInto(db, SkinDaughterResources::path, daughter),
        LoadInto(db, SkinPinResources::path, pins), LoadInto(db, CardResource::path, cards),
        LoadInto(db, Common::Constant::PET_COLLECTION_PATH, pets), LoadInto(db, AvatarResource::path, avatars),
        LoadInto(db, FrameResource::path, frames), LoadInto(db, ThemeResource::path, themes),
        LoadInto(db, TextResource::path, texts)})
    if (!error.empty()) return error;
  // Filling starts after every load has succeeded, so a failed call leaves out as it was. Ids are
  // added to whatever the sets already hold; pass a fresh object to get just these catalogues.
  OutfitIds(*mother, out.motherSkins);
  OutfitIds(*daughter, out.daughterSkins);
  for (const SkinPinData& s : pins->skins) out.pinSkins.insert(s.id);
  for (const CardChestData& c : cards->listCardChest) out.chests.insert(c._id);
  for (const PetData& p : pets->petInfos) out.eggs.insert(p.id);
  out.avatars.insert(avatars->_avatarDefault._guid);
  Guids(avatars->_listAvatarNormal, out.avatars);
  Guids(avatars->_listAvatarLevel, out.avatars);
  Guids(avatars->_listAvatarPet, out.avatars);
  Guids(avatars->_listAvatarReward, out.avatars);
  Guids(frames->_listFrameNormal, out.frames);
  Guids(themes->_listThemeNormal, out.themes);
  for (const TextData& t : texts->listTextNormal) out.texts.insert(t.id);
  return {};
}

std::string CheckRoyalPassCatalogue(const RoyalPassDataResources& pass, const RoyalPassReferences& refs,
                                    const std::string& file) {
  const std::string where = file + ": ";
  // Parsing directly, rather than through TimeStart(), lets unreadable or empty text be reported
  // instead of being replaced by the minimum date.
  const auto start = RoyalPassDataResources::ConvertStringToDateTime(pass.timeStart, '-');
  if (!start) return where + "timeStart '" + pass.timeStart + "' is not a day-month-year date such as 1-3-2024";
  const auto end = RoyalPassDataResources::ConvertStringToDateTime(pass.timeEnd, '-');
  if (!end) return where + "timeEnd '" + pass.timeEnd + "' is not a day-month-year date such as 1-3-2024";
  // Equal dates fail too: a season from 1-3-2024 to 1-3-2024 is refused.
  if (!(*start < *end)) return where + "timeEnd '" + pass.timeEnd + "' is not after timeStart '" + pass.timeStart + "'";
  if (pass.listData.empty()) return where + "listData has no level";

  // One reward set serves both tracks and all levels, so a free and a premium reward may not share
  // an id. A level and a reward may, because their stored keys have different suffixes.
  std::set<std::string> levelIds, rewardIds;
  for (std::size_t i = 0; i < pass.listData.size(); ++i) {
    const RoyalPassData& level = pass.listData[i];
    const std::string at = where + "listData[" + std::to_string(i) + "]";
    // The insert both tests and records the id; second is false when it was already present.
    if (level.id.empty() || !levelIds.insert(level.id).second)
      return at + ".id '" + level.id + "' is empty or used twice";
    if (level.exp < 1) return at + ".exp " + std::to_string(level.exp) + " must be at least 1";
    // std::pair deduces const char* for both names despite their different lengths, which gives
    // the two entries one type to loop over.
    for (const auto& [track, reward] : {std::pair{"rewardFree", level.rewardFree.get()},
                                        std::pair{"rewardPremium", level.rewardPremium.get()}}) {
      // A track without a reward is allowed, so a level with neither still passes.
      if (!reward) continue;
      const std::string rat = at + "." + track;
      if (reward->id.empty() || !rewardIds.insert(reward->id).second)
        return rat + ".id '" + reward->id + "' is empty or used twice";
      if (reward->count < 1) return rat + ".count " + std::to_string(reward->count) + " must be at least 1";
      if (!reward->icon) return rat + " '" + reward->id + "' has no icon";
      if (std::string fault = ReferenceFault(*reward, refs); !fault.empty())
        return rat + " '" + reward->id + "' " + fault;
    }
  }
  return {};
}

}  // namespace Pellar_Tavlin::Data
