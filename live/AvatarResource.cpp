#include "live/AvatarResource.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

AvatarResource& AvatarResource::Instance() { return Catalogue<AvatarResource>::Get(path); }

void AvatarResource::Init() { _isInit = true; }

AvatarData* AvatarResource::GetDataByGuid(const std::string& guid) {
  if (AvatarData* found = FindByGuid(_listAvatarNormal, guid)) return found;
  if (AvatarData* found = FindByGuid(_listAvatarLevel, guid)) return found;
  if (AvatarData* found = FindByGuid(_listAvatarPet, guid)) return found;
  return FindByGuid(_listAvatarReward, guid);
}

void AvatarResource::Fields(engine::FieldTable<AvatarResource>& t) {
  t.Field("_avatarDefault", &AvatarResource::avatarDefault)
      .Field("_listAvatarNormal", &AvatarResource::_listAvatarNormal)
      .Field("_listAvatarLevel", &AvatarResource::_listAvatarLevel)
      .Field("_listAvatarPet", &AvatarResource::_listAvatarPet)
      .Field("_listAvatarReward", &AvatarResource::_listAvatarReward);
}

}  // namespace Pellar_Tavlin::Data
