#include "live/RaceResource.h"

#include "core/Catalogue.h"
#include "data/GameData.h"

namespace Pellar_Tavlin::Data {

RaceResource& RaceResource::Instance() { return Catalogue<RaceResource>::Get(path); }

void RaceResource::SupplyGameData() {
  GameData::supplies().raceGoal = [] { return Instance().GoalLevel(); };
}

}  // namespace Pellar_Tavlin::Data
