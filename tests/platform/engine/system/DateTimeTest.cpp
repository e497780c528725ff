/*
 * Checks calendar arithmetic, range limits, zone conversion, formatting and parsing of DateTime
 * against a fixed clock and zone. The fixture sets both through WallClock before each test and
 * resets them afterwards, so results that depend on today or on local time are the same on any
 * machine. Many tests run a table of cases through one loop; some then change the zone, and the
 * lines after that depend on the new one. Out-of-range values throw std::out_of_range and unusable
 * text or formats throw std::invalid_argument, while the Try forms return false. Equality ignores
 * the kind, so the kind is compared separately where it matters.
 */
#include "platform/engine/system/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/system/WallClock.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeStyles;
using engine::TimeSpan;
using engine::WallClock;

namespace {

constexpr DateTimeKind Utc = DateTimeKind::Utc;
constexpr DateTimeKind Local = DateTimeKind::Local;
constexpr DateTimeKind Unspecified = DateTimeKind::Unspecified;

// Every test runs with a pinned clock (2024-01-01T20:00:00Z) and a pinned +07:00 zone, so "today"
// in local time is already 2024-01-02.
class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source hands over UTC ticks, not a DateTime. It captures nothing, so it stays valid
    // after SetUp returns.
    WallClock::SetUtcNowSource([] { return DateTime(2024, 1, 1, 20, 0, 0).Ticks(); });
    WallClock::SetTimeZoneOffset(TimeSpan(7, 0, 0));
  }
  // The clock and zone are set through static calls and would otherwise carry over into later
  // tests.
  void TearDown() override { WallClock::Reset(); }
};

TEST_F(DateTimeTest, CalendarRules) {
  struct Case {
    int year, month, days;
  } cases[] = {{2024, 2, 29}, {2023, 2, 28},  {1900, 2, 28}, {2000, 2, 29},
               {2023, 4, 30}, {2023, 12, 31}, {1, 1, 31},    {9999, 12, 31}};
  for (const Case& c : cases) {
    EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    // The last whole millisecond of the month: its parts must read back unchanged, and one
    // millisecond more must land on day 1. 1900 has 28 days in February because it divides by 100
    // but not by 400; 2000 divides by 400 and has 29.
    DateTime last(c.year, c.month, c.days, 23, 59, 59, 999);
    EXPECT_EQ(last.Year(), c.year);
    EXPECT_EQ(last.Month(), c.month);
    EXPECT_EQ(last.Day(), c.days);
    // December 9999 is left out because one more millisecond passes MaxValue and throws.
    if (c.year < 9999) {
      EXPECT_EQ(last.AddMilliseconds(1).Day(), 1);
    }
  }
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
  EXPECT_EQ(DateTime::MinValue().DayOfWeek(), engine::DayOfWeek::Monday);
  EXPECT_EQ(DateTime(1994, 11, 6).DayOfWeek(), engine::DayOfWeek::Sunday);
  EXPECT_EQ(DateTime(2024, 2, 29).DayOfWeek(), engine::DayOfWeek::Thursday);
  // A millisecond is 10000 ticks, so 9999 remain between .999 and the very last tick.
  EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
  EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
}

