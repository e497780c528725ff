/*
 * Counts a label down once a second. Enabling starts the coroutine and disabling stops it, while
 * timeCurrent keeps the remaining seconds between runs.
 */
#include "live/TimeRemaind.h"

#include "platform/engine/system/NumberText.h"
#include "platform/engine/system/TimeSpan.h"

namespace Pellar_Tavlin::UI {

void TimeRemaind::Fields(engine::FieldTable<TimeRemaind>& t) {
  t.Ref("txtTime", &TimeRemaind::txtTime).Field("timeCurrent", &TimeRemaind::timeCurrent);
}

void TimeRemaind::OnEnable() { _routine = StartCoroutine(CountDown()); }

void TimeRemaind::OnDisable() { StopCoroutine(_routine); }

void TimeRemaind::UpdateTime(int32_t t) {
  timeCurrent = t;
  // An inactive object only stores the value; OnEnable starts the countdown from it.
  if (!isActiveAndEnabled()) return;
  // Stopping the old loop keeps two from counting at once.
  StopCoroutine(_routine);
  _routine = StartCoroutine(CountDown());
}

engine::Coroutine TimeRemaind::CountDown() {
  engine::Ref<TimeRemaind> self(this);
  for (;;) {
    TimeRemaind* me = self.get();
    if (!me) co_return;
    // Zero is still shown, then the value rests at -1 and the last text stays.
    if (me->timeCurrent >= 0) {
      if (engine::Label* l = me->txtTime.get()) l->text(ConvertTimeToString(me->timeCurrent));
      me->timeCurrent -= 1;
    }
    co_await engine::WaitForSeconds(1.0f);
  }
}

std::string TimeRemaind::ConvertTimeToString(int32_t seconds) {
  const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds > 0 ? seconds : 0);
  // The two largest useful units: 90000 gives "01d 01h", 3600 "01h 00m" and 3599 "59m 59s".
  if (span.Days() > 0) return engine::Format("{0:00}d {1:00}h", span.Days(), span.Hours());
  if (span.Hours() == 0) return engine::Format("{0:00}m {1:00}s", span.Minutes(), span.Seconds());
  return engine::Format("{0:00}h {1:00}m", span.Hours(), span.Minutes());
}

}  // namespace Pellar_Tavlin::UI
