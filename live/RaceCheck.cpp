/*
 * Checks the race asset and returns the first fault found, in the order goal, bot count, each bot,
 * rewards; later faults stay unreported until the earlier ones are gone. The database overload
 * loads the asset and passes it to the other one.
 */
#include "live/RaceCheck.h"

#include <filesystem>
#include <sstream>

#include "live/RaceResource.h"
#include "platform/engine/assets/AssetDatabase.h"

namespace Pellar_Tavlin::Data {

std::string CheckRace(const RaceResource& race, const std::string& file) {
  if (race.GoalLevel() <= 0)
    return file + ": _goalLevel is " + std::to_string(race.GoalLevel()) + "; it must be above 0";
  if (race.ListBotData.size() > RaceResource::MaxBots)
    return file + ": ListBotData has " + std::to_string(race.ListBotData.size()) + " bots; the race takes at most " +
           std::to_string(RaceResource::MaxBots);
  for (std::size_t k = 0; k < race.ListBotData.size(); ++k) {
    const RaceBotData& bot = race.ListBotData[k];
    const std::string at = file + ": ListBotData[" + std::to_string(k) + "] (" + bot.Guid() + ")";
    // The negated comparison also rejects NaN, which a test for "0 or below" would let through.
    if (!(bot.TimeUpOneLevel() > 0.0f)) {
      std::ostringstream seconds;
      seconds << bot.TimeUpOneLevel();
      return at + " has _timeUpOneLevel " + seconds.str() + "; it must be above 0";
    }
    // Equal bounds pass: 3 and 3 simply give a fixed head start of 3.
    if (bot.MinStartLevel > bot.MaxStartLevel)
      return at + " has MinStartLevel " + std::to_string(bot.MinStartLevel) + " above MaxStartLevel " +
             std::to_string(bot.MaxStartLevel);
  }
  if (race.ListRewardData.size() < 3)
    return file + ": ListRewardData has " + std::to_string(race.ListRewardData.size()) +
           " rewards; the race shows the first three places' rewards, so it needs at least 3";
  return {};
}

std::string CheckRace(engine::AssetDatabase& db) {
  const std::string file =
      (std::filesystem::path(db.Root()) / "resources" / (std::string(RaceResource::path) + ".json")).string();
  auto race = db.Load<RaceResource>(RaceResource::path);
  // An empty result means sound, so a failed load without an error text still has to produce a
  // message.
  if (!race) return race.error.empty() ? file + ": cannot read the file" : race.error;
  return CheckRace(*race.value, file);
}

}  // namespace Pellar_Tavlin::Data
