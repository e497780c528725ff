// The records a player's progress is copied into for the online backup: eleven snapshots, each the
// compact JSON text of one root record, stored under its own key in the backend's per-user data.
// The text is read back by other installations, so member names (quirks included), order and types
// are fixed. Records hold plain values only; the builders and appliers live with the export.
//
// JSON form: members in field order; an absent text, list or nested record is written as null;
// floats keep a fraction ("100.0"); date-times are ISO 8601 by kind ("Z" for UTC, the offset for
// local time, nothing when unspecified). Reading matches names ignoring case, skips unknown
// members and leaves missing members empty.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/system/DateTime.h"
#include "platform/json/Json.h"

namespace json {

// A date-time as ISO 8601 text by kind. Tolerant reading leaves the value alone on text that is
// not a date; strict reading refuses it.
template <>
struct Codec<engine::DateTime> {
  static Document Encode(engine::DateTime v) { return Document(v.ToIsoString()); }
  static bool Decode(const Document& d, engine::DateTime& out);
};

template <>
struct StrictCodec<engine::DateTime> {
  static bool Decode(const Document& d, engine::DateTime& out, StrictContext& ctx);
};

}  // namespace json

namespace Pellar_Tavlin::Data {

// A text that may be absent (null in the JSON form).
using Text = std::optional<std::string>;
// A list that may be absent (null in the JSON form).
template <class T>
using List = std::optional<std::vector<T>>;

// Bounds of strict reading: texts of at most 256 characters and lists of at most 10000 entries
// (the catalogues hold far fewer); the daily flags at most 31.
inline constexpr std::size_t kBackupMaxText = 256;
inline constexpr std::size_t kBackupMaxList = 10000;
inline constexpr std::size_t kBackupMaxDailyFlags = 31;

// One skin: its id and whether the player owns it.
struct SkinBackup {
  Text id;
  bool isHas = false;

  SkinBackup() = default;
  SkinBackup(Text id, bool isHas);
  bool operator==(const SkinBackup&) const = default;
  static const json::Fields<SkinBackup>& JsonFields();
};

// One puzzle piece of a decor item.
struct PuzzleDataBackup {
  Text id;
  bool isShowed = false;
  bool isHas = false;

  PuzzleDataBackup() = default;
  PuzzleDataBackup(Text id, bool isShowed, bool isHas);
  bool operator==(const PuzzleDataBackup&) const = default;
  static const json::Fields<PuzzleDataBackup>& JsonFields();
};

// One decor item of a room.
struct DecorDataBackup {
  Text id;
  bool isShowed = false;
  int32_t level = 0;
  List<PuzzleDataBackup> listPuzzleDataBackup;
  int32_t levelCurent = 0;

  DecorDataBackup() = default;
  DecorDataBackup(Text id, bool isShowed, int32_t level, List<PuzzleDataBackup> listPuzzleDataBackup,
                  int32_t levelCurent);
  bool operator==(const DecorDataBackup&) const = default;
  static const json::Fields<DecorDataBackup>& JsonFields();
};

// One room of the decor catalogue.
struct DecorSourceDataBackup {
  Text id;
  bool isUnlock = false;
  bool isShowed = false;
  bool isShowedCutScene = false;
  List<DecorDataBackup> listDecorDataBackup;

  DecorSourceDataBackup() = default;
  DecorSourceDataBackup(Text id, bool isUnlock, bool isShowed, bool isShowedCutScene,
                        List<DecorDataBackup> listDecorDataBackup);
  bool operator==(const DecorSourceDataBackup&) const = default;
  static const json::Fields<DecorSourceDataBackup>& JsonFields();
};

// One gift of the current live event.
struct EventGiftDataBackup {
  Text id;
  bool isClaim = false;

