// PopupChosePet: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupChosePet : public ClosingPopup {
 public:
  std::function<void(int)> actionClose;
  int32_t idPet = 0;
  int32_t levelPet = 0;

  static void Fields(engine::FieldTable<PopupChosePet>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void(int)> actionClose, int32_t idPet, int32_t levelPet) {
    this->actionClose = std::move(actionClose);
    this->idPet = idPet;
    this->levelPet = levelPet;
  }
};

}  // namespace Pellar_Tavlin::UI
