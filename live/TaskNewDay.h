// TaskNewDay: lets the task screen redraw its tasks once per server day. It sits beside the trusted
// clock on the scenes' managers object and, while enabled, clears RoyalPassGame::IsReloadTask each
// time the clock starts a new day (the first trusted time ever starts one too). The next time the
// task screen goes online it then draws new tasks and sets the flag again. Clearing is idempotent,
// so the copies that several scenes' managers objects may hold at once do no harm.
#pragma once

#include "data/TimeManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class TaskNewDay : public engine::Behaviour {
 public:
  static void Fields(engine::FieldTable<TaskNewDay>&) {}

  void OnEnable() override;
  void OnDisable() override;

  void OnNewDay();

 private:
  // The clock listened to; a clock already gone at disabling is left alone (no new one is made).
  engine::Ref<TimeManager> clock_;
};

}  // namespace Pellar_Tavlin::Control
