#include "live/RoyalPassGame.h"

#include <string>

#include "data/GameData.h"
#include "data/PlayerPrefsAdapter.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

namespace {

struct Hooks {
  std::function<bool()> isHaveEvent;
  std::function<void(ETaskType, int32_t)> updateTaskCountByType;
};

Hooks& State() {
  static Hooks hooks;
  return hooks;
}

// Level and experience are keyed by the day of the month of the season's start.
std::string SeasonKey(const char* word) {
  return std::string(RoyalPassGame::Key) + word + std::to_string(RoyalPassGame::TimeStart().Day());
}

}  // namespace

engine::DateTime RoyalPassGame::TimeStart() { return RoyalPassDataResources::Instance().TimeStart(); }

const std::vector<RoyalPassData>& RoyalPassGame::ListRoyalPassData() {
  return RoyalPassDataResources::Instance().ListData();
}

float RoyalPassGame::ExpCurrent() { return engine::PlayerPrefs::GetFloat(SeasonKey("exp_current"), 0.0f); }

void RoyalPassGame::ExpCurrent(float value) {
  engine::PlayerPrefs::SetFloat(SeasonKey("exp_current"), value);
  UpdateLevel();
}

int32_t RoyalPassGame::Level() { return engine::PlayerPrefs::GetInt(SeasonKey("level"), 0); }

void RoyalPassGame::Level(int32_t value) { engine::PlayerPrefs::SetInt(SeasonKey("level"), value); }

void RoyalPassGame::UpdateLevel() {
  const std::vector<RoyalPassData>& levels = ListRoyalPassData();
  for (int32_t level = Level(); level >= 0 && static_cast<std::size_t>(level) < levels.size(); level = Level()) {
    const RoyalPassData& data = levels[static_cast<std::size_t>(level)];
    const float exp = ExpCurrent();
    if (!(exp >= static_cast<float>(data.exp))) break;
    // Stored directly: this write does not start the rule again.
    engine::PlayerPrefs::SetFloat(SeasonKey("exp_current"), exp - static_cast<float>(data.exp));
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

bool RoyalPassGame::IsHaveEvent() {
  const Hooks& h = State();
  return h.isHaveEvent && h.isHaveEvent();
}

void RoyalPassGame::SetSeasonTest(std::function<bool()> isHaveEvent) { State().isHaveEvent = std::move(isHaveEvent); }

void RoyalPassGame::SetTaskCounter(std::function<void(ETaskType, int32_t)> updateTaskCountByType) {
  State().updateTaskCountByType = std::move(updateTaskCountByType);
}

void RoyalPassGame::ResetShared() { State() = Hooks{}; }

void RoyalPassGame::UpdateTaskCount(ETaskType type, int32_t count) {
  if (!IsHaveEvent()) return;
  if (const auto& counter = State().updateTaskCountByType) counter(type, count);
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

void RoyalPassGame::ListenToGameData() {
  GameData::Reports& reports = GameData::reports();
  // Remove, then add: a handler is known by its function, so listening twice counts each report once.
  const auto listen = [](engine::Action<int32_t>& report, void (*update)(int32_t)) {
    const engine::Action<int32_t> handler(update);
    report -= handler;
    report += handler;
  };
  listen(reports.completeAWinStreak, &RoyalPassGame::UpdateCompleteAWinStreak);
  listen(reports.finishARaceEvent, &RoyalPassGame::UpdateFinishARaceEvent);
  listen(reports.changeProfile, &RoyalPassGame::UpdateChangeProfile);
  listen(reports.spendCoin, &RoyalPassGame::UpdateSpendCoin);
}

}  // namespace Pellar_Tavlin::Data
