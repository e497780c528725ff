// PopupDecorShow: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupDecorShow : public ClosingPopup {
 public:
  std::function<void(bool)> actionClose;

  static void Fields(engine::FieldTable<PopupDecorShow>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void(bool)> actionClose) { this->actionClose = std::move(actionClose); }
};

}  // namespace Pellar_Tavlin::UI
