/*
 * Moves the player's saved state between PlayerPrefs and GameData: typically a Load method reads a
 * key and sets a GameData field, and its Save twin writes the field back. Plain values go through
 * small typed helpers and macro-made pairs, while the four level lists share one Load and one Save
 * driven by a Family record. A list with nothing stored is built from Config, and a current skin
 * with nothing stored takes a default. Two start-up methods run the loads in bulk; the pin skin's
 * default source has to be wired before the second.
 */
#include "data/DataController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <limits>
#include <utility>

#include "data/Config.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/object/Runtime.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Control {

using Data::Config;
using Data::DataKey;
using Data::GameData;
using Data::KeyInfo;
using engine::PlayerPrefs;
using Helper::JsonHelper;

namespace {

struct Wiring {
  std::function<std::string()> defaultPinSkinId;
};

// A function-local static is built on the first call, so the source can be set at any point of
// start-up, static initialisers included.
Wiring& W() {
  static Wiring wiring;
  return wiring;
}

std::string Key(const KeyInfo& k) { return std::string(k.text); }

// The fallback for a missing key comes from the KeyInfo itself, not from the caller.
int32_t ReadInt(const KeyInfo& k) { return PlayerPrefs::GetInt(Key(k), k.AbsentInt()); }
void WriteInt(const KeyInfo& k, int32_t v) { PlayerPrefs::SetInt(Key(k), v); }
// A missing key and a stored empty text both come back empty, which the list and skin loads take
// as nothing saved.
std::string ReadText(const KeyInfo& k) { return PlayerPrefs::GetString(Key(k), ""); }
void WriteText(const KeyInfo& k, const std::string& v) { PlayerPrefs::SetString(Key(k), v); }
bool ReadFlag(const KeyInfo& k) { return Data::BoolTextStore::Read(Key(k), k.AbsentText()); }
void WriteFlag(const KeyInfo& k, bool v) { Data::BoolTextStore::Write(Key(k), v); }

// from .. to, ascending; empty when to < from.
std::vector<int32_t> Range(int32_t from, int32_t to) {
  std::vector<int32_t> list;
  // The count is taken in 64 bits and only for a non-empty range, because a negative count cast to
  // size_t would ask for a huge block. Range(4, 7) reserves 7 - 4 + 1 = 4.
  if (to >= from) list.reserve(static_cast<std::size_t>(static_cast<int64_t>(to) - from + 1));
  // The 64-bit counter can step past 2147483647; a 32-bit one would overflow when to has that
  // value.
  for (int64_t i = from; i <= to; ++i) list.push_back(static_cast<int32_t>(i));
  return list;
}

// One family's list: its key, its place in GameData and the settings that bound it.
struct Family {
  const KeyInfo& key;
  // These are functions, not values: the list and the settings are looked up when a load runs, so
  // building the constants below loads no asset and later changes to Config still count.
  std::vector<int32_t>& (*list)();
  int32_t (*reloadFrom)();  // first level of a rebuilt list
  int32_t (*max)();         // the settings' level count
  void (*storeMax)(int32_t);  // GameData's stored upper bound, or none
};

// The text written here has to keep a shape ReadLevelList accepts, or the next load would discard
// it and build the list again.
void Save(const Family& f) { WriteText(f.key, JsonHelper::ToJson(f.list())); }

// A stored level list is the list object {"Items":[...]} (the member name in any case) whose items
// are level numbers: whole numbers from 1 that fit 32 bits. Anything else is not a level list; why
// says what is wrong with it. {"Items":[]} is the empty list.
bool ReadLevelList(const std::string& text, std::vector<int32_t>& out, std::string& why) {
  out.clear();
  const std::optional<json::Value> parsed = json::Parse(text, &why);
  if (!parsed) return false;
  const json::Document& d = parsed->Doc();
  if (!d.is_object()) {
    why = "not an object";
    return false;
  }
  const json::Document* items = nullptr;
  for (auto it = d.begin(); it != d.end(); ++it) {
    std::string name = it.key();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The loop does not stop at a match, so of two members that differ only in case the one
    // visited last is used.
    if (name == "items") items = &it.value();
  }
  if (!items || !items->is_array()) {
    why = items ? "Items is not a list" : "no Items";
    return false;
  }
  for (const json::Document& item : *items) {
    bool level = false;
    // Unsigned numbers are compared as uint64_t, so one beyond the signed 64-bit range is refused
    // instead of turning negative. 0, 2147483648 and 3.0 all fail, the last because it is a float.
    if (item.is_number_unsigned()) level = item.get<uint64_t>() >= 1 && item.get<uint64_t>() <= INT32_MAX;
    else if (item.is_number_integer()) level = item.get<int64_t>() >= 1 && item.get<int64_t>() <= INT32_MAX;
    if (!level) {
      why = "item " + item.dump() + " is not a level number";
      // One bad item refuses the whole list: for {"Items":[5,0]} the 5 already taken is dropped
      // and why names item 0.
      out.clear();
      return false;
    }
    // Order and duplicates are kept as stored.
    out.push_back(static_cast<int32_t>(item.get<int64_t>()));
  }
  return true;
}

// Long stored text is cut in messages.
std::string Shown(const std::string& text) { return text.size() <= 120 ? text : text.substr(0, 120) + "..."; }

// A reload ignores the stored text; otherwise a readable stored list is used as it is, and failing
// that a list is built from level 1. Both kinds of build are saved at once. With Config's defaults
// the normal list is first built as 1 to 100 and reloaded as 4 to 100, which is 97 levels.
void Load(const Family& f, bool isReload) {
  if (isReload) {
    f.list() = Range(f.reloadFrom(), f.max());
    Save(f);
    return;
  }
  const std::string stored = ReadText(f.key);
  // An emptied list is stored as {"Items":[]}, which is not empty text, so it stays empty until a
  // reload is asked for.
  if (!stored.empty()) {
    std::vector<int32_t> parsed;
    std::string why;
    if (ReadLevelList(stored, parsed, why)) {
      // The stored list is not fitted to the settings: a levelMax raised from 100 to 120 reaches
      // it only through a reload.
      f.list() = std::move(parsed);
      return;
    }
    engine::Log::Warning("Stored level list " + Key(f.key) + " is not a list of levels (" + why + "): " +
                         Shown(stored) + "; building it again");
  }
  // The bound is recorded together with a list built from level 1; kMission has no setter for it,
  // hence the test.
  if (f.storeMax) f.storeMax(f.max());
  f.list() = Range(1, f.max());
  Save(f);
}

int32_t One() { return 1; }

// Only this family reloads from levelStartLoop; the others pass One and get their full range
// again.
const Family kNormal{DataKey::KEY_LEVEL_LIST_DATA, [] () -> std::vector<int32_t>& { return GameData::LevelList(); },
                     [] { return Config::LevelStartLoop(); }, [] { return Config::LevelMax(); },
                     [](int32_t v) { GameData::LevelMax(v); }};
const Family kCollection{DataKey::KEY_LEVEL_COLLECTION_LIST_DATA,
                         [] () -> std::vector<int32_t>& { return GameData::LevelCollectionList(); }, &One,
                         [] { return Config::LevelCollectionMax(); },
                         [](int32_t v) { GameData::LevelCollectionMax(v); }};
const Family kOther{DataKey::KEY_LEVEL_OTHER_LIST_DATA,
                    [] () -> std::vector<int32_t>& { return GameData::LevelOtherList(); }, &One,
                    [] { return Config::LevelOtherMax(); }, [](int32_t v) { GameData::LevelOtherMax(v); }};
const Family kMission{DataKey::KEY_LEVEL_MISSION_LIST_DATA,
                      [] () -> std::vector<int32_t>& { return GameData::LevelMissionList(); }, &One,
                      [] { return Config::LevelMissionMax(); }, nullptr};

// The current skin of a character: the stored id, or the catalogue default's (not stored back).
template <class GetDefault>
std::string StoredOrDefault(const KeyInfo& key, GetDefault getDefault) {
  // The default is asked for only when nothing is stored, so a saved id never touches the skin
  // catalogue here.
  std::string stored = ReadText(key);
  if (!stored.empty()) return stored;
  return getDefault();
}

}  // namespace