  EventGiftDataBackup() = default;
  EventGiftDataBackup(Text id, bool isClaim);
  bool operator==(const EventGiftDataBackup&) const = default;
  static const json::Fields<EventGiftDataBackup>& JsonFields();
};

// The current live event's gift state.
struct EventDataBackup {
  int32_t countCurrent = 0;
  List<EventGiftDataBackup> listEventGiftDataBackup;

  EventDataBackup() = default;
  EventDataBackup(int32_t countCurrent, List<EventGiftDataBackup> listEventGiftDataBackup);
  bool operator==(const EventDataBackup&) const = default;
  static const json::Fields<EventDataBackup>& JsonFields();
};

// One pet of the pet catalogue.
struct PetItemBackup {
  Text guid;
  bool isHave = false;
  int32_t Level = 0;
  int32_t NumEggCurrent = 0;
  int32_t Segment = 0;

  PetItemBackup() = default;
  PetItemBackup(Text guid, bool isHave, int32_t Level, int32_t NumEggCurrent, int32_t Segment);
  bool operator==(const PetItemBackup&) const = default;
  static const json::Fields<PetItemBackup>& JsonFields();
};

// One card of an album.
struct CardItemBackup {
  Text Id;
  int32_t NumCurrent = 0;
  bool IsFirstOpen = false;
  bool IsCheckedNew = false;

  CardItemBackup() = default;
  CardItemBackup(Text Id, int32_t NumCurrent, bool IsFirstOpen, bool IsCheckedNew);
  bool operator==(const CardItemBackup&) const = default;
  static const json::Fields<CardItemBackup>& JsonFields();
};

// One card album.
struct AlbumItemBackup {
  Text Id;
  bool IsComplete = false;
  List<CardItemBackup> ListCardItemBackup;

  AlbumItemBackup() = default;
  AlbumItemBackup(Text Id, bool IsComplete, List<CardItemBackup> ListCardItemBackup);
  bool operator==(const AlbumItemBackup&) const = default;
  static const json::Fields<AlbumItemBackup>& JsonFields();
};

// One day of the login calendar, known by its position.
struct LoginEventItemDataBackup {
  bool isReceivedGift = false;
  bool isCheckin = false;

  LoginEventItemDataBackup() = default;
  LoginEventItemDataBackup(bool isReceivedGift, bool isCheckin);
  bool operator==(const LoginEventItemDataBackup&) const = default;
  static const json::Fields<LoginEventItemDataBackup>& JsonFields();
};

// The current login calendar.
struct LoginEventBackup {
  Text id;
  int32_t checkinCount = 0;
  bool isCheckinInday = false;
  engine::DateTime checkinTime;
  List<LoginEventItemDataBackup> listEventItemDataBackup;

  LoginEventBackup() = default;
  LoginEventBackup(Text id, int32_t checkinCount, bool isCheckinInday, engine::DateTime checkinTime,
                   List<LoginEventItemDataBackup> listEventItemDataBackup);
  bool operator==(const LoginEventBackup&) const = default;
  static const json::Fields<LoginEventBackup>& JsonFields();
};

// One frame or theme and whether the player owns it.
struct ProfileDataBackup {
  Text id;
  bool isHave = false;

  ProfileDataBackup() = default;
  ProfileDataBackup(Text id, bool isHave);
  bool operator==(const ProfileDataBackup&) const = default;
  static const json::Fields<ProfileDataBackup>& JsonFields();
};

// One rival bot of the race.
struct BotRaceDataBackup {
  Text id;
  Text _name;
  Text avatarId;
  int32_t currentLevel = 0;
  int32_t startLevel = 0;
  int32_t lineStart = 0;

  BotRaceDataBackup() = default;
  BotRaceDataBackup(Text id, Text _name, Text avatarId, int32_t currentLevel, int32_t startLevel, int32_t lineStart);
  bool operator==(const BotRaceDataBackup&) const = default;
  static const json::Fields<BotRaceDataBackup>& JsonFields();
};

// One reward of a season pass step.
struct RoyalPassRewardDataModel {
  bool isClaimed = false;
  bool isUnlocked = false;