TEST_F(DateTimeTest, InvalidPartsThrow) {
  // The defaults let each line spell out the parts only as far as the bad one. The other parts are
  // valid, so the throw can come only from the part under test.
  auto make = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms);
  };
  EXPECT_THROW(make(0, 1, 1), std::out_of_range);
  EXPECT_THROW(make(10000, 1, 1), std::out_of_range);
  EXPECT_THROW(make(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(make(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(make(2024, 1, 0), std::out_of_range);
  EXPECT_THROW(make(2024, 1, 1, 24), std::out_of_range);
  EXPECT_THROW(make(2024, 1, 1, 0, 60), std::out_of_range);
  EXPECT_THROW(make(2024, 1, 1, 0, 0, -1), std::out_of_range);
  EXPECT_THROW(make(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
  EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
  // MaxTicks is itself valid, as the conversion test uses it; one more is the first value too
  // large.
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1, Utc), std::out_of_range);
}

TEST_F(DateTimeTest, AddMonthsClipsToTheMonthEnd) {
  struct Case {
    DateTime from;
    int months;
    DateTime to;
  } cases[] = {
      {DateTime(2024, 1, 31, 10, 30, 0), 1, DateTime(2024, 2, 29, 10, 30, 0)},
      {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
      {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
      {DateTime(2023, 12, 15), 1, DateTime(2024, 1, 15)},
      {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
      {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
      {DateTime(2024, 2, 29), 48, DateTime(2028, 2, 29)},
  };
  // The day is kept if the target month has it and otherwise becomes that month's last day, while
  // the time of day stays. So 31 January 2024 plus one month is 29 February, and -13 months from
  // January 2024 passes two year ends to December 2022.
  for (const Case& c : cases) EXPECT_EQ(c.from.AddMonths(c.months), c.to) << c.from;
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  // The kind is carried over to the result.
  EXPECT_EQ(DateTime(2024, 5, 5, 0, 0, 0, Utc).AddMonths(1).Kind(), Utc);
  EXPECT_THROW(DateTime::MaxValue().AddMonths(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddMonths(-1), std::out_of_range);
  // 120001 months are 10000 years and one month, longer than the whole calendar, so even the
  // earliest date cannot take them.
  EXPECT_THROW(DateTime::MinValue().AddMonths(120001), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddYears(10000), std::out_of_range);
}

TEST_F(DateTimeTest, AddingRoundsToTheMillisecondAndChecksTheRange) {
  DateTime base(2024, 1, 1, 12, 0, 0);
  // Halves round away from zero: 0.5 ms becomes one whole millisecond, and -0.5 becomes minus one.
  // Rounding to even would give zero for both.
  EXPECT_EQ((base.AddMilliseconds(0.5) - base).Ticks(), TimeSpan::TicksPerMillisecond);
  EXPECT_EQ((base.AddMilliseconds(-0.5) - base).Ticks(), -TimeSpan::TicksPerMillisecond);
  // 1000.4 ms round to 1000, so the part below a millisecond is lost.
  EXPECT_EQ((base.AddSeconds(1.0004) - base).Ticks(), 1000 * TimeSpan::TicksPerMillisecond);
  // Noon plus 36 hours is midnight at the start of the 3rd.
  EXPECT_EQ(base.AddDays(1.5), DateTime(2024, 1, 3, 0, 0, 0));
  EXPECT_EQ(base.AddHours(-12), DateTime(2024, 1, 1));
  EXPECT_EQ(base + TimeSpan(1, 0, 0), DateTime(2024, 1, 1, 13, 0, 0));
  EXPECT_EQ(base - DateTime(2023, 12, 31, 12, 0, 0), TimeSpan(1, 0, 0, 0));
  // NaN fails every ordered comparison, so a check for "below the minimum or above the maximum"
  // alone would let it pass.
  EXPECT_THROW(base.AddDays(std::nan("")), std::out_of_range);
  // This is far beyond 64-bit ticks, and converting such a double to an integer is undefined in
  // C++, so the range has to be checked before the conversion.
  EXPECT_THROW(base.AddDays(1e300), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddDays(-1), std::out_of_range);
  // Taking away a hugely negative span moves forward in time, past MaxValue.
  EXPECT_THROW(base.Subtract(TimeSpan::MinValue()), std::out_of_range);
  EXPECT_THROW(base + TimeSpan::MaxValue(), std::out_of_range);
}

TEST_F(DateTimeTest, ComparisonsIgnoreTheKind) {
  // These two share their ticks but, in the +07:00 zone, stand for instants seven hours apart.
  // They still compare equal, because only the ticks count.
  DateTime utc(2024, 1, 1, 0, 0, 0, Utc);
  DateTime local(2024, 1, 1, 0, 0, 0, Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, local.AddTicks(1));
  EXPECT_EQ(utc.CompareTo(local.AddTicks(-1)), 1);
  // SpecifyKind changes the label alone; it does not convert the time.
  EXPECT_EQ(DateTime::SpecifyKind(utc, Local).Kind(), Local);
}

TEST_F(DateTimeTest, ClockAndTodayFollowThePinnedZone) {
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 1, 20, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), Utc);
  // 20:00 plus seven hours is 03:00 on the next day.
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 2, 3, 0, 0));
  EXPECT_EQ(DateTime::Now().Kind(), Local);
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 1, 2));
  WallClock::SetTimeZoneOffset(TimeSpan(-5, 0, 0));
  // The offset is looked up at each call: the same instant is 15:00 on the 1st at -05:00, so today
  // moves back a day.
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 1, 1));
}

