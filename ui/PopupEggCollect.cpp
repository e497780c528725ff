/*
 * Fills the popup for one opening and returns control to the opener through a stored callback.
 * Initialize has to run first, since it sets the egg, the count and the callback that the close
 * button's Back calls.
 */
#include "ui/PopupEggCollect.h"

#include <string>

#include "data/AudioManager.h"
#include "ui/EggSkin.h"

namespace Pellar_Tavlin::UI {

void PopupEggCollect::Fields(engine::FieldTable<PopupEggCollect>& t) {
  t.Inherit<PopupBase>();
  t.Ref("skeEgg", &PopupEggCollect::skeEgg)
      .Ref("txtNumEgg", &PopupEggCollect::txtNumEgg)
      .Ref("btnClose", &PopupEggCollect::btnClose);
}

void PopupEggCollect::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupEggCollect::Back));
}

void PopupEggCollect::Initialize(int32_t idEgg, int32_t numEgg, std::function<void()> close) {
  actionClose = std::move(close);
  SetEggSkin(skeEgg.get(), idEgg);
  if (engine::Label* l = txtNumEgg.get()) l->text(std::to_string(numEgg));
  Control::AudioManager::Instance()->PlayAudioGetEggpPiece();
}

void PopupEggCollect::Back() {
  Close();
  // Works on a local copy, so the callback may open this popup again and replace actionClose while
  // it runs.
  if (auto action = actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
