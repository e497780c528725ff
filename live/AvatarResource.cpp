#include "live/AvatarResource.h"

#include <memory>

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

AvatarResource& AvatarResource::Instance() {
  // No asset yet: the catalogue starts from its defaults without asking the database.
  if (!Catalogue<AvatarResource>::Loaded()) Catalogue<AvatarResource>::Set(std::make_unique<AvatarResource>());
  return Catalogue<AvatarResource>::Get(path);
}

void AvatarResource::Init() { _isInit = true; }

AvatarData* AvatarResource::GetDataByGuid(const std::string& guid) { return FindByGuid(_listAvatarNormal, guid); }

}  // namespace Pellar_Tavlin::Data
