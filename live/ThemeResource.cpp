#include "live/ThemeResource.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

ThemeResource& ThemeResource::Instance() { return Catalogue<ThemeResource>::Get(path); }

void ThemeResource::UnlockTheme() { UnlockFreeItems(freeIds, ownedIds); }

ThemeData* ThemeResource::GetDataByGuid(const std::string& guid) { return FindByGuid(_listThemeNormal, guid); }

void ThemeResource::Fields(engine::FieldTable<ThemeResource>& t) {
  t.Field("_themeDefault", &ThemeResource::themeDefault)
      .Field("_listThemeUnlock", &ThemeResource::freeIds)
      .Field("_listThemeNormal", &ThemeResource::_listThemeNormal);
}

}  // namespace Pellar_Tavlin::Data
