// The avatar catalogue. So far only the default avatar that a new profile wears; the avatar list and
// its unlocks come with the profile screens.
#pragma once

#include <string>
#include <vector>

#include "live/ProfleData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class AvatarResource {
 public:
  static constexpr const char* path = "AvatarResource";

  AvatarData avatarDefault;
  // Every avatar of the catalogue, in catalogue order.
  std::vector<AvatarData> _listAvatarNormal;

  // The process-wide catalogue (a fresh one for every runtime).
  static AvatarResource& Instance();
  // Prepares the catalogue once; later calls do nothing.
  void Init();
  bool IsInit() const { return _isInit; }
  // The first avatar of the normal list with that Guid; null when none has it.
  AvatarData* GetDataByGuid(const std::string& guid);

  static void Fields(engine::FieldTable<AvatarResource>&) {}

 private:
  bool _isInit = false;
};

}  // namespace Pellar_Tavlin::Data
