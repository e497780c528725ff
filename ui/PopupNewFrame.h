// PopupNewFrame: announces a newly won profile frame with the new-skin sound, its picture in the
// profile view and a light turning behind it. The close button only closes.
#pragma once

#include "live/FrameUI.h"
#include "live/ProfleData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupNewFrame : public PopupBase {
 public:
  engine::Ref<FrameUI> frameUI;
  engine::Ref<engine::SceneObject> flare;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupNewFrame>& t);

  // Plays the new-skin sound and hands the record to the view; a null record shows the view as it was.
  void Initialize(Data::FrameData* data);

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
