// PopupDaughterSkinGiftCode: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"
#include "ui/SkinDaughterData.h"

namespace Pellar_Tavlin::UI {

class PopupDaughterSkinGiftCode : public ClosingPopup {
 public:
  Data::SkinDaughterData* skin = nullptr;

  static void Fields(engine::FieldTable<PopupDaughterSkinGiftCode>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(Data::SkinDaughterData* skin, std::function<void()> actionClose) {
    this->skin = skin;
    this->actionClose = std::move(actionClose);
  }
};

}  // namespace Pellar_Tavlin::UI
