// PopupReachEndBrainLevel: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupReachEndBrainLevel : public ClosingPopup {
 public:
  std::function<void()> actionGoNow;
  std::function<void()> actionGoHome;

  static void Fields(engine::FieldTable<PopupReachEndBrainLevel>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionGoNow, std::function<void()> actionGoHome) {
    this->actionGoNow = std::move(actionGoNow);
    this->actionGoHome = std::move(actionGoHome);
  }
};

}  // namespace Pellar_Tavlin::UI
