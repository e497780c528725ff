// The name-style catalogue. So far only the default style of a new profile and the unlock of the
// default and the free list (empty until the catalogue's lists come with the profile screens).
#pragma once

#include <string>
#include <vector>

#include "live/ProfleData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class TextResource {
 public:
  static constexpr const char* path = "TextResource";

  TextData textDefault;
  // The styles every player owns from the start, by id.
  std::vector<std::string> freeIds;
  // The ids marked owned so far.
  std::vector<std::string> ownedIds;
  // Every style of the catalogue, in catalogue order.
  std::vector<TextData> _listTextNormal;

  static TextResource& Instance();
  // Marks the default style and every style of the free list as owned (each once).
  void UnlockText();
  // The first style of the normal list with that id; null when none has it.
  TextData* GetDataById(const std::string& id);

  static void Fields(engine::FieldTable<TextResource>&) {}
};

}  // namespace Pellar_Tavlin::Data
