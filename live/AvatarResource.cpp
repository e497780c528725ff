/*
 * Keeps the avatars in four lists by how they are owned and answers lookups through one combined
 * list of pointers into them. Init applies the unlock rules, then builds the combined list.
 * GetDataByGuid and GetRandomAvatar reach it through ListAvataData, so they also work when Init
 * has not run yet.
 */
#include "live/AvatarResource.h"

#include "core/Catalogue.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "home/PetCollection.h"
#include "platform/engine/system/Log.h"

namespace Pellar_Tavlin::Data {

AvatarResource::AvatarResource(const AvatarResource& other)
    : _avatarDefault(other._avatarDefault),
      _listAvatarNormal(other._listAvatarNormal),
      _listAvatarLevel(other._listAvatarLevel),
      _listAvatarPet(other._listAvatarPet),
      _listAvatarReward(other._listAvatarReward) {}

AvatarResource& AvatarResource::operator=(const AvatarResource& other) {
  if (this == &other) return *this;
  _avatarDefault = other._avatarDefault;
  _listAvatarNormal = other._listAvatarNormal;
  _listAvatarLevel = other._listAvatarLevel;
  _listAvatarPet = other._listAvatarPet;
  _listAvatarReward = other._listAvatarReward;
  // The old pointers may no longer fit the lists just assigned, so the combined list is emptied
  // and the next ListAvataData call builds it again.
  _listAvataData.clear();
  return *this;
}

AvatarResource& AvatarResource::Instance() { return Catalogue<AvatarResource>::Get(path); }

void AvatarResource::Init() {
  CheckAvata();
  ListAvataData();
}

void AvatarResource::CheckAvata() {
  for (const AvatarData& a : _listAvatarNormal) a.IsHave(true);
  const int32_t level = GameData::LevelCurrent();
  for (const AvatarLevelData& a : _listAvatarLevel)
    if (a.Level() <= level) a.IsHave(true);
  const std::vector<PetData>& pets = PetCollection::Instance().petInfos;
  for (const AvatarPetData& a : _listAvatarPet) {
    // The pet id serves as an index into petInfos: with 10 pets, 0 to 9 pass. The negative test
    // must come before the cast, which would turn -1 into a huge number. A bad id is logged and
    // skipped, so the remaining avatars are still handled.
    if (a.IdPet() < 0 || static_cast<std::size_t>(a.IdPet()) >= pets.size()) {
      engine::Log::Error("Avatar '" + a.Guid() + "' names pet " + std::to_string(a.IdPet()) + ", which " +
                         std::string(Common::Constant::PET_COLLECTION_PATH) + " does not have");
      continue;
    }
    const PetData& pet = pets[static_cast<std::size_t>(a.IdPet())];
    // At LevelPet 1 owning the pet decides, whatever its level reads; an avatar with LevelPet 3
    // needs the pet at level 3 or higher.
    if (a.LevelPet() == 1 ? pet.IsHave() : pet.Level() >= a.LevelPet()) a.IsHave(true);
  }
}

const std::vector<AvatarData*>& AvatarResource::ListAvataData() {
  if (_listAvataData.empty()) {
    for (AvatarData& a : _listAvatarNormal) _listAvataData.push_back(&a);
    for (AvatarData& a : _listAvatarLevel) _listAvataData.push_back(&a);
    for (AvatarData& a : _listAvatarPet) _listAvataData.push_back(&a);
    for (AvatarData& a : _listAvatarReward) _listAvataData.push_back(&a);
  }
  return _listAvataData;
}

AvatarData* AvatarResource::GetDataByGuid(const std::string& guid) {
  for (AvatarData* a : ListAvataData())
    if (a->Guid() == guid) return a;
  return nullptr;
}

AvatarData* AvatarResource::GetRandomAvatar() {
  const std::vector<AvatarData*>& list = ListAvataData();
  // The picker gets each avatar's type and its isShowRandom result; a negative index means it
  // chose none.
  const int32_t index = PickWeightedIndex(list, [](const AvatarData* a) {
    return std::pair(static_cast<int32_t>(a->Type()), a->isShowRandom());
  });
  return index < 0 ? nullptr : list[static_cast<std::size_t>(index)];
}

void AvatarResource::Fields(engine::FieldTable<AvatarResource>& t) {
  t.Field("_avatarDefault", &AvatarResource::_avatarDefault)
      .Field("_listAvatarNormal", &AvatarResource::_listAvatarNormal)
      .Field("_listAvatarLevel", &AvatarResource::_listAvatarLevel)
      .Field("_listAvatarPet", &AvatarResource::_listAvatarPet)
      .Field("_listAvatarReward", &AvatarResource::_listAvatarReward);
}

}  // namespace Pellar_Tavlin::Data
