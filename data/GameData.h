// The process-wide game state. Cached values live in memory (the explicit loads and saves move them to
// and from the store); stored values read and write the preference store on every access.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object/Action.h"
#include "platform/engine/system/DateTime.h"
#include "platform/engine/assets/Template.h"
#include "ui/SkinData.h"

namespace Pellar_Tavlin::Data {

#define NW_GD_INT(Name)   \
  static int32_t Name(); \
  static void Name(int32_t value);
#define NW_GD_BOOL(Name) \
  static bool Name();    \
  static void Name(bool value);
#define NW_GD_TEXT(Name)    \
  static std::string Name(); \
  static void Name(const std::string& value);

class GameData {
 public:
  GameData() = delete;

  // ---- Cached state: memory only until a caller saves it ---------------------------------------

  // Level orders of the four families; empty until the start-up load fills them.
  static std::vector<int32_t>& LevelList();
  static void LevelList(std::vector<int32_t> value);
  static std::vector<int32_t>& LevelCollectionList();
  static void LevelCollectionList(std::vector<int32_t> value);
  static std::vector<int32_t>& LevelOtherList();
  static void LevelOtherList(std::vector<int32_t> value);
  static std::vector<int32_t>& LevelMissionList();
  static void LevelMissionList(std::vector<int32_t> value);

  NW_GD_INT(LevelCurrent)
  NW_GD_INT(LevelBrainCurrent)
  NW_GD_INT(LevelMissionCurrent)
  NW_GD_INT(LevelIndexCurrent)
  NW_GD_INT(LevelCollectionIndexCurrent)
  NW_GD_INT(LevelOtherIndexCurrent)
  NW_GD_INT(LevelMisstionIndexCurrent)
  NW_GD_TEXT(IDSkinCurrent)
  NW_GD_TEXT(IDSkinDaughterCurrent)
  NW_GD_TEXT(IDPinSkinCurrent)
  NW_GD_BOOL(IsStart)
  NW_GD_INT(SkinUnlockCout)
  static SkinData& SkinCache();
  NW_GD_BOOL(IsProcessFull)
  NW_GD_BOOL(IsProcessBrainFull)
  NW_GD_BOOL(IsShowAds)
  NW_GD_BOOL(IsUIMoving)
  NW_GD_BOOL(IsLoading)
  NW_GD_INT(CoinCurrent)
  static std::shared_ptr<const engine::Template> LevelCurrentObj();
  static void LevelCurrentObj(std::shared_ptr<const engine::Template> value);
  NW_GD_BOOL(IsDebugLevel)
  NW_GD_TEXT(VersionApp)
  NW_GD_TEXT(DescritptionApp)
  NW_GD_INT(IndexCountryCurrent)
  NW_GD_TEXT(CountryCode)
  NW_GD_TEXT(UserName)
  NW_GD_TEXT(PlayerID)
  // The field itself, without generating.
  NW_GD_TEXT(customID)
  // The device's login id: made on first need (a random unique id, " time: " and the local time) and
  // saved at once.
  static std::string CustomID();
  NW_GD_BOOL(AudioStatus)
  NW_GD_BOOL(MusicStatus)
  NW_GD_BOOL(VibrateStatus)
  NW_GD_INT(idEggPetEarn)
  NW_GD_INT(numEgg1Lv)
  NW_GD_BOOL(IsShowPopupInternet)
  NW_GD_TEXT(IdCardAlbumSelect)

  // Plain fields.
  static inline bool IsPlayNormalGame = true;
  static inline bool IsDontShowUpdate = false;
  static inline float VersionDontUpdate = 100.0f;
  static inline int32_t WinStreakCache = 0;
  static inline engine::Action<> ActionHomeCardChange;

  // ---- Stored state: the store itself ------------------------------------------------------------

  // Level ranges and counters.
  NW_GD_INT(LevelMax)
  NW_GD_INT(LevelStartLoop)
  NW_GD_INT(LevelCollectionMax)
  NW_GD_INT(LevelOtherMax)
  NW_GD_INT(LevelBrainClear)
  // Writing stores at most the settings' brain level count.
  NW_GD_INT(LevelBrainSealedMax)
  NW_GD_INT(LevelBrainNotice)
  NW_GD_INT(ProcessCount)
  NW_GD_INT(ProcessBrainCount)
  NW_GD_BOOL(IsNewGame)
  NW_GD_BOOL(IsNewStartWinStreak)
  // Writing from below the streak goal to the goal or more reports one finished streak to the pass.
  NW_GD_INT(WinStreak)
  NW_GD_TEXT(IDPinSkinCurrentCache)
  NW_GD_TEXT(IDSkinMission)
  NW_GD_BOOL(IsShowRated)
  NW_GD_BOOL(IsClickRated)
  NW_GD_BOOL(IsLoginFB)
  // Sign-in tokens: kept in the protected token file of the data directory, never in the plain
  // store, never logged. "" clears.
  NW_GD_TEXT(FBToken)
  NW_GD_TEXT(GoogleToken)
  NW_GD_BOOL(USER_AGREE_PRIVACY_KEY)

