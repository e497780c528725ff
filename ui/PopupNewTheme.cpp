/*
 * Builds on ClosingPopup, which brings the close button and its callback, and adds the flare, the
 * sound and the theme's icon. Only the icon reaches the view, not the theme record.
 */
#include "ui/PopupNewTheme.h"

#include "data/AudioManager.h"
#include "ui/PopupUnlockSkin.h"

namespace Pellar_Tavlin::UI {

void PopupNewTheme::Fields(engine::FieldTable<PopupNewTheme>& t) {
  t.Inherit<ClosingPopup>();
  t.Ref("themeUI", &PopupNewTheme::themeUI).Ref("flare", &PopupNewTheme::flare);
}

void PopupNewTheme::OnCreate() {
  // The base must run too, since this class wires no close button itself.
  ClosingPopup::OnCreate();
  StartFlare(flare.get());
}

void PopupNewTheme::Initialize(Data::ThemeData* theme) {
  Control::AudioManager::Instance()->PlayAudioNewSkin();
  UpdateDisplay(theme);
}

void PopupNewTheme::UpdateDisplay(Data::ThemeData* theme) {
  if (!theme) return;
  if (ThemeUI* view = themeUI.get()) view->UpdateModel(theme->IconUI());
}

}  // namespace Pellar_Tavlin::UI
