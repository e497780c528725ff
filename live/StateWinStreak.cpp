/*
 * Moves a group's bar to a streak count and marks the group's places once the bar has arrived.
 * UpdateUI stores countCurrent first, which HaveCollect and RefreshUI read, then either finishes
 * at once or leaves the finish to the tween's callback. Both ways end in Refresh and then the
 * caller's callback.
 */
#include "live/StateWinStreak.h"

#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::Data {

bool StateWinStreak::HaveCollect() const {
  const WinStreakItem* last = itemMax();
  return last && countCurrent == last->Index() && !last->IsCollect();
}

void StateWinStreak::DefautUI() {
  for (const engine::Ref<WinStreakItem>& ref : items)
    if (WinStreakItem* item = ref.get()) item->Deactive();
}

void StateWinStreak::Init() {
  for (const engine::Ref<WinStreakItem>& ref : items)
    if (WinStreakItem* item = ref.get()) item->Init();
}

void StateWinStreak::RefreshUI() { Refresh(countCurrent); }

void StateWinStreak::Refresh(int32_t count) {
  for (const engine::Ref<WinStreakItem>& ref : items) {
    WinStreakItem* item = ref.get();
    if (!item) continue;
    if (item->Index() > count)
      item->Deactive();
    else
      item->Active();
  }
}

void StateWinStreak::StopUI() {
  if (engine::Image* bar = process.get()) tweens::Kill(bar);
}

void StateWinStreak::UpdateUI(int32_t count, float time, std::function<void()> actionCompleted) {
  countCurrent = count;
  const WinStreakItem* first = itemMin();
  const int32_t span = Count() - 1;
  // With places numbered 6 to 10 span is 4, so a count of 8 gives (8 - 6) / 4 = 0.5. A single
  // place makes span 0, and the test avoids dividing by it.
  const float target =
      first && span > 0 ? static_cast<float>(count - first->Index()) / static_cast<float>(span) : 0.0f;
  engine::Image* bar = process.get();
  StopUI();
  if (!bar || time <= 0.0f) {
    if (bar) bar->fillAmount = target < 0.0f ? 0.0f : (target > 1.0f ? 1.0f : target);
    Refresh(count);
    if (actionCompleted) actionCompleted();
    return;
  }
  // The group may be gone when the tween ends; the callback then returns without calling done.
  engine::Ref<StateWinStreak> self(this);
  tweens::DOFillAmount(bar, target, time)
      .SetEase(tweens::Ease::Linear)
      .OnComplete([self, count, done = std::move(actionCompleted)] {
        StateWinStreak* s = self.get();
        if (!s) return;
        s->Refresh(count);
        if (done) done();
      });
}

}  // namespace Pellar_Tavlin::Data