TEST_F(DateTimeTest, LocalAndUniversalConversion) {
  struct Case {
    int offsetHours;
    DateTime utc;
    DateTime local;
  } cases[] = {
      {7, DateTime(2024, 1, 1, 20, 0, 0), DateTime(2024, 1, 2, 3, 0, 0)},
      {-5, DateTime(2024, 1, 1, 2, 0, 0), DateTime(2023, 12, 31, 21, 0, 0)},
      {-5, DateTime(2024, 3, 1, 1, 0, 0), DateTime(2024, 2, 29, 20, 0, 0)},
  };
  for (const Case& c : cases) {
    WallClock::SetTimeZoneOffset(TimeSpan(c.offsetHours, 0, 0));
    // The table's values carry no kind of their own, so they are marked as UTC first. In the last
    // case 01:00 on 1 March less five hours falls on the leap day, 29 February at 20:00.
    DateTime local = DateTime::SpecifyKind(c.utc, Utc).ToLocalTime();
    EXPECT_EQ(local, c.local);
    EXPECT_EQ(local.Kind(), Local);
    DateTime back = local.ToUniversalTime();
    EXPECT_EQ(back, c.utc);
    EXPECT_EQ(back.Kind(), Utc);
    // Unspecified counts as UTC one way and as local time the other.
    EXPECT_EQ(DateTime::SpecifyKind(c.utc, Unspecified).ToLocalTime(), c.local);
    EXPECT_EQ(DateTime::SpecifyKind(c.local, Unspecified).ToUniversalTime(), c.utc);
    // Already in the asked kind: unchanged.
    EXPECT_EQ(local.ToLocalTime(), local);
  }
  // Past either end of the calendar the result is clamped.
  WallClock::SetTimeZoneOffset(TimeSpan(-5, 0, 0));
  // At -05:00 the first tick would go five hours before the calendar starts, and the last local
  // tick five hours past its end. Conversion stops at the limit where the Add methods throw.
  EXPECT_EQ(DateTime(0, Utc).ToLocalTime(), DateTime::MinValue());
  EXPECT_EQ(DateTime(DateTime::MaxTicks, Local).ToUniversalTime(), DateTime::MaxValue());
}

TEST_F(DateTimeTest, ZoneRulesAreAskedWithUtcTicks) {
  // Summer time from 2024-03-31T01:00Z: +1 before, +2 after.
  int64_t change = DateTime(2024, 3, 31, 1, 0, 0).Ticks();
  // The rule takes UTC ticks and returns an offset in ticks. It captures the change by value,
  // because WallClock keeps the function after this local variable is gone.
  WallClock::SetTimeZone(
      [change](int64_t utc) { return utc < change ? TimeSpan(1, 0, 0).Ticks() : TimeSpan(2, 0, 0).Ticks(); });
  EXPECT_EQ(DateTime(2024, 3, 31, 0, 30, 0, Utc).ToLocalTime(), DateTime(2024, 3, 31, 1, 30, 0));
  // Local time jumps from 02:00 to 03:00 at the change, so 00:30Z shows as 01:30 and 01:30Z as
  // 03:30.
  EXPECT_EQ(DateTime(2024, 3, 31, 1, 30, 0, Utc).ToLocalTime(), DateTime(2024, 3, 31, 3, 30, 0));
  // Going back, the offset has to be found from a local time although the rule expects UTC: 03:30
  // less two hours is 01:30Z, which is past the change.
  EXPECT_EQ(DateTime(2024, 3, 31, 3, 30, 0, Local).ToUniversalTime(), DateTime(2024, 3, 31, 1, 30, 0));
  // The offset printed belongs to the date of the value, not to the pinned current time.
  EXPECT_EQ(DateTime(2024, 3, 31, 3, 30, 0, Local).ToString("zzz"), "+02:00");
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, Local).ToString("zzz"), "+01:00");
}

