// PopupDecorShow: the room reveal after the room cut scene. It keeps what it was opened with; its
// close button closes it and then reports to the opener whether the player goes on to the next decor
// (false until the screen's own content offers that), so the level flow waiting on it goes on.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupDecorShow : public ClosingPopup {
 public:
  std::function<void(bool)> actionClose;
  bool isNextDecor = false;

  static void Fields(engine::FieldTable<PopupDecorShow>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void(bool)> actionClose) {
    this->actionClose = std::move(actionClose);
    isNextDecor = false;
  }
  // Closes, then runs actionClose(isNextDecor) when set (after closing, so the action may open the
  // screen again).
  void Hide() {
    Close();
    if (auto action = actionClose) action(isNextDecor);
  }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupDecorShow::Hide));
  }
};

}  // namespace Pellar_Tavlin::UI
