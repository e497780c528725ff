// PopupNewTheme: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "live/ProfleData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupNewTheme : public PopupBase {
 public:
  Data::ThemeData* data = nullptr;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupNewTheme>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupNewTheme::btnClose);
  }
  void Initialize(Data::ThemeData* data) { this->data = data; }
  void Back() { Close(); }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupNewTheme::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
