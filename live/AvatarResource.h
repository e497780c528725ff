// The avatar catalogue, loaded once from its asset: the default avatar that a new profile wears and
// the avatars by how they are owned (every player, by level, with a pet, by a reward), the unlock
// rules that own them, the lookups and the random pick that dresses other players.
#pragma once

#include <string>
#include <vector>

#include "live/ProfleData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class AvatarResource {
 public:
  static constexpr const char* path = "AvatarResource";

  AvatarData _avatarDefault;
  // Owned by every player.
  std::vector<AvatarData> _listAvatarNormal;
  // Owned from a level of the normal run on.
  std::vector<AvatarLevelData> _listAvatarLevel;
  // Owned with a pet.
  std::vector<AvatarPetData> _listAvatarPet;
  // Owned only when granted (season pass rewards).
  std::vector<AvatarRewardData> _listAvatarReward;

  AvatarResource() = default;
  // A copy starts with no combined list, which would point into the original's lists.
  AvatarResource(const AvatarResource& other);
  AvatarResource& operator=(const AvatarResource& other);

  static AvatarResource& Instance();
  // The unlock rules, then the combined list when it is still empty.
  void Init();
  // Writes owned every normal avatar, every level avatar whose level the normal run has reached, and
  // every pet avatar whose pet is owned (_levelPet 1) or at _levelPet or more. Never writes not
  // owned; reward avatars are left as they are.
  void CheckAvata();
  // The whole catalogue: the normal, level, pet and reward avatars in that order, pointing into the
  // four lists. Built on first need and never rebuilt, so the lists must not change after that.
  const std::vector<AvatarData*>& ListAvataData();
  const AvatarData& AvatarDefault() const { return _avatarDefault; }
  // The first avatar of the combined list with that Guid; null when none has it.
  AvatarData* GetDataByGuid(const std::string& guid);
  // A weighted pick over the combined list by kind and show date; null when there is none to pick.
  AvatarData* GetRandomAvatar();

  static void Fields(engine::FieldTable<AvatarResource>& t);

 private:
  std::vector<AvatarData*> _listAvataData;
};

}  // namespace Pellar_Tavlin::Data
