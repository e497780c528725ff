// The season pass: the player's progress through the season's ladder (level and experience, stored
// keyed by the season's start) and the progress reports. Game actions call the reports, and while a
// season runs for the player each report advances the pass tasks of its type; otherwise it does
// nothing. Every value is read from the catalogue or the prefs store on each access.
#pragma once

#include <cstdint>
#include <vector>

#include "live/ETaskType.h"
#include "live/RoyalPassDataResources.h"
#include "platform/engine/system/DateTime.h"

namespace engine {
class Transform;
}

namespace Pellar_Tavlin::Data {

class RoyalPassGame {
 public:
  RoyalPassGame() = delete;

  // The prefix of the season's stored keys.
  static constexpr const char* Key = "royal_pass_game";

  // The pass catalogue's season start (midnight) and levels.
  static engine::DateTime TimeStart();
  static std::vector<RoyalPassData>& ListRoyalPassData();
  // Experience towards the level being worked on, stored under Key + "exp_current" + the day of
  // the month of the season's start (absent 0); writing it stores it and runs UpdateLevel.
  static float ExpCurrent();
  static void ExpCurrent(float value);
  // Levels completed this season, stored under Key + "level" + that day (absent 0); writing only
  // stores.
  static int32_t Level();
  static void Level(int32_t value);
  // While the experience covers the cost of level Level (and levels remain), pays it, completes
  // that level and moves to the next; experience left at the top stays stored.
  static void UpdateLevel();
  // The task list was redrawn by today's day change (Key + "is_reload_task"); the big gift for
  // claiming every current task was opened ("is_gift_claimed"). Neither is keyed by the season.
  static bool IsReloadTask();
  static void IsReloadTask(bool value);
  static bool IsGiftClaimed();
  static void IsGiftClaimed(bool value);

  static void UpdatePullThePin(int32_t count);
  static void UpdateFinishARaceEvent(int32_t count);
  static void UpdateCompleteAWinStreak(int32_t count);
  static void UpdateChangeProfile(int32_t count);
  static void UpdateSpendCoin(int32_t count);
  // One start of the gameplay scene counts as a daily login.
  static void UpdateDailyLogin(int32_t count);
  static void UpdateUpgrageYourPet(int32_t count);
  // A decor puzzle piece, an egg piece got.
  static void UpdateGetPuzzle(int32_t count);
  static void UpdateGetEgg(int32_t count);
  // An outfit piece put on.
  static void UpdateChangeOutfit(int32_t count);
  // A classic level's win: with the mother, with the daughter, with a pet; coins or candies collected.
  static void UpdateWinLevelWithMother(int32_t count);
  static void UpdateWinLevelWithDaughter(int32_t count);
  static void UpdateWinLevelWithPet(int32_t count);
  // A hero level won with the daughter in it.
  static void UpdateSaveDaughter(int32_t count);
  static void UpdateCollectCoin(int32_t count);
  static void UpdateCollectCandy(int32_t count);
  static void UpdateCollectCoinFromBank(int32_t count);
  static void UpdateCompleteBrainModeLevel(int32_t count);

  // Subscribes the reports above to the game state's progress reports (win streak, race, profile,
  // coins spent). The program's list of process-wide resets calls it after the game state's reset.
  static void ListenToGameData();
  static void UpdateGet1000CoinInALevel(int32_t count);
  // A backup export or import to the online backend succeeded.
  static void UpdateSaveTheProgress(int32_t count);

  // The season on the device's local clock: started once past the start date's midnight, over once
  // past the end date's midnight (compared to the second). It runs for the player while started, not
  // over, and the player's level has reached the settings' pass threshold.
  static engine::DateTime TimeEnd();
  static engine::DateTime TimeCurrent();
  static bool IsStartedEvent();
  static bool IsEndEvent();
  static bool IsHaveEvent();
  // Whole seconds until the season is over (the end date's midnight, when IsEndEvent turns true);
  // negative once over.
  static int32_t TimeRemain();
  // Task rewards' experience multiplier: 1 + the catalogue's bonus percent / 100.
  static float CoefExpCurrent();
  // A completed level holds a reward not claimed yet (the menu's pass badge); every such reward in
  // catalogue order, free before premium.
  static bool IsHaveReward();
  static std::vector<RoyalPassRewardData*> ListRoyalPassRewardDataNotCollect();
  // The season is over with rewards left and the settings allow the season-end popup.
  static bool IsShowHomePassEnd();

  // The coin counter's icon the pass popup's coin flights land on; set by the popup's first build.
  static engine::Transform* IconCoin();
  static void IconCoin(engine::Transform* icon);

  // The key of the record of which season the stored level and experience belong to (its full start
  // in the stored date-time form). Level and experience are keyed by the start's day of the month
  // only, so without the record a later season starting on the same day would inherit them.
  static constexpr const char* KeySeason = "royal_pass_game_season_start";
  // Drops the process-wide coin icon.
  static void ResetShared();

 private:
  static void UpdateTaskCount(ETaskType type, int32_t count);
  // Starts the stored level and experience afresh when they belong to another season; a missing
  // record counts as this season's.
  static void CheckSeason();
  static void MarkSeason();
};

}  // namespace Pellar_Tavlin::Data