// ---- Start-up -----------------------------------------------------------------------------------

void DataController::LoadStartUpLevels() {
  LoadLevelCurrent();
  LoadLevelBrainCurrent();
  LoadLevelMissionCurrent();
  LoadCoinCurrent();
  LoadLevelIndexCurrent();
  LoadLevelMissionIndexCurrent();
  LoadLevelCollectionIndexCurrent();
  LoadLevelOtherIndexCurrent();
  // Passing false keeps stored lists. On a new profile these four calls also build and save the
  // lists, so start-up writes as well as reads.
  LoadLevelList(false);
  LoadLevelCollectionList(false);
  LoadLevelOtherList(false);
  LoadLevelMissionList(false);
}

void DataController::LoadStartUpPlayer() {
  LoadIsProcessFull();
  // The brain progress flag is saved like its normal twin, so it is read back beside it.
  LoadIsProcessBrainFull();
  LoadIDSKinCurrent();
  LoadIDSKinDaughterCurrent();
  LoadIDPinSKinCurrent();
  LoadSKinUnlockCount();
  LoadUserName();
  LoadCountryCode();
  LoadPlayerID();
  LoadCustomID();
  LoadAudioStatus();
  LoadMusicStatus();
  LoadVibrateStatus();
}

// ---- Level lists --------------------------------------------------------------------------------

