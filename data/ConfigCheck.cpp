/*
 * Reads resources/Config.json under the assets folder and returns the first problem found with its
 * processCount as one line, or an empty string.
 */
#include "data/ConfigCheck.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>


namespace Pellar_Tavlin::Data {

std::string CheckProcessCount(const std::string& assetsDir) {
  const std::filesystem::path config = std::filesystem::path(assetsDir) / "resources" / "Config.json";
  nlohmann::json j;
  {
    std::ifstream in(config);
    if (!in) return config.string() + ": cannot read the file";
    // With exceptions off, bad text parses to a discarded value, which the object test below turns
    // into the message.
    j = nlohmann::json::parse(in, nullptr, false);
  }
  if (!j.is_object()) return config.string() + ": malformed JSON";
  // A settings file that leaves the key out keeps the record's own default.
  const auto it = j.find("processCount");
  if (it == j.end()) return {};
  // 7.0 is refused too, since it parses as a float.
  if (!it->is_number_integer()) return config.string() + ": processCount is " + it->dump() + "; it must be a whole number";
  const int64_t count = it->get<int64_t>();
  if (count < 1)
    return config.string() + ": processCount is " + std::to_string(count) + "; the brain win bar needs at least 1 step";
  return {};
}

}  // namespace Pellar_Tavlin::Data
