/*
 * Stores the owned flags through DataController, tells whether a show date has passed, and picks a
 * random record by weighted kind. For the pick, a caller reduces its records to pairs of kind and
 * shown flag, and the result is an index into that same list. The Fields methods bind the asset
 * names to the members, with derived records adding theirs to the inherited ones.
 */
#include "live/ProfleData.h"

#include "data/Config.h"
#include "data/DataController.h"
#include "live/RoyalPassDataResources.h"
#include "platform/engine/math/Random.h"

namespace Pellar_Tavlin::Data {

void RegisterProfileEnums(engine::ComponentRegistry& registry) {
  registry.Enum<EAvatarType>({{"NORMAL", EAvatarType::NORMAL}, {"EVENT", EAvatarType::EVENT}, {"OTHER", EAvatarType::OTHER}});
  registry.Enum<EFrameType>({{"NORMAL", EFrameType::NORMAL}, {"EVENT", EFrameType::EVENT}, {"OTHER", EFrameType::OTHER}});
  registry.Enum<ETextType>({{"NORMAL", ETextType::NORMAL}, {"EVENT", ETextType::EVENT}, {"OTHER", ETextType::OTHER}});
}

bool ProfleData::IsHave() const { return Control::DataController::LoadDataByID(OwnedKey(_guid)); }

void ProfleData::IsHave(bool value) const { Control::DataController::SaveDataByID(OwnedKey(_guid), value); }

// TextData does not derive from ProfleData but borrows its key format. The key carries no item
// kind, so a style and a frame that both had the id "gold" would share the flag "gold_ishave".
bool TextData::IsHave() const { return Control::DataController::LoadDataByID(ProfleData::OwnedKey(id)); }

void TextData::IsHave(bool value) const { Control::DataController::SaveDataByID(ProfleData::OwnedKey(id), value); }

// The season pass reads its dates in the same day-month-year form.
std::optional<engine::DateTime> ShowDate(const std::string& text) {
  return RoyalPassDataResources::ConvertStringToDateTime(text, '-');
}

bool IsShownBy(const std::string& text) {
  const std::optional<engine::DateTime> date = ShowDate(text);
  // The date is tested before it is dereferenced, because unreadable text gives none. The
  // comparison is strict: at exactly midnight the item is still hidden.
  return date && (engine::DateTime::Now() - *date).TotalSeconds() > 0;
}

int32_t PickWeightedIndex(const std::vector<std::pair<int32_t, bool>>& entries) {
  if (entries.empty()) return -1;
  const int32_t normal = Config::NormalRandom();
  const int32_t event = Config::EventRandom();
  const int32_t other = Config::OtherRandom();
  // The upper bound is excluded. With weights 70, 20 and 10 the draw is 0 to 99, and 75 lands on
  // EVENT because it is below 90 but not below 70. With all weights 0 the draw is 0, no branch
  // matches and kind stays -1.
  const int32_t r = engine::Random::Range(0, normal + event + other);
  // The kind the draw landed on; none when every weight is 0.
  int32_t kind = -1;
  // EAvatarType stands in for the frame and text kinds too, so the three enums must keep the same
  // numbers.
  if (r < normal) kind = static_cast<int32_t>(EAvatarType::NORMAL);
  else if (r < normal + event) kind = static_cast<int32_t>(EAvatarType::EVENT);
  else if (r < normal + event + other) kind = static_cast<int32_t>(EAvatarType::OTHER);

  // Both lists hold positions in entries, not records, and are filled in one pass because only its
  // end shows whether the drawn kind has a shown record.
  std::vector<int32_t> chosen, fallback;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto [type, shown] = entries[i];
    if (!shown) continue;
    if (type == static_cast<int32_t>(EAvatarType::NORMAL)) fallback.push_back(static_cast<int32_t>(i));
    if (type == kind) chosen.push_back(static_cast<int32_t>(i));
  }
  const std::vector<int32_t>& pool = chosen.empty() ? fallback : chosen;
  // Without this exit an empty pool would be indexed below. It is reached, for example, when EVENT
  // is drawn and the only shown records are OTHER.
  if (pool.empty()) return -1;
  return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(pool.size())))];
}

void ProfleData::Fields(engine::FieldTable<ProfleData>& t) {
  t.Field("_icon", &ProfleData::_icon)
      .Field("_iconUI", &ProfleData::_iconUI)
      .Field("_iconBGUI", &ProfleData::_iconBGUI)
      .Field("_guid", &ProfleData::_guid)
      .Field("_descreption", &ProfleData::_descreption)
      .Field("_isEffect", &ProfleData::_isEffect);
}

void AvatarData::Fields(engine::FieldTable<AvatarData>& t) {
  // The default date repeats the member's initialiser in the header, so the two should change
  // together.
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

}  // namespace Pellar_Tavlin::Data
