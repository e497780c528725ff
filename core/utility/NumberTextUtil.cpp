/*
 * Shortens large integers to a leading group, up to two decimals and a magnitude suffix. Both
 * entry points return up to three digits unchanged and pass longer ones, with the sign split off,
 * to one shared formatter.
 */
#include "core/utility/NumberTextUtil.h"

#include <algorithm>
#include <cstdint>

#include "core/Exceptions.h"

namespace Orvek::Common::Util {

namespace {

char Letter(size_t offset) {
  // Offsets 0 to 25 give A to Z; higher ones run on through the character table up to '~' at 61.
  if (offset > 25 + ('~' - 'Z')) throw OverflowException("Number too long for a letter suffix.");
  return static_cast<char>('A' + offset);
}

std::string Suffix(size_t digitCount) {
  if (digitCount < 4) return "";
  if (digitCount <= 6) return "K";
  if (digitCount <= 9) return "M";
  if (digitCount <= 12) return "B";
  if (digitCount <= 15) return "T";
  // Each pair covers three digit counts: 16 to 18 give AA, 19 gives AB, and 94 gives BA.
  const size_t over = digitCount - 16;
  std::string two;
  two += Letter(over / 78);
  two += Letter((over / 3) % 26);
  return two;
}

// The leading group and two more digits read as hundredths, written without trailing zeros.
std::string Shortened(std::string_view prefix, std::string_view digits) {
  const size_t count = digits.size();
  // Needs at least four digits. For 1239999 the group is 1 and the lead 123, giving 1.23M: later
  // digits are cut, not rounded.
  const size_t group = count % 3 == 0 ? 3 : count % 3;
  const std::string_view lead = digits.substr(0, std::min(count, group + 2));
  uint64_t hundredths = 0;
  for (char c : lead) {
    if (c < '0' || c > '9') throw FormatException("Input string was not in a correct format.");
    hundredths = hundredths * 10 + static_cast<uint64_t>(c - '0');
  }
  std::string text(prefix);
  text += std::to_string(hundredths / 100);
  const uint64_t fraction = hundredths % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  text += Suffix(count);
  return text;
}

}  // namespace

std::string ToAlphabet(const BigInteger& number) {
  const std::string s = number.ToString();
  const bool negative = number.Sign() < 0;
  // The negative limit is one higher because the text includes the sign.
  if ((negative && s.size() <= 4) || (!negative && s.size() <= 3)) return s;
  return Shortened(negative ? "-" : "", std::string_view(s).substr(negative ? 1 : 0));
}

std::string ToAlphabet(std::string_view value) {
  // The fraction is dropped even from short values, so 12.7 returns 12.
  const std::string_view integerPart = value.substr(0, value.find('.'));
  if (integerPart.empty()) throw IndexOutOfRangeException();
  const bool negative = integerPart.front() == '-';
  const std::string_view digits = integerPart.substr(negative ? 1 : 0);
  if (digits.size() <= 3) return std::string(integerPart);
  return Shortened(negative ? "-" : "", digits);
}

}  // namespace Orvek::Common::Util
