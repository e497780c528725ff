#include "live/TextResource.h"

#include <algorithm>
#include <memory>

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

TextResource& TextResource::Instance() {
  // No asset yet: the catalogue starts from its defaults without asking the database.
  if (!Catalogue<TextResource>::Loaded()) Catalogue<TextResource>::Set(std::make_unique<TextResource>());
  return Catalogue<TextResource>::Get(path);
}

void TextResource::UnlockText() {
  auto own = [this](const std::string& id) {
    if (!id.empty() && std::find(ownedIds.begin(), ownedIds.end(), id) == ownedIds.end()) ownedIds.push_back(id);
  };
  own(textDefault.id);
  for (const std::string& id : freeIds) own(id);
}

TextData* TextResource::GetDataById(const std::string& id) {
  for (TextData& t : _listTextNormal)
    if (t.id == id) return &t;
  return nullptr;
}

}  // namespace Pellar_Tavlin::Data
