/*
 * Pins the exact text that numbers, booleans, dates and composite formats turn into, and the
 * values that text parses back to. Each test walks a table or a short list of inputs; the
 * formatting tables go through ExpectAll, the others loop on their own. Format fills numbered
 * slots in a string, while ToString formats a single value. The round-trip test joins both halves:
 * the shortest text of a value is parsed again and must give that value back. Malformed formats
 * and text raise std::invalid_argument, numbers out of range std::overflow_error.
 */
#include "platform/engine/system/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/engine/system/DateTime.h"
#include "platform/engine/system/TimeSpan.h"

using namespace engine;

namespace {

// The result is held as text, so a whole table is formatted before its first comparison. An
// exception from one entry therefore ends the test with nothing in that table compared.
struct TextCase {
  std::string got;
  const char* want;
};

void ExpectAll(std::initializer_list<TextCase> cases) {
  int row = 0;
  for (const TextCase& c : cases) EXPECT_EQ(c.got, c.want) << "row " << row++;
}

TEST(NumberTextTest, CompositeFormats) {
  // A typed null pointer, because a null string argument must print as nothing rather than fail.
  const char* null = nullptr;
  std::string name = "Ann";
  // A width pads but never cuts: 5 right-aligns, -5 left-aligns, and "longer" stays whole in a
  // width of 3. Doubled braces are literals, so "{{{0}}}" reads as a brace, the item and a brace,
  // giving "{1}". An argument may be used twice or out of order.
  ExpectAll({
      {Format("{0:00}", 5), "05"},
      {Format("{0:00}", -5), "-05"},
      {Format("{0:0.0}", 3.14159), "3.1"},
      {Format("{0:0.0}", 2.25), "2.3"},
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:F2}", 2.675), "2.67"},
      {Format("{0:D2}", 7), "07"},
      {Format("{0:D2}", -7), "-07"},
      {Format("[{0,5}|{1,-5}]", 7, "ab"), "[    7|ab   ]"},
      {Format("[{0,3}]", "longer"), "[longer]"},
      {Format("[{0, -4:F1}]", 1.25f), "[1.3 ]"},
      {Format("{{{0}}} {{}}", 1), "{1} {}"},
      {Format("{1}/{0}/{1}", 'a', name), "Ann/a/Ann"},
      {Format("{0} {1}", true, false), "True False"},
      {Format("{0}{1}", null, std::string_view("x")), "x"},
      {Format("{0} {1}", 0.1f, 0.1), "0.1 0.1"},
      {Format("{0:yyyy-MM-dd}", DateTime(2024, 2, 29)), "2024-02-29"},
      {Format("{0}", DateTime(2024, 2, 29)), "02/29/2024 00:00:00"},
      {Format("{0} {0:hh\\:mm}", TimeSpan(1, 2, 3)), "01:02:03 01:02"},
      {Format("no items"), "no items"},
      {Format("{0:abc}", "text ignores formats"), "text ignores formats"},
  });
}

TEST(NumberTextTest, BadCompositeFormatsThrow) {
  // Only argument 0 is supplied, so "{1}" fails for its index, not its syntax. "{0,2000000}" is
  // well formed but too wide. Spaces are refused around the index, although one after the comma is
  // accepted in the table above.
  for (const char* format :
       {"{0", "{", "}", "a}b", "{1}", "{a}", "{-1}", "{0,}", "{0,x}", "{0:{}", "{ 0}", "{0 x}", "{0,2000000}"}) {
    EXPECT_THROW(Format(format, 1), std::invalid_argument) << format;
  }
}

