// PopupBrainChooseLevel: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupBrainChooseLevel : public ClosingPopup {
 public:
  std::function<void()> actionPlayLevel;

  static void Fields(engine::FieldTable<PopupBrainChooseLevel>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose, std::function<void()> actionPlayLevel) {
    this->actionClose = std::move(actionClose);
    this->actionPlayLevel = std::move(actionPlayLevel);
  }
};

}  // namespace Pellar_Tavlin::UI
