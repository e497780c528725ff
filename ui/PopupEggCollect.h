// PopupEggCollect: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupEggCollect : public ClosingPopup {
 public:
  int32_t idEgg = 0;
  int32_t numEgg = 0;

  static void Fields(engine::FieldTable<PopupEggCollect>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(int32_t idEgg, int32_t numEgg, std::function<void()> actionClose) {
    this->idEgg = idEgg;
    this->numEgg = numEgg;
    this->actionClose = std::move(actionClose);
  }
};

}  // namespace Pellar_Tavlin::UI