TEST(NumberTextTest, StandardFormats) {
  // Rounding works on the exact stored value, with halves going away from zero: 2.5 gives 3, but
  // 1.005 is stored slightly low and gives 1.00. Grouping follows rounding, so 999.5 becomes
  // 1,000. Hex uses the width of the argument's type, hence FFFF for an int16_t of -1. The
  // precision of D counts digits without the sign, so -42 with D5 is -00042.
  ExpectAll({
      {ToString(0.5, "F0"), "1"},
      {ToString(1.5, "F0"), "2"},
      {ToString(2.5, "F0"), "3"},
      {ToString(-2.5, "F0"), "-3"},
      {ToString(2.675, "F2"), "2.67"},  // the double sits just below 2.675
      {ToString(1.005, "F2"), "1.00"},
      {ToString(0.125, "F2"), "0.13"},  // exact half, away from zero
      {ToString(0.1, "F20"), "0.10000000000000000555"},
      {ToString(5, "F3"), "5.000"},
      {ToString(1e21, "F0"), "1000000000000000000000"},
      {ToString(0.0004, "F3"), "0.000"},
      {ToString(0.0006, "F3"), "0.001"},
      {ToString(-1234567.891, "N"), "-1,234,567.89"},
      {ToString(999.5, "N0"), "1,000"},
      {ToString(123, "N1"), "123.0"},
      {ToString(12345.6789, "E"), "1.234568E+004"},
      {ToString(0.000123, "e2"), "1.23e-004"},
      {ToString(0, "E2"), "0.00E+000"},
      {ToString(12345, "G3"), "1.23E+04"},
      {ToString(1000, "G"), "1000"},
      {ToString(123.456, "G5"), "123.46"},
      {ToString(0.0001234, "G2"), "0.00012"},
      {ToString(0.00001234, "G2"), "1.2E-05"},
      {ToString(255, "X"), "FF"},
      {ToString(255, "x8"), "000000ff"},
      {ToString(-1, "X"), "FFFFFFFF"},
      {ToString(int16_t{-1}, "X"), "FFFF"},
      {ToString(int64_t{-2}, "X"), "FFFFFFFFFFFFFFFE"},
      {ToString(-42, "D5"), "-00042"},
      {ToString(std::numeric_limits<int64_t>::min(), "D"), "-9223372036854775808"},
      {ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
      {ToString(0.1234, "P"), "12.34 %"},
      {ToString(1, "P0"), "100 %"},
      {ToString(-0.5, "P1"), "-50.0 %"},
      {ToString(0.1, "R"), "0.1"},
      {ToString(1e20, "r"), "1e+20"},
      {ToString(std::nan(""), "F2"), "NaN"},
      {ToString(-std::numeric_limits<double>::infinity(), "N"), "-Infinity"},
      {ToString(true), "True"},
  });
}

TEST(NumberTextTest, CustomFormats) {
  // The value is first cut to 15 digits, so 2.675, stored a little low, becomes 2.67500000000000
  // and rounds up to 2.68 where F2 gives 2.67. A comma between digit places groups; each comma
  // just before the point divides by 1000, so "0,,.0" turns 1234567 into 1.2. The section is
  // chosen after rounding: -0.04 shows as 0.0, so it takes the zero section. An empty negative
  // section falls back to the first one with a minus sign.
  ExpectAll({
      {ToString(2.675, "0.00"), "2.68"},  // custom formats start from 15 significant digits
      {ToString(1234567, "#,##0"), "1,234,567"},
      {ToString(1234567.891, "#,##0.00"), "1,234,567.89"},
      {ToString(0, "#,##0"), "0"},
      {ToString(0.5, "#.##"), ".5"},
      {ToString(1.0, "#.##"), "1"},
      {ToString(0, "#.##"), ""},
      {ToString(1.5, "0.###"), "1.5"},
      {ToString(-1.5, "000.000"), "-001.500"},
      {ToString(0.5, "0"), "1"},
      {ToString(5, "0,000"), "0,005"},
      {ToString(1234567, "#,#,,"), "1"},
      {ToString(1234567, "0,,.0"), "1.2"},
      {ToString(0.256, "0%"), "26%"},
      {ToString(0.256, "0.0 %"), "25.6 %"},
      {ToString(-5, "0;(0);zero"), "(5)"},
      {ToString(0, "0;(0);zero"), "zero"},
      {ToString(5, "0;(0);zero"), "5"},
      {ToString(-0.04, "0.0;-0.0;zero"), "zero"},
      {ToString(-5, "0;;zero"), "-5"},
      {ToString(5, "'#'0\"!\""), "#5!"},
      {ToString(5, "\\#0"), "#5"},
      {ToString(12345, "0.00E+00"), "1.23E+04"},
      {ToString(0.00012, "0.0e0"), "1.2e-4"},
      {ToString(1500, "0E0"), "2E3"},
      {ToString(12, "0x"), "12x"},
      {ToString(0.1f, "0.000000000"), "0.100000000"},  // floats keep 7 digits
      {ToString(123456789, "Score: 0"), "Score: 123456789"},
  });
}

// D and X need integers and R needs a floating-point value. A lone letter, with or without digits,
// counts as a standard format, so the unknown Q and Z2 fail instead of being copied as literal
// text. F1000 asks for more precision than is allowed.
TEST(NumberTextTest, BadNumberFormatsThrow) {
  EXPECT_THROW(ToString(1.5, "D2"), std::invalid_argument);
  EXPECT_THROW(ToString(1.5f, "X"), std::invalid_argument);
  EXPECT_THROW(ToString(5, "R"), std::invalid_argument);
  EXPECT_THROW(ToString(5, "Q"), std::invalid_argument);
  EXPECT_THROW(ToString(5, "F1000"), std::invalid_argument);
  EXPECT_THROW(Format("{0:Z2}", 5), std::invalid_argument);
}

// The text has the fewest digits that still read back as the same value. Large doubles switch to
// an exponent between 1e14 and 1e15. For floats the digits matter too: 16777216 needs all eight
// and stays plain, while 1e7f is as long but has one significant digit and becomes 1E+07.
TEST(NumberTextTest, ShortestRoundTripText) {
  struct DoubleCase {
    double value;
    const char* text;
  } doubles[] = {
      {0.1, "0.1"},
      {1e-05, "1E-05"},
      {0.0001, "0.0001"},
      {1e+20, "1E+20"},
      {1e15, "1E+15"},
      {1e14, "100000000000000"},
      {123456789012345678.0, "1.2345678901234568E+17"},
      {1.0 / 3, "0.3333333333333333"},
      {100.0, "100"},
      {-1.5, "-1.5"},
      {0.0, "0"},
      {-0.0, "-0"},
      {5e-324, "5E-324"},
      {1.7976931348623157e308, "1.7976931348623157E+308"},
      {std::nan(""), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const DoubleCase& c : doubles) {
    EXPECT_EQ(ToString(c.value), c.text);
    double back;
    ASSERT_TRUE(TryParseDouble(ToString(c.value), back)) << c.text;
    // NaN is unequal even to itself, so for that row a successful parse is all that is checked.
    if (!std::isnan(c.value)) {
      EXPECT_EQ(back, c.value) << c.text;
      // Zero and negative zero compare equal, so the sign needs a check of its own.
      EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << c.text;
    }
  }
  struct FloatCase {
    float value;
    const char* text;
  } floats[] = {
      {0.1f, "0.1"},
      {123456789.0f, "1.2345679E+08"},
      {16777216.0f, "16777216"},
      {1.0f / 3, "0.33333334"},
      {3.4028235e38f, "3.4028235E+38"},
      {1e7f, "1E+07"},
      {1e-5f, "1E-05"},
      {-0.0f, "-0"},
      {2.5f, "2.5"},
  };
  for (const FloatCase& c : floats) {
    EXPECT_EQ(ToString(c.value), c.text);
    float back;
    ASSERT_TRUE(TryParseFloat(ToString(c.value), back)) << c.text;
    EXPECT_EQ(back, c.value) << c.text;
  }
}

// The default style trims white space at both ends and takes one sign directly before the digits.
// Leading zeros do not count towards overflow, so the long row ending in 42 still parses.
TEST(NumberTextTest, IntegerParsing) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {
      {" 42 ", true, 42},
      {"\t\n-7\r", true, -7},
      {"+7", true, 7},
      {"-0", true, 0},
      {"2147483647", true, INT32_MAX},
      {"-2147483648", true, INT32_MIN},
      {"0000000000000000000000042", true, 42},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"  ", false, 0},
      {"-", false, 0},
      {"1,000", false, 0},
      {"12a", false, 0},
      {"1.0", false, 0},
      {"0x10", false, 0},
      {"- 5", false, 0},
      {"5 5", false, 0},
      {"1e3", false, 0},
      {"++5", false, 0},
  };
  for (const Case& c : cases) {
    // Starts at 99 so that the zero expected in failing rows proves the output is overwritten on
    // failure too. The same column then serves ParseIntOrZero.
    int32_t value = 99;
    EXPECT_EQ(TryParseInt(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(ParseIntOrZero(c.text), c.value) << c.text;
  }
  int64_t big;
  EXPECT_TRUE(TryParseInt64("-9223372036854775808", big));
  EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
  // The lowest value is one larger in size than the highest, so these digits fit with the minus
  // sign and overflow without it.
  EXPECT_FALSE(TryParseInt64("9223372036854775808", big));
  EXPECT_EQ(ParseInt64OrZero(" 9223372036854775807 "), INT64_MAX);

  int32_t value;
  // The Number style adds group separators and a decimal point, but an integer accepts only a zero
  // fraction: 12.00 is 12 and 12.50 fails. A separator needs a digit before it.
  EXPECT_TRUE(TryParseInt("1,234", value, NumberStyles::Number));
  EXPECT_EQ(value, 1234);
  EXPECT_TRUE(TryParseInt("12.00", value, NumberStyles::Number));
  EXPECT_EQ(value, 12);
  EXPECT_FALSE(TryParseInt("12.50", value, NumberStyles::Number));
  EXPECT_FALSE(TryParseInt(",1", value, NumberStyles::Number));

  // TryParseInt answers false for bad text and for overflow alike; the throwing form tells them
  // apart by exception type.
  EXPECT_THROW(ParseInt("abc"), std::invalid_argument);
  EXPECT_THROW(ParseInt("99999999999"), std::overflow_error);
  EXPECT_EQ(ParseInt("-12"), -12);
}

TEST(NumberTextTest, FloatParsing) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {" 1.5 ", true, 1.5},      {"-2.25", true, -2.25}, {"1e5", true, 1e5},  {"1E-05", true, 1e-5},
      {".5", true, 0.5},         {"5.", true, 5.0},      {"+3", true, 3.0},   {"1e-400", true, 0.0},
      {"0.1", true, 0.1},        {"1e400", false, 0.0},  {"1,5", false, 0.0}, {"1.2.3", false, 0.0},
      {"e5", false, 0.0},        {"1e", false, 0.0},     {"1e+", false, 0.0}, {".", false, 0.0},
      {"0x1p3", false, 0.0},     {"1_000", false, 0.0},  {"", false, 0.0},    {"- 1", false, 0.0},
      {"Infinityx", false, 0.0},
  };
  // Digits are needed on at least one side of the point and after an exponent mark. Too small is
  // not an error, so 1e-400 reads as zero, whereas 1e400 is out of range and fails.
  for (const Case& c : cases) {
    double value = 99;
    EXPECT_EQ(TryParseDouble(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  double value;
  ASSERT_TRUE(TryParseDouble("-0", value));
  EXPECT_TRUE(std::signbit(value));
  ASSERT_TRUE(TryParseDouble("-infinity", value));
  EXPECT_EQ(value, -std::numeric_limits<double>::infinity());
  ASSERT_TRUE(TryParseDouble(" NaN ", value));
  EXPECT_TRUE(std::isnan(value));
  // Any admits the group separators that the default style refused in "1,5" above.
  EXPECT_TRUE(TryParseDouble("1,234.5", value, NumberStyles::Any));
  EXPECT_EQ(value, 1234.5);

  float single;
  EXPECT_TRUE(TryParseFloat("3.4028235e38", single));
  // Well within the range of a double but above the largest float, so the limit applied must be
  // the float's own.
  EXPECT_FALSE(TryParseFloat("3.5e38", single));
  EXPECT_TRUE(TryParseFloat("0.1", single));
  EXPECT_EQ(single, 0.1f);  // read as a float directly, not rounded twice through a double
  EXPECT_EQ(ParseFloatOrZero("oops"), 0.0f);
  EXPECT_THROW(ParseDouble("1e999"), std::overflow_error);
  EXPECT_THROW(ParseDouble("x"), std::invalid_argument);
}

TEST(NumberTextTest, BoolParsing) {
  struct Case {
    const char* text;
    bool ok;
    bool value;
  } cases[] = {{"True", true, true},       {" true ", true, true}, {"FALSE", true, false},
               {"\tfalse\n", true, false}, {"yes", false, false},  {"1", false, false},
               {"", false, false},         {"Tru", false, false},  {"True!", false, false}};
  for (const Case& c : cases) {
    // Starts as the opposite of the expected value, so a successful parse has to write it. For
    // failing rows only the returned false is checked.
    bool value = !c.value;
    EXPECT_EQ(TryParseBool(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_THROW(ParseBool("maybe"), std::invalid_argument);
}

}  // namespace
