// PopupDecor: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "home/DecorManager.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupDecor : public ClosingPopup {
 public:
  engine::Ref<Data::DecorManager> decorManager;

  static void Fields(engine::FieldTable<PopupDecor>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(Data::DecorManager* decorManager, std::function<void()> actionClose) {
    this->decorManager = decorManager;
    this->actionClose = std::move(actionClose);
  }
};

}  // namespace Pellar_Tavlin::UI
