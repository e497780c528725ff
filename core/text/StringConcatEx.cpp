/*
 * Builds each result by appending the pieces to a buffer kept per thread, then returning a copy.
 * The ConcatEx overloads turn their arguments into text views, numbers through engine::ToString,
 * and hand them to Join. Join empties the buffer first, so nothing carries over between calls.
 */
#include "core/text/StringConcatEx.h"

#include <initializer_list>

#include "platform/engine/system/NumberText.h"

namespace Orvek::Common {

std::string& StringConcatEx::StringBuilder() {
  // Initialized once per thread, so callers need no lock and later calls reuse the reserved space.
  thread_local std::string buffer = [] {
    std::string made;
    made.reserve(InitialCapacity);
    return made;
  }();
  return buffer;
}

namespace {

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string& buffer = StringConcatEx::StringBuilder();
  // Clears before reading the parts, so no part may view this thread's buffer.
  buffer.clear();
  for (std::string_view part : parts) buffer += part;
  return std::string(buffer);
}

}  // namespace

std::string StringConcatEx::ConcatEx(ConcatText str1, ConcatText value) { return Join({str1.view(), value.view()}); }
std::string StringConcatEx::ConcatEx(ConcatText str1, int32_t value) {
  // Temporary text lives until the return expression ends, so its view holds throughout Join; "n="
  // and 7 give "n=7".
  return Join({str1.view(), engine::ToString(value)});
}
std::string StringConcatEx::ConcatEx(ConcatText str1, uint32_t value) {
  return Join({str1.view(), engine::ToString(value)});
}
std::string StringConcatEx::ConcatEx(ConcatText str1, int64_t value) {
  return Join({str1.view(), engine::ToString(value)});
}
std::string StringConcatEx::ConcatEx(ConcatText str1, float value) {
  return Join({str1.view(), engine::ToString(value)});
}
std::string StringConcatEx::ConcatEx(ConcatText str1, double value) {
  return Join({str1.view(), engine::ToString(value)});
}
std::string StringConcatEx::ConcatEx(ConcatText str1, ConcatText str2, ConcatText str3) {
  return Join({str1.view(), str2.view(), str3.view()});
}
std::string StringConcatEx::ConcatEx(ConcatText str1, ConcatText str2, ConcatText str3, ConcatText str4) {
  return Join({str1.view(), str2.view(), str3.view(), str4.view()});
}
std::string StringConcatEx::ConcatEx(ConcatText str1, ConcatText str2, ConcatText str3, ConcatText str4,
                                     ConcatText str5) {
  return Join({str1.view(), str2.view(), str3.view(), str4.view(), str5.view()});
}

}  // namespace Orvek::Common
