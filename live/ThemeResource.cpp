#include "live/ThemeResource.h"

#include <memory>

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

ThemeResource& ThemeResource::Instance() {
  // No asset yet: the catalogue starts from its defaults without asking the database.
  if (!Catalogue<ThemeResource>::Loaded()) Catalogue<ThemeResource>::Set(std::make_unique<ThemeResource>());
  return Catalogue<ThemeResource>::Get(path);
}

void ThemeResource::UnlockTheme() { UnlockFreeItems(freeIds, ownedIds); }

ThemeData* ThemeResource::GetDataByGuid(const std::string& guid) { return FindByGuid(_listThemeNormal, guid); }

}  // namespace Pellar_Tavlin::Data
