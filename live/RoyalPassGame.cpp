/*
 * Keeps the season pass's progress in two places: the pass catalogue supplies the dates, levels
 * and bonus, and the prefs store holds the level and experience. Reading level or experience first
 * runs CheckSeason, which zeroes values left by another season, while writing either first runs
 * MarkSeason. Writing experience also runs UpdateLevel, which turns it into completed levels. The
 * progress reports all go through UpdateTaskCount, which passes them to TaskDataResources while
 * IsHaveEvent holds. ListenToGameData ties four of those reports to the game state's own.
 */
#include "live/RoyalPassGame.h"

#include <algorithm>
#include <climits>
#include <string>

#include "data/Config.h"
#include "data/GameData.h"
#include "live/TaskDataResources.h"
#include "platform/engine/object/Object.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/system/TimeSpan.h"
#include "data/PlayerPrefsAdapter.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

namespace {

// The pass popup's coin flight target; a handle, so it reads null once the popup's scene is gone.
engine::Ref<engine::Transform>& IconCoinRef() {
  // Built on first use and shared by the whole process, so it outlives any one popup until
  // ResetShared empties it.
  static engine::Ref<engine::Transform> icon;
  return icon;
}

// Level and experience are keyed by the day of the month of the season's start.
std::string SeasonKey(const char* word) {
  // A season starting on the 5th gives "royal_pass_gamelevel5" for the word "level".
  return std::string(RoyalPassGame::Key) + word + std::to_string(RoyalPassGame::TimeStart().Day());
}

}  // namespace

engine::DateTime RoyalPassGame::TimeStart() { return RoyalPassDataResources::Instance().TimeStart(); }
engine::DateTime RoyalPassGame::TimeEnd() { return RoyalPassDataResources::Instance().TimeEnd(); }
engine::DateTime RoyalPassGame::TimeCurrent() { return engine::DateTime::Now(); }

// The comparison is strict: at the exact start tick the season has not started yet, and at the
// exact end tick it is not over yet.
bool RoyalPassGame::IsStartedEvent() { return TimeCurrent().Ticks() - TimeStart().Ticks() > 0; }
bool RoyalPassGame::IsEndEvent() { return TimeCurrent().Ticks() - TimeEnd().Ticks() > 0; }
// The clock tests come first, so the settings are asked only while the season's dates hold.
bool RoyalPassGame::IsHaveEvent() { return IsStartedEvent() && !IsEndEvent() && Config::IsShowHomePass(); }

