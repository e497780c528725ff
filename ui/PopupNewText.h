// PopupNewText: announces a newly won name style with the new-skin sound, its picture in the
// profile view and a light turning behind it. The close button only closes.
#pragma once

#include "live/TextUI.h"
#include "live/ProfleData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupNewText : public PopupBase {
 public:
  engine::Ref<TextUI> textUI;
  engine::Ref<engine::SceneObject> flare;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupNewText>& t);

  // Plays the new-skin sound and hands the record to the view; a null record shows the view as it was.
  void Initialize(Data::TextData* data);

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
