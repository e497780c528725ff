#include "live/ProfleData.h"

#include <algorithm>

#include "data/DataController.h"

namespace Pellar_Tavlin::Data {

bool ProfleData::IsHave() const { return Control::DataController::LoadDataByID(OwnedKey(_guid)); }

void ProfleData::IsHave(bool value) const { Control::DataController::SaveDataByID(OwnedKey(_guid), value); }

void UnlockFreeItems(const std::vector<std::string>& freeIds, std::vector<std::string>& ownedIds) {
  for (const std::string& id : freeIds) {
    if (std::find(ownedIds.begin(), ownedIds.end(), id) == ownedIds.end()) ownedIds.push_back(id);
    Control::DataController::SaveDataByID(ProfleData::OwnedKey(id), true);
  }
}

}  // namespace Pellar_Tavlin::Data
