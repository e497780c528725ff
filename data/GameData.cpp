/*
 * Backs the static accessors of GameData with two kinds of storage: one in-memory struct for the
 * cached values, and the preference store, reached through small typed helpers, for the stored
 * ones. Macros generate the plain accessors; the ones written out by hand add clamping, change
 * reports, default pieces or token files. Setters that watch a goal ask the supplies callbacks for
 * it and tell the reports callbacks when it is reached, so both belong in place before counts are
 * written. The daily check goes through these same accessors, and so a rollover also triggers
 * their side effects.
 */
#include "data/GameData.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "data/Config.h"
#include "data/DataKey.h"
#include "data/PlayerPrefsAdapter.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/Time.h"
#include "platform/engine/system/TokenFile.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Data {

using Pellar::Drumo::Adapter::PlayerPrefsAdapter;
using engine::DateTime;
using engine::PlayerPrefs;

namespace {

constexpr int32_t kCalendarDays = 28;
constexpr int32_t kCalendarFlags = 30;  // the monthly reset clears the items "0" to "29"

// The initializers here are the start values that ResetState brings back by assigning a fresh
// Cached. The NW_CACHED macros expand to S().Name, so a member and its accessor must have the same
// spelling, and a new cached value needs both.
struct Cached {
  std::vector<int32_t> LevelList;
  std::vector<int32_t> LevelCollectionList;
  std::vector<int32_t> LevelOtherList;
  std::vector<int32_t> LevelMissionList;
  int32_t LevelCurrent = 0;
  int32_t LevelBrainCurrent = 0;
  int32_t LevelMissionCurrent = 1;
  int32_t LevelIndexCurrent = 0;
  int32_t LevelCollectionIndexCurrent = 0;
  int32_t LevelOtherIndexCurrent = 0;
  int32_t LevelMisstionIndexCurrent = 0;
  std::string IDSkinCurrent;
  std::string IDSkinDaughterCurrent;
  std::string IDPinSkinCurrent;
  bool IsStart = false;
  int32_t SkinUnlockCout = 0;
  SkinData SkinCache;
  bool IsProcessFull = false;
  bool IsProcessBrainFull = false;
  bool IsShowAds = false;
  bool IsUIMoving = false;
  bool IsLoading = false;
  int32_t CoinCurrent = 0;
  std::shared_ptr<const engine::Template> LevelCurrentObj;
  bool IsDebugLevel = false;
  std::string VersionApp;
  std::string DescritptionApp;
  int32_t IndexCountryCurrent = 0;
  std::string CountryCode;
  std::string UserName;
  std::string PlayerID;
  std::string customID;
  bool AudioStatus = true;
  bool MusicStatus = true;
  bool VibrateStatus = true;
  // Mirrors the last mission day that was written or read successfully; the DayMissionTime
  // accessors maintain it, and the date they return comes from the store, not from here.
  DateTime dayMissionTime;
  int32_t idEggPetEarn = -1;
  int32_t numEgg1Lv = 1;
  bool IsShowPopupInternet = false;
  std::string IdCardAlbumSelect;

