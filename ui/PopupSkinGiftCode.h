// PopupSkinGiftCode: asks for the code of one locked mother skin
// (at most maxChar characters). See SkinGiftCodePopup.
#pragma once

#include <functional>

#include "ui/SkinData.h"
#include "ui/SkinGiftCodePopup.h"

namespace Pellar_Tavlin::UI {

class PopupSkinGiftCode : public SkinGiftCodePopup {
 public:
  // The skin asked for, as the opener gave it; only its code is read, once, by Initialize.
  Data::SkinData* skinGiftCode = nullptr;

  static void Fields(engine::FieldTable<PopupSkinGiftCode>& t) { t.Inherit<SkinGiftCodePopup>(); }
  // Called by the registry: the right code runs actionClose after closing.
  void Initialize(Data::SkinData* skin, std::function<void()> actionClose) {
    skinGiftCode = skin;
    Prepare(skin ? &skin->code : nullptr, maxChar, std::move(actionClose));
  }
};

}  // namespace Pellar_Tavlin::UI
