// Version texts as numbers, for comparing the installed version with the published one.
#pragma once

#include <string_view>

namespace Util {

// The text read as a decimal number ("1.25" gives 1.25); text that is not one number (empty text,
// "1.2.3", "v2") gives 0. Never throws.
float ConvertVersion(std::string_view version);

}  // namespace Util
