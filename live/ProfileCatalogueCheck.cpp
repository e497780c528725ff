/*
 * Checks four profile catalogues and returns the first fault found as a line of text, or an empty
 * string. Each public check flattens its catalogue's records into Entry values, so that records of
 * different types pass through the same code. CheckEntries then tests ids, dates and hints, after
 * which the frame, theme and text checks compare the default and unlock lists by id, while the
 * avatar check looks at its default and its pet numbers. Nothing is modified, and a later fault
 * stays hidden until the earlier one is gone.
 */
#include "live/ProfileCatalogueCheck.h"

#include <string_view>
#include <vector>

#include "home/PetCollection.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"

namespace Pellar_Tavlin::Data {

namespace {

std::string FileOf(const char* path) { return std::string("resources/") + path + ".json: "; }

// The id, date, kind and hint of one record, whatever its record type.
struct Entry {
  std::string at;  // "_listFrameNormal[3]"
  std::string id;
  // Points into the catalogue's own record, so an Entry must not outlive the catalogue it was made
  // from.
  const std::string* date = nullptr;  // null for records without one (themes)
  bool normal = false;
  std::string hint;
};

// Covers the records keyed by _guid; TextData, keyed by id, takes the plain overload below, which
// C++ prefers to a template when both match equally well.
template <class Item>
Entry EntryOf(const std::string& at, const Item& item) {
  Entry e{at, item._guid, nullptr, false, item._descreption};
  // Decided at compile time per record type: a type without timeShowRandom skips the block,
  // leaving date null and normal false.
  if constexpr (requires { item.timeShowRandom; }) {
    e.date = &item.timeShowRandom;
    e.normal = static_cast<int32_t>(item.type) == 0;
  }
  return e;
}
Entry EntryOf(const std::string& at, const TextData& item) {
  return Entry{at, item.id, &item.timeShowRandom, item.type == ETextType::NORMAL, item.descreption};
}

template <class List>
void Append(std::vector<Entry>& out, const char* field, const List& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    out.push_back(EntryOf(std::string(field) + "[" + std::to_string(i) + "]", list[i]));
}

// The checks every catalogue shares, over its whole list (ids unique, a normal item shown when the
// records carry dates) and over every record it holds (readable dates, known hint terms).
std::string CheckEntries(const std::string& where, const std::vector<Entry>& whole, const std::vector<Entry>& others,
                         const std::set<std::string>* terms, const char* wholeName) {
  if (whole.empty()) return where + wholeName + " is empty";
  std::set<std::string> ids;
  bool shownNormal = false, dated = false;
  for (const Entry& e : whole) {
    if (e.id.empty()) return where + e.at + " has no id";
    // insert gives false in second when the id is already in the set: with ids a, b, a the third
    // entry is the one reported.
    if (!ids.insert(e.id).second) return where + e.at + " id '" + e.id + "' is used by an earlier item";
    dated = dated || e.date;
    shownNormal = shownNormal || (e.normal && e.date && IsShownBy(*e.date));
  }
  // The other records are held only to the date and hint rules. They repeat ids of the whole list
  // by design, so a uniqueness test would reject them.
  for (const std::vector<Entry>* list : {&whole, &others})
    for (const Entry& e : *list) {
      if (e.date && !ShowDate(*e.date))
        return where + e.at + " '" + e.id + "' timeShowRandom '" + *e.date + "' is not a day-month-year date such as 1-1-2023";
      // An empty hint means the record has none, which is allowed.
      if (terms && !e.hint.empty() && !terms->count(e.hint))
        return where + e.at + " '" + e.id + "' hint '" + e.hint + "' has no English term";
    }
  // A catalogue without dates, such as the themes, is exempt. Otherwise a single entry must be
  // both normal and shown: a normal item with a future date next to a shown item of another type
  // still fails.
  if (dated && !shownNormal)
    return where + wholeName + " has no NORMAL item whose timeShowRandom has passed; the random pick needs one";
  return {};
}

bool Has(const std::vector<Entry>& list, const std::string& id) {
  for (const Entry& e : list)
    if (e.id == id) return true;
  return false;
}

// The default and the unlock list of a frame, theme or text catalogue: each in the whole catalogue,
// the default (for frames and themes) among the unlock list too, since only that list owns it.
std::string CheckDefaultAndUnlock(const std::string& where, const Entry& def, const std::vector<Entry>& unlock,
                                  const std::vector<Entry>& whole, const char* unlockName, bool defaultInUnlock) {
  // Membership goes by id alone, so the default may be a separate copy of the listed record.
  if (!Has(whole, def.id)) return where + def.at + " '" + def.id + "' is not in the catalogue";
  if (defaultInUnlock && !Has(unlock, def.id)) return where + def.at + " '" + def.id + "' is not in " + unlockName;
  for (const Entry& e : unlock)
    if (!Has(whole, e.id)) return where + e.at + " '" + e.id + "' is not in the catalogue";
  return {};
}

}  // namespace

std::string CheckAvatarCatalogue(const AvatarResource& avatars, const PetCollection* pets,
                                 const std::set<std::string>* englishTerms) {
  const std::string where = FileOf(AvatarResource::path);
  // The normal avatars are kept apart because the default is tested against them alone, while
  // uniqueness runs over all four lists joined: a pet avatar may not reuse a normal avatar's id.
  std::vector<Entry> whole, normal;
  Append(normal, "_listAvatarNormal", avatars._listAvatarNormal);
  whole = normal;
  Append(whole, "_listAvatarLevel", avatars._listAvatarLevel);
  Append(whole, "_listAvatarPet", avatars._listAvatarPet);
  Append(whole, "_listAvatarReward", avatars._listAvatarReward);
  const Entry def = EntryOf("_avatarDefault", avatars._avatarDefault);
  if (std::string fault = CheckEntries(where, whole, {def}, englishTerms, "the avatar catalogue"); !fault.empty())
    return fault;
  // A new profile wears the default: it must be owned by everyone.
  if (!Has(normal, def.id)) return where + "_avatarDefault '" + def.id + "' is not in _listAvatarNormal";
  if (pets)
    for (std::size_t i = 0; i < avatars._listAvatarPet.size(); ++i) {
      const AvatarPetData& a = avatars._listAvatarPet[i];
      // _idPet is a zero-based index into petInfos: with 5 pets, 0 to 4 pass, while 5 and -1 are
      // reported.
      if (a.IdPet() < 0 || static_cast<std::size_t>(a.IdPet()) >= pets->petInfos.size())
        return where + "_listAvatarPet[" + std::to_string(i) + "] '" + a._guid + "' _idPet " + std::to_string(a.IdPet()) +
               " is not a pet of PetCollection";
    }
  return {};
}

std::string CheckFrameCatalogue(const FrameResource& frames, const std::set<std::string>* englishTerms) {
  const std::string where = FileOf(FrameResource::path);
  std::vector<Entry> whole, unlock;
  Append(whole, "_listFrameNormal", frames._listFrameNormal);
  Append(unlock, "_listFrameUnlock", frames._listFrameUnlock);
  const Entry def = EntryOf("_frameDefault", frames._frameDefault);
  // The default joins the unlock entries so that its date and hint are checked too.
  std::vector<Entry> others = unlock;
  others.push_back(def);
  if (std::string fault = CheckEntries(where, whole, others, englishTerms, "_listFrameNormal"); !fault.empty()) return fault;
  return CheckDefaultAndUnlock(where, def, unlock, whole, "_listFrameUnlock", true);
}

std::string CheckThemeCatalogue(const ThemeResource& themes, const std::set<std::string>* englishTerms) {
  const std::string where = FileOf(ThemeResource::path);
  std::vector<Entry> whole, unlock;
  Append(whole, "_listThemeNormal", themes._listThemeNormal);
  Append(unlock, "_listThemeUnlock", themes._listThemeUnlock);
  const Entry def = EntryOf("_themeDefault", themes._themeDefault);
  std::vector<Entry> others = unlock;
  others.push_back(def);
  if (std::string fault = CheckEntries(where, whole, others, englishTerms, "_listThemeNormal"); !fault.empty()) return fault;
  return CheckDefaultAndUnlock(where, def, unlock, whole, "_listThemeUnlock", true);
}

std::string CheckTextCatalogue(const TextResource& texts, const std::set<std::string>* englishTerms) {
  const std::string where = FileOf(TextResource::path);
  std::vector<Entry> whole, unlock;
  Append(whole, "listTextNormal", texts.listTextNormal);
  Append(unlock, "listTextUnlock", texts.listTextUnlock);
  const Entry def = EntryOf("textDefault", texts.textDefault);
  std::vector<Entry> others = unlock;
  others.push_back(def);
  if (std::string fault = CheckEntries(where, whole, others, englishTerms, "listTextNormal"); !fault.empty()) return fault;
  // The default style is owned by itself, so the unlock list need not hold it.
  return CheckDefaultAndUnlock(where, def, unlock, whole, "listTextUnlock", false);
}

}  // namespace Pellar_Tavlin::Data
