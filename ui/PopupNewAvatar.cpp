/*
 * Splits the work in two: OnCreate starts the flare and wires the close button, while Initialize
 * handles the record of one showing. Initialize adds no listener, so calling it again does not
 * make one press close twice.
 */
#include "ui/PopupNewAvatar.h"

#include "data/AudioManager.h"
#include "ui/PopupUnlockSkin.h"

namespace Pellar_Tavlin::UI {

void PopupNewAvatar::Fields(engine::FieldTable<PopupNewAvatar>& t) {
  t.Inherit<PopupBase>();
  t.Ref("avatarUI", &PopupNewAvatar::avatarUI).Ref("flare", &PopupNewAvatar::flare).Ref("btnClose", &PopupNewAvatar::btnClose);
}

void PopupNewAvatar::OnCreate() {
  StartFlare(flare.get());
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupNewAvatar::Close));
}

void PopupNewAvatar::Initialize(Data::AvatarData* data) {
  Control::AudioManager::Instance()->PlayAudioNewSkin();
  // The sound has already started, so it is heard even with no view assigned.
  if (AvatarUI* view = avatarUI.get()) view->UpdateModelUI(data);
}

}  // namespace Pellar_Tavlin::UI
