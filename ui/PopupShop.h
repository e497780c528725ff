// PopupShop: the shop screen as the registry opens it: it keeps the back callback and the scroll
// position it was opened at, and Back closes it and calls back. The goods come with the shop itself.
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupShop : public PopupBase {
 public:
  std::function<void()> _actionBack;
  float _scrollValue = 1.0f;

  static void Fields(engine::FieldTable<PopupShop>& t) { t.Inherit<PopupBase>(); }
  void Initialize(std::function<void()> actionBack, float scrollValue) {
    _actionBack = std::move(actionBack);
    _scrollValue = scrollValue;
  }
  void Back() {
    Close();
    if (_actionBack) _actionBack();
  }
};

}  // namespace Pellar_Tavlin::UI