int32_t RoyalPassGame::TimeRemain() {
  // The division drops the fraction: 90.7 seconds left give 90.
  const int64_t seconds = (TimeEnd().Ticks() - TimeCurrent().Ticks()) / engine::TimeSpan::TicksPerSecond;
  // Clamped while still 64-bit, so a very distant end date gives the largest int32_t instead of a
  // wrapped number.
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

float RoyalPassGame::CoefExpCurrent() {
  // A bonus of 25 gives 1.25; dividing by 100.0f rather than 100 keeps the fraction.
  return 1.0f + static_cast<float>(RoyalPassDataResources::Instance().RoyalPassBonusExp()) / 100.0f;
}

bool RoyalPassGame::IsHaveReward() { return RoyalPassDataResources::Instance().IsHaveReward(); }

std::vector<RoyalPassRewardData*> RoyalPassGame::ListRoyalPassRewardDataNotCollect() {
  return RoyalPassDataResources::Instance().GetListRoyalPassRewardDataNotCollect();
}

bool RoyalPassGame::IsShowHomePassEnd() {
  // The end test comes first, so the reward list is built only once the season is over.
  return IsEndEvent() && !ListRoyalPassRewardDataNotCollect().empty() && Config::IsHaveHomePass();
}

engine::Transform* RoyalPassGame::IconCoin() { return IconCoinRef().get(); }
void RoyalPassGame::IconCoin(engine::Transform* icon) { IconCoinRef() = engine::Ref<engine::Transform>(icon); }

// Returns the catalogue's own list, not a copy, so what UpdateLevel does to a level through it
// reaches the catalogue.
std::vector<RoyalPassData>& RoyalPassGame::ListRoyalPassData() { return RoyalPassDataResources::Instance().ListData(); }

// Compares the full season start with the recorded one. If a season from 5 March left level 7
// under the key ending in 5, a season from 5 April uses that same key; the starts differ, so the 7
// becomes 0 before anyone reads it.
void RoyalPassGame::CheckSeason() {
  const std::string season = RoyalPassDataResources::Instance().TimeStartKey();
  if (!engine::PlayerPrefs::HasKey(KeySeason)) {
    engine::PlayerPrefs::SetString(KeySeason, season);
    return;
  }
  if (engine::PlayerPrefs::GetString(KeySeason, "") == season) return;
  // Written straight to the store, because the ExpCurrent setter would also run UpdateLevel.
  engine::PlayerPrefs::SetInt(SeasonKey("level"), 0);
  engine::PlayerPrefs::SetFloat(SeasonKey("exp_current"), 0.0f);
  // Recorded after the zeroes, so the record names the new season only once its values have been
  // reset.
  engine::PlayerPrefs::SetString(KeySeason, season);
}

void RoyalPassGame::MarkSeason() {
  engine::PlayerPrefs::SetString(KeySeason, RoyalPassDataResources::Instance().TimeStartKey());
}

float RoyalPassGame::ExpCurrent() {
  CheckSeason();
  return engine::PlayerPrefs::GetFloat(SeasonKey("exp_current"), 0.0f);
}

void RoyalPassGame::ExpCurrent(float value) {
  // Must come before UpdateLevel: its reads run CheckSeason, and with another season still on
  // record they would zero the experience just written.
  MarkSeason();
  engine::PlayerPrefs::SetFloat(SeasonKey("exp_current"), value);
  UpdateLevel();
}

int32_t RoyalPassGame::Level() {
  CheckSeason();
  return engine::PlayerPrefs::GetInt(SeasonKey("level"), 0);
}

void RoyalPassGame::Level(int32_t value) {
  MarkSeason();
  engine::PlayerPrefs::SetInt(SeasonKey("level"), value);
}

// Pays for as many levels as the experience covers. With costs 100, 150 and 200, level 0 and 300
// experience, it pays 100 (200 left, level 1), then 150 (50 left, level 2), and stops because 50
// is below 200.
void RoyalPassGame::UpdateLevel() {
  std::vector<RoyalPassData>& levels = ListRoyalPassData();
  // The sign is tested before the cast, as a negative stored level would turn into a huge index.
  // Reaching the list's size means no level is left to pay for.
  for (int32_t level = Level(); level >= 0 && static_cast<std::size_t>(level) < levels.size(); level = Level()) {
    RoyalPassData& data = levels[static_cast<std::size_t>(level)];
    const float exp = ExpCurrent();
    // Experience equal to the cost is enough. The negated form also stops on NaN, which "exp <
    // cost" would let through.
    if (!(exp >= static_cast<float>(data.exp))) break;
    // Stored directly: this write does not start the rule again.
    engine::PlayerPrefs::SetFloat(SeasonKey("exp_current"), exp - static_cast<float>(data.exp));
    // Runs after the cost is paid but before the level is raised, so code called from here still
    // reads the old Level.
    data.Complete();
    Level(level + 1);
  }
}

bool RoyalPassGame::IsReloadTask() {
  return Pellar::Drumo::Adapter::PlayerPrefsAdapter::GetBool(std::string(Key) + "is_reload_task", false);
}

void RoyalPassGame::IsReloadTask(bool value) {
  Pellar::Drumo::Adapter::PlayerPrefsAdapter::SetBool(std::string(Key) + "is_reload_task", value);
}

bool RoyalPassGame::IsGiftClaimed() { return Pellar::Drumo::Adapter::PlayerPrefsAdapter::GetBool("is_gift_claimed", false); }

void RoyalPassGame::IsGiftClaimed(bool value) { Pellar::Drumo::Adapter::PlayerPrefsAdapter::SetBool("is_gift_claimed", value); }

void RoyalPassGame::ResetShared() { IconCoinRef() = {}; }

void RoyalPassGame::UpdateTaskCount(ETaskType type, int32_t count) {
  // Reports made outside the season are dropped, not kept for later.
  if (!IsHaveEvent()) return;
  TaskDataResources::Instance().UpdateTaskCountByType(type, count);
}

void RoyalPassGame::UpdatePullThePin(int32_t count) { UpdateTaskCount(ETaskType::PULL_THE_PIN, count); }

void RoyalPassGame::UpdateWinLevelWithMother(int32_t count) {
  UpdateTaskCount(ETaskType::WIN_LEVEL_WITH_MOTHER, count);
}

void RoyalPassGame::UpdateWinLevelWithDaughter(int32_t count) {
  UpdateTaskCount(ETaskType::WIN_LEVEL_WITH_DAUGHTER, count);
}

void RoyalPassGame::UpdateWinLevelWithPet(int32_t count) { UpdateTaskCount(ETaskType::WIN_LEVEL_WITH_PET, count); }

void RoyalPassGame::UpdateSaveDaughter(int32_t count) { UpdateTaskCount(ETaskType::SAVE_DAUGHTER, count); }

void RoyalPassGame::UpdateCollectCoin(int32_t count) { UpdateTaskCount(ETaskType::COLLECT_COIN, count); }

void RoyalPassGame::UpdateCollectCandy(int32_t count) { UpdateTaskCount(ETaskType::COLLECT_CANDIES, count); }

void RoyalPassGame::UpdateGet1000CoinInALevel(int32_t count) {
  // No coin amount is tested here; the count goes on as given.
  UpdateTaskCount(ETaskType::GET_1000_COIN_IN_A_LEVEL, count);
}

void RoyalPassGame::UpdateFinishARaceEvent(int32_t count) { UpdateTaskCount(ETaskType::FINISH_A_RACE_EVENT, count); }

void RoyalPassGame::UpdateCompleteAWinStreak(int32_t count) {
  UpdateTaskCount(ETaskType::COMPLETE_A_WIN_STREAK, count);
}

void RoyalPassGame::UpdateChangeProfile(int32_t count) { UpdateTaskCount(ETaskType::CHANGE_PROFILE, count); }

void RoyalPassGame::UpdateSpendCoin(int32_t count) { UpdateTaskCount(ETaskType::SPEND_COIN, count); }

void RoyalPassGame::UpdateSaveTheProgress(int32_t count) { UpdateTaskCount(ETaskType::SAVE_THE_PROGRESS, count); }

void RoyalPassGame::UpdateDailyLogin(int32_t count) { UpdateTaskCount(ETaskType::DAILY_LOGIN, count); }
void RoyalPassGame::UpdateUpgrageYourPet(int32_t count) { UpdateTaskCount(ETaskType::UPGRAGE_YOUR_PET, count); }
void RoyalPassGame::UpdateGetPuzzle(int32_t count) { UpdateTaskCount(ETaskType::GET_PUZZLE, count); }
void RoyalPassGame::UpdateGetEgg(int32_t count) { UpdateTaskCount(ETaskType::GET_EGG, count); }
void RoyalPassGame::UpdateChangeOutfit(int32_t count) { UpdateTaskCount(ETaskType::CHANGE_OUTFIT, count); }
void RoyalPassGame::UpdateCollectCoinFromBank(int32_t count) {
  UpdateTaskCount(ETaskType::COLLECT_COIN_FORM_BANK, count);
}
void RoyalPassGame::UpdateCompleteBrainModeLevel(int32_t count) {
  UpdateTaskCount(ETaskType::COMPLETE_BRAIN_MODE_LEVEL, count);
}

void RoyalPassGame::ListenToGameData() {
  GameData::Reports& reports = GameData::reports();
  // Remove, then add: a handler is known by its function, so listening twice counts each report once.
  const auto listen = [](engine::Action<int32_t>& report, void (*update)(int32_t)) {
    const engine::Action<int32_t> handler(update);
    report -= handler;
    report += handler;
  };
  // The handlers are static functions, so these subscriptions hold no object that could go away
  // first.
  listen(reports.completeAWinStreak, &RoyalPassGame::UpdateCompleteAWinStreak);
  listen(reports.finishARaceEvent, &RoyalPassGame::UpdateFinishARaceEvent);
  listen(reports.changeProfile, &RoyalPassGame::UpdateChangeProfile);
  listen(reports.spendCoin, &RoyalPassGame::UpdateSpendCoin);
}

}  // namespace Pellar_Tavlin::Data
