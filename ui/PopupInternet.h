// PopupInternet: the no-connection notice; its back button runs the close callback and closes.
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupInternet : public PopupBase {
 public:
  engine::Ref<ButtonBase> btnBack;  // wired to Back
  std::function<void()> _actionClose;

  static void Fields(engine::FieldTable<PopupInternet>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnBack", &PopupInternet::btnBack);
  }
  void Initialize(std::function<void()> actionClose) { _actionClose = std::move(actionClose); }
  void Back() {
    if (auto action = _actionClose) action();
    Close();
  }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnBack.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupInternet::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
