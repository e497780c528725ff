// PopupWinBrain: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupWinBrain : public PopupBase {
 public:
  std::function<void()> actionClose;
  std::function<void()> actionNextLevel;
  std::function<void()> actionReplayLevel;
  std::function<void()> actionBackToHome;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupWinBrain>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupWinBrain::btnClose);
  }
  void Initialize(std::function<void()> actionClose, std::function<void()> actionNextLevel,
                  std::function<void()> actionReplayLevel, std::function<void()> actionBackToHome) {
    this->actionClose = std::move(actionClose);
    this->actionNextLevel = std::move(actionNextLevel);
    this->actionReplayLevel = std::move(actionReplayLevel);
    this->actionBackToHome = std::move(actionBackToHome);
  }
  // Closes first, so the callback may open this screen again.
  void Back() {
    Close();
    if (auto action = actionClose) action();
  }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupWinBrain::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
