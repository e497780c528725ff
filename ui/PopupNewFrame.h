// PopupNewFrame: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "live/ProfleData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupNewFrame : public PopupBase {
 public:
  Data::FrameData* data = nullptr;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupNewFrame>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupNewFrame::btnClose);
  }
  void Initialize(Data::FrameData* data) { this->data = data; }
  void Back() { Close(); }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupNewFrame::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