  RoyalPassRewardDataModel() = default;
  RoyalPassRewardDataModel(bool isClaimed, bool isUnlocked);
  bool operator==(const RoyalPassRewardDataModel&) const = default;
  static const json::Fields<RoyalPassRewardDataModel>& JsonFields();
};

// One season pass step; a reward the step lacks is absent.
struct RoyalPassItemDataModel {
  bool isCompleted = false;
  std::optional<RoyalPassRewardDataModel> rewardFree;
  std::optional<RoyalPassRewardDataModel> rewardPremium;

  RoyalPassItemDataModel() = default;
  RoyalPassItemDataModel(bool isCompleted, std::optional<RoyalPassRewardDataModel> rewardFree,
                         std::optional<RoyalPassRewardDataModel> rewardPremium);
  bool operator==(const RoyalPassItemDataModel&) const = default;
  static const json::Fields<RoyalPassItemDataModel>& JsonFields();
};

// One task of the current task list.
struct TaskDataModel {
  Text id;
  bool isClaimed = false;
  int32_t value = 0;

  TaskDataModel() = default;
  TaskDataModel(Text id, bool isClaimed, int32_t value);
  bool operator==(const TaskDataModel&) const = default;
  static const json::Fields<TaskDataModel>& JsonFields();
};

// Level lists and positions, selections, coins, tutorial and feature flags, settings.
struct GameDataModel {
  static constexpr std::string_view kKey = "KEY_GAME_DATA";

  List<int32_t> LevelList;
  List<int32_t> LevelCollectionList;
  List<int32_t> LevelOtherList;
  List<int32_t> LevelMissionList;
  int32_t LevelCurrent = 0;
  int32_t LevelMissionCurrent = 0;
  int32_t LevelIndexCurrent = 0;
  int32_t LevelCollectionIndexCurrent = 0;
  int32_t LevelOtherIndexCurrent = 0;
  int32_t LevelMisstionIndexCurrent = 0;
  Text IDSkinCurrent;
  Text IDSkinDaughterCurrent;
  Text IDPinSkinCurrent;
  bool IsLoading = false;
  int32_t CoinCurrent = 0;
  int32_t LevelMax = 0;
  int32_t LevelCollectionMax = 0;
  int32_t LevelOtherMax = 0;
  int32_t LevelStartLoop = 0;
  int32_t RandomDecorIndexCurrent = 0;
  int32_t RandomDecorIndexOther = 0;
  Text IDPinSkinCurrentCache;
  bool IsNewGame = false;
  bool IsNewStartWinStreak = false;
  Text VersionApp;
  Text DescritptionApp;
  bool IsDontShowUpdate = false;
  float VersionDontUpdate = 0;
  int32_t IndexCountryCurrent = 0;
  Text CountryCode;
  Text UserName;
  Text PlayerID;
  Text CustomID;
  Text IDSkinMission;
  bool IsReceiveGiftDailyMission = false;
  bool IsShowIntro = false;
  bool IsShowCutScene = false;
  bool IsShowCutScene2 = false;
  bool IsShowCutScene3 = false;
  bool IsShowCutScene4 = false;
  bool IsShowCutScene7 = false;
  bool IsShowLevelTutorial = false;
  bool IsClickSkin = false;
  bool IsShowUnlockOutfit = false;
  int32_t ProcessCount = 0;
  bool IsShowRated = false;
  bool IsClickRated = false;
  bool IsClickDecor = false;
  bool IsShowDecorInGame = false;
  int32_t RoomIndexCurrent = 0;
  bool IsUpdateMission = false;
  bool IsStartMission = false;
  bool IsLoginFB = false;
  bool IsClickPinMove = false;
  bool IsCutRope = false;
  bool IsShowTextSpider = false;
  bool IsShowTextBroom = false;
  bool IsShowTextMeat = false;
  bool IsShowTextIce = false;
  Text IDDecorCurrent;
  Text IDDecorSellectCurrent;
  int32_t WinStreak = 0;
  bool AudioStatus = false;
  bool MusicStatus = false;
  bool VibrateStatus = false;
  Text IDLanguageCurrent;

