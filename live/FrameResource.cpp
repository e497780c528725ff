#include "live/FrameResource.h"

#include <memory>

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

FrameResource& FrameResource::Instance() {
  // No asset yet: the catalogue starts from its defaults without asking the database.
  if (!Catalogue<FrameResource>::Loaded()) Catalogue<FrameResource>::Set(std::make_unique<FrameResource>());
  return Catalogue<FrameResource>::Get(path);
}

void FrameResource::UnlockFrame() { UnlockFreeItems(freeIds, ownedIds); }

FrameData* FrameResource::GetDataByGuid(const std::string& guid) { return FindByGuid(_listFrameNormal, guid); }

}  // namespace Pellar_Tavlin::Data
