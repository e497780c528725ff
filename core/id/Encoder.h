// Base-32 numerals of 64-bit ids with the digits 0-9 then A-V.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvek::Common {

class Encoder {
 public:
  Encoder() = delete;
  static constexpr std::string_view EncodingChars = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

  // At most 13 digits, most significant first: 0 is "0"; a negative number shifts in sign bits and
  // always fills all 13. withLeadingZero pads on the left with '0' to 13 digits.
  static std::string Encode32(int64_t number, bool withLeadingZero);
};

}  // namespace Orvek::Common
