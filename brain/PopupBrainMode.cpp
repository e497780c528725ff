/*
 * Closes the screen or leaves for the normal game on a button press, running the callbacks that
 * Initialize stored; the buttons are wired in OnCreate.
 */
#include "brain/PopupBrainMode.h"

namespace Pellar_Tavlin::UI {

void PopupBrainMode::Fields(engine::FieldTable<PopupBrainMode>& t) {
  t.Inherit<PopupBase>();
  t.Ref("btnClose", &PopupBrainMode::btnClose).Ref("btnPlayNormal", &PopupBrainMode::btnPlayNormal);
}

void PopupBrainMode::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupBrainMode::ClosePopup));
  if (ButtonBase* b = btnPlayNormal.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &PopupBrainMode::PlayNormalMode));
}

void PopupBrainMode::Initialize(std::function<void()> actionClose, std::function<void()> actionToNormalMode) {
  _actionClose = std::move(actionClose);
  _actionToNormalMode = std::move(actionToNormalMode);
}

void PopupBrainMode::ClosePopup() {
  Close();
  // Called through a local copy, so the function being run stays alive even if it leads to
  // Initialize replacing the stored one. An empty callback is skipped.
  if (auto close = _actionClose) close();
}

void PopupBrainMode::PlayNormalMode() {
  if (auto play = _actionToNormalMode) play();
}

}  // namespace Pellar_Tavlin::UI
