// StateWinStreak: one group of five wins on the win-streak screen: its bar, its reward places in
// order and the streak count it shows. The bar fills from the group's first win number to its last;
// the places refresh to reached or not reached when the bar arrives.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "live/WinStreakItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"

namespace Pellar_Tavlin::Data {

class StateWinStreak : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> process;  // the group's bar, a filled image
  std::vector<engine::Ref<WinStreakItem>> items;
  int32_t countCurrent = 0;

  static void Fields(engine::FieldTable<StateWinStreak>& t) {
    t.Ref("process", &StateWinStreak::process)
        .Field("items", &StateWinStreak::items)
        .Field("countCurrent", &StateWinStreak::countCurrent);
  }

  int32_t Count() const { return static_cast<int32_t>(items.size()); }
  const std::vector<engine::Ref<WinStreakItem>>& Items() const { return items; }
  // The first and last places; null without places (or when that place is gone).
  WinStreakItem* itemMin() const { return items.empty() ? nullptr : items.front().get(); }
  WinStreakItem* itemMax() const { return items.empty() ? nullptr : items.back().get(); }
  // The streak stands on the group's last win and that rung is not collected yet.
  bool HaveCollect() const;
  void Defaut(int32_t count) { countCurrent = count; }
  void DefautUI();
  void Init();
  // Places up to countCurrent reached, the others not.
  void RefreshUI();
  // Shows count: the bar goes to (count - first win number) / (Count - 1) over time seconds (at once
  // when time is 0), then the places up to count are reached and the others not, then
  // actionCompleted. A new call drops the bar's earlier move and its callback.
  void UpdateUI(int32_t count, float time, std::function<void()> actionCompleted);
  // Drops a running bar move without its callback.
  void StopUI();

 private:
  void Refresh(int32_t count);
};

}  // namespace Pellar_Tavlin::Data
