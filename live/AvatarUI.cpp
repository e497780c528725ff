#include "live/AvatarUI.h"

namespace Pellar_Tavlin::UI {

void ShowProfilePicture(const engine::Ref<engine::Image>& model, const engine::Ref<engine::SceneObject>& shine,
                        const Data::ProfleData* record) {
  engine::Image* image = model.get();
  if (!image || !record || !record->_iconUI) return;
  image->sprite = record->_iconUI;
  image->SetNativeSize();
  if (engine::SceneObject* s = shine.get()) s->SetActive(record->_isEffect);
}

void AvatarUI::Fields(engine::FieldTable<AvatarUI>& t) {
  t.Ref("model", &AvatarUI::model).Ref("shine", &AvatarUI::shine);
}

void AvatarUI::UpdateModelUI(const Data::AvatarData* avatar) { ShowProfilePicture(model, shine, avatar); }

}  // namespace Pellar_Tavlin::UI
