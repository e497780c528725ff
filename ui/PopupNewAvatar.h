// PopupNewAvatar: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "live/ProfleData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupNewAvatar : public PopupBase {
 public:
  Data::AvatarData* data = nullptr;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupNewAvatar>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupNewAvatar::btnClose);
  }
  void Initialize(Data::AvatarData* data) { this->data = data; }
  void Back() { Close(); }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupNewAvatar::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
