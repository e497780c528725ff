// PopupEggCollect: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupEggCollect : public PopupBase {
 public:
  int32_t idEgg = 0;
  int32_t numEgg = 0;
  std::function<void()> actionClose;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupEggCollect>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupEggCollect::btnClose);
  }
  void Initialize(int32_t idEgg, int32_t numEgg, std::function<void()> actionClose) {
    this->idEgg = idEgg;
    this->numEgg = numEgg;
    this->actionClose = std::move(actionClose);
  }
  // Closes first, so the callback may open this screen again.
  void Back() {
    Close();
    if (auto action = actionClose) action();
  }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupEggCollect::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