void DataController::LoadLevelList(bool isReload) { Load(kNormal, isReload); }
void DataController::LoadLevelCollectionList(bool isReload) { Load(kCollection, isReload); }
void DataController::LoadLevelOtherList(bool isReload) { Load(kOther, isReload); }
void DataController::LoadLevelMissionList(bool reload) { Load(kMission, reload); }
void DataController::SaveLevelList() { Save(kNormal); }
void DataController::SaveLevelCollectionList() { Save(kCollection); }
void DataController::SaveLevelOtherList() { Save(kOther); }
void DataController::SaveLevelMissionList() { Save(kMission); }
// Hands out the raw stored text, unchecked and possibly empty, and leaves the list in GameData
// alone.
std::string DataController::LoadLevelListData() { return ReadText(kNormal.key); }
std::string DataController::LoadLevelCollectionListData() { return ReadText(kCollection.key); }
std::string DataController::LoadLevelOtherListData() { return ReadText(kOther.key); }
std::string DataController::LoadLevelMissionListData() { return ReadText(kMission.key); }

// ---- Integers -----------------------------------------------------------------------------------

#define NW_DC_INT(LoadName, SaveName, Field, KeyName)                          \
  void DataController::LoadName() { GameData::Field(ReadInt(DataKey::KeyName)); } \
  void DataController::SaveName() { WriteInt(DataKey::KeyName, GameData::Field()); }

// Each use makes a Load and a Save around one key and one field, so the pair cannot drift apart.
// GameData's accessor sets when given an argument and reads when given none.
NW_DC_INT(LoadLevelCurrent, SaveLevelCurrent, LevelCurrent, KEY_LEVEL_CURRENT)
NW_DC_INT(LoadLevelBrainCurrent, SaveLevelBrainCurrent, LevelBrainCurrent, KEY_LEVEL_BRAIN_CURRENT)
NW_DC_INT(LoadLevelMissionCurrent, SaveLevelMissionCurrent, LevelMissionCurrent, KEY_LEVEL_MISSION_CURRENT)
NW_DC_INT(LoadLevelIndexCurrent, SaveLevelIndexCurrent, LevelIndexCurrent, KEY_LEVEL_INDEX_CURRENT)
NW_DC_INT(LoadLevelCollectionIndexCurrent, SaveLevelCollectionIndexCurrent, LevelCollectionIndexCurrent,
          KEY_LEVEL_COLLECTION_INDEX_CURRENT)
NW_DC_INT(LoadLevelOtherIndexCurrent, SaveLevelOtherIndexCurrent, LevelOtherIndexCurrent,
          KEY_LEVEL_OTHER_INDEX_CURRENT)
NW_DC_INT(LoadLevelMissionIndexCurrent, SaveLevelMissionIndexCurrent, LevelMisstionIndexCurrent,
          KEY_LEVEL_MISSION_INDEX_CURRENT)
NW_DC_INT(LoadSKinUnlockCount, SaveSkinUnlockCount, SkinUnlockCout, KEY_SKIN_UNLOCK_COUNT)
#undef NW_DC_INT

void DataController::LoadCoinCurrent() { GameData::CoinCurrent(ReadInt(DataKey::KEY_COIN_CURRENT)); }

void DataController::SaveCoinCurrent() {
  // The last saved count must be read before the write below replaces it. Saved 100 and now 70
  // reports 30 spent, while a rise reports nothing. Gains and spends between two saves are netted,
  // so 100 minus 50 plus 20 also reports 30. A missing key counts as 0, so a first save of a
  // non-negative count reports no spending.
  const int32_t stored = PlayerPrefs::GetInt(Key(DataKey::KEY_COIN_CURRENT), 0);
  const int32_t now = GameData::CoinCurrent();
  if (stored > now) {
    // The difference of two counts may not fit a count; the report never wraps to a gain.
    const int64_t spent = static_cast<int64_t>(stored) - now;
    // Stored 2000000000 against -2000000000 gives 4000000000, which is reported as 2147483647.
    GameData::reports().spendCoin(static_cast<int32_t>(std::min<int64_t>(spent, std::numeric_limits<int32_t>::max())));
  }
  WriteInt(DataKey::KEY_COIN_CURRENT, now);
}

// ---- Flags --------------------------------------------------------------------------------------

#define NW_DC_FLAG(LoadName, SaveName, Field, KeyName)                           \
  void DataController::LoadName() { GameData::Field(ReadFlag(DataKey::KeyName)); } \
  void DataController::SaveName() { WriteFlag(DataKey::KeyName, GameData::Field()); }

