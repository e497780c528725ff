#include "live/ProfleData.h"

#include <algorithm>

#include "data/DataController.h"

namespace Pellar_Tavlin::Data {

bool ProfleData::IsHave() const { return Control::DataController::LoadDataByID(OwnedKey(_guid)); }

void ProfleData::IsHave(bool value) const { Control::DataController::SaveDataByID(OwnedKey(_guid), value); }

bool TextData::IsHave() const { return Control::DataController::LoadDataByID(ProfleData::OwnedKey(id)); }

void TextData::IsHave(bool value) const { Control::DataController::SaveDataByID(ProfleData::OwnedKey(id), value); }

void ProfleData::Fields(engine::FieldTable<ProfleData>& t) {
  t.Field("_icon", &ProfleData::_icon)
      .Field("_iconUI", &ProfleData::_iconUI)
      .Field("_iconBGUI", &ProfleData::_iconBGUI)
      .Field("_guid", &ProfleData::_guid)
      .Field("_descreption", &ProfleData::_descreption)
      .Field("_isEffect", &ProfleData::_isEffect);
}

void AvatarData::Fields(engine::FieldTable<AvatarData>& t) {
  t.Inherit<ProfleData>()
      .Field("timeShowRandom", &AvatarData::timeShowRandom, "1-1-2023")
      .Field("type", &AvatarData::type);
}

void AvatarLevelData::Fields(engine::FieldTable<AvatarLevelData>& t) {
  t.Inherit<AvatarData>().Field("_level", &AvatarLevelData::_level);
}

void AvatarPetData::Fields(engine::FieldTable<AvatarPetData>& t) {
  t.Inherit<AvatarData>().Field("_idPet", &AvatarPetData::_idPet).Field("_levelPet", &AvatarPetData::_levelPet);
}

void FrameData::Fields(engine::FieldTable<FrameData>& t) {
  t.Inherit<ProfleData>()
      .Field("timeShowRandom", &FrameData::timeShowRandom, "1-1-2023")
      .Field("type", &FrameData::type);
}

void TextData::Fields(engine::FieldTable<TextData>& t) {
  t.Field("color", &TextData::color)
      .Field("id", &TextData::id)
      .Field("descreption", &TextData::descreption)
      .Field("isEffect", &TextData::isEffect)
      .Field("timeShowRandom", &TextData::timeShowRandom, "1-1-2023")
      .Field("type", &TextData::type);
}

void UnlockFreeItems(const std::vector<std::string>& freeIds, std::vector<std::string>& ownedIds) {
  for (const std::string& id : freeIds) {
    if (std::find(ownedIds.begin(), ownedIds.end(), id) == ownedIds.end()) ownedIds.push_back(id);
    Control::DataController::SaveDataByID(ProfleData::OwnedKey(id), true);
  }
}

}  // namespace Pellar_Tavlin::Data
