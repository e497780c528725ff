// The season pass: the player's progress through the season's ladder (level and experience, stored
// keyed by the season's start) and the progress reports. Game actions call the reports, and while a
// season runs for the player each report advances the pass tasks of its type; otherwise it does
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "live/ETaskType.h"
#include "live/RoyalPassDataResources.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

class RoyalPassGame {
 public:
  RoyalPassGame() = delete;

  // The prefix of the season's stored keys.
  static constexpr const char* Key = "royal_pass_game";

  // The pass catalogue's season start (midnight) and levels.
  static engine::DateTime TimeStart();
  static const std::vector<RoyalPassData>& ListRoyalPassData();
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

  // Subscribes the reports above to the game state's progress reports (win streak, race, profile,
  // coins spent). The program's list of process-wide resets calls it after the game state's reset.
  static void ListenToGameData();
  static void UpdateGet1000CoinInALevel(int32_t count);
  // A backup export or import to the online backend succeeded.
  static void UpdateSaveTheProgress(int32_t count);

  // True while a season runs for the player. Until the pass catalogue is wired in, the answer comes
  // from the installed season test, and with none there is no season.
  static bool IsHaveEvent();
  // A pass reward can be collected; the pass has ended with rewards left while the pass is switched
  // on. Both false until the pass catalogue is wired in.
  static bool IsHaveReward() { return false; }
  static bool IsShowHomePassEnd() { return false; }

  // The season test (season started, not ended, shown from the player's level) and where a report
  // goes while it holds (the task catalogue's count by type). Empty functions restore the defaults:
  // no season, and reports that go nowhere. ResetShared restores both.
  static void SetSeasonTest(std::function<bool()> isHaveEvent);
  static void SetTaskCounter(std::function<void(ETaskType, int32_t)> updateTaskCountByType);
  static void ResetShared();

 private:
  static void UpdateTaskCount(ETaskType type, int32_t count);
};

}  // namespace Pellar_Tavlin::Data
