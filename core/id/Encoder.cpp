#include "core/id/Encoder.h"

namespace Orvek::Common {

std::string Encoder::Encode32(int64_t number, bool withLeadingZero) {
  constexpr int kDigits = 13;
  char buffer[kDigits];
  int start = kDigits;
  for (;;) {
    buffer[--start] = EncodingChars[static_cast<size_t>(number & 31)];
    if (start == 0) break;
    number >>= 5;  // keeps the sign
    if (number == 0) break;
  }
  std::string text(buffer + start, buffer + kDigits);
  if (withLeadingZero && text.size() < kDigits) text.insert(0, kDigits - text.size(), '0');
  return text;
}

}  // namespace Orvek::Common
