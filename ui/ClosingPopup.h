// ClosingPopup: a screen whose only control so far is its close button. Pressing it closes the screen
// and then runs actionClose when set (after closing, so the action may open the screen again). A
// screen whose close action takes an argument declares its own actionClose and wires the button to
// its own closing, which decides what to pass back (this actionClose is then never run).
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class ClosingPopup : public PopupBase {
 public:
  std::function<void()> actionClose;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<ClosingPopup>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &ClosingPopup::btnClose);
  }
  void Back() {
    Close();
    if (auto action = actionClose) action();
  }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &ClosingPopup::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
