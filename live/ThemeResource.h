// The theme catalogue, loaded once from its asset: the default theme of a new profile, the unlock
// list (the themes owned from the first start, the default among them) and the normal list (the
// whole catalogue, which the choosing screen lists and the lookups and the random pick search).
#pragma once

#include <string>
#include <vector>

#include "live/ProfleData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class ThemeResource {
 public:
  static constexpr const char* path = "ThemeResource";

  ThemeData _themeDefault;
  std::vector<ThemeData> _listThemeUnlock;
  std::vector<ThemeData> _listThemeNormal;

  static ThemeResource& Instance();
  const ThemeData& ThemeDefault() const { return _themeDefault; }
  std::vector<ThemeData>& ListThemeData() { return _listThemeNormal; }
  // Writes every theme of the unlock list owned.
  void UnlockTheme();
  // The first theme of the normal list with that Guid; null when none has it.
  ThemeData* GetDataByGuid(const std::string& guid);
  // Any theme of the normal list, each as likely (no kinds or dates); null when the list is empty.
  ThemeData* GetRandom();

  static void Fields(engine::FieldTable<ThemeResource>& t);
};

}  // namespace Pellar_Tavlin::Data
