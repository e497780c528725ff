// One outfit item of the daughter; the same record as the mother's, kept in its own catalogue.
#pragma once

#include "ui/SkinData.h"

namespace Pellar_Tavlin::Data {

struct SkinDaughterData : SkinData {
  static void Fields(engine::FieldTable<SkinDaughterData>& t) { SkinData::AddFields(t); }
};

}  // namespace Pellar_Tavlin::Data
