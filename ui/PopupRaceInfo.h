// PopupRaceInfo: the rules of the daily race. Everything it shows is authored in its template; its
// close button only closes it.
#pragma once

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupRaceInfo : public PopupBase {
 public:
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupRaceInfo>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupRaceInfo::btnClose);
  }
  void Initialize() {}

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRaceInfo::Close));
  }
};

}  // namespace Pellar_Tavlin::UI
