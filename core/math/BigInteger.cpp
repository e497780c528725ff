/*
 * Keeps a whole number as a sign and decimal digits in one canonical form, with no leading zeros
 * and no negative zero. The constructor, TryParse and negation each preserve that form; the
 * defaulted equality and the ordering by digit count rely on it.
 */
#include "core/math/BigInteger.h"

#include "core/Exceptions.h"

namespace Orvek::Common {

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

BigInteger::BigInteger(int64_t value) {
  negative_ = value < 0;
  // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude
  // 9223372036854775808 has no positive int64_t.
  uint64_t magnitude = negative_ ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string reversed;
  // Runs once even for 0, giving "0" rather than no digits.
  do {
    reversed += static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  digits_.assign(reversed.rbegin(), reversed.rend());
}

// result is written only on success. "-007" becomes -7, "-0" becomes 0, and a sign alone fails.
bool BigInteger::TryParse(std::string_view text, BigInteger& result) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsWhite(text[begin])) ++begin;
  while (end > begin && IsWhite(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
  if (begin == end) return false;
  for (size_t i = begin; i < end; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  while (begin + 1 < end && text[begin] == '0') ++begin;
  BigInteger parsed;
  parsed.digits_.assign(text.substr(begin, end - begin));
  parsed.negative_ = negative && !parsed.IsZero();
  result = std::move(parsed);
  return true;
}

BigInteger BigInteger::Parse(std::string_view text) {
  BigInteger result;
  if (!TryParse(text, result))
    throw FormatException("The value could not be parsed as an integer: \"" + std::string(text) + "\"");
  return result;
}

std::string BigInteger::ToString() const { return negative_ ? "-" + digits_ : digits_; }

BigInteger BigInteger::operator-() const {
  BigInteger result = *this;
  result.negative_ = !negative_ && !IsZero();
  return result;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  if (a.negative_ != b.negative_) return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  // Without leading zeros the longer number has the larger magnitude; equal lengths compare as
  // text.
  std::strong_ordering magnitude = a.digits_.size() <=> b.digits_.size();
  if (magnitude == std::strong_ordering::equal) magnitude = a.digits_.compare(b.digits_) <=> 0;
  // Reverses the order for negatives: 12 is above 5, so -12 is below -5.
  if (a.negative_) return 0 <=> magnitude;
  return magnitude;
}

}  // namespace Orvek::Common
