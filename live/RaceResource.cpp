#include "live/RaceResource.h"

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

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
