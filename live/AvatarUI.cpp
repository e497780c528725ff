/*
 * Draws an avatar's picture and its shine. UpdateModelCurrent and Random only find a record and
 * pass it to UpdateModel; from there, as from UpdateModelUI, the drawing is done by
 * ShowProfilePicture.
 */
#include "live/AvatarUI.h"

#include "data/GameData.h"
#include "live/AvatarResource.h"

namespace Pellar_Tavlin::UI {

void ShowProfilePicture(const engine::Ref<engine::Image>& model, const engine::Ref<engine::SceneObject>& shine,
                        const engine::SpriteRef& picture, bool isEffect) {
  engine::Image* image = model.get();
  // Returns before the shine is touched, so a picture that stays keeps the shine that belongs to
  // it.
  if (!image || !picture) return;
  image->sprite = picture;
  image->SetNativeSize();
  if (engine::SceneObject* s = shine.get()) s->SetActive(isEffect);
}

void AvatarUI::Fields(engine::FieldTable<AvatarUI>& t) {
  t.Ref("model", &AvatarUI::model).Ref("shine", &AvatarUI::shine);
}

void AvatarUI::UpdateModel(const Data::AvatarData* avatar) {
  if (avatar) ShowProfilePicture(model, shine, avatar->Icon(), avatar->IsEffect());
}

void AvatarUI::UpdateModelUI(const Data::AvatarData* avatar) {
  if (avatar) ShowProfilePicture(model, shine, avatar->IconUI(), avatar->IsEffect());
}

void AvatarUI::UpdateModelCurrent() {
  // A stored id that matches no avatar gives null, which UpdateModel ignores.
  UpdateModel(Data::AvatarResource::Instance().GetDataByGuid(Data::GameData::AvataID()));
}

void AvatarUI::Random() { UpdateModel(Data::AvatarResource::Instance().GetRandomAvatar()); }

}  // namespace Pellar_Tavlin::UI
