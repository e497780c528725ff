// PopupNewCard: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "home/CardData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupNewCard : public PopupBase {
 public:
  Data::CardData* data = nullptr;
  std::function<void()> actionClose;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupNewCard>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupNewCard::btnClose);
  }
  void Initialize(Data::CardData* data, std::function<void()> actionClose) {
    this->data = data;
    this->actionClose = std::move(actionClose);
  }
  // Closes first, so the callback may open this screen again.
  void Back() {
    Close();
    if (auto action = actionClose) action();
  }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupNewCard::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
