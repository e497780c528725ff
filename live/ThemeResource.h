// The theme catalogue. So far only the default theme of a new profile and the unlock of the free list
// (empty until the catalogue's lists come with the profile screens).
#pragma once

#include <vector>

#include "live/ProfleData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class ThemeResource {
 public:
  static constexpr const char* path = "ThemeResource";

  ThemeData themeDefault;
  // The themes every player owns from the start, by id.
  std::vector<std::string> freeIds;
  // The ids marked owned so far.
  std::vector<std::string> ownedIds;

  static ThemeResource& Instance();
  // Marks every theme of the free list as owned (each once).
  void UnlockTheme();

  static void Fields(engine::FieldTable<ThemeResource>&) {}
};

}  // namespace Pellar_Tavlin::Data
