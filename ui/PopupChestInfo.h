// PopupChestInfo: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "home/CardData.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupChestInfo : public ClosingPopup {
 public:
  Data::CardChestData* chestdata = nullptr;

  static void Fields(engine::FieldTable<PopupChestInfo>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(Data::CardChestData* chestdata) { this->chestdata = chestdata; }
};

}  // namespace Pellar_Tavlin::UI
