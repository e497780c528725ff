// The frame catalogue, loaded once from its asset: the default frame of a new profile, the unlock
// list (the frames owned from the first start, the default among them) and the normal list (the
// whole catalogue, which the choosing screen lists and the lookups and the random pick search).
#pragma once

#include <string>
#include <vector>

#include "live/ProfleData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class FrameResource {
 public:
  static constexpr const char* path = "FrameResource";

  FrameData _frameDefault;
  std::vector<FrameData> _listFrameUnlock;
  std::vector<FrameData> _listFrameNormal;

  static FrameResource& Instance();
  const FrameData& FrameDefault() const { return _frameDefault; }
  std::vector<FrameData>& ListFrameData() { return _listFrameNormal; }
  // Writes every frame of the unlock list owned.
  void UnlockFrame();
  // The first frame of the normal list with that Guid; null when none has it.
  FrameData* GetDataByGuid(const std::string& guid);
  // A weighted pick over the normal list by kind and show date; null when there is none to pick.
  FrameData* GetRandomFrame();

  static void Fields(engine::FieldTable<FrameResource>& t);
};

}  // namespace Pellar_Tavlin::Data
