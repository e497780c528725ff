// PopupGitBox: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupGitBox : public PopupBase {
 public:
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupGitBox>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupGitBox::btnClose);
  }
  void Initialize() {}
  void Back() { Close(); }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupGitBox::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
