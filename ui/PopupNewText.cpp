/*
 * OnCreate does the setup that must happen once, the flare and the close listener, and Initialize
 * does what belongs to one name style. Calling Initialize again therefore adds no second listener.
 */
#include "ui/PopupNewText.h"

#include "data/AudioManager.h"
#include "ui/PopupUnlockSkin.h"

namespace Pellar_Tavlin::UI {

void PopupNewText::Fields(engine::FieldTable<PopupNewText>& t) {
  t.Inherit<PopupBase>();
  t.Ref("textUI", &PopupNewText::textUI).Ref("flare", &PopupNewText::flare).Ref("btnClose", &PopupNewText::btnClose);
}

void PopupNewText::OnCreate() {
  StartFlare(flare.get());
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupNewText::Close));
}

void PopupNewText::Initialize(Data::TextData* data) {
  Control::AudioManager::Instance()->PlayAudioNewSkin();
  // A missing view skips the drawing but not the sound.
  if (TextUI* view = textUI.get()) view->UpdateModel(data);
}

}  // namespace Pellar_Tavlin::UI
