// The theme catalogue, loaded from its asset: the default theme of a new profile, the free list (the
// themes owned from the first start, by guid, the default among them) and the normal list (the whole
// catalogue, each theme with its stored owned flag).
#pragma once

#include <string>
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
  // Every theme of the catalogue, in catalogue order.
  std::vector<ThemeData> _listThemeNormal;

  static ThemeResource& Instance();
  // Marks every theme of the free list as owned (each once), in memory and in its stored owned flag.
  void UnlockTheme();
  const std::vector<ThemeData>& ListThemeData() const { return _listThemeNormal; }
  // The first theme of the normal list with that Guid; null when none has it.
  ThemeData* GetDataByGuid(const std::string& guid);

  static void Fields(engine::FieldTable<ThemeResource>& t);
};

}  // namespace Pellar_Tavlin::Data
