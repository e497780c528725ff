// PopupRoomSwitch: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "home/DecorItem.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupRoomSwitch : public PopupBase {
 public:
  engine::Ref<Data::DecorItem> item;
  std::function<void()> actionClose;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupRoomSwitch>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupRoomSwitch::btnClose);
  }
  void Initialize(Data::DecorItem* item, std::function<void()> actionClose) {
    this->item = item;
    this->actionClose = std::move(actionClose);
  }
  // Closes first, so the callback may open this screen again.
  void Back() {
    Close();
    if (auto action = actionClose) action();
  }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRoomSwitch::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
