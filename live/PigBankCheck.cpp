/*
 * Walks the bank's levels in list order and returns at the first fault, so one message covers one
 * problem and a later fault shows only once the earlier one is gone. The database overload loads
 * the asset and passes it on with the path its messages start with.
 */
#include "live/PigBankCheck.h"

#include <filesystem>
#include <sstream>

#include "live/PigBankData.h"
#include "platform/engine/assets/AssetDatabase.h"

namespace Pellar_Tavlin::Data {

std::string CheckPigBank(const PigBankData& bank, const std::string& file) {
  if (bank.pigBankUpgrades.empty()) return file + ": pigBankUpgrades has no levels; the bank could never be bought";
  for (std::size_t k = 0; k < bank.pigBankUpgrades.size(); ++k) {
    const PigBankUpgrade& u = bank.pigBankUpgrades[k];
    const std::string at = file + ": pigBankUpgrades[" + std::to_string(k) + "] (" + u.id + ")";
    if (u.value <= 0) return at + " has value " + std::to_string(u.value) + "; it must be above 0";
    // Written as a negation so that NaN, which fails every comparison, is refused along with 0 and
    // negative hours.
    if (!(u.timeRefresh > 0.0f)) {
      // A stream prints 0 as "0", where std::to_string would give "0.000000".
      std::ostringstream hours;
      hours << u.timeRefresh;
      return at + " has timeRefresh " + hours.str() + "; it must be above 0";
    }
  }
  return {};
}

std::string CheckPigBank(engine::AssetDatabase& db) {
  const std::string file =
      (std::filesystem::path(db.Root()) / "resources" / (std::string(PigBankData::path) + ".json")).string();
  auto bank = db.Load<PigBankData>(PigBankData::path);
  if (!bank) return bank.error.empty() ? file + ": cannot read the file" : bank.error;
  return CheckPigBank(*bank.value, file);
}

}  // namespace Pellar_Tavlin::Data
