// PopupDecorShow: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupDecorShow : public PopupBase {
 public:
  std::function<void(bool)> actionClose;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupDecorShow>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupDecorShow::btnClose);
  }
  void Initialize(std::function<void(bool)> actionClose) { this->actionClose = std::move(actionClose); }
  void Back() { Close(); }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupDecorShow::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
