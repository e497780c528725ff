/*
 * Trims a version text and parses all of what remains as a float.
 */
#include "data/util/UtilVersion.h"

#include <charconv>

namespace Util {

float ConvertVersion(std::string_view version) {
  while (!version.empty() && (version.front() == ' ' || version.front() == '\t')) version.remove_prefix(1);
  while (!version.empty() && (version.back() == ' ' || version.back() == '\t')) version.remove_suffix(1);
  // from_chars does not accept a leading plus sign.
  if (!version.empty() && version.front() == '+') version.remove_prefix(1);
  float value = 0.0f;
  const char* end = version.data() + version.size();
  auto [ptr, ec] = std::from_chars(version.data(), end, value, std::chars_format::fixed);
  // "1.2.3" parses as 1.2 and stops at the second dot, so ptr falls short of end.
  if (ec != std::errc() || ptr != end) return 0.0f;
  return value;
}

}  // namespace Util
