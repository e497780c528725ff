#include "live/ProfleData.h"

#include "data/DataController.h"

namespace Pellar_Tavlin::Data {

bool ProfleData::IsHave() const { return Control::DataController::LoadDataByID(OwnedKey(_guid)); }

void ProfleData::IsHave(bool value) const { Control::DataController::SaveDataByID(OwnedKey(_guid), value); }

}  // namespace Pellar_Tavlin::Data
