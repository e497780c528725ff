// The daily race's soundness, for the asset checker: a goal above 0, at most four bots (the race
// screen has four bot lanes and draws four names), every bot with a speed above 0 and a head-start
// range whose lower bound is not above its upper one, and at least three prizes (the screen shows the
// first three places' coins).
#pragma once

#include <string>

namespace engine {
class AssetDatabase;
}

namespace Pellar_Tavlin::Data {

class RaceResource;

// "" when sound; otherwise one line starting with file and naming the entry and its fault, such as
// "<file>: ListBotData[2] (bot_c) has _timeUpOneLevel 0; it must be above 0".
std::string CheckRace(const RaceResource& race, const std::string& file);

// Loads the race asset from the database and checks it as above; an asset that does not load gives
// its loader's error.
std::string CheckRace(engine::AssetDatabase& db);

}  // namespace Pellar_Tavlin::Data
