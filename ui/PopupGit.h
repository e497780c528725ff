// PopupGit: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include <cstdint>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupGit : public PopupBase {
 public:
  int32_t coin = 0;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupGit>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupGit::btnClose);
  }
  void Initialize(int32_t coin) { this->coin = coin; }
  void Back() { Close(); }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupGit::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
