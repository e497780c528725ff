#include "live/RaceResource.h"

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

void RaceBotData::Fields(engine::FieldTable<RaceBotData>& t) {
  t.Field("_guid", &RaceBotData::_guid)
      .Field("MinStartLevel", &RaceBotData::MinStartLevel)
      .Field("MaxStartLevel", &RaceBotData::MaxStartLevel)
      .Field("_timeUpOneLevel", &RaceBotData::_timeUpOneLevel);
}

std::string RaceBotData::Name() const { return engine::PlayerPrefs::GetString(_guid + "_name", ""); }
void RaceBotData::Name(const std::string& value) const { engine::PlayerPrefs::SetString(_guid + "_name", value); }
std::string RaceBotData::AvatarID() const { return engine::PlayerPrefs::GetString(_guid + "_avatarid", ""); }
void RaceBotData::AvatarID(const std::string& value) const {
  engine::PlayerPrefs::SetString(_guid + "_avatarid", value);
}
int32_t RaceBotData::CurrentLevel() const { return engine::PlayerPrefs::GetInt(_guid + "_numlevel", 0); }
void RaceBotData::CurrentLevel(int32_t value) const { engine::PlayerPrefs::SetInt(_guid + "_numlevel", value); }
int32_t RaceBotData::StartLevel() const { return engine::PlayerPrefs::GetInt(_guid + "_startlevel", 0); }
void RaceBotData::StartLevel(int32_t value) const { engine::PlayerPrefs::SetInt(_guid + "_startlevel", value); }
int32_t RaceBotData::LineStart() const { return engine::PlayerPrefs::GetInt(_guid + "_startLine", 0); }
void RaceBotData::LineStart(int32_t value) const { engine::PlayerPrefs::SetInt(_guid + "_startLine", value); }

RaceResource& RaceResource::Instance() { return Catalogue<RaceResource>::Get(path); }

engine::DateTime RaceResource::TimeStartDay() const {
  const std::string text = engine::PlayerPrefs::GetString(KeyTimeStartDay, engine::DateTime::MinValue().ToString());
  engine::DateTime value;
  return engine::DateTime::TryParse(text, value) ? value : engine::DateTime::MinValue();
}

void RaceResource::TimeStartDay(engine::DateTime value) {
  engine::PlayerPrefs::SetString(KeyTimeStartDay, value.ToString());
}

void RaceResource::SupplyGameData() {
  GameData::supplies().raceGoal = [] { return Instance().GoalLevel(); };
}

}  // namespace Pellar_Tavlin::Data
