/*
 * Hands out themes from one shared catalogue, by guid or by an even random draw, as pointers into
 * the normal list that hold only while it is not resized.
 */
#include "live/ThemeResource.h"

#include "core/Catalogue.h"
#include "platform/engine/math/Random.h"

namespace Pellar_Tavlin::Data {

ThemeResource& ThemeResource::Instance() { return Catalogue<ThemeResource>::Get(path); }

void ThemeResource::UnlockTheme() {
  for (const ThemeData& t : _listThemeUnlock) t.IsHave(true);
}

ThemeData* ThemeResource::GetDataByGuid(const std::string& guid) { return FindByGuid(_listThemeNormal, guid); }

ThemeData* ThemeResource::GetRandom() {
  if (_listThemeNormal.empty()) return nullptr;
  // The upper bound is excluded: five themes give 0 to 4. An empty list has no valid index, hence
  // the earlier return.
  const int32_t index = engine::Random::Range(0, static_cast<int32_t>(_listThemeNormal.size()));
  return &_listThemeNormal[static_cast<std::size_t>(index)];
}

void ThemeResource::Fields(engine::FieldTable<ThemeResource>& t) {
  t.Field("_themeDefault", &ThemeResource::_themeDefault)
      .Field("_listThemeUnlock", &ThemeResource::_listThemeUnlock)
      .Field("_listThemeNormal", &ThemeResource::_listThemeNormal);
}

}  // namespace Pellar_Tavlin::Data
