// Short texts of large numbers and the arbitrary-precision integer they read.
#include "core/utility/NumberTextUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Exceptions.h"
#include "core/math/BigInteger.h"

using Orvek::Common::BigInteger;
namespace U = Orvek::Common::Util;

namespace {

TEST(BigIntegerTest, DecimalTextInAndOut) {
  struct Case {
    const char* text;
    const char* written;
    int sign;
  } cases[] = {
      {"0", "0", 0},          {"-0", "0", 0},   {"+42", "42", 1}, {"  -007 ", "-7", -1},
      {"123456789012345678901234567890", "123456789012345678901234567890", 1},
  };
  for (const auto& c : cases) {
    const BigInteger n = BigInteger::Parse(c.text);
    EXPECT_EQ(n.ToString(), c.written) << c.text;
    EXPECT_EQ(n.Sign(), c.sign) << c.text;
  }
  for (const char* bad : {"", "-", "1.5", "12a", "- 1"}) EXPECT_THROW(BigInteger::Parse(bad), FormatException) << bad;
  EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
  EXPECT_LT(BigInteger(-5), BigInteger(-4));
  EXPECT_LT(BigInteger(99), BigInteger::Parse("100"));
  EXPECT_GT(BigInteger(-99), BigInteger::Parse("-100"));
  EXPECT_EQ(-BigInteger(3), BigInteger(-3));
  EXPECT_EQ(-BigInteger(0), BigInteger(0));
}

TEST(NumberTextUtilTest, ToAlphabetOfIntegers) {
  const std::string ninetyFourDigits = "1" + std::string(93, '0');
  struct Case {
    std::string number;
    const char* text;
  } cases[] = {
      {"0", "0"},
      {"999", "999"},
      {"-999", "-999"},
      {"1000", "1K"},
      {"1234", "1.23K"},
      {"1209", "1.2K"},
      {"12345", "12.34K"},
      {"123456", "123.45K"},
      {"1234567", "1.23M"},
      {"1999999999", "1.99B"},
      {"1000000000000", "1T"},
      {"-1234", "-1.23K"},
      {"1000000000000000", "1AA"},
      {"1000000000000000000", "1AB"},
      {ninetyFourDigits, "1BA"},
  };
  for (const auto& c : cases) EXPECT_EQ(U::ToAlphabet(BigInteger::Parse(c.number)), c.text) << c.number;
}

TEST(NumberTextUtilTest, ToAlphabetOfText) {
  struct Case {
    const char* value;
    const char* text;
  } cases[] = {
      {"12.75", "12"}, {"-999", "-999"}, {"-1234", "-1.23K"}, {"-12345.6", "-12.34K"}, {"1000.99", "1K"}, {"-", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(U::ToAlphabet(std::string(c.value)), c.text) << c.value;
  EXPECT_THROW(U::ToAlphabet(std::string("")), IndexOutOfRangeException);
  EXPECT_THROW(U::ToAlphabet(std::string("12x45")), FormatException);
}

}  // namespace
