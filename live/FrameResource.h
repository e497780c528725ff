// The frame catalogue. So far only the default frame of a new profile and the unlock of the free list
// (empty until the catalogue's lists come with the profile screens).
#pragma once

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

  static FrameResource& Instance();
  // Marks every frame of the free list as owned (each once).
  void UnlockFrame();

  static void Fields(engine::FieldTable<FrameResource>&) {}
};

}  // namespace Pellar_Tavlin::Data
