#include "platform/engine/system/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using engine::TimeSpan;

namespace {

constexpr int64_t Ms = TimeSpan::TicksPerMillisecond;

TEST(TimeSpanTest, PartsTruncateTowardZeroOnBothSides) {
  TimeSpan span(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  TimeSpan negative = -span;
  EXPECT_EQ(negative.Days(), -1);
  EXPECT_EQ(negative.Hours(), -2);
  EXPECT_EQ(negative.Milliseconds(), -5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan(-1, 0, 0, 0).TotalMinutes(), -1440.0);
}

TEST(TimeSpanTest, DoubleFactoriesRoundToTheMillisecond) {
  struct Case {
    TimeSpan got;
    int64_t ticks;
  } cases[] = {
      {TimeSpan::FromMilliseconds(1.5), 2 * Ms},        {TimeSpan::FromMilliseconds(-1.5), -2 * Ms},
      {TimeSpan::FromMilliseconds(1.4999), 1 * Ms},     {TimeSpan::FromSeconds(0.0004), 0},
      {TimeSpan::FromSeconds(0.0005), 1 * Ms},          {TimeSpan::FromMinutes(1.25), 75000 * Ms},
      {TimeSpan::FromDays(-1), -TimeSpan::TicksPerDay}, {TimeSpan::FromTicks(7), 7},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got.Ticks(), c.ticks);

  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
  EXPECT_THROW(TimeSpan::FromDays(-std::numeric_limits<double>::infinity()), std::overflow_error);
}

TEST(TimeSpanTest, OverflowIsAnErrorNotAWrap) {
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue().Negate(), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue().Duration(), std::overflow_error);
  EXPECT_THROW(TimeSpan::MaxValue() * 2.0, std::overflow_error);
  EXPECT_THROW(TimeSpan(5) / 0.0, std::overflow_error);
  EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0, 0, 0), std::out_of_range);
  EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
  EXPECT_EQ((TimeSpan(3) * 0.5).Ticks(), 2);  // 1.5 ticks rounds to even
  EXPECT_EQ((TimeSpan(5) * 0.5).Ticks(), 2);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 3) / TimeSpan(0, 0, 2), 1.5);
}

TEST(TimeSpanTest, ConstantFormat) {
  struct Case {
    TimeSpan span;
    const char* text;
  } cases[] = {
      {TimeSpan::Zero(), "00:00:00"},
      {TimeSpan(1), "00:00:00.0000001"},
      {TimeSpan::FromMilliseconds(1500), "00:00:01.5000000"},
      {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
      {-TimeSpan(1, 2, 3, 4, 500), "-1.02:03:04.5000000"},
      {TimeSpan(0, -1, 0), "-00:01:00"},
      {TimeSpan(100, 0, 0, 0), "100.00:00:00"},
      {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.span.ToString(), c.text);
    EXPECT_EQ(c.span.ToString("c"), c.text);
    EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
  }
}

TEST(TimeSpanTest, GeneralAndCustomFormats) {
  TimeSpan span(1, 2, 3, 4, 500);
  struct Case {
    TimeSpan span;
    const char* format;
    const char* text;
  } cases[] = {
      {span, "g", "1:2:03:04.5"},
      {-span, "g", "-1:2:03:04.5"},
      {TimeSpan(0, 5, 6), "g", "0:05:06"},
      {span, "G", "1:02:03:04.5000000"},
      {TimeSpan(0, 5, 6), "G", "0:00:05:06.0000000"},
      {span, "hh\\:mm\\:ss", "02:03:04"},
      {-span, "hh\\:mm", "02:03"},  // custom formats carry no sign
      {span, "%d", "1"},
      {span, "dd\\.hh", "01.02"},
      {span, "mm\\:ss\\.fff", "03:04.500"},
      {span, "ss\\.FFF", "04.5"},
      {TimeSpan(0, 0, 4), "ss\\.FFF", "04."},
      {span, "'T'hh\"h\"", "T02h"},
      {span, "%h", "2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
}

TEST(TimeSpanTest, BadFormatsThrow) {
  for (const char* format : {"hh:mm", "hhh", "x", "h", "fffffffff", "ddddddddd", "hh\\", "'abc", "%", "%%", "mm ss"}) {
    EXPECT_THROW(TimeSpan(1, 2, 3).ToString(format), std::invalid_argument) << format;
  }
}

TEST(TimeSpanTest, ParseAcceptedForms) {
  struct Case {
    const char* text;
    TimeSpan span;
  } cases[] = {
      {"1", TimeSpan(1, 0, 0, 0)},          {"-1", TimeSpan(-1, 0, 0, 0)},
      {" 02:03 ", TimeSpan(2, 3, 0)},       {"\t2:3:4\n", TimeSpan(2, 3, 4)},
      {"1.02:03", TimeSpan(1, 2, 3, 0)},    {"1.02:03:04.5", TimeSpan(1, 2, 3, 4, 500)},
      {"1:02:03:04", TimeSpan(1, 2, 3, 4)}, {"00:00:00.05", TimeSpan::FromMilliseconds(50)},
      {"-00:00:01", TimeSpan(0, 0, -1)},    {"-0", TimeSpan::Zero()},
  };
  for (const Case& c : cases) {
    TimeSpan parsed;
    EXPECT_TRUE(TimeSpan::TryParse(c.text, parsed)) << c.text;
    EXPECT_EQ(parsed, c.span) << c.text;
  }
}

TEST(TimeSpanTest, ParseRejectsBadText) {
  for (const char* text : {"",
                           " ",
                           "-",
                           "24:00",
                           "00:60",
                           "00:00:60",
                           "1.24:00",
                           "1.02",
                           "10675199.02:48:05.4775808",
                           "-10675199.02:48:05.4775809",
                           "10675200",
                           "00:00:00.12345678",
                           "1:2:3:4:5:6",
                           "1.",
                           ".1",
                           "--1",
                           "+1",
                           "1 2",
                           "abc",
                           "1:",
                           ":1",
                           "00:00:00.",
                           "1:2.5",
                           "99999999999999999999",
                           "01:02:03x"}) {
    TimeSpan parsed(42);
    EXPECT_FALSE(TimeSpan::TryParse(text, parsed)) << text;
    EXPECT_THROW(TimeSpan::Parse(text), std::invalid_argument) << text;
  }
}

}  // namespace
