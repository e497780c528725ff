// PopupFacebook: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupFacebook : public ClosingPopup {
 public:
  std::function<void()> actionReceiveGift;

  static void Fields(engine::FieldTable<PopupFacebook>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose, std::function<void()> actionReceiveGift) {
    this->actionClose = std::move(actionClose);
    this->actionReceiveGift = std::move(actionReceiveGift);
  }
};

}  // namespace Pellar_Tavlin::UI