TEST_F(DateTimeTest, StandardAndCustomFormats) {
  // One moment under three kinds, since the kind decides the zone part: "o" adds nothing, Z or
  // +07:00, and K is blank for Unspecified. "R" and "u" append GMT or Z without converting,
  // whereas "U" does convert: 13:04 local becomes 06:04.
  DateTime leap(2024, 2, 29, 13, 4, 5, 123);
  DateTime utc = DateTime::SpecifyKind(leap, Utc);
  DateTime local = DateTime::SpecifyKind(leap, Local);
  struct Case {
    DateTime value;
    const char* format;
    const char* text;
  } cases[] = {
      {DateTime::MinValue(), "", "01/01/0001 00:00:00"},
      {leap, "G", "02/29/2024 13:04:05"},
      {leap, "d", "02/29/2024"},
      {leap, "D", "Thursday, 29 February 2024"},
      {leap, "t", "13:04"},
      {leap, "o", "2024-02-29T13:04:05.1230000"},
      {utc, "O", "2024-02-29T13:04:05.1230000Z"},
      {local, "o", "2024-02-29T13:04:05.1230000+07:00"},
      {leap, "s", "2024-02-29T13:04:05"},
      {leap, "u", "2024-02-29 13:04:05Z"},
      {leap, "R", "Thu, 29 Feb 2024 13:04:05 GMT"},
      {local, "U", "Thursday, 29 February 2024 06:04:05"},
      {leap, "yyyy-MM-dd HH:mm:ss.fff", "2024-02-29 13:04:05.123"},
      {leap, "h:mm tt", "1:04 PM"},
      {DateTime(2024, 1, 1, 0, 30, 0), "hh:mm tt", "12:30 AM"},
      {DateTime(2024, 1, 5), "ddd, MMM d yy", "Fri, Jan 5 24"},
      {DateTime(2024, 1, 5), "%d", "5"},
      {DateTime(2024, 1, 5), "%M/%d", "1/5"},
      {DateTime(2024, 1, 5), "yyyyy", "02024"},
      {DateTime(5, 1, 5), "y yy yyy", "5 05 005"},
      {leap, "HH\\h mm 'min' \"x\"", "13h 04 min x"},
      {leap, "ss.FFF", "05.123"},
      {DateTime(2024, 1, 1, 0, 0, 5), "ss.FFF", "05"},
      {DateTime(2024, 1, 1, 0, 0, 5), "ss.fff", "05.000"},
      {leap, "fffffff", "1230000"},
      {leap, "MMMM dddd", "February Thursday"},
      {local, "z zz zzz", "+7 +07 +07:00"},
      {utc, "zzz K", "+00:00 Z"},
      {leap, "%K", ""},
      {leap, "g", "02/29/2024 13:04"},
  };
  // A single letter is looked up as a standard format and longer text is read as a custom one. A
  // leading % makes a single letter custom, so "%d" gives the day, 5, while "d" gives the whole
  // date. FFF drops trailing zeros, and the dot with them when nothing is left; fff keeps them.
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;

  // Both parts carry the minus sign, as -5 hours and +30 minutes would make -04:30. The text shows
  // the sign once, and z prints the hours alone.
  WallClock::SetTimeZoneOffset(TimeSpan(-5, -30, 0));
  EXPECT_EQ(local.ToString("'GMT' zzz"), "GMT -05:30");
  EXPECT_EQ(local.ToString("%z"), "-5");
}

TEST_F(DateTimeTest, BadFormatsThrow) {
  // Q, x and K stand alone and so are taken as standard formats, which they are not; K works only
  // as "%K" or inside a longer format. The others have too many fraction digits, an unclosed
  // quote, an escape with nothing after it, or a % without a letter to apply to.
  for (const char* format : {"Q", "x", "K", "fffffffff", "'abc", "\\", "%", "%%"}) {
    EXPECT_THROW(DateTime(2024, 1, 1).ToString(format), std::invalid_argument) << format;
  }
}

