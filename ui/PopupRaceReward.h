// PopupRaceReward: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupRaceReward : public ClosingPopup {
 public:
  int32_t rank = 0;

  static void Fields(engine::FieldTable<PopupRaceReward>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose, int32_t rank) {
    this->actionClose = std::move(actionClose);
    this->rank = rank;
  }
};

}  // namespace Pellar_Tavlin::UI
