// PopupRate: the small rating request the win popups open. It has no per-showing state: its buttons
// are wired once, when it is first shown.
#pragma once

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupRate : public PopupBase {
 public:
  engine::Ref<ButtonBase> btnRate;   // wired to Rate
  engine::Ref<ButtonBase> btnLater;  // closes

  static void Fields(engine::FieldTable<PopupRate>& t);
  void Initialize() {}
  // Logs "click_rate", sends the player to the review flow and closes. Does not mark the rating
  // as clicked.
  void Rate();
  void Later() { Close(); }

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
