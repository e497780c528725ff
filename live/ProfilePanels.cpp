#include "live/ProfilePanels.h"

#include "live/AvatarResource.h"

namespace Pellar_Tavlin::UI {

void PopupAvatar::BeforeBuild() { Data::AvatarResource::Instance().CheckAvata(); }

std::string PopupAvatar::HintNumber(const Data::AvatarData& record) const {
  // The combined list points into the catalogue's own lists: the record's list tells its kind.
  Data::AvatarResource& avatars = Data::AvatarResource::Instance();
  for (const Data::AvatarLevelData& a : avatars._listAvatarLevel)
    if (&a == &record) return std::to_string(a.Level());
  for (const Data::AvatarPetData& a : avatars._listAvatarPet)
    if (&a == &record) return std::to_string(a.LevelPet() > 1 ? int64_t{a.LevelPet()} : int64_t{a.IdPet()} + 1);
  return {};
}

}  // namespace Pellar_Tavlin::UI
