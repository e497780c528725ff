#include "live/ThemeResource.h"

#include <algorithm>
#include <memory>

#include "core/Catalogue.h"
#include "data/DataController.h"

namespace Pellar_Tavlin::Data {

ThemeResource& ThemeResource::Instance() {
  // No asset yet: the catalogue starts from its defaults without asking the database.
  if (!Catalogue<ThemeResource>::Loaded()) Catalogue<ThemeResource>::Set(std::make_unique<ThemeResource>());
  return Catalogue<ThemeResource>::Get(path);
}

void ThemeResource::UnlockTheme() {
  for (const std::string& id : freeIds) {
    if (std::find(ownedIds.begin(), ownedIds.end(), id) == ownedIds.end()) ownedIds.push_back(id);
    Control::DataController::SaveDataByID(ProfleData::OwnedKey(id), true);
  }
}

ThemeData* ThemeResource::GetDataByGuid(const std::string& guid) {
  for (ThemeData& item : _listThemeNormal)
    if (item.Guid() == guid) return &item;
  return nullptr;
}

}  // namespace Pellar_Tavlin::Data
