// Short texts of large integers: the leading group of one to three digits with up to two decimals
// (truncated), then a suffix for the digit count: K, M, B, T, then two letters (AA, AB, ...).
#pragma once

#include <string>
#include <string_view>

#include "core/math/BigInteger.h"

namespace Orvek::Common::Util {

// Up to three digits stay as they are ("999", "-999"); 1234 gives "1.23K", 10^15 "1AA".
std::string ToAlphabet(const BigInteger& number);
// The integer part (before the first '.') shortened the same way. An empty text is an
// IndexOutOfRangeException; a non-digit among the leading digits a FormatException.
std::string ToAlphabet(std::string_view value);

}  // namespace Orvek::Common::Util
