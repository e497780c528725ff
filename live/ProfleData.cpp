#include "live/ProfleData.h"

#include "data/DataController.h"

namespace Pellar_Tavlin::Data {

bool ProfleData::IsHave() const { return Control::DataController::LoadDataByID(_guid + "_ishave"); }

void ProfleData::IsHave(bool value) const { Control::DataController::SaveDataByID(_guid + "_ishave", value); }

}  // namespace Pellar_Tavlin::Data
