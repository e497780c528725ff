// PopupCardReward: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it, then calls the close callback. Its own content comes with the screen itself.
#pragma once

#include <functional>

#include "home/CardData.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupCardReward : public ClosingPopup {
 public:
  Data::CardAlbum* albumData = nullptr;

  static void Fields(engine::FieldTable<PopupCardReward>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(std::function<void()> actionClose, Data::CardAlbum* albumData) {
    this->actionClose = std::move(actionClose);
    this->albumData = albumData;
  }
};

}  // namespace Pellar_Tavlin::UI
