// The tuning record's soundness, for the asset checker: the brain win bar's step count (processCount)
// is at least 1, since the bar's step is 100 divided by it.
#pragma once

#include <string>

namespace Pellar_Tavlin::Data {

// "" when sound; otherwise one line starting with the settings file, such as
// "<file>: processCount is 0; the brain win bar needs at least 1 step".
std::string CheckProcessCount(const std::string& assetsDir);

}  // namespace Pellar_Tavlin::Data
