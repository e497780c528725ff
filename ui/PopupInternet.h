// PopupInternet: the no-network notice; its back control calls the close callback and closes.
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupInternet : public PopupBase {
 public:
  std::function<void()> _actionClose;

  static void Fields(engine::FieldTable<PopupInternet>& t) { t.Inherit<PopupBase>(); }
  void Back() {
    if (_actionClose) _actionClose();
    Close();
  }
};

}  // namespace Pellar_Tavlin::UI