  // One-shot flags.
  NW_GD_BOOL(IsShowIntro)
  NW_GD_BOOL(IsShowCutScene)
  NW_GD_BOOL(IsShowCutScene2)
  NW_GD_BOOL(IsShowCutScene3)
  NW_GD_BOOL(IsShowCutScene4)
  NW_GD_BOOL(IsShowCutScene7)
  NW_GD_BOOL(IsShowCutScene8)
  NW_GD_BOOL(IsShowCutSceneHelpSanta)
  NW_GD_BOOL(IsShowLevelTutorial)
  NW_GD_BOOL(IsClickSkin)
  NW_GD_BOOL(IsShowUnlockOutfit)
  NW_GD_BOOL(IsClickDecor)
  NW_GD_BOOL(IsShowDecorInGame)
  NW_GD_BOOL(IsClickPinMove)
  NW_GD_BOOL(IsCutRope)
  NW_GD_BOOL(IsShowTextSpider)
  NW_GD_BOOL(IsShowTextBroom)
  NW_GD_BOOL(IsShowTextMeat)
  NW_GD_BOOL(IsShowTextIce)
  NW_GD_BOOL(IsShowPopupBrain)
  NW_GD_BOOL(IsShowTutorialUpgradeDecor)
  NW_GD_BOOL(IsShowTutorialSwitchDecor)
  NW_GD_BOOL(IsReceiveGiftDailyMission)
  NW_GD_BOOL(IsUpdateMission)
  NW_GD_BOOL(IsStartMission)

  // Home, cards and pets.
  NW_GD_INT(RoomIndexCurrent)
  NW_GD_INT(CurrentRoom)
  NW_GD_INT(RoomLevelCurrent)
  NW_GD_INT(ExpRoomLevelCurrent)
  NW_GD_BOOL(IsCheckRoomLevel)
  NW_GD_INT(RandomDecorIndexCurrent)
  NW_GD_INT(RandomDecorIndexOther)
  NW_GD_INT(NumCardAlbumCurrent)
  NW_GD_BOOL(IsNewAlbumUnlock)
  NW_GD_BOOL(IsShowAlbumUnlock)
  // Chests of kind 1, 2, 3 waiting to be opened; stored, so unopened chests survive a restart.
  NW_GD_INT(NumChest1Open)
  NW_GD_INT(NumChest2Open)
  NW_GD_INT(NumChest3Open)
  NW_GD_INT(CurrentPet)
  NW_GD_INT(PetLevel)

  // Daily and weekly values. A stored date that cannot be read is logged and reads as the local time
  // two days ago, leaving the store (and the cached mission day) alone; the next day check then rolls
  // over and rewrites it.
  static engine::DateTime DayMissionTime();
  static void DayMissionTime(engine::DateTime value);
  NW_GD_INT(DayMissionIndex)
  NW_GD_INT(DayRewardIndex)
  // Week of the 28-day calendar: 1 for days 0 to 7, then 2, 3, 4.
  static int32_t WeekRewardIndex();
  NW_GD_INT(MonthNow)
  NW_GD_INT(DayNow)
  NW_GD_BOOL(HasReward)
  NW_GD_TEXT(IDPinDayRewardClaim)
  static engine::DateTime DayWeeklyStart();
  static void DayWeeklyStart(engine::DateTime value);
  // Received flags of the calendar's days, under the daily prefix followed by key.
  static bool LoadValue(const std::string& key);
  static void SaveValue(const std::string& key, bool value);
  // Rolls over on the first call after the local midnight that follows the previous rollover.
  static void CheckNewDay();
  // The rollover without the test.
  static void DebugNewDay();

  // Profile, race and weekly rank. The four profile ids report a change to the pass when the new id
  // differs from the stored one; the race count reports a finished race when it reaches the goal.
  NW_GD_TEXT(AvataID)
  NW_GD_TEXT(FrameID)
  NW_GD_TEXT(ThemeID)
  NW_GD_TEXT(TextID)
  NW_GD_INT(NumRaceCurrent)
  NW_GD_BOOL(IsStartNewRace)
  NW_GD_BOOL(IsStartBotRace)
  NW_GD_BOOL(IsGetRewardRace)
  NW_GD_INT(RankRaceDay)
  NW_GD_INT(LevelRaceLastLogin)
  NW_GD_INT(LevelWeekly)
  NW_GD_INT(LevelWeekySession)
  // How many seconds the device clock is off from the online backend's.
  NW_GD_INT(TimeSubPlayfabAndDevice)
  NW_GD_BOOL(IsShowNotiRank)
  NW_GD_BOOL(IsOpenWeeklyRank)

