// PopupDailyReward: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::Daily {

using UI::ClosingPopup;

class PopupDailyReward : public ClosingPopup {
 public:

  static void Fields(engine::FieldTable<PopupDailyReward>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose) { this->actionClose = std::move(actionClose); }
};

}  // namespace Pellar_Tavlin::Daily
