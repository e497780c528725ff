/*
 * Serves name styles from one shared catalogue, by id or by weighted chance. The lookups return
 * pointers into the normal list itself, so resizing that list would leave them dangling.
 */
#include "live/TextResource.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

TextResource& TextResource::Instance() { return Catalogue<TextResource>::Get(path); }

void TextResource::UnlockText() {
  textDefault.IsHave(true);
  for (const TextData& t : listTextUnlock) t.IsHave(true);
}

TextData* TextResource::GetDataByGuid(const std::string& id) {
  for (TextData& t : listTextNormal)
    if (t.Id() == id) return &t;
  return nullptr;
}

TextData* TextResource::GetRandomText() {
  // Each style supplies its kind and whether it may show now; a negative index means nothing could
  // be picked.
  const int32_t index = PickWeightedIndex(listTextNormal, [](const TextData& t) {
    return std::pair(static_cast<int32_t>(t.Type()), t.IsShowRandom());
  });
  return index < 0 ? nullptr : &listTextNormal[static_cast<std::size_t>(index)];
}

void TextResource::Fields(engine::FieldTable<TextResource>& t) {
  t.Field("textDefault", &TextResource::textDefault)
      .Field("listTextUnlock", &TextResource::listTextUnlock)
      .Field("listTextNormal", &TextResource::listTextNormal);
}

}  // namespace Pellar_Tavlin::Data
