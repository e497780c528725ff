// PopupProfile: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupProfile : public PopupBase {
 public:
  std::function<void()> actionClose;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupProfile>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupProfile::btnClose);
  }
  void Initialize(std::function<void()> actionClose) { this->actionClose = std::move(actionClose); }
  // Closes first, so the callback may open this screen again.
  void Back() {
    Close();
    if (auto action = actionClose) action();
  }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupProfile::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