  // Outfits: the best piece collected per character and slot (skin name and level).
  NW_GD_TEXT(HatMotherName)
  NW_GD_TEXT(ShirtMotherName)
  NW_GD_TEXT(PantMotherName)
  NW_GD_TEXT(ShoesMotherName)
  NW_GD_TEXT(HeadTopMotherName)
  NW_GD_TEXT(ScrarfMotherName)
  NW_GD_TEXT(GlovesMotherName)
  NW_GD_INT(HatMotherLevel)
  NW_GD_INT(ShirtMotherLevel)
  NW_GD_INT(PantMotherLevel)
  NW_GD_INT(ShoesMotherLevel)
  NW_GD_INT(HeadTopMotherLevel)
  NW_GD_INT(ScarfMotherLevel)
  NW_GD_INT(GlovesMotherLevel)
  NW_GD_TEXT(HatChildName)
  NW_GD_TEXT(ShirtChildName)
  NW_GD_TEXT(PantChildName)
  NW_GD_TEXT(ShoesChildName)
  NW_GD_TEXT(HeadTopChildName)
  NW_GD_TEXT(ScrarfChildName)
  NW_GD_TEXT(GlovesChildName)
  NW_GD_INT(HatChildLevel)
  NW_GD_INT(ShirtChildLevel)
  NW_GD_INT(PantChildLevel)
  NW_GD_INT(ShoesChildLevel)
  NW_GD_INT(HeadTopChildLevel)
  NW_GD_INT(ScarfChildLevel)
  NW_GD_INT(GlovesChildLevel)
  NW_GD_TEXT(HatDaughterName)
  NW_GD_TEXT(ShirtDaughterName)
  NW_GD_TEXT(PantDaughterName)
  NW_GD_TEXT(ShoesDaughterName)
  NW_GD_TEXT(HeadTopDaughterName)
  NW_GD_TEXT(ScrarfDaughterName)
  NW_GD_TEXT(GlovesDaughterName)
  NW_GD_INT(HatDaughterLevel)
  NW_GD_INT(ShirtDaughterLevel)
  NW_GD_INT(PantDaughterLevel)
  NW_GD_INT(ShoesDaughterLevel)
  NW_GD_INT(HeadTopDaughterLevel)
  NW_GD_INT(ScarfDaughterLevel)
  NW_GD_INT(GlovesDaughterLevel)
  // Worn catalogue pieces. With no id stored but a collected piece of the same slot worn, reading
  // asks the character's catalogue for the slot's first piece, which also stores it as worn.
  NW_GD_TEXT(HatSkinID)
  NW_GD_TEXT(ShoesSkinID)
  NW_GD_TEXT(ShirtSkinID)
  NW_GD_TEXT(HatDaughterSkinID)
  NW_GD_TEXT(ShoesDaughterSkinID)
  NW_GD_TEXT(ShirtDaughterSkinID)

  // The plain keys.
  NW_GD_BOOL(IsResetDataMission)
  NW_GD_TEXT(IDLanguageCurrent)
  NW_GD_TEXT(IDDecorCurrent)
  NW_GD_TEXT(IDDecorSellectCurrent)
  NW_GD_BOOL(IsShowTutorialSpinPin)
  NW_GD_INT(CardTokenCount)
  // Writing also raises ActionHomeCardChange.
  NW_GD_INT(HomeCardCount)
  static bool IsHaveHomeCard();
  // Adds card tokens and turns every whole set of the home-card table's exchange count into a home
  // card. A table without a positive count converts nothing.
  static void UpdateCardTokenCount(int32_t count);

  // ---- What later subsystems hear and supply ------------------------------------------------------

  // Progress the season pass counts, raised once per event with a count of 1 (coins spent carry the
  // amount); the season pass subscribes. Dropped by ResetState.
  struct Reports {
    engine::Action<int32_t> completeAWinStreak;  // the stored win streak reached the ladder's length
    engine::Action<int32_t> finishARaceEvent;     // the race count reached the race's goal
    engine::Action<int32_t> changeProfile;        // an avatar, frame, theme or text id changed
    engine::Action<int32_t> spendCoin;            // the stored coins went down by this much
  };
  static Reports& reports();
  // Numbers from catalogues the later subsystems own, and what a new day restarts there. Until
  // supplied (and after ResetState) each number reads 0, which reaches no goal and makes no card,
  // and the restart does nothing.
  struct Supplies {
    std::function<int32_t()> winStreakGoal;      // rungs of the win-streak ladder
    std::function<int32_t()> raceGoal;           // won levels that finish the race
    std::function<int32_t()> cardTokenExchange;  // card tokens that make one home card
    std::function<void()> restartWinStreak;      // every rung uncollected again
  };
  static Supplies& supplies();

  // Every cached value, report and supply back to its start (the program's list of process-wide
  // resets runs it for each runtime).
  static void ResetState();
};

#undef NW_GD_INT
#undef NW_GD_BOOL
#undef NW_GD_TEXT

}  // namespace Pellar_Tavlin::Data
