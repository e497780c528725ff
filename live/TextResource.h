// The name-style catalogue, loaded once from its asset: the default style of a new profile, the
// unlock list (the styles owned from the first start) and the normal list (the whole catalogue,
// which the choosing screen lists and the lookups and the random pick search).
#pragma once

#include <string>
#include <vector>

#include "live/ProfleData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class TextResource {
 public:
  static constexpr const char* path = "TextResource";

  TextData textDefault;
  std::vector<TextData> listTextUnlock;
  std::vector<TextData> listTextNormal;

  static TextResource& Instance();
  const TextData& TextDefault() const { return textDefault; }
  std::vector<TextData>& ListTextData() { return listTextNormal; }
  // Writes the default style owned, then every style of the unlock list.
  void UnlockText();
  // The first style of the normal list with that id; null when none has it.
  TextData* GetDataByGuid(const std::string& id);
  // A weighted pick over the normal list by kind and show date; null when there is none to pick.
  TextData* GetRandomText();

  static void Fields(engine::FieldTable<TextResource>& t);
};

}  // namespace Pellar_Tavlin::Data
