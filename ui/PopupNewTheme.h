// PopupNewTheme: announces a newly won profile theme with the new-skin sound, its picture in the theme
// view and a light turning behind it. The close button closes it, then runs actionClose when set.
#pragma once

#include "live/ProfleData.h"
#include "live/ThemeUI.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupNewTheme : public ClosingPopup {
 public:
  engine::Ref<ThemeUI> themeUI;
  engine::Ref<engine::SceneObject> flare;

  static void Fields(engine::FieldTable<PopupNewTheme>& t);

  // Plays the new-skin sound, then shows the theme; a null theme leaves the view as it was.
  void Initialize(Data::ThemeData* theme);
  void UpdateDisplay(Data::ThemeData* theme);

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
