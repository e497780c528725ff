// PopupLogin: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupLogin : public ClosingPopup {
 public:
  bool isShowRank = false;

  static void Fields(engine::FieldTable<PopupLogin>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose, bool isShowRank) {
    this->actionClose = std::move(actionClose);
    this->isShowRank = isShowRank;
  }
};

}  // namespace Pellar_Tavlin::UI
