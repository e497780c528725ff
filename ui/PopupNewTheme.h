// PopupNewTheme: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "live/ProfleData.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupNewTheme : public ClosingPopup {
 public:
  Data::ThemeData* data = nullptr;

  static void Fields(engine::FieldTable<PopupNewTheme>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(Data::ThemeData* data) { this->data = data; }
};

}  // namespace Pellar_Tavlin::UI
