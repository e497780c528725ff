// PopupPuzzle: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "home/DecorData.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupPuzzle : public ClosingPopup {
 public:
  Data::DecorData* decorData = nullptr;

  static void Fields(engine::FieldTable<PopupPuzzle>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose, Data::DecorData* decorData) {
    this->actionClose = std::move(actionClose);
    this->decorData = decorData;
  }
};

}  // namespace Pellar_Tavlin::UI
