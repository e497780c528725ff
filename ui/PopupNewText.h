// PopupNewText: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "live/ProfleData.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupNewText : public ClosingPopup {
 public:
  Data::TextData* data = nullptr;

  static void Fields(engine::FieldTable<PopupNewText>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(Data::TextData* data) { this->data = data; }
};

}  // namespace Pellar_Tavlin::UI
