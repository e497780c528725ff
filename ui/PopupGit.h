// PopupGit: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include <cstdint>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupGit : public ClosingPopup {
 public:
  int32_t coin = 0;

  static void Fields(engine::FieldTable<PopupGit>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(int32_t coin) { this->coin = coin; }
};

}  // namespace Pellar_Tavlin::UI
