// The frame catalogue, loaded from its asset: the default frame of a new profile, the free list (the
// frames owned from the first start, by guid, the default among them) and the normal list (the whole
// catalogue, each frame with its stored owned flag).
#pragma once

#include <string>
#include <vector>

#include "live/ProfleData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class FrameResource {
 public:
  static constexpr const char* path = "FrameResource";

  FrameData frameDefault;
  // The frames every player owns from the start, by id.
  std::vector<std::string> freeIds;
  // The ids marked owned so far.
  std::vector<std::string> ownedIds;
  // Every frame of the catalogue, in catalogue order.
  std::vector<FrameData> _listFrameNormal;

  static FrameResource& Instance();
  // Marks every frame of the free list as owned (each once), in memory and in its stored owned flag.
  void UnlockFrame();
  const std::vector<FrameData>& ListFrameData() const { return _listFrameNormal; }
  // The first frame of the normal list with that Guid; null when none has it.
  FrameData* GetDataByGuid(const std::string& guid);

  static void Fields(engine::FieldTable<FrameResource>& t);
};

}  // namespace Pellar_Tavlin::Data
