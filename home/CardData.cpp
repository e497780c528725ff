/*
 * Reads and writes card and album state directly in the preference store under id plus a suffix.
 * The records cache none of it, so the setters can be const, and changing an id or suffix loses
 * touch with saved progress.
 */
#include "home/CardData.h"

#include "data/DataController.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

namespace {
using engine::PlayerPrefs;
// A key not yet stored reads as false.
bool Flag(const std::string& key) { return PlayerPrefs::GetInt(key, 0) != 0; }
void Flag(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }
}  // namespace

int32_t CardData::NumCurrent() const { return PlayerPrefs::GetInt(_id + "_numcurrent", 0); }
void CardData::NumCurrent(int32_t value) const { PlayerPrefs::SetInt(_id + "_numcurrent", value); }
bool CardData::IsFirstOpen() const { return Flag(_id + "_firstopen"); }
void CardData::IsFirstOpen(bool value) const { Flag(_id + "_firstopen", value); }
bool CardData::IsCheckedNew() const { return Flag(_id + "_ischeckednew"); }
void CardData::IsCheckedNew(bool value) const { Flag(_id + "_ischeckednew", value); }

// Counts cards, not copies: holdings of 3, 0 and 1 give 2.
int32_t CardAlbum::NumCardOpen() const {
  int32_t n = 0;
  for (const CardData& c : listCardData) n += c.IsHave() ? 1 : 0;
  return n;
}

bool CardAlbum::IsComplete() const { return Control::DataController::LoadDataByID(_id + "_iscomplete"); }
void CardAlbum::IsComplete(bool value) const { Control::DataController::SaveDataByID(_id + "_iscomplete", value); }

// The pointers lead into listCardData and dangle if that list is resized or destroyed.
std::vector<const CardData*> CardAlbum::GetCardNotCollect() const {
  std::vector<const CardData*> missing;
  for (const CardData& c : listCardData)
    if (!c.IsHave()) missing.push_back(&c);
  return missing;
}

}  // namespace Pellar_Tavlin::Data