TEST_F(DateTimeTest, IsoWriterTrimsTheFractionAndMarksTheKind) {
  struct Case {
    DateTime value;
    const char* text;
  } cases[] = {
      {DateTime(2024, 2, 29, 13, 4, 5), "2024-02-29T13:04:05"},
      {DateTime(2024, 2, 29, 13, 4, 5, 120, Utc), "2024-02-29T13:04:05.12Z"},
      {DateTime(2024, 2, 29, 13, 4, 5, 0, Local), "2024-02-29T13:04:05+07:00"},
      {DateTime(DateTime(2024, 1, 1).Ticks() + 1, Utc), "2024-01-01T00:00:00.0000001Z"},
      {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
  };
  for (const Case& c : cases) {
    // Trailing zeros go, so 120 ms is written .12, a single tick needs all seven digits, and a
    // whole second has no dot.
    EXPECT_EQ(c.value.ToIsoString(), c.text);
    DateTime back;
    // RoundtripKind keeps the kind that the suffix states. Without it, the text ending in Z would
    // come back as local time and fail the checks below.
    ASSERT_TRUE(DateTime::TryParse(c.text, back, DateTimeStyles::RoundtripKind)) << c.text;
    EXPECT_EQ(back, c.value) << c.text;
    EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
  }
}

TEST_F(DateTimeTest, LenientParse) {
  struct Case {
    // Numeric dates with slashes are read month first, so 01/02/2024 is 2 January, unless a
    // four-digit year leads.
    const char* text;
    // Text with a zone is converted to the pinned +07:00: 03:04:05+02:00 is 01:04:05 UTC and so
    // 08:04:05 local. An eighth fraction digit rounds the seventh, turning .12345678 into 1234568
    // ticks. Of the two-digit years, 24 means 2024 but 30 means 1930.
    DateTime value;
    // Local wherever the text names a zone, Unspecified where it does not.
    DateTimeKind kind;
  } cases[] = {
      {"01/02/2024 13:04:05", DateTime(2024, 1, 2, 13, 4, 5), Unspecified},
      {"1/2/2024 1:04:05 PM", DateTime(2024, 1, 2, 13, 4, 5), Unspecified},
      {"1/2/2024 12:00 am", DateTime(2024, 1, 2), Unspecified},
      {"1/2/2024 12:15 PM", DateTime(2024, 1, 2, 12, 15, 0), Unspecified},
      {"  2024-01-02  ", DateTime(2024, 1, 2), Unspecified},
      {"01/02/2024", DateTime(2024, 1, 2), Unspecified},
      {"2024/01/02 03:04:05", DateTime(2024, 1, 2, 3, 4, 5), Unspecified},
      {"2024-01-02T03:04", DateTime(2024, 1, 2, 3, 4, 0), Unspecified},
      {"2024-01-02T03:04:05.1234567", DateTime(DateTime(2024, 1, 2, 3, 4, 5).Ticks() + 1234567), Unspecified},
      {"2024-01-02T03:04:05.12345678", DateTime(DateTime(2024, 1, 2, 3, 4, 5).Ticks() + 1234568), Unspecified},
      {"2024-01-02T03:04:05Z", DateTime(2024, 1, 2, 10, 4, 5), Local},
      {"2024-01-02T03:04:05+02:00", DateTime(2024, 1, 2, 8, 4, 5), Local},
      {"2024-01-02 03:04:05 -0500", DateTime(2024, 1, 2, 15, 4, 5), Local},
      {"Sun, 06 Nov 1994 08:49:37 GMT", DateTime(1994, 11, 6, 15, 49, 37), Local},
      {"Sunday, 06 November 1994", DateTime(1994, 11, 6), Unspecified},
      {"06 Nov 1994", DateTime(1994, 11, 6), Unspecified},
      {"6-Nov-1994", DateTime(1994, 11, 6), Unspecified},
      {"November 6, 1994 8:49", DateTime(1994, 11, 6, 8, 49, 0), Unspecified},
      {"1/2/24", DateTime(2024, 1, 2), Unspecified},
      {"1/2/30", DateTime(1930, 1, 2), Unspecified},
      {"13:30", DateTime(2024, 1, 2, 13, 30, 0), Unspecified},  // today, local
      {"2/29/2024 23:59:59", DateTime(2024, 2, 29, 23, 59, 59), Unspecified},
  };
  for (const Case& c : cases) {
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse(c.text, parsed)) << c.text;
    EXPECT_EQ(parsed, c.value) << c.text;
    EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
  }
  DateTime general(2024, 11, 30, 23, 5, 9);
  EXPECT_EQ(DateTime::Parse(general.ToString()), general);
  // "R" writes GMT even for an Unspecified value, so parsing takes 23:05:09 as UTC and returns it
  // seven hours later in local time.
  EXPECT_EQ(DateTime::Parse(general.ToString("R")), general.AddHours(7));
  EXPECT_EQ(DateTime::Parse("2024-01-02T03:04:05Z", DateTimeStyles::AdjustToUniversal).Kind(), Utc);
  // AssumeUniversal only says how to read text without a zone. The result is still converted to
  // local time, so 03:04:05 becomes 10:04:05.
  EXPECT_EQ(DateTime::Parse("2024-01-02 03:04:05", DateTimeStyles::AssumeUniversal), DateTime(2024, 1, 2, 10, 4, 5));
}

