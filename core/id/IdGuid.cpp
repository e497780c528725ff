#include "core/id/IdGuid.h"

#include <stdexcept>

namespace Orvek::Common {

namespace {

void AppendHex(std::string& out, uint64_t value, int digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  for (int i = digits - 1; i >= 0; --i) out += kDigits[(value >> (4 * i)) & 0xF];
}

}  // namespace

std::string IdGuid::ToString() const {
  std::string text;
  text.reserve(36);
  AppendHex(text, Data1, 8);
  text += '-';
  AppendHex(text, Data2, 4);
  text += '-';
  AppendHex(text, Data3, 4);
  text += '-';
  AppendHex(text, Data4[0], 2);
  AppendHex(text, Data4[1], 2);
  text += '-';
  for (size_t i = 2; i < Data4.size(); ++i) AppendHex(text, Data4[i], 2);
  return text;
}

engine::Guid IdGuid::ToGuid() const {
  engine::Guid guid;
  if (!engine::Guid::TryParse(ToString(), guid)) throw std::logic_error("IdGuid text did not read back as a GUID");
  return guid;
}

}  // namespace Orvek::Common