  GameDataModel() = default;
  GameDataModel(List<int32_t> LevelList, List<int32_t> LevelCollectionList, List<int32_t> LevelOtherList,
                List<int32_t> LevelMissionList, int32_t LevelCurrent, int32_t LevelMissionCurrent,
                int32_t LevelIndexCurrent, int32_t LevelCollectionIndexCurrent, int32_t LevelOtherIndexCurrent,
                int32_t LevelMisstionIndexCurrent, Text IDSkinCurrent, Text IDSkinDaughterCurrent,
                Text IDPinSkinCurrent, bool IsLoading, int32_t CoinCurrent, int32_t LevelMax,
                int32_t LevelCollectionMax, int32_t LevelOtherMax, int32_t LevelStartLoop,
                int32_t RandomDecorIndexCurrent, int32_t RandomDecorIndexOther, Text IDPinSkinCurrentCache,
                bool IsNewGame, bool IsNewStartWinStreak, Text VersionApp, Text DescritptionApp, bool IsDontShowUpdate,
                float VersionDontUpdate, int32_t IndexCountryCurrent, Text CountryCode, Text UserName, Text PlayerID,
                Text CustomID, Text IDSkinMission, bool IsReceiveGiftDailyMission, bool IsShowIntro,
                bool IsShowCutScene, bool IsShowCutScene2, bool IsShowCutScene3, bool IsShowCutScene4,
                bool IsShowCutScene7, bool IsShowLevelTutorial, bool IsClickSkin, bool IsShowUnlockOutfit,
                int32_t ProcessCount, bool IsShowRated, bool IsClickRated, bool IsClickDecor, bool IsShowDecorInGame,
                int32_t RoomIndexCurrent, bool IsUpdateMission, bool IsStartMission, bool IsLoginFB,
                bool IsClickPinMove, bool IsCutRope, bool IsShowTextSpider, bool IsShowTextBroom, bool IsShowTextMeat,
                bool IsShowTextIce, Text IDDecorCurrent, Text IDDecorSellectCurrent, int32_t WinStreak,
                bool AudioStatus, bool MusicStatus, bool VibrateStatus, Text IDLanguageCurrent);
  bool operator==(const GameDataModel&) const = default;
  static const json::Fields<GameDataModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// Owned skins of the three skin catalogues and the items each character wears.
struct SkinDataModel {
  static constexpr std::string_view kKey = "KEY_SKIN_DATA";

  List<SkinBackup> ListSkinData;
  List<SkinBackup> ListDaughterSkinData;
  List<SkinBackup> ListPinSkinData;
  Text HatSkinID;
  Text ShoesSkinID;
  Text ShirtSkinID;
  Text HatDaughterSkinID;
  Text ShoesDaughterSkinID;
  Text ShirtDaughterSkinID;
  Text HatMotherName;
  Text ShirtMotherName;
  Text PantMotherName;
  Text ShoseMotherName;
  Text HeadTopMotherName;
  Text ScrarfMotherName;
  Text GlovesMotherName;
  int32_t HatMotherLevel = 0;
  int32_t ShirtMotherLevel = 0;
  int32_t PantMotherLevel = 0;
  int32_t ShoseMotherLevel = 0;
  int32_t HeadTopMotherLevel = 0;
  int32_t ScrarfMotherLevel = 0;
  int32_t GlovesMotherLevel = 0;
  Text HatChildName;
  Text ShirtChildName;
  Text PantChildName;
  Text ShoseChildName;
  Text HeadTopChildName;
  Text ScrarfChildName;
  Text GlovesChildName;
  int32_t HatChildLevel = 0;
  int32_t ShirtChildLevel = 0;
  int32_t PantChildLevel = 0;
  int32_t ShoseChildLevel = 0;
  int32_t HeadTopChildLevel = 0;
  int32_t ScrarfChildLevel = 0;
  int32_t GlovesChildLevel = 0;
  Text HatDaughterName;
  Text ShirtDaughterName;
  Text PantDaughterName;
  Text ShoseDaughterName;
  Text HeadTopDaughterName;
  Text ScrarfDaughterName;
  Text GlovesDaughterName;
  int32_t HatDaughterLevel = 0;
  int32_t ShirtDaughterLevel = 0;
  int32_t PantDaughterLevel = 0;
  int32_t ShoseDaughterLevel = 0;
  int32_t HeadTopDaughterLevel = 0;
  int32_t ScrarfDaughterLevel = 0;
  int32_t GlovesDaughterLevel = 0;

