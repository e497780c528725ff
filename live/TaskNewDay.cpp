/*
 * Subscribes to the clock's new-day event while enabled and lowers the shared reload flag whenever
 * it fires.
 */
#include "live/TaskNewDay.h"

#include "live/RoyalPassGame.h"

namespace Pellar_Tavlin::Control {

void TaskNewDay::OnEnable() {
  TimeManager* clock = TimeManager::Instance();
  const auto handler = engine::Action<>::Bind(this, &TaskNewDay::OnNewDay);
  // Removing before adding leaves one subscription even if this component was already registered.
  clock->ActionUpdateTime -= handler;
  clock->ActionUpdateTime += handler;
  clock_ = clock;
}

void TaskNewDay::OnDisable() {
  if (TimeManager* clock = clock_.get()) clock->ActionUpdateTime -= engine::Action<>::Bind(this, &TaskNewDay::OnNewDay);
  clock_ = nullptr;
}

void TaskNewDay::OnNewDay() { Data::RoyalPassGame::IsReloadTask(false); }

}  // namespace Pellar_Tavlin::Control
