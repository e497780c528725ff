// PopupChosePet: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupChosePet : public PopupBase {
 public:
  std::function<void(int)> actionClose;
  int32_t idPet = 0;
  int32_t levelPet = 0;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupChosePet>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupChosePet::btnClose);
  }
  void Initialize(std::function<void(int)> actionClose, int32_t idPet, int32_t levelPet) {
    this->actionClose = std::move(actionClose);
    this->idPet = idPet;
    this->levelPet = levelPet;
  }
  void Back() { Close(); }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupChosePet::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
