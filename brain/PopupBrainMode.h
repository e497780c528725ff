// PopupBrainMode: the brain mode's notice for a player who has not reached it yet. It invites them
// back to the normal game (the to-normal callback starts it) or simply closes.
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupBrainMode : public PopupBase {
 public:
  std::function<void()> _actionClose;
  std::function<void()> _actionToNormalMode;
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ButtonBase> btnPlayNormal;

  static void Fields(engine::FieldTable<PopupBrainMode>& t);

  void Initialize(std::function<void()> actionClose, std::function<void()> actionToNormalMode);
  // Closes the screen, then runs the close callback when there is one.
  void ClosePopup();
  // Runs the to-normal callback (which leaves the screen with the scene).
  void PlayNormalMode();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
