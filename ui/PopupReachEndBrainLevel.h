// PopupReachEndBrainLevel: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupReachEndBrainLevel : public PopupBase {
 public:
  std::function<void()> actionGoNow;
  std::function<void()> actionGoHome;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupReachEndBrainLevel>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupReachEndBrainLevel::btnClose);
  }
  void Initialize(std::function<void()> actionGoNow, std::function<void()> actionGoHome) {
    this->actionGoNow = std::move(actionGoNow);
    this->actionGoHome = std::move(actionGoHome);
  }
  void Back() { Close(); }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get())
      b->onClick.AddListener(engine::Action<>::Bind(this, &PopupReachEndBrainLevel::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
