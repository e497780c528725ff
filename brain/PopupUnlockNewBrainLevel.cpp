/*
 * Stores two callbacks and logs the showing, then runs the callback of the pressed button; going
 * to the brain levels leaves any closing to the callback, while the other button closes the screen
 * first.
 */
#include "brain/PopupUnlockNewBrainLevel.h"

#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::UI {

void PopupUnlockNewBrainLevel::Fields(engine::FieldTable<PopupUnlockNewBrainLevel>& t) {
  t.Inherit<PopupBase>();
  t.Ref("btnGoNow", &PopupUnlockNewBrainLevel::btnGoNow).Ref("btnClose", &PopupUnlockNewBrainLevel::btnClose);
}

void PopupUnlockNewBrainLevel::OnCreate() {
  if (ButtonBase* b = btnGoNow.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupUnlockNewBrainLevel::GoNow));
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupUnlockNewBrainLevel::Win));
}

void PopupUnlockNewBrainLevel::Initialize(std::function<void()> actionPlayBrainLevel, std::function<void()> actionClose) {
  _actionPlayBrainLevel = std::move(actionPlayBrainLevel);
  _actionClose = std::move(actionClose);
  Control::MyAnalytic::LogEvent("brain_mode_unlock_show");
}

void PopupUnlockNewBrainLevel::GoNow() {
  if (auto play = _actionPlayBrainLevel) play();
  Control::MyAnalytic::LogEvent("click_play_popup_unlock_new_brain_level");
}

void PopupUnlockNewBrainLevel::Win() {
  Close();
  // The screen is already closed here, so a callback that opens it again is not undone by Close.
  // The local copy keeps the running function alive while Initialize replaces the stored one.
  if (auto close = _actionClose) close();
}

}  // namespace Pellar_Tavlin::UI
