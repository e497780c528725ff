// PopupDaughterSkinGiftCode: asks for the code of one locked daughter skin
// (no more characters than its code has). See SkinGiftCodePopup.
#pragma once

#include <functional>

#include "ui/SkinDaughterData.h"
#include "ui/SkinGiftCodePopup.h"

namespace Pellar_Tavlin::UI {

class PopupDaughterSkinGiftCode : public SkinGiftCodePopup {
 public:
  // The skin asked for, as the opener gave it; only its code is read, once, by Initialize.
  Data::SkinDaughterData* skinGiftCode = nullptr;

  static void Fields(engine::FieldTable<PopupDaughterSkinGiftCode>& t) { t.Inherit<SkinGiftCodePopup>(); }
  // Called by the registry: the right code runs actionClose after closing.
  void Initialize(Data::SkinDaughterData* skin, std::function<void()> actionClose) {
    skinGiftCode = skin;
    Prepare(skin ? &skin->code : nullptr, skin ? static_cast<int32_t>(skin->code.size()) : maxChar,
            std::move(actionClose));
  }
};

}  // namespace Pellar_Tavlin::UI
