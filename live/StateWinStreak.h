// StateWinStreak: one group of five wins on the win-streak screen. Only the bar and the count the
// collect screen is opened with so far; the group's items come with the win streak.
#pragma once

#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"

namespace Pellar_Tavlin::Data {

class StateWinStreak : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> process;  // the group's bar
  int32_t countCurrent = 0;
};

}  // namespace Pellar_Tavlin::Data
