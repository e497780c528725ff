#include "live/RoyalPassGame.h"

#include "platform/engine/object/Runtime.h"

namespace Pellar_Tavlin::Data {

namespace {

struct Hooks {
  std::function<bool()> isHaveEvent;
  std::function<void(ETaskType, int32_t)> updateTaskCountByType;
};

Hooks& State() {
  static Hooks hooks;
  static const bool registered = [] {
    engine::Runtime::OnReset([] { hooks = Hooks{}; });
    return true;
  }();
  (void)registered;
  return hooks;
}

}  // namespace

bool RoyalPassGame::IsHaveEvent() {
  const Hooks& h = State();
  return h.isHaveEvent && h.isHaveEvent();
}

void RoyalPassGame::SetSeasonTest(std::function<bool()> isHaveEvent) { State().isHaveEvent = std::move(isHaveEvent); }

void RoyalPassGame::SetTaskCounter(std::function<void(ETaskType, int32_t)> updateTaskCountByType) {
  State().updateTaskCountByType = std::move(updateTaskCountByType);
}

void RoyalPassGame::UpdateTaskCount(ETaskType type, int32_t count) {
  if (!IsHaveEvent()) return;
  if (const auto& counter = State().updateTaskCountByType) counter(type, count);
}

void RoyalPassGame::UpdatePullThePin(int32_t count) { UpdateTaskCount(ETaskType::PULL_THE_PIN, count); }

void RoyalPassGame::UpdateFinishARaceEvent(int32_t count) { UpdateTaskCount(ETaskType::FINISH_A_RACE_EVENT, count); }

void RoyalPassGame::UpdateCompleteAWinStreak(int32_t count) {
  UpdateTaskCount(ETaskType::COMPLETE_A_WIN_STREAK, count);
}

void RoyalPassGame::UpdateChangeProfile(int32_t count) { UpdateTaskCount(ETaskType::CHANGE_PROFILE, count); }

}  // namespace Pellar_Tavlin::Data
