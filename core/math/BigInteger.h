// An arbitrary-precision signed integer kept as a sign and decimal digits: built from 64-bit values
// or decimal text, compared, negated and written back as decimal text.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvek::Common {

class BigInteger {
 public:
  BigInteger() = default;
  BigInteger(int64_t value);  // NOLINT: implicit, as numbers convert to it

  // Optional white space around, an optional '+' or '-', then one or more digits; anything else is a
  // FormatException naming the text.
  static BigInteger Parse(std::string_view text);
  static bool TryParse(std::string_view text, BigInteger& result);

  // -1, 0 or 1.
  int32_t Sign() const { return negative_ ? -1 : (IsZero() ? 0 : 1); }
  bool IsZero() const { return digits_ == "0"; }
  // Decimal digits, '-' first when negative; zero is "0".
  std::string ToString() const;

  BigInteger operator-() const;
  friend bool operator==(const BigInteger&, const BigInteger&) = default;
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

 private:
  bool negative_ = false;
  std::string digits_ = "0";  // most significant first, no leading zeros
};

}  // namespace Orvek::Common
