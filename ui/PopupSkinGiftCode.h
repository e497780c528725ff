// PopupSkinGiftCode: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "ui/ClosingPopup.h"
#include "ui/SkinData.h"

namespace Pellar_Tavlin::UI {

class PopupSkinGiftCode : public ClosingPopup {
 public:
  Data::SkinData* skin = nullptr;

  static void Fields(engine::FieldTable<PopupSkinGiftCode>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(Data::SkinData* skin, std::function<void()> actionClose) {
    this->skin = skin;
    this->actionClose = std::move(actionClose);
  }
};

}  // namespace Pellar_Tavlin::UI
