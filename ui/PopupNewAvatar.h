// PopupNewAvatar: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "live/ProfleData.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupNewAvatar : public ClosingPopup {
 public:
  Data::AvatarData* data = nullptr;

  static void Fields(engine::FieldTable<PopupNewAvatar>& t) { t.Inherit<ClosingPopup>(); }
  void Initialize(Data::AvatarData* data) { this->data = data; }
};

}  // namespace Pellar_Tavlin::UI
