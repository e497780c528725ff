// StateWinStreak: one group of five wins on the win-streak screen: its bar, its reward places in
// order and the streak count it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "live/WinStreakItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"

namespace Pellar_Tavlin::Data {

class StateWinStreak : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> process;  // the group's bar
  std::vector<engine::Ref<WinStreakItem>> items;
  int32_t countCurrent = 0;

  static void Fields(engine::FieldTable<StateWinStreak>& t) {
    t.Ref("process", &StateWinStreak::process)
        .Field("items", &StateWinStreak::items)
        .Field("countCurrent", &StateWinStreak::countCurrent);
  }

  int32_t Count() const { return static_cast<int32_t>(items.size()); }
  const std::vector<engine::Ref<WinStreakItem>>& Items() const { return items; }
};

}  // namespace Pellar_Tavlin::Data
