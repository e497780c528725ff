// Calendar date and time (100 ns ticks since 0001-01-01, plus a kind): arithmetic, local/UTC
// conversion via WallClock, invariant text forms and parsing.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/engine/system/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Parse options, combinable with |.
enum class DateTimeStyles : uint32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowInnerWhite = 4,
  AllowWhiteSpaces = 7,
  NoCurrentDateDefault = 8,  // text without a date gives 0001-01-01 instead of today
  AdjustToUniversal = 16,    // a result with a known zone comes back as UTC
  AssumeLocal = 32,          // text without a zone is local time
  AssumeUniversal = 64,      // text without a zone is UTC
  RoundtripKind = 128,       // "Z" gives a UTC result, no zone an unspecified one
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasStyle(DateTimeStyles styles, DateTimeStyles flag) {
  return (static_cast<uint32_t>(styles) & static_cast<uint32_t>(flag)) != 0;
}

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31T23:59:59.9999999

  constexpr DateTime() = default;
  // Every constructor throws std::out_of_range for ticks or parts outside the calendar.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int32_t year, int32_t month, int32_t day);
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, DateTimeKind kind);
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, int32_t millisecond);
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, int32_t millisecond,
           DateTimeKind kind);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  // The wall clock, read through WallClock.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();

  int64_t Ticks() const { return ticks; }
  DateTimeKind Kind() const { return kind; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t Hour() const;
  int32_t Minute() const;
  int32_t Second() const;
  int32_t Millisecond() const;
  engine::DayOfWeek DayOfWeek() const;
  int32_t DayOfYear() const;
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  // Results outside the calendar throw std::out_of_range. The double forms round to the nearest
  // millisecond, halves away from zero.
  DateTime AddTicks(int64_t value) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is clipped to the end of the target month (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int32_t months) const;
  DateTime AddYears(int32_t years) const;
  DateTime Add(TimeSpan value) const;
  DateTime Subtract(TimeSpan value) const;
  TimeSpan Subtract(DateTime value) const;

  // Comparisons look at the ticks only, never the kind.
  int32_t CompareTo(DateTime other) const { return ticks < other.ticks ? -1 : (ticks > other.ticks ? 1 : 0); }
  static int32_t Compare(DateTime a, DateTime b) { return a.CompareTo(b); }

  static int32_t DaysInMonth(int32_t year, int32_t month);
  static bool IsLeapYear(int32_t year);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks, kind); }

  // Conversions through the WallClock zone; an unspecified value counts as the other kind.
  // Results past either end of the calendar are clamped to it.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // A standard format (d D f F g G m M o O r R s t T u U y Y) or a custom one. A bad format throws
  // std::invalid_argument.
  std::string ToString(std::string_view format) const;
  std::string ToShortDateString() const { return ToString("d"); }
  std::string ToLongDateString() const { return ToString("D"); }
  std::string ToShortTimeString() const { return ToString("t"); }
  std::string ToLongTimeString() const { return ToString("T"); }
  // yyyy-MM-ddTHH:mm:ss, a trimmed fraction when non-zero, then "Z" (UTC), "+07:00" (local) or
  // nothing (unspecified).
  std::string ToIsoString() const;

  // Lenient parse of the general forms ("M/d/yyyy h:mm:ss tt" and shorter), ISO 8601, "yyyy/MM/dd",
  // RFC 1123 and month-name dates. Text carrying a zone ("Z", "GMT", "+07:00") gives local time
  // unless the styles say otherwise. Parse throws std::invalid_argument on bad text.
  static bool TryParse(std::string_view text, DateTime& result, DateTimeStyles styles = DateTimeStyles::None);
  static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
  // Parse against one standard or custom format. A bad format fails like bad text.
  static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result,
                            DateTimeStyles styles = DateTimeStyles::None);
  static DateTime ParseExact(std::string_view text, std::string_view format,
                             DateTimeStyles styles = DateTimeStyles::None);
  // "Sun, 06 Nov 1994 08:49:37 GMT" to a UTC value; the day name must match the date.
  static bool TryParseHttpDate(std::string_view text, DateTime& utc);

  friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
  friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
  friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
  friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
  friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
  DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
  DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

 private:
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

std::ostream& operator<<(std::ostream& out, const DateTime& value);

}  // namespace engine