TEST_F(DateTimeTest, LenientParseRejectsBadText) {
  // Besides broken syntax, the list holds text that reads well but contradicts itself or leaves
  // the calendar. 6 November 1994 was a Sunday, not a Monday; 13:00 cannot take PM; and
  // 9999-12-31T23:59:59-01:00 lies an hour past the end once converted to UTC, just as the +01:00
  // case lies before the start.
  for (const char* text : {"",
                           "   ",
                           "abc",
                           "2/30/2024",
                           "2024-02-30",
                           "2/29/2023",
                           "24:00",
                           "2024-01-02 24:00:00",
                           "12:60",
                           "12:00:60",
                           "13/01/2024",
                           "0000-01-01",
                           "10000-01-01",
                           "2024-01-02T",
                           "2024-01-02 03:04:05 junk",
                           "Mon, 06 Nov 1994 08:49:37 GMT",
                           "99999999999999999999-01-01",
                           "1/2",
                           "1/2/2024/5",
                           "2024-01-02T03:04:05+15:00",
                           "9999-12-31T23:59:59-01:00",
                           "0001-01-01T00:00:00+01:00",
                           "1:2:3:4",
                           "2024-01-0203:04",
                           "Nov 1994",
                           "1/2/2024 3 PM",
                           "2024-1-2T3:4:5.",
                           "2024-01-02 13:00 PM",
                           "Friday"}) {
    DateTime parsed(5);
    EXPECT_FALSE(DateTime::TryParse(text, parsed)) << text;
    // Impossible dates such as 2/30/2024 also throw std::invalid_argument here, not the
    // std::out_of_range of the constructor.
    EXPECT_THROW(DateTime::Parse(text), std::invalid_argument) << text;
  }
}

