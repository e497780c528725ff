// PopupGiftCode: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"
#include "ui/SkinPinData.h"

namespace Pellar_Tavlin::UI {

class PopupGiftCode : public ClosingPopup {
 public:
  Data::SkinPinData* skin = nullptr;

  static void Fields(engine::FieldTable<PopupGiftCode>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(Data::SkinPinData* skin, std::function<void()> actionClose) {
    this->skin = skin;
    this->actionClose = std::move(actionClose);
  }
};

}  // namespace Pellar_Tavlin::UI
