// PopupNewCard: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "home/CardData.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupNewCard : public ClosingPopup {
 public:
  Data::CardData* data = nullptr;

  static void Fields(engine::FieldTable<PopupNewCard>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(Data::CardData* data, std::function<void()> actionClose) {
    this->data = data;
    this->actionClose = std::move(actionClose);
  }
};

}  // namespace Pellar_Tavlin::UI
