// The piggy bank's soundness, for the asset checker: the bank asset has at least one level, and every
// level holds a positive capacity and a positive time to fill. A bank without levels cannot be bought;
// a capacity of 0 would be full the moment it is bought, and a fill time of 0 would earn without end.
#pragma once

#include <string>

namespace engine {
class AssetDatabase;
}

namespace Pellar_Tavlin::Data {

class PigBankData;

// "" when sound; otherwise one line starting with file and naming the level and its fault, such as
// "<file>: pigBankUpgrades[2] (pig_3) has timeRefresh 0; it must be above 0".
std::string CheckPigBank(const PigBankData& bank, const std::string& file);

// Loads the bank asset from the database and checks it as above; an asset that does not load gives
// its loader's error.
std::string CheckPigBank(engine::AssetDatabase& db);

}  // namespace Pellar_Tavlin::Data