TEST_F(DateTimeTest, ExactParse) {
  struct Case {
    const char* text;
    const char* format;
    // AssumeUniversal reads text without a zone as UTC and AdjustToUniversal leaves the result in
    // UTC. With the first alone 03:04 becomes 10:04 local; with both it stays 03:04.
    DateTimeStyles styles;
    // Fields missing from the format are filled in: a time alone gets today's local date, or
    // 0001-01-01 with NoCurrentDateDefault, and a year alone gets 1 January.
    DateTime value;
    // The "r" format matches GMT as plain text, so its result is unconverted and Unspecified,
    // unlike the lenient parser's Local for the same kind of text.
    DateTimeKind kind;
  } cases[] = {
      {"2024-01-02", "yyyy-MM-dd", DateTimeStyles::None, DateTime(2024, 1, 2), Unspecified},
      {"02.01.2024 13:04", "dd.MM.yyyy HH:mm", DateTimeStyles::None, DateTime(2024, 1, 2, 13, 4, 0), Unspecified},
      {"2024-01-02T03:04:05.1230000Z", "o", DateTimeStyles::RoundtripKind, DateTime(2024, 1, 2, 3, 4, 5, 123), Utc},
      {"2024-01-02T03:04:05.1230000Z", "o", DateTimeStyles::None, DateTime(2024, 1, 2, 10, 4, 5, 123), Local},
      {"2024-01-02T03:04:05+07:00", "yyyy-MM-ddTHH:mm:sszzz", DateTimeStyles::AdjustToUniversal,
       DateTime(2024, 1, 1, 20, 4, 5), Utc},
      {"2024-01-02 03:04", "yyyy-MM-dd HH:mm", DateTimeStyles::AssumeUniversal, DateTime(2024, 1, 2, 10, 4, 0), Local},
      {"2024-01-02 03:04", "yyyy-MM-dd HH:mm", DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal,
       DateTime(2024, 1, 2, 3, 4, 0), Utc},
      {"Fri, 05 Jan 2024 01:02:03 GMT", "r", DateTimeStyles::None, DateTime(2024, 1, 5, 1, 2, 3), Unspecified},
      {"5/1/2024 3:04 pm", "d/M/yyyy h:mm tt", DateTimeStyles::None, DateTime(2024, 1, 5, 15, 4, 0), Unspecified},
      {"03:04:05", "HH:mm:ss.FFF", DateTimeStyles::None, DateTime(2024, 1, 2, 3, 4, 5), Unspecified},
      {"03:04:05.5", "HH:mm:ss.FFF", DateTimeStyles::None, DateTime(2024, 1, 2, 3, 4, 5, 500), Unspecified},
      {"12:00", "HH:mm", DateTimeStyles::NoCurrentDateDefault, DateTime(1, 1, 1, 12, 0, 0), Unspecified},
      {"  2024  ", "yyyy", DateTimeStyles::AllowWhiteSpaces, DateTime(2024, 1, 1), Unspecified},
  };
  for (const Case& c : cases) {
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseExact(c.text, c.format, parsed, c.styles)) << c.text;
    EXPECT_EQ(parsed, c.value) << c.text;
    EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
  }
  DateTime round = DateTime(2024, 1, 2, 3, 4, 5, 678, Utc);
  // "o" writes the full fraction and the Z, so no tick is lost. RoundtripKind matters here: by
  // default the Z would move the value seven hours to local time.
  EXPECT_EQ(DateTime::ParseExact(round.ToString("o"), "o", DateTimeStyles::RoundtripKind), round);

  struct Bad {
    const char* text;
    const char* format;
  } bad[] = {{"2024-1-02", "yyyy-MM-dd"},
             {"2024-01-02x", "yyyy-MM-dd"},
             {"2024-01-02", ""},
             {"2024-01-02", "Q"},
             {"2024-01", "yyyy-MM-dd"},
             {"24-01-02", "yyyy-MM-dd"},
             {"2024-02-30", "yyyy-MM-dd"},
             {"13 PM", "h tt"},
             {"Tue 01", "ddd dd"},
             {"2024", "'abc"},
             {"1.5", "s.ff"}};
  // A bad format fails in the same way as text that does not match. MM and ff need exactly two
  // digits, yyyy needs four, nothing may be left over, 13 is no hour on a 12-hour clock, and "Tue"
  // does not fit 1 January 2024, a Monday.
  for (const Bad& b : bad) {
    DateTime parsed;
    EXPECT_FALSE(DateTime::TryParseExact(b.text, b.format, parsed)) << b.text << " / " << b.format;
    EXPECT_THROW(DateTime::ParseExact(b.text, b.format), std::invalid_argument) << b.text;
  }
}

TEST_F(DateTimeTest, HttpDateIsUtc) {
  DateTime utc;
  ASSERT_TRUE(DateTime::TryParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT", utc));
  EXPECT_EQ(utc, DateTime(1994, 11, 6, 8, 49, 37));
  // Unlike the lenient parser, which turns the same text into local time, this one leaves the
  // value in UTC.
  EXPECT_EQ(utc.Kind(), Utc);
  EXPECT_EQ(utc.ToLocalTime(), DateTime(1994, 11, 6, 15, 49, 37));
  // A space in front and a line break at the end are accepted, but other text after GMT is not, as
  // the list below shows.
  EXPECT_TRUE(DateTime::TryParseHttpDate(" Thu, 29 Feb 2024 23:59:59 GMT\r\n", utc));

  // Only the fixed-width form passes: two-digit day, four-digit year, GMT present and a weekday
  // that matches the date. The last two entries are the older HTTP date forms, which are refused
  // too.
  for (const char* text :
       {"", "Sun, 06 No", "Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37", "Sun, 6 Nov 1994 08:49:37 GMT",
        "Sun, 06 Nov 94 08:49:37 GMT", "Thu, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 25:49:37 GMT",
        "Sun, 06 Nov 1994 08:49:37 GMT extra", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"}) {
    DateTime parsed(7);
    EXPECT_FALSE(DateTime::TryParseHttpDate(text, parsed)) << text;
  }
}

}  // namespace
