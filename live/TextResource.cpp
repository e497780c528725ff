#include "live/TextResource.h"

#include <algorithm>

#include "core/Catalogue.h"
#include "data/DataController.h"

namespace Pellar_Tavlin::Data {

TextResource& TextResource::Instance() { return Catalogue<TextResource>::Get(path); }

void TextResource::UnlockText() {
  // Owned in memory and in the stored flag, so that the styles stay owned after a restart.
  auto own = [this](const std::string& id) {
    if (id.empty()) return;
    if (std::find(ownedIds.begin(), ownedIds.end(), id) == ownedIds.end()) ownedIds.push_back(id);
    Control::DataController::SaveDataByID(ProfleData::OwnedKey(id), true);
  };
  own(textDefault.id);
  for (const std::string& id : freeIds) own(id);
}

TextData* TextResource::GetDataById(const std::string& id) {
  for (TextData& t : _listTextNormal)
    if (t.id == id) return &t;
  return nullptr;
}

void TextResource::Fields(engine::FieldTable<TextResource>& t) {
  t.Field("textDefault", &TextResource::textDefault)
      .Field("listTextUnlock", &TextResource::freeIds)
      .Field("listTextNormal", &TextResource::_listTextNormal);
}

}  // namespace Pellar_Tavlin::Data
