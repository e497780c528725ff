// Converters both ways, and the text that does not parse giving the zero value.
#include <gtest/gtest.h>

#include <string>

#include "core/reactive/Converters.h"
#include "core/reactive/SetterNotProvidedException.h"

using namespace ExtraReactive::Converters;

// Each converter has one From overload per direction, and the argument's type selects which runs;
// that is why many literals are wrapped in std::string or int32_t. Text that cannot be parsed
// gives the type's zero or minimum value, never an exception.
TEST(ConvertersTest, TextToInt) {
  TextToIntConverter c;
  struct Case {
    std::string text;
    int32_t value;
  };
  // Surrounding blanks and a sign are accepted, but trailing letters, a fraction or 2147483648,
  // one past the int32 maximum, make the whole text fail.
  for (const Case& k : {Case{"42", 42}, Case{"  42  ", 42}, Case{"-7", -7}, Case{"+3", 3}, Case{"12a", 0},
                        Case{"", 0}, Case{"2147483648", 0}, Case{"1.5", 0}})
    EXPECT_EQ(c.From(k.text), k.value) << '"' << k.text << '"';
  EXPECT_EQ(c.From(int32_t{-12}), "-12");
}

TEST(ConvertersTest, TextToFloatAndDouble) {
  TextToFloatConverter f;
  TextToDoubleConverter d;
  struct Case {
    std::string text;
    double value;
  };
  // Commas as thousands separators and exponents are accepted.
  for (const Case& k : {Case{"1.5", 1.5}, Case{"1,000.25", 1000.25}, Case{"2e3", 2000.0}, Case{" -0.5 ", -0.5},
                        Case{"abc", 0.0}, Case{"", 0.0}}) {
    EXPECT_FLOAT_EQ(f.From(k.text), static_cast<float>(k.value)) << k.text;
    EXPECT_DOUBLE_EQ(d.From(k.text), k.value) << k.text;
  }
  EXPECT_EQ(f.From(0.1f), "0.1");
  EXPECT_EQ(d.From(2.5), "2.5");
}

TEST(ConvertersTest, DoubleToFloatRoundsOneWayAndIsExactTheOther) {
  DoubleToFloatConverter c;
  EXPECT_EQ(c.From(0.1), 0.1f);
  // Widening keeps the float's rounding error, so the result equals 0.1f and not the double 0.1.
  EXPECT_EQ(c.From(0.1f), static_cast<double>(0.1f));
}

TEST(ConvertersTest, DatesFormatWithThePatternButParseAnyDateText) {
  TextToDateConverter c("yyyy-MM-dd");
  engine::DateTime day(2024, 3, 9);
  EXPECT_EQ(c.From(day), "2024-03-09");
  EXPECT_EQ(c.From(std::string("2024-03-09")), day);
  EXPECT_EQ(c.From(std::string("03/09/2024")), day) << "the pattern is not used for parsing";
  EXPECT_EQ(c.From(std::string("not a date")), engine::DateTime::MinValue());
}

TEST(ConvertersTest, TimeSpans) {
  TextToTimeSpanConverter c;
  engine::TimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(c.From(span), "1.02:03:04");
  EXPECT_EQ(c.From(std::string("1.02:03:04")), span);
  EXPECT_EQ(c.From(std::string("later")), engine::TimeSpan::Zero());
}

TEST(ConvertersTest, BothOrdersOfTheInterface) {
  TextToIntConverter c;
  // One object serves as both interface orders, and either reference reaches both directions.
  const IConverter<std::string, int32_t>& textFirst = c;
  const IConverter<int32_t, std::string>& intFirst = c;
  EXPECT_EQ(textFirst.From(int32_t{5}), "5");
  EXPECT_EQ(intFirst.From(std::string("5")), 5);
  EXPECT_STREQ(ExtraReactive::Exceptions::SetterNotProvidedException().what(), "Setter has not been provided for binding");
}
