// PopupChestOpen: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupChestOpen : public ClosingPopup {
 public:
  engine::Ref<engine::Transform> chestStart;
  int32_t typeChestMove = 0;

  static void Fields(engine::FieldTable<PopupChestOpen>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose, engine::Transform* chestStart, int32_t typeChestMove) {
    this->actionClose = std::move(actionClose);
    this->chestStart = chestStart;
    this->typeChestMove = typeChestMove;
  }
};

}  // namespace Pellar_Tavlin::UI
