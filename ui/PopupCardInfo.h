// PopupCardInfo: the rules of the cards (where cards come from, their star classes, what extra copies
// become, what a full album gives). Everything it shows is authored in its template; its close
// button only closes it.
#pragma once

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupCardInfo : public PopupBase {
 public:
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupCardInfo>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupCardInfo::btnClose);
  }
  void Initialize() {}

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupCardInfo::Close));
  }
};

}  // namespace Pellar_Tavlin::UI
