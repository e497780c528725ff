// The avatar catalogue, loaded from its asset: the default avatar that a new profile wears and the
// avatars by how they are owned (every player, by level, with a pet, by a reward). The unlock rules
// come with the profile screens.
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
  // Owned by every player.
  std::vector<AvatarData> _listAvatarNormal;
  // Owned from a level of the normal run on.
  std::vector<AvatarLevelData> _listAvatarLevel;
  // Owned with a pet.
  std::vector<AvatarPetData> _listAvatarPet;
  // Owned only when granted (season pass rewards).
  std::vector<AvatarRewardData> _listAvatarReward;

  // The process-wide catalogue (a fresh one for every runtime).
  static AvatarResource& Instance();
  // Prepares the catalogue once; later calls do nothing.
  void Init();
  bool IsInit() const { return _isInit; }
  // The first avatar with that Guid, searching the normal, level, pet and reward lists in that
  // order; null when none has it.
  AvatarData* GetDataByGuid(const std::string& guid);

  static void Fields(engine::FieldTable<AvatarResource>& t);

 private:
  bool _isInit = false;
};

}  // namespace Pellar_Tavlin::Data
