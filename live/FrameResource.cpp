#include "live/FrameResource.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

FrameResource& FrameResource::Instance() { return Catalogue<FrameResource>::Get(path); }

void FrameResource::UnlockFrame() { UnlockFreeItems(freeIds, ownedIds); }

FrameData* FrameResource::GetDataByGuid(const std::string& guid) { return FindByGuid(_listFrameNormal, guid); }

void FrameResource::Fields(engine::FieldTable<FrameResource>& t) {
  t.Field("_frameDefault", &FrameResource::frameDefault)
      .Field("_listFrameUnlock", &FrameResource::freeIds)
      .Field("_listFrameNormal", &FrameResource::_listFrameNormal);
}

}  // namespace Pellar_Tavlin::Data