  GameData::Reports reports;
  GameData::Supplies supplies;
  // Tokens kept for this process only, when there is no data directory to hold the token file.
  std::string fbTokenInMemory;
  std::string googleTokenInMemory;
  bool warnedNoTokenDirectory = false;
};

// Built on the first call, so an accessor that runs during static initialization of another file
// still finds a constructed object. ResetState assigns into this same object, so a reference to a
// member stays valid across a reset, though its contents change.
Cached& S() {
  static Cached cached;
  return cached;
}

// ---- Value forms ----------------------------------------------------------------------------------

int32_t ReadInt(const KeyInfo& k) { return PlayerPrefs::GetInt(std::string(k.text), k.AbsentInt()); }
void WriteInt(const KeyInfo& k, int32_t v) { PlayerPrefs::SetInt(std::string(k.text), v); }
// Flags share the integer form: any nonzero stored number reads as true, while WriteFlag stores
// just 1 or 0.
bool ReadFlag(const KeyInfo& k) { return ReadInt(k) != 0; }
void WriteFlag(const KeyInfo& k, bool v) { WriteInt(k, v ? 1 : 0); }
std::string ReadText(const KeyInfo& k) { return PlayerPrefs::GetString(std::string(k.text), k.AbsentText()); }
void WriteText(const KeyInfo& k, const std::string& v) { PlayerPrefs::SetString(std::string(k.text), v); }

// The stored date (the absent text when nothing is stored). Text that does not parse is logged and
// gives nothing; the caller picks the fallback and the store keeps the text.
std::optional<DateTime> ReadDate(const KeyInfo& k) {
  const std::string text = ReadText(k);
  DateTime value;
  if (DateTime::TryParse(text, value)) return value;
  engine::Log::Warning("Unreadable date \"" + text + "\" under " + std::string(k.text) +
                       "; reading the local time two days ago");
  return std::nullopt;
}

// Two days back makes the daily check see a new day, which then stores a readable date.
DateTime UnreadableDateFallback() { return DateTime::Now().AddDays(-2); }
// The text written here is what ReadDate later has to parse, so a change of the date format must
// keep both directions working, including for dates that are already stored.
void WriteDate(const KeyInfo& k, DateTime v) { WriteText(k, v.ToString()); }

// Saturates instead of wrapping: 2147483650 becomes 2147483647. The caller has to do its
// arithmetic in 64 bits first, since a sum that already overflowed 32 bits could not be repaired
// here.
int32_t ClampToInt(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// ---- Sign-in tokens -------------------------------------------------------------------------------

std::optional<engine::TokenFile> TokenFileFor(const KeyInfo& k) {
  const std::string& dir = engine::Application::persistentDataPath();
  // An empty path means there is no place for a file. The empty result tells ReadToken and
  // WriteToken to use the in-memory string instead, so both take the same branch for the same
  // directory state.
  if (dir.empty()) {
    // The latch keeps repeated token reads from filling the log. It lives in Cached, so the
    // warning can appear once more after ResetState.
    if (!S().warnedNoTokenDirectory) {
      engine::Log::Warning("No data directory: sign-in tokens are kept for this run only");
      S().warnedNoTokenDirectory = true;
    }
    return std::nullopt;
  }
  return engine::TokenFile(dir, std::string(k.text));
}

// When a file can be used, the in-memory string is ignored, and a read that yields nothing falls
// back to the key's absent text. The string counts only when there is no data directory.
std::string ReadToken(const KeyInfo& k, const std::string& inMemory) {
  auto file = TokenFileFor(k);
  if (!file) return inMemory;
  return file->Read().value_or(k.AbsentText());
}

// The last parameter is a reference to the Cached member, not a copy, because without a directory
// the assignment to it is the whole save. A failed file write is logged with the path but not the
// token, and the caller gets no result to check.
void WriteToken(const KeyInfo& k, const std::string& value, std::string& inMemory) {
  auto file = TokenFileFor(k);
  if (!file) {
    inMemory = value;
    return;
  }
  // An empty value selects Clear rather than writing an empty token. Just one of the two
  // operations runs, and a false result from it leads to the warning.
  if (value.empty() ? !file->Clear() : !file->Write(value))
    engine::Log::Warning("Could not store the sign-in token in " + file->Path().string());
}

// ---- Reports --------------------------------------------------------------------------------------

// Stores a counter, first reporting once when it crosses the goal upward.
template <class Report>
void WriteCountTowardsGoal(const KeyInfo& k, int32_t value, int32_t goal, Report report) {
  // The old count must be read before the new one is stored, since the crossing is judged from
  // both.
  const int32_t stored = ReadInt(k);
  // With a goal of 5, going from 4 to 5 reports and from 5 to 6 does not; after a return to 0 the
  // next climb reports again. A jump from 2 to 9 reports once. The callback runs before the write,
  // so it still reads the old count from the store.
  if (stored < goal && value >= goal) report();
  WriteInt(k, value);
}

void WriteProfileId(const KeyInfo& k, const std::string& value) {
  // The comparison has to come before the write, or the two ids would always match. Storing the
  // same id again is written but not reported.
  if (value != ReadText(k)) S().reports.changeProfile(1);
  WriteText(k, value);
}

// A worn-piece id: with none stored while a collected piece of the slot is worn, the catalogue's first
// piece of the slot (which the catalogue marks owned) becomes the worn one and is stored here.
template <class PickDefault>
std::string ReadWornId(const KeyInfo& k, const std::string& collectedName, PickDefault pickDefault) {
  // This read can write. Once a non-empty default has been stored, later reads return it directly
  // and no longer ask the catalogue.
  std::string id = ReadText(k);
  if (!collectedName.empty() && id.empty()) {
    // A catalogue with no piece to offer returns null; the id then stays empty, nothing is stored
    // here, and the next read asks again.
    if (const SkinData* piece = pickDefault()) {
      WriteText(k, piece->id);
      return piece->id;
    }
  }
  return id;
}

}  // namespace

// ---- Cached state ---------------------------------------------------------------------------------

#define NW_CACHED(Type, Param, Name)            \
  Type GameData::Name() { return S().Name; }    \
  void GameData::Name(Param value) { S().Name = value; }

// The getter hands out a mutable reference, so callers can edit the list in place, whereas
// NW_CACHED returns by value. The setter replaces the whole content, so iterators and element
// references taken earlier must not be used after it.
#define NW_CACHED_LIST(Name)                                          \
  std::vector<int32_t>& GameData::Name() { return S().Name; }         \
  void GameData::Name(std::vector<int32_t> value) { S().Name = std::move(value); }

NW_CACHED_LIST(LevelList)
NW_CACHED_LIST(LevelCollectionList)
NW_CACHED_LIST(LevelOtherList)
NW_CACHED_LIST(LevelMissionList)
NW_CACHED(int32_t, int32_t, LevelCurrent)
NW_CACHED(int32_t, int32_t, LevelBrainCurrent)
NW_CACHED(int32_t, int32_t, LevelMissionCurrent)
NW_CACHED(int32_t, int32_t, LevelIndexCurrent)
NW_CACHED(int32_t, int32_t, LevelCollectionIndexCurrent)
NW_CACHED(int32_t, int32_t, LevelOtherIndexCurrent)
NW_CACHED(int32_t, int32_t, LevelMisstionIndexCurrent)
NW_CACHED(std::string, const std::string&, IDSkinCurrent)
NW_CACHED(std::string, const std::string&, IDSkinDaughterCurrent)
NW_CACHED(std::string, const std::string&, IDPinSkinCurrent)
NW_CACHED(bool, bool, IsStart)
NW_CACHED(int32_t, int32_t, SkinUnlockCout)
NW_CACHED(bool, bool, IsProcessFull)
NW_CACHED(bool, bool, IsProcessBrainFull)
NW_CACHED(bool, bool, IsShowAds)
NW_CACHED(bool, bool, IsUIMoving)
NW_CACHED(bool, bool, IsLoading)
NW_CACHED(int32_t, int32_t, CoinCurrent)
NW_CACHED(std::shared_ptr<const engine::Template>, std::shared_ptr<const engine::Template>, LevelCurrentObj)
NW_CACHED(bool, bool, IsDebugLevel)
NW_CACHED(std::string, const std::string&, VersionApp)
NW_CACHED(std::string, const std::string&, DescritptionApp)
NW_CACHED(int32_t, int32_t, IndexCountryCurrent)
NW_CACHED(std::string, const std::string&, CountryCode)
NW_CACHED(std::string, const std::string&, UserName)
NW_CACHED(std::string, const std::string&, PlayerID)
NW_CACHED(std::string, const std::string&, customID)
NW_CACHED(bool, bool, AudioStatus)
NW_CACHED(bool, bool, MusicStatus)
NW_CACHED(bool, bool, VibrateStatus)
NW_CACHED(int32_t, int32_t, idEggPetEarn)
NW_CACHED(int32_t, int32_t, numEgg1Lv)
NW_CACHED(bool, bool, IsShowPopupInternet)
NW_CACHED(std::string, const std::string&, IdCardAlbumSelect)

#undef NW_CACHED
#undef NW_CACHED_LIST

SkinData& GameData::SkinCache() { return S().SkinCache; }

// Only the cached field is tested, not the store. An id saved by an earlier run must therefore be
// loaded into customID before the first call, and again after ResetState; otherwise a new id is
// generated and overwrites the saved one.
std::string GameData::CustomID() {
  Cached& s = S();
  if (s.customID.empty()) {
    s.customID = engine::Guid::NewGuid().ToString() + " time: " + DateTime::Now().ToString();
    // Saved as the explicit save of the custom id does: the text under its key.
    WriteText(DataKey::KEY_CUSTOM_ID, s.customID);
  }
  return s.customID;
}

// Replacing the struct also drops the subscribers, the suppliers, the in-memory tokens and the
// warning latch, so later subsystems have to register again. The preference store and the token
// files are not touched.
void GameData::ResetState() {
  Cached& s = S();
  s = Cached{};
  // These fields are static members of GameData, outside Cached, so the assignment above does not
  // reach them. Each needs its own line here, with the same value as its initializer in the
  // header.
  IsPlayNormalGame = true;
  IsDontShowUpdate = false;
  VersionDontUpdate = 100.0f;
  WinStreakCache = 0;
  ActionHomeCardChange = nullptr;
}

GameData::Reports& GameData::reports() { return S().reports; }
GameData::Supplies& GameData::supplies() { return S().supplies; }

namespace {
// Calling an empty std::function throws std::bad_function_call, so a number nobody has supplied is
// turned into 0 here, and the callers treat 0 as no goal or no exchange.
int32_t Supplied(const std::function<int32_t()>& source) { return source ? source() : 0; }
}  // namespace

// ---- Stored state ---------------------------------------------------------------------------------

#define NW_STORED_INT(Name, key)                          \
  int32_t GameData::Name() { return ReadInt(key); }       \
  void GameData::Name(int32_t value) { WriteInt(key, value); }
// What a flag reads before its first write is decided by the key's absent value, not by this
// macro, so two flags made here can start differently.
#define NW_STORED_FLAG(Name, key)                       \
  bool GameData::Name() { return ReadFlag(key); }       \
  void GameData::Name(bool value) { WriteFlag(key, value); }
#define NW_STORED_TEXT(Name, key)                         \
  std::string GameData::Name() { return ReadText(key); }  \
  void GameData::Name(const std::string& value) { WriteText(key, value); }

// The key, not the accessor's name, decides where a value is stored, and the two do not always
// match: LevelCollectionMax uses LEVEL_COLLISION_MAX. An accessor can be renamed freely, but
// pointing it at another key cuts it off from the values already saved.
NW_STORED_INT(LevelMax, DataKey::LEVEL_MAX)
NW_STORED_INT(LevelStartLoop, DataKey::LEVEL_START_LOOP)
NW_STORED_INT(LevelCollectionMax, DataKey::LEVEL_COLLISION_MAX)
NW_STORED_INT(LevelOtherMax, DataKey::LEVEL_OTHER_MAX)
NW_STORED_INT(LevelBrainClear, DataKey::LEVEL_BRAIN_CLEAR)
NW_STORED_INT(LevelBrainNotice, DataKey::LEVEL_BRAIN_NOTICE)
NW_STORED_INT(ProcessCount, DataKey::KEY_PROCESS_COUNT)
NW_STORED_INT(ProcessBrainCount, DataKey::KEY_PROCESS_BRAIN_COUNT)
NW_STORED_FLAG(IsNewGame, DataKey::KEY_IS_NEW_GAME)
NW_STORED_FLAG(IsNewStartWinStreak, DataKey::KEY_IS_NEW_WIN_STREAK)
NW_STORED_TEXT(IDPinSkinCurrentCache, DataKey::KEY_ID_PIN_SKIN_CACHE)
NW_STORED_TEXT(IDSkinMission, DataKey::KEY_ID_SKIN_MISSION)
NW_STORED_FLAG(IsShowRated, DataKey::KEY_SHOW_RATED)
NW_STORED_FLAG(IsClickRated, DataKey::KEY_CLICK_RATED)
NW_STORED_FLAG(IsLoginFB, DataKey::KEY_IS_LOGIN_FB)
NW_STORED_FLAG(USER_AGREE_PRIVACY_KEY, DataKey::USER_AGREE_PRIVACY_KEY)

NW_STORED_FLAG(IsShowIntro, DataKey::KEY_IS_SHOW_INTRO)
NW_STORED_FLAG(IsShowCutScene, DataKey::KEY_IS_SHOW_CUTSCENE)
NW_STORED_FLAG(IsShowCutScene2, DataKey::KEY_IS_SHOW_CUTSCENE_2)
NW_STORED_FLAG(IsShowCutScene3, DataKey::KEY_IS_SHOW_CUTSCENE_3)
NW_STORED_FLAG(IsShowCutScene4, DataKey::KEY_IS_SHOW_CUTSCENE_4)
NW_STORED_FLAG(IsShowCutScene7, DataKey::KEY_IS_SHOW_CUTSCENE_7)
NW_STORED_FLAG(IsShowCutScene8, DataKey::KEY_IS_SHOW_CUTSCENE_8)
NW_STORED_FLAG(IsShowCutSceneHelpSanta, DataKey::KEY_IS_SHOW_CUTSCENE_HELP_SANTA)
NW_STORED_FLAG(IsShowLevelTutorial, DataKey::KEY_IS_SHOW_LEVEL_TUTORIAL)
NW_STORED_FLAG(IsClickSkin, DataKey::KEY_IS_CLICK_SKIN)
NW_STORED_FLAG(IsShowUnlockOutfit, DataKey::KEY_IS_SHOW_UNLOCK_OUTFIT)
NW_STORED_FLAG(IsClickDecor, DataKey::KEY_CLICK_DECOR)
NW_STORED_FLAG(IsShowDecorInGame, DataKey::KEY_SHOW_DECOR_IN_GAME)
NW_STORED_FLAG(IsClickPinMove, DataKey::KEY_IS_CLICK_PIN_MOVE)
NW_STORED_FLAG(IsCutRope, DataKey::KEY_IS_CUT_ROPE)
NW_STORED_FLAG(IsShowTextSpider, DataKey::KEY_SHOW_TEXT_SPIDER)
NW_STORED_FLAG(IsShowTextBroom, DataKey::KEY_SHOW_TEXT_BROOM)
NW_STORED_FLAG(IsShowTextMeat, DataKey::KEY_SHOW_TEXT_MEAT)
NW_STORED_FLAG(IsShowTextIce, DataKey::KEY_SHOW_TEXT_ICE)
NW_STORED_FLAG(IsShowPopupBrain, DataKey::KEY_WAS_SHOW_BRAIN)
NW_STORED_FLAG(IsShowTutorialUpgradeDecor, DataKey::KEY_IS_SHOW_TURTORIAL_UPGRADE_DECOR)
NW_STORED_FLAG(IsShowTutorialSwitchDecor, DataKey::KEY_IS_SHOW_TUTORIAL_SWITCH_DECOR)
NW_STORED_FLAG(IsReceiveGiftDailyMission, DataKey::KEY_IS_RECEIVE_GIFT_MISSION)
NW_STORED_FLAG(IsUpdateMission, DataKey::KEY_UPDATE_MISSION)
NW_STORED_FLAG(IsStartMission, DataKey::KEY_START_MISSION)

NW_STORED_INT(RoomIndexCurrent, DataKey::ROOM_INDEX_CURRENT)
NW_STORED_INT(CurrentRoom, DataKey::ROOM_CURRENT)
NW_STORED_INT(RoomLevelCurrent, DataKey::KEY_ROOM_LEVEL_CURRENT)
NW_STORED_INT(ExpRoomLevelCurrent, DataKey::KEY_EXP_ROOM_LEVEL_CURRENT)
NW_STORED_FLAG(IsCheckRoomLevel, DataKey::KEY_IS_CHECK_ROOM_LEVEL)
NW_STORED_INT(RandomDecorIndexCurrent, DataKey::KEY_RANDOM_DECOR_INDEX_CURRENT)
NW_STORED_INT(RandomDecorIndexOther, DataKey::KEY_RANDOM_DECOR_INDEX_OTHER)
NW_STORED_INT(NumCardAlbumCurrent, DataKey::KEY_NUM_CARD_ALBUM_CURRENT)
NW_STORED_FLAG(IsNewAlbumUnlock, DataKey::KEY_IS_NEW_ALBUM_UNLOCK)
NW_STORED_FLAG(IsShowAlbumUnlock, DataKey::KEY_IS_SHOW_ALBUM_UNLOCK)
NW_STORED_INT(NumChest1Open, DataKey::KEY_NUM_CHEST_1_OPEN)
NW_STORED_INT(NumChest2Open, DataKey::KEY_NUM_CHEST_2_OPEN)
NW_STORED_INT(NumChest3Open, DataKey::KEY_NUM_CHEST_3_OPEN)
NW_STORED_INT(CurrentPet, DataKey::PET_CURRENT)
NW_STORED_INT(PetLevel, DataKey::PET_LEVEL)

NW_STORED_INT(DayMissionIndex, DataKey::DAILY_MISSION_DAY_INDEX)
NW_STORED_INT(DayRewardIndex, DataKey::DAILY_REWARD_DAY_INDEX)
NW_STORED_INT(MonthNow, DataKey::DAILY_MONTH_NOW)
NW_STORED_INT(DayNow, DataKey::DAILY_DAY_NOW)
NW_STORED_FLAG(HasReward, DataKey::DAILY_HAS_REWARD)
NW_STORED_TEXT(IDPinDayRewardClaim, DataKey::DAILY_REWARD_DAY_CLAIM)

NW_STORED_FLAG(IsStartNewRace, DataKey::KEY_IS_START_NEW_RACE)
NW_STORED_FLAG(IsStartBotRace, DataKey::KEY_IS_SET_START_RACE)
NW_STORED_FLAG(IsGetRewardRace, DataKey::KEY_IS_GET_REWARD_RACE)
NW_STORED_INT(RankRaceDay, DataKey::KEY_RANK_RACE_EVENT)
NW_STORED_INT(LevelRaceLastLogin, DataKey::KEY_LEVEL_RACE_LAST_LOGIN)
NW_STORED_INT(LevelWeekly, DataKey::KEY_LEVEL_WEEKLY)
NW_STORED_INT(LevelWeekySession, DataKey::KEY_LEVEL_WEEKLY_SESSION)
NW_STORED_INT(TimeSubPlayfabAndDevice, DataKey::KEY_TIME_SUB_PLAYFAB_AND_DIVICE)
NW_STORED_FLAG(IsShowNotiRank, DataKey::KEY_IS_SHOW_NOTI_RANK)
NW_STORED_FLAG(IsOpenWeeklyRank, DataKey::KEY_IS_OPEN_WEEKLY_RANK)

#define NW_STORED_OUTFIT(Who, WHO)                                         \
  NW_STORED_TEXT(Hat##Who##Name, DataKey::KEY_##WHO##_HAT_NAME)            \
  NW_STORED_TEXT(Shirt##Who##Name, DataKey::KEY_##WHO##_SHIRT_NAME)        \
  NW_STORED_TEXT(Pant##Who##Name, DataKey::KEY_##WHO##_PAIN_NAME)          \
  NW_STORED_TEXT(Shoes##Who##Name, DataKey::KEY_##WHO##_SHOE_NAME)         \
  NW_STORED_TEXT(HeadTop##Who##Name, DataKey::KEY_##WHO##_HEADTOP_NAME)    \
  NW_STORED_TEXT(Scrarf##Who##Name, DataKey::KEY_##WHO##_SCRARF_NAME)      \
  NW_STORED_TEXT(Gloves##Who##Name, DataKey::KEY_##WHO##_GLOVES_NAME)      \
  NW_STORED_INT(Hat##Who##Level, DataKey::KEY_##WHO##_HAT_LEVEL)           \
  NW_STORED_INT(Shirt##Who##Level, DataKey::KEY_##WHO##_SHIRT_LEVEL)       \
  NW_STORED_INT(Pant##Who##Level, DataKey::KEY_##WHO##_PAIN_LEVEL)         \
  NW_STORED_INT(Shoes##Who##Level, DataKey::KEY_##WHO##_SHOES_LEVEL)       \
  NW_STORED_INT(HeadTop##Who##Level, DataKey::KEY_##WHO##_HEADTOP_LEVEL)   \
  NW_STORED_INT(Scarf##Who##Level, DataKey::KEY_##WHO##_SCRARF_LEVEL)      \
  NW_STORED_INT(Gloves##Who##Level, DataKey::KEY_##WHO##_GLOVES_LEVEL)

NW_STORED_OUTFIT(Mother, MOTHER)
NW_STORED_OUTFIT(Child, CHILD)
NW_STORED_OUTFIT(Daughter, DAUGHTER)
#undef NW_STORED_OUTFIT

NW_STORED_FLAG(IsResetDataMission, PlainKey::POPUPDAILYMISSION_IS_RESET_DATA)
NW_STORED_TEXT(IDLanguageCurrent, PlainKey::LANGUAGE_ID_CURRENT)
NW_STORED_TEXT(IDDecorCurrent, PlainKey::DECOR_MANAGER_ID_DECORCURRENT)
NW_STORED_TEXT(IDDecorSellectCurrent, PlainKey::DECOR_MANAGER_ID_SELLECT_DECORCURRENT)

#undef NW_STORED_INT
#undef NW_STORED_FLAG
#undef NW_STORED_TEXT

// ---- Stored values with logic ---------------------------------------------------------------------

int32_t GameData::LevelBrainSealedMax() { return ReadInt(DataKey::LEVEL_BRAIN_SEALED_MAX); }
// The inner max keeps the upper bound at 0 or more, because std::clamp is undefined when its upper
// bound lies below its lower one. With 50 brain levels, 60 is stored as 50 and -3 as 0; with a
// negative level count everything is stored as 0.
void GameData::LevelBrainSealedMax(int32_t value) {
  // Never below 0 (no level takes brain levels away) nor past the last brain level.
  WriteInt(DataKey::LEVEL_BRAIN_SEALED_MAX, std::clamp(value, 0, std::max(Config::LevelBrainMax(), 0)));
}

int32_t GameData::WinStreak() { return ReadInt(DataKey::KEY_WIN_STREAK); }
// The goal is asked for on every write, so a changed ladder applies from the next write on. Until
// a goal is supplied it is 0, and a stored streak of 0 or more can't be below it, so nothing is
// reported.
void GameData::WinStreak(int32_t value) {
  WriteCountTowardsGoal(DataKey::KEY_WIN_STREAK, value, Supplied(S().supplies.winStreakGoal),
                        [] { S().reports.completeAWinStreak(1); });
}

int32_t GameData::NumRaceCurrent() { return ReadInt(DataKey::KEY_RACE_EVENT); }
// Supply the goal before the count climbs. If 10 is already stored when a goal of 5 arrives,
// writing 11 reports nothing, because the old count is not below the goal.
void GameData::NumRaceCurrent(int32_t value) {
  WriteCountTowardsGoal(DataKey::KEY_RACE_EVENT, value, Supplied(S().supplies.raceGoal),
                        [] { S().reports.finishARaceEvent(1); });
}

std::string GameData::AvataID() { return ReadText(DataKey::KEY_AVATA_ID); }
void GameData::AvataID(const std::string& value) { WriteProfileId(DataKey::KEY_AVATA_ID, value); }
std::string GameData::FrameID() { return ReadText(DataKey::KEY_FRAME_ID); }
void GameData::FrameID(const std::string& value) { WriteProfileId(DataKey::KEY_FRAME_ID, value); }
std::string GameData::ThemeID() { return ReadText(DataKey::KEY_THEME_ID); }
void GameData::ThemeID(const std::string& value) { WriteProfileId(DataKey::KEY_THEME_ID, value); }
std::string GameData::TextID() { return ReadText(DataKey::KEY_TEXT_ID); }
void GameData::TextID(const std::string& value) { WriteProfileId(DataKey::KEY_TEXT_ID, value); }

// Getter and setter must name the same key and the same in-memory string; otherwise, without a
// data directory, a token just written would not be read back.
std::string GameData::FBToken() { return ReadToken(DataKey::KEY_FB_TOKEN, S().fbTokenInMemory); }
void GameData::FBToken(const std::string& value) { WriteToken(DataKey::KEY_FB_TOKEN, value, S().fbTokenInMemory); }
std::string GameData::GoogleToken() { return ReadToken(DataKey::KEY_GOOGLE_TOKEN, S().googleTokenInMemory); }
void GameData::GoogleToken(const std::string& value) {
  WriteToken(DataKey::KEY_GOOGLE_TOKEN, value, S().googleTokenInMemory);
}

// The catalogue call sits in a lambda so that the catalogue is touched only when a default is
// needed. The name passed in must belong to the same character and slot as the key, since it
// decides whether a default is due.
std::string GameData::HatSkinID() {
  return ReadWornId(DataKey::KEY_MOTHER_HAT_ID, HatMotherName(), [] { return SkinResources::Instance().SetHatDefaut(); });
}
void GameData::HatSkinID(const std::string& value) { WriteText(DataKey::KEY_MOTHER_HAT_ID, value); }
std::string GameData::ShoesSkinID() {
  return ReadWornId(DataKey::KEY_MOTHER_SHOES_ID, ShoesMotherName(),
                    [] { return SkinResources::Instance().SetShoesDefaut(); });
}
void GameData::ShoesSkinID(const std::string& value) { WriteText(DataKey::KEY_MOTHER_SHOES_ID, value); }
std::string GameData::ShirtSkinID() {
  return ReadWornId(DataKey::KEY_MOTHER_SHIRT_ID, ShirtMotherName(),
                    [] { return SkinResources::Instance().SetShirtDefaut(); });
}
void GameData::ShirtSkinID(const std::string& value) { WriteText(DataKey::KEY_MOTHER_SHIRT_ID, value); }
// The daughter's three slots follow the same path but take their defaults from her own catalogue,
// SkinDaughterResources.
std::string GameData::HatDaughterSkinID() {
  return ReadWornId(DataKey::KEY_DAUGHTER_HAT_ID, HatDaughterName(),
                    [] { return SkinDaughterResources::Instance().SetHatDefaut(); });
}
void GameData::HatDaughterSkinID(const std::string& value) { WriteText(DataKey::KEY_DAUGHTER_HAT_ID, value); }
std::string GameData::ShoesDaughterSkinID() {
  return ReadWornId(DataKey::KEY_DAUGHTER_SHOES_ID, ShoesDaughterName(),
                    [] { return SkinDaughterResources::Instance().SetShoesDefaut(); });
}
void GameData::ShoesDaughterSkinID(const std::string& value) { WriteText(DataKey::KEY_DAUGHTER_SHOES_ID, value); }
std::string GameData::ShirtDaughterSkinID() {
  return ReadWornId(DataKey::KEY_DAUGHTER_SHIRT_ID, ShirtDaughterName(),
                    [] { return SkinDaughterResources::Instance().SetShirtDefaut(); });
}
void GameData::ShirtDaughterSkinID(const std::string& value) { WriteText(DataKey::KEY_DAUGHTER_SHIRT_ID, value); }

// This flag and the two card counts below go through PlayerPrefsAdapter, where the default is
// passed at the call instead of coming from a key's absent value.
bool GameData::IsShowTutorialSpinPin() {
  return PlayerPrefsAdapter::GetBool(PlainKey::IS_SHOW_TUTORIAL_SPIN_PIN, false);
}
void GameData::IsShowTutorialSpinPin(bool value) {
  PlayerPrefsAdapter::SetBool(PlainKey::IS_SHOW_TUTORIAL_SPIN_PIN, value);
}
int32_t GameData::CardTokenCount() { return PlayerPrefsAdapter::GetInt(PlainKey::card_token_count, 0); }
void GameData::CardTokenCount(int32_t value) { PlayerPrefsAdapter::SetInt(PlainKey::card_token_count, value); }
int32_t GameData::HomeCardCount() { return PlayerPrefsAdapter::GetInt(PlainKey::home_card_count, 0); }
// The count is stored before the action is raised, so a listener that reads HomeCardCount sees the
// new number. The action also fires when the value written equals the old one.
void GameData::HomeCardCount(int32_t value) {
  PlayerPrefsAdapter::SetInt(PlainKey::home_card_count, value);
  if (ActionHomeCardChange) ActionHomeCardChange();
}
bool GameData::IsHaveHomeCard() { return HomeCardCount() > 0; }

void GameData::UpdateCardTokenCount(int32_t count) {
  // Added in 64 bits, so a large grant cannot overflow before it is clamped. The unclamped total
  // is also what the conversion below divides.
  const int64_t tokens = static_cast<int64_t>(CardTokenCount()) + count;
  // Stored before the exchange is looked up, so the tokens are kept even when the function returns
  // early.
  CardTokenCount(ClampToInt(tokens));
  const int32_t exchange = Supplied(S().supplies.cardTokenExchange);
  // This also guards the division below against zero. A negative total, possible with a negative
  // count, ends here as well and takes no home cards away.
  if (exchange <= 0 || tokens < exchange) return;
  // With 7 tokens stored, 5 added and an exchange of 5, the total is 12: that makes 2 cards and
  // leaves 12 - 5 * 2 = 2 tokens.
  const int64_t cards = tokens / exchange;
  // This setter raises ActionHomeCardChange before the remainder is stored, so a listener that
  // reads CardTokenCount at that moment still gets the total from before the conversion.
  HomeCardCount(ClampToInt(static_cast<int64_t>(HomeCardCount()) + cards));
  CardTokenCount(ClampToInt(tokens - exchange * cards));
}

// ---- Daily rollover -------------------------------------------------------------------------------

DateTime GameData::DayMissionTime() {
  const std::optional<DateTime> stored = ReadDate(DataKey::DAILY_MISSION_DAY_TIME);
  if (!stored) return UnreadableDateFallback();
  S().dayMissionTime = *stored;
  return *stored;
}
void GameData::DayMissionTime(DateTime value) {
  S().dayMissionTime = value;
  WriteDate(DataKey::DAILY_MISSION_DAY_TIME, value);
}

DateTime GameData::DayWeeklyStart() {
  // For unreadable text the fallback is computed anew on each read, so the result moves along with
  // the clock until a new start date is written.
  return ReadDate(DataKey::KEY_DAILY_WEEKLY_START).value_or(UnreadableDateFallback());
}
void GameData::DayWeeklyStart(DateTime value) { WriteDate(DataKey::KEY_DAILY_WEEKLY_START, value); }

// Integer division truncates toward zero, so index 0 gives -1 / 7 = 0 and lands in week 1. Index 7
// gives 6 / 7 = 0, still week 1; 8 gives week 2, and 28 gives 27 / 7 + 1 = 4.
int32_t GameData::WeekRewardIndex() { return (DayRewardIndex() - 1) / 7 + 1; }

// The key is appended directly to the prefix with no separator. Rollover clears these flags using
// plain decimal numbers as keys, so a flag saved under any other form of key is not cleared by the
// monthly reset.
bool GameData::LoadValue(const std::string& key) {
  return PlayerPrefs::GetInt(std::string(DataKey::DAILY_REWARDED.text) + key, DataKey::DAILY_REWARDED.AbsentInt()) != 0;
}
void GameData::SaveValue(const std::string& key, bool value) {
  PlayerPrefs::SetInt(std::string(DataKey::DAILY_REWARDED.text) + key, value ? 1 : 0);
}

namespace {

// Moves everything ahead by a single day, however many days have passed: after five days away the
// indexes still go up by 1. It takes the time from the caller, so CheckNewDay stores the same
// moment it tested.
void Rollover(DateTime now) {
  GameData::HasReward(true);
  GameData::IDPinDayRewardClaim("");
  GameData::DayMissionTime(now);
  GameData::DayMissionIndex(GameData::DayMissionIndex() + 1);
  GameData::DayRewardIndex(GameData::DayRewardIndex() + 1);
  GameData::DayNow(GameData::DayNow() + 1);
  // Goes through the reporting setter, but 0 cannot reach a positive goal, so ending a streak
  // reports nothing.
  GameData::WinStreak(0);
  if (const auto& restart = S().supplies.restartWinStreak) restart();
  // Tested after the increment: going from 27 to 28 stays in the month, while 28 to 29 starts the
  // next one at day 1 and clears the received flags, so that the days can be claimed again.
  if (GameData::DayRewardIndex() > kCalendarDays) {
    GameData::MonthNow(GameData::MonthNow() + 1);
    GameData::DayRewardIndex(1);
    for (int32_t i = 0; i < kCalendarFlags; ++i) GameData::SaveValue(std::to_string(i), false);
  }
}

}  // namespace

// Compares calendar days, not elapsed hours: a rollover at 23:50 allows the next one at 00:10.
// Because Rollover stores the current time, further calls on the same day do nothing.
void GameData::CheckNewDay() {
  const DateTime last = DayMissionTime();
  const DateTime now = DateTime::Now();
  DateTime nextDay;
  try {
    // Date drops the time of day, leaving the midnight after the last rollover. An unreadable
    // stored date reads as two days ago, which puts this midnight in the past and so leads to a
    // rollover.
    nextDay = last.AddDays(1).Date();
  } catch (const std::out_of_range&) {
    return;  // the last day of the calendar has no next day
  }
  // Exactly midnight does not count yet; one tick later does. A clock set back to before that
  // midnight gives a negative difference, and nothing is rolled over until the clock passes it.
  if ((now - nextDay).Ticks() <= 0) return;
  Rollover(now);
}

// Each call moves on another day. It also stores the current time as the mission day, so
// CheckNewDay then waits for the next midnight.
void GameData::DebugNewDay() { Rollover(DateTime::Now()); }

}  // namespace Pellar_Tavlin::Data
