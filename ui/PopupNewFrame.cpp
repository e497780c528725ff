/*
 * Keeps setup apart from content: OnCreate starts the flare and hooks up the close button, and
 * Initialize plays the sound and passes the frame record on. Since listeners are added only in
 * OnCreate, repeated Initialize calls do not stack them.
 */
#include "ui/PopupNewFrame.h"

#include "data/AudioManager.h"
#include "ui/PopupUnlockSkin.h"

namespace Pellar_Tavlin::UI {

void PopupNewFrame::Fields(engine::FieldTable<PopupNewFrame>& t) {
  t.Inherit<PopupBase>();
  t.Ref("frameUI", &PopupNewFrame::frameUI).Ref("flare", &PopupNewFrame::flare).Ref("btnClose", &PopupNewFrame::btnClose);
}

void PopupNewFrame::OnCreate() {
  StartFlare(flare.get());
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupNewFrame::Close));
}

void PopupNewFrame::Initialize(Data::FrameData* data) {
  Control::AudioManager::Instance()->PlayAudioNewSkin();
  // Without an assigned view only the picture is skipped.
  if (FrameUI* view = frameUI.get()) view->UpdateModelUI(data);
}

}  // namespace Pellar_Tavlin::UI
