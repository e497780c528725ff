// PopupNewAvatar: announces a newly won profile avatar with the new-skin sound, its picture in the
// profile view and a light turning behind it. The close button only closes.
#pragma once

#include "live/AvatarUI.h"
#include "live/ProfleData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupNewAvatar : public PopupBase {
 public:
  engine::Ref<AvatarUI> avatarUI;
  engine::Ref<engine::SceneObject> flare;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupNewAvatar>& t);

  // Plays the new-skin sound and hands the record to the view; a null record shows the view as it was.
  void Initialize(Data::AvatarData* data);

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