  SkinDataModel() = default;
  SkinDataModel(List<SkinBackup> ListSkinData, List<SkinBackup> ListDaughterSkinData, List<SkinBackup> ListPinSkinData,
                Text HatSkinID, Text ShoesSkinID, Text ShirtSkinID, Text HatDaughterSkinID, Text ShoesDaughterSkinID,
                Text ShirtDaughterSkinID, Text HatMotherName, Text ShirtMotherName, Text PantMotherName,
                Text ShoseMotherName, Text HeadTopMotherName, Text ScrarfMotherName, Text GlovesMotherName,
                int32_t HatMotherLevel, int32_t ShirtMotherLevel, int32_t PantMotherLevel, int32_t ShoseMotherLevel,
                int32_t HeadTopMotherLevel, int32_t ScrarfMotherLevel, int32_t GlovesMotherLevel, Text HatChildName,
                Text ShirtChildName, Text PantChildName, Text ShoseChildName, Text HeadTopChildName,
                Text ScrarfChildName, Text GlovesChildName, int32_t HatChildLevel, int32_t ShirtChildLevel,
                int32_t PantChildLevel, int32_t ShoseChildLevel, int32_t HeadTopChildLevel, int32_t ScrarfChildLevel,
                int32_t GlovesChildLevel, Text HatDaughterName, Text ShirtDaughterName, Text PantDaughterName,
                Text ShoseDaughterName, Text HeadTopDaughterName, Text ScrarfDaughterName, Text GlovesDaughterName,
                int32_t HatDaughterLevel, int32_t ShirtDaughterLevel, int32_t PantDaughterLevel,
                int32_t ShoseDaughterLevel, int32_t HeadTopDaughterLevel, int32_t ScrarfDaughterLevel,
                int32_t GlovesDaughterLevel);
  bool operator==(const SkinDataModel&) const = default;
  static const json::Fields<SkinDataModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// Rooms, their decor items and the items' puzzle pieces.
struct DecorDataModel {
  static constexpr std::string_view kKey = "KEY_DECOR_DATA";

  List<DecorSourceDataBackup> ListDecorResourceBackup;

  DecorDataModel() = default;
  explicit DecorDataModel(List<DecorSourceDataBackup> ListDecorResourceBackup);
  bool operator==(const DecorDataModel&) const = default;
  static const json::Fields<DecorDataModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// Piggy bank, the current live event's gifts and the daily counters.
struct OtherDataModel {
  static constexpr std::string_view kKey = "KEY_OTHER_DATA";

  int32_t PigBankLevel = 0;
  std::optional<EventDataBackup> EvenDataBackup;
  int32_t MonthNow = 0;
  int32_t DayNow = 0;
  int32_t DayMissionIndex = 0;
  Text DailyMissionTime;
  bool IsResetDataMission = false;
  int32_t DayRewardIndex = 0;
  bool HasReward = false;
  List<bool> ListReceivedDaily;

