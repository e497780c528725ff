// PopupBrainMode: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupBrainMode : public ClosingPopup {
 public:
  std::function<void()> actionToNormalMode;

  static void Fields(engine::FieldTable<PopupBrainMode>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose, std::function<void()> actionToNormalMode) {
    this->actionClose = std::move(actionClose);
    this->actionToNormalMode = std::move(actionToNormalMode);
  }
};

}  // namespace Pellar_Tavlin::UI
