// PopupUnlockNewBrainLevel: tells the player in the normal game that new brain levels are open. Going
// now enters the brain scene through the play callback; the other button closes the screen and lets
// the normal win flow go on (the close callback).
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupUnlockNewBrainLevel : public PopupBase {
 public:
  std::function<void()> _actionPlayBrainLevel;
  std::function<void()> _actionClose;
  engine::Ref<ButtonBase> btnGoNow;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupUnlockNewBrainLevel>& t);

  // Keeps the callbacks and logs "brain_mode_unlock_show" (once per showing).
  void Initialize(std::function<void()> actionPlayBrainLevel, std::function<void()> actionClose);
  // Runs the play callback, then logs "click_play_popup_unlock_new_brain_level".
  void GoNow();
  // Closes the screen, then runs the close callback (the next step of the win flow, which may open
  // another screen or this one again).
  void Win();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
