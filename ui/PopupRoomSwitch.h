// PopupRoomSwitch: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "home/DecorItem.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupRoomSwitch : public ClosingPopup {
 public:
  engine::Ref<Data::DecorItem> item;

  static void Fields(engine::FieldTable<PopupRoomSwitch>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(Data::DecorItem* item, std::function<void()> actionClose) {
    this->item = item;
    this->actionClose = std::move(actionClose);
  }
};

}  // namespace Pellar_Tavlin::UI