// Flags go through BoolTextStore, with the key's own AbsentText as the fallback, so they must not
// be read with ReadInt.
NW_DC_FLAG(LoadIsProcessFull, SaveIsProcessFull, IsProcessFull, KEY_IS_PROCESS_FULL)
NW_DC_FLAG(LoadIsProcessBrainFull, SaveIsProcessBrainFull, IsProcessBrainFull, KEY_IS_PROCESS_BRAIN_FULL)
NW_DC_FLAG(LoadAudioStatus, SaveAudioStatus, AudioStatus, KEY_AUDIO_STATUS)
NW_DC_FLAG(LoadMusicStatus, SaveMusicStatus, MusicStatus, KEY_MUSIC_STATUS)
NW_DC_FLAG(LoadVibrateStatus, SaveVibrateStatus, VibrateStatus, KEY_VIBRATE_STATUS)
#undef NW_DC_FLAG

void DataController::LoadStatusUpdate() { GameData::IsDontShowUpdate = ReadFlag(DataKey::KEY_VERSION_DONT_UPDATE); }
void DataController::SaveStatusUpdate() { WriteFlag(DataKey::KEY_VERSION_DONT_UPDATE, GameData::IsDontShowUpdate); }
void DataController::LoadVersionDontUpdate() {
  GameData::VersionDontUpdate = PlayerPrefs::GetFloat(Key(DataKey::KEY_STATUS_UPDATE), 0.0f);
}
void DataController::SaveVersionDontUpdate() {
  PlayerPrefs::SetFloat(Key(DataKey::KEY_STATUS_UPDATE), GameData::VersionDontUpdate);
}

// ---- Texts --------------------------------------------------------------------------------------

#define NW_DC_TEXT(LoadName, SaveName, Field, KeyName)                           \
  void DataController::LoadName() { GameData::Field(ReadText(DataKey::KeyName)); } \
  void DataController::SaveName() { WriteText(DataKey::KeyName, GameData::Field()); }

// Unlike integers and flags, these texts take no default from their key: nothing stored loads as
// an empty text.
NW_DC_TEXT(LoadUserName, SaveUserName, UserName, KEY_USER_NAME)
NW_DC_TEXT(LoadCountryCode, SaveCountryCode, CountryCode, KEY_COUNTRY_CODE)
NW_DC_TEXT(LoadPlayerID, SavePlayerID, PlayerID, KEY_PLAYER_ID)
// The field itself: saving never makes a new id.
NW_DC_TEXT(LoadCustomID, SaveCustomID, customID, KEY_CUSTOM_ID)
#undef NW_DC_TEXT

// ---- Current skins ------------------------------------------------------------------------------

void DataController::LoadIDSKinCurrent() {
  // A default lands only in GameData, until SaveIDSkinCurrent writes it; from then on it counts as
  // a stored id and a changed catalogue default no longer shows.
  GameData::IDSkinCurrent(StoredOrDefault(DataKey::KEY_ID_SKIN_CURRENT,
                                          [] { return Data::SkinResources::Instance().GetSkinDefaut().id; }));
}

void DataController::LoadIDSKinDaughterCurrent() {
  GameData::IDSkinDaughterCurrent(StoredOrDefault(
      DataKey::KEY_ID_SKIN_DAUGHTER_CURRENT, [] { return Data::SkinDaughterResources::Instance().GetSkinDefaut().id; }));
}

void DataController::LoadIDPinSKinCurrent() {
  GameData::IDPinSkinCurrent(StoredOrDefault(DataKey::KEY_ID_PIN_SKIN_CURRENT, [] {
    // With nothing stored and no source wired, the current pin skin id becomes empty.
    const auto& source = W().defaultPinSkinId;
    return source ? source() : std::string();
  }));
}

void DataController::SaveIDSkinCurrent() { WriteText(DataKey::KEY_ID_SKIN_CURRENT, GameData::IDSkinCurrent()); }
void DataController::SaveIDDaughterSkinCurrent() {
  WriteText(DataKey::KEY_ID_SKIN_DAUGHTER_CURRENT, GameData::IDSkinDaughterCurrent());
}
void DataController::SaveIDPinSkinCurrent() {
  WriteText(DataKey::KEY_ID_PIN_SKIN_CURRENT, GameData::IDPinSkinCurrent());
}

// ---- Per-item flags -----------------------------------------------------------------------------

void DataController::SaveDataByID(const std::string& id, bool isHas) { Data::BoolTextStore::Write(id, isHas); }
bool DataController::LoadDataByID(const std::string& id) { return Data::BoolTextStore::Read(id, ""); }

// ---- Wiring -------------------------------------------------------------------------------------

void DataController::SetPinSkinDefaultSource(std::function<std::string()> defaultPinSkinId) {
  W().defaultPinSkinId = std::move(defaultPinSkinId);
}
// Replacing the whole struct also clears fields added to it later; GameData and the stored values
// stay as they are.
void DataController::ResetShared() { W() = Wiring{}; }

}  // namespace Pellar_Tavlin::Control
