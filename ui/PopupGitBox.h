// PopupGitBox: what the gift box is and how it fills, as a page of text. Its close button closes it.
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
  // Nothing to set: the page is the template's.
  void Initialize() {}

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupGitBox::Close));
  }
};

}  // namespace Pellar_Tavlin::UI
