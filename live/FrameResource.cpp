/*
 * Serves profile frames from the shared catalogue: by Guid, by weighted random pick, or by marking
 * the unlock list as owned.
 */
#include "live/FrameResource.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

FrameResource& FrameResource::Instance() { return Catalogue<FrameResource>::Get(path); }

void FrameResource::UnlockFrame() {
  for (const FrameData& f : _listFrameUnlock) f.IsHave(true);
}

FrameData* FrameResource::GetDataByGuid(const std::string& guid) { return FindByGuid(_listFrameNormal, guid); }

FrameData* FrameResource::GetRandomFrame() {
  // The picker gets each frame's kind as a number together with its isShowRandom flag. A negative
  // index means nothing could be picked and must be caught before the cast to an unsigned type.
  const int32_t index = PickWeightedIndex(_listFrameNormal, [](const FrameData& f) {
    return std::pair(static_cast<int32_t>(f.Type()), f.isShowRandom());
  });
  return index < 0 ? nullptr : &_listFrameNormal[static_cast<std::size_t>(index)];
}

void FrameResource::Fields(engine::FieldTable<FrameResource>& t) {
  t.Field("_frameDefault", &FrameResource::_frameDefault)
      .Field("_listFrameUnlock", &FrameResource::_listFrameUnlock)
      .Field("_listFrameNormal", &FrameResource::_listFrameNormal);
}

}  // namespace Pellar_Tavlin::Data
