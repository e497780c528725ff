// PopupRaceInfo: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupRaceInfo : public ClosingPopup {
 public:

  static void Fields(engine::FieldTable<PopupRaceInfo>& t) { t.Inherit<ClosingPopup>(); }
};

}  // namespace Pellar_Tavlin::UI
