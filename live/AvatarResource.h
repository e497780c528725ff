// The avatar catalogue. So far only the default avatar that a new profile wears; the avatar list and
// its unlocks come with the profile screens.
#pragma once

#include "live/ProfleData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class AvatarResource {
 public:
  static constexpr const char* path = "AvatarResource";

  AvatarData avatarDefault;

  // The process-wide catalogue (a fresh one for every runtime).
  static AvatarResource& Instance();
  // Prepares the catalogue once; later calls do nothing.
  void Init();
  bool IsInit() const { return _isInit; }

  static void Fields(engine::FieldTable<AvatarResource>&) {}

 private:
  bool _isInit = false;
};

}  // namespace Pellar_Tavlin::Data
