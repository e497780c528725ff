// PopupWinBrain: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupWinBrain : public ClosingPopup {
 public:
  std::function<void()> actionNextLevel;
  std::function<void()> actionReplayLevel;
  std::function<void()> actionBackToHome;

  static void Fields(engine::FieldTable<PopupWinBrain>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose, std::function<void()> actionNextLevel,
                  std::function<void()> actionReplayLevel, std::function<void()> actionBackToHome) {
    this->actionClose = std::move(actionClose);
    this->actionNextLevel = std::move(actionNextLevel);
    this->actionReplayLevel = std::move(actionReplayLevel);
    this->actionBackToHome = std::move(actionBackToHome);
  }
};

}  // namespace Pellar_Tavlin::UI
