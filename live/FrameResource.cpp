#include "live/FrameResource.h"

#include <algorithm>
#include <memory>

#include "core/Catalogue.h"
#include "data/DataController.h"

namespace Pellar_Tavlin::Data {

FrameResource& FrameResource::Instance() {
  // No asset yet: the catalogue starts from its defaults without asking the database.
  if (!Catalogue<FrameResource>::Loaded()) Catalogue<FrameResource>::Set(std::make_unique<FrameResource>());
  return Catalogue<FrameResource>::Get(path);
}

void FrameResource::UnlockFrame() {
  for (const std::string& id : freeIds) {
    if (std::find(ownedIds.begin(), ownedIds.end(), id) == ownedIds.end()) ownedIds.push_back(id);
    Control::DataController::SaveDataByID(ProfleData::OwnedKey(id), true);
  }
}

FrameData* FrameResource::GetDataByGuid(const std::string& guid) {
  for (FrameData& item : _listFrameNormal)
    if (item.Guid() == guid) return &item;
  return nullptr;
}

}  // namespace Pellar_Tavlin::Data
