// PopupNewText: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "live/ProfleData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupNewText : public PopupBase {
 public:
  Data::TextData* data = nullptr;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupNewText>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupNewText::btnClose);
  }
  void Initialize(Data::TextData* data) { this->data = data; }
  void Back() { Close(); }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupNewText::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
