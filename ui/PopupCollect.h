// PopupCollect: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "live/StateWinStreak.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupCollect : public ClosingPopup {
 public:
  engine::Ref<Data::StateWinStreak> state;

  static void Fields(engine::FieldTable<PopupCollect>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose, Data::StateWinStreak* state) {
    this->actionClose = std::move(actionClose);
    this->state = state;
  }
};

}  // namespace Pellar_Tavlin::UI