  OtherDataModel() = default;
  OtherDataModel(int32_t PigBankLevel, std::optional<EventDataBackup> EvenDataBackup, int32_t MonthNow, int32_t DayNow,
                 int32_t DayMissionIndex, Text DailyMissionTime, bool IsResetDataMission, int32_t DayRewardIndex,
                 bool HasReward, List<bool> ListReceivedDaily);
  bool operator==(const OtherDataModel&) const = default;
  static const json::Fields<OtherDataModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// The pet collection.
struct PetDataModel {
  static constexpr std::string_view kKey = "KEY_PET_DATA";

  int32_t CurrentPet = 0;
  int32_t LevelPet = 0;
  List<PetItemBackup> ListPetItemBackup;

  PetDataModel() = default;
  PetDataModel(int32_t CurrentPet, int32_t LevelPet, List<PetItemBackup> ListPetItemBackup);
  bool operator==(const PetDataModel&) const = default;
  static const json::Fields<PetDataModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// Card albums and their cards, and the room level.
struct CardDataModel {
  static constexpr std::string_view kKey = "KEY_CARD_DATA";

  int32_t NumCardAlbumCurrent = 0;
  int32_t RoomLevelCurrent = 0;
  int32_t ExpRoomLevelCurrent = 0;
  bool IsCheckRoomLevel = false;
  bool IsShowTutorialUpgradeItem = false;
  List<AlbumItemBackup> ListAlbumItemBackup;

  CardDataModel() = default;
  CardDataModel(int32_t NumCardAlbumCurrent, int32_t RoomLevelCurrent, int32_t ExpRoomLevelCurrent,
                bool IsCheckRoomLevel, bool IsShowTutorialUpgradeItem, List<AlbumItemBackup> ListAlbumItemBackup);
  bool operator==(const CardDataModel&) const = default;
  static const json::Fields<CardDataModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// The current login calendar.
struct LoginEventDataModel {
  static constexpr std::string_view kKey = "KEY_LOGIN_EVENT_DATA";

  std::optional<LoginEventBackup> loginEventBackup;

  LoginEventDataModel() = default;
  explicit LoginEventDataModel(std::optional<LoginEventBackup> loginEventBackup);
  bool operator==(const LoginEventDataModel&) const = default;
  static const json::Fields<LoginEventDataModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// Profile avatar, frame and theme, and the owned frames and themes.
struct ProfileDataModel {
  static constexpr std::string_view kKey = "KEY_PROFILE_DATA";

  Text avatarID;
  Text frameID;
  Text themeID;
  List<ProfileDataBackup> listProfileDataBackup;

  ProfileDataModel() = default;
  ProfileDataModel(Text avatarID, Text frameID, Text themeID, List<ProfileDataBackup> listProfileDataBackup);
  bool operator==(const ProfileDataModel&) const = default;
  static const json::Fields<ProfileDataModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// Race state and the rival bots.
struct RaceEventDataModel {
  static constexpr std::string_view kKey = "KEY_RACE_EVENT_DATA";

  Text avatarID;
  int32_t numRaceCurrent = 0;
  bool isStartNewRace = false;
  bool isStartBotRace = false;
  bool isGetRewardRace = false;
  int32_t rankRaceDay = 0;
  int32_t levelRaceLastLogin = 0;
  Text raceEventTimeStart;
  List<BotRaceDataBackup> listBotRace;
  bool isShowTutorialSwitchDecor = false;

  RaceEventDataModel() = default;
  RaceEventDataModel(Text avatarID, int32_t numRaceCurrent, bool isStartNewRace, bool isStartBotRace,
                     bool isGetRewardRace, int32_t rankRaceDay, int32_t levelRaceLastLogin, Text raceEventTimeStart,
                     List<BotRaceDataBackup> listBotRace, bool isShowTutorialSwitchDecor);
  bool operator==(const RaceEventDataModel&) const = default;
  static const json::Fields<RaceEventDataModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// Season pass progress and its tasks.
struct RoyalPassDataModel {
  static constexpr std::string_view kKey = "KEY_ROYALPASS_EVENT_DATA";

