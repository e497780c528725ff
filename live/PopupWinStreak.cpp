/*
 * Shows the win streak on a ladder split into groups of rungs, one group visible at a time, and
 * offers that group's rewards once its bar has run. Initialize deals the ladder's data out to the
 * groups on the first opening only, while the count and the visible group are renewed on each one.
 * stateCurrent remembers the group last shown, which decides whether the bar is reset, drawn in
 * advance or simply continued.
 */
#include "live/PopupWinStreak.h"

#include <string>

#include "data/GameData.h"
#include "data/util/Waits.h"
#include "live/WinStreakResource.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;
using Data::StateWinStreak;
using Data::WinStreakItem;
using Data::WinStreakResource;

void PopupWinStreak::Fields(engine::FieldTable<PopupWinStreak>& t) {
  t.Inherit<PopupBase>();
  t.Ref("txtCount", &PopupWinStreak::txtCount)
      .Ref("btnContinue", &PopupWinStreak::btnContinue)
      .Field("states", &PopupWinStreak::states);
}

void PopupWinStreak::OnCreate() {
  if (ButtonBase* b = btnContinue.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupWinStreak::Back));
}

void PopupWinStreak::Initialize(std::function<void()> close) {
  actionClose = std::move(close);
  const int32_t streak = GameData::WinStreak();
  if (!initialized) {
    initialized = true;
    const std::vector<Data::WinStreakItemData>& rungs = WinStreakResource::Instance().datas;
    // Runs on across the groups and is raised before it is stored, so the rung at data position 0
    // gets index 1. Unset references use up no number.
    int32_t number = 0;
    for (const engine::Ref<StateWinStreak>& ref : states) {
      StateWinStreak* state = ref.get();
      if (!state) continue;
      state->Defaut(streak);
      for (const engine::Ref<WinStreakItem>& itemRef : state->items) {
        WinStreakItem* item = itemRef.get();
        if (!item) continue;
        // Places past the ladder's end hold an empty rung with no stored flag.
        if (number < static_cast<int32_t>(rungs.size()))
          item->data = rungs[static_cast<std::size_t>(number)];
        else
          item->data = Data::WinStreakItemData{.isEmpty = true};
        item->SetIndex(++number);
      }
    }
  }
  if (engine::Label* l = txtCount.get()) l->text(std::to_string(streak));
  if (ButtonBase* b = btnContinue.get()) Util::ShowDelay(b->gameObject(), CONTINUE_DELAY, true);
  UpdateState();
}

void PopupWinStreak::UpdateState() {
  for (const engine::Ref<StateWinStreak>& ref : states)
    if (StateWinStreak* s = ref.get()) s->gameObject()->SetActive(false);
  const int32_t streak = GameData::WinStreak();
  // Five wins to a group: streaks 1 to 5 give 0 and 6 gives 1. Integer division rounds towards
  // zero, so a streak of 0 also gives 0. Past the last group none is shown.
  const int32_t at = (streak - 1) / 5;
  StateWinStreak* state =
      at >= 0 && at < static_cast<int32_t>(states.size()) ? states[static_cast<std::size_t>(at)].get() : nullptr;
  if (!state) return;
  bool firstShowing = false;
  if (state != stateCurrent.get()) {
    firstShowing = stateCurrent.get() == nullptr;
    stateCurrent = state;
    state->gameObject()->SetActive(true);
    // Only a change of group resets its look; the same group keeps its bar where it stood.
    state->DefautUI();
  } else {
    state->gameObject()->SetActive(true);
  }
  state->Init();
  const WinStreakItem* first = state->itemMin();
  // On a group's first rung the bar is drawn at once, with no run and no reward callback.
  if (first && first->Index() == streak) {
    state->UpdateUI(streak, 0.0f, nullptr);
    return;
  }
  // Gives the very first run a starting point: at streak 8 the bar is set to 7, then runs to 8.
  if (firstShowing) state->UpdateUI(streak - 1, 0.0f, nullptr);
  engine::Ref<PopupWinStreak> self(this);
  engine::Ref<StateWinStreak> group(state);
  state->UpdateUI(streak, BAR_TIME, [self, group] {
    PopupWinStreak* p = self.get();
    StateWinStreak* s = group.get();
    // A screen hidden meanwhile (closed, or every popup hidden at once) opens nothing.
    if (!p || !s || p->stateCurrent.get() != s || !p->gameObject()->activeInHierarchy()) return;
    if (s->HaveCollect()) GamePopup::Instance()->ShowPopupCollect(nullptr, s);
  });
}

void PopupWinStreak::Back() {
  Close();
  // Called through a copy, because the callback may open the screen again and replace actionClose
  // while it is still running.
  if (auto action = actionClose) action();
}

// Every group is stopped, not only the current one, so no bar goes on running behind a closed
// screen.
void PopupWinStreak::OnClosed() {
  for (const engine::Ref<StateWinStreak>& ref : states)
    if (StateWinStreak* s = ref.get()) s->StopUI();
}

}  // namespace Pellar_Tavlin::UI