  engine::DateTime timeStart;
  List<RoyalPassItemDataModel> listRoyalPassData;
  float expCurrent = 0;
  int32_t level = 0;
  bool isReloadTask = false;
  List<TaskDataModel> listTaskDataCurrent;
  bool isGiftClaimed = false;
  engine::DateTime timeCurrentDay;

  RoyalPassDataModel() = default;
  RoyalPassDataModel(engine::DateTime timeStart, List<RoyalPassItemDataModel> listRoyalPassData, float expCurrent,
                     int32_t level, bool isReloadTask, List<TaskDataModel> listTaskDataCurrent, bool isGiftClaimed,
                     engine::DateTime timeCurrentDay);
  bool operator==(const RoyalPassDataModel&) const = default;
  static const json::Fields<RoyalPassDataModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// The home card counters.
struct HomeCardModel {
  static constexpr std::string_view kKey = "KEY_HOME_CARD_DATA";

  int32_t cardTokenCount = 0;
  int32_t homeCardCount = 0;

  HomeCardModel() = default;
  HomeCardModel(int32_t cardTokenCount, int32_t homeCardCount);
  bool operator==(const HomeCardModel&) const = default;
  static const json::Fields<HomeCardModel>& JsonFields();
  // What can be checked on the record alone: counts, coins and levels not negative (-1 where
  // it means none), at most 31 daily flags. Empty when fine, else the first fault.
  std::string Check() const;
};

// The snapshot keys in the order snapshots are written and read, with their root records.
struct BackupSnapshotKey {
  std::string_view key;
  std::string_view record;
};
inline constexpr std::array<BackupSnapshotKey, 11> kBackupSnapshotKeys{
    {{GameDataModel::kKey, "GameDataModel"},
     {SkinDataModel::kKey, "SkinDataModel"},
     {DecorDataModel::kKey, "DecorDataModel"},
     {OtherDataModel::kKey, "OtherDataModel"},
     {PetDataModel::kKey, "PetDataModel"},
     {CardDataModel::kKey, "CardDataModel"},
     {LoginEventDataModel::kKey, "LoginEventDataModel"},
     {ProfileDataModel::kKey, "ProfileDataModel"},
     {RaceEventDataModel::kKey, "RaceEventDataModel"},
     {RoyalPassDataModel::kKey, "RoyalPassDataModel"},
     {HomeCardModel::kKey, "HomeCardModel"}}};

// The compact JSON text of a root record.
//
// FromJsonStrict reads text that comes from outside: out is read from an empty record and replaced
// only when the whole text reads. It fails, with error naming the member path, on text that is not
// one JSON object, a member of another JSON type than declared, an integer outside 32 bits, a
// non-finite float, a date-time that does not parse, a text over kBackupMaxText characters, a list
// over kBackupMaxList entries or daily flags over kBackupMaxDailyFlags. It does not run Check().
template <class Root>
concept BackupRoot = json::Record<Root> && requires { Root::kKey; };

template <BackupRoot Root>
std::string ToJson(const Root& record) {
  return json::ToJsonText(record);
}
template <BackupRoot Root>
bool FromJsonStrict(std::string_view text, Root& out, std::string* error = nullptr) {
  return json::FromJsonTextStrict(text, out, error, json::StrictLimits{kBackupMaxText, kBackupMaxList});
}

// The general date-and-time text DailyMissionTime and raceEventTimeStart carry ("MM/dd/yyyy
// HH:mm:ss"), and its lenient reading: the minimum date when the text is absent or does not parse.
std::string ToBackupDateText(engine::DateTime value);
engine::DateTime ReadBackupDateText(const Text& text);

}  // namespace Pellar_Tavlin::Data
