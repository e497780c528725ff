/*
 * Implements calendar arithmetic, formatting and parsing on a count of ticks since midnight of
 * 0001-01-01, paired with a kind (Utc, Local or Unspecified). Dates are turned into ticks and back
 * by pure integer arithmetic, while the clock and zone offsets come from WallClock. Formatting
 * walks a pattern letter by letter over the split date. Parsing runs in two stages: a lenient or
 * pattern-driven reader fills a Fields record, then Build fills gaps, checks ranges and applies
 * the zone and style rules. The Try methods report failure as false, and Parse and ParseExact turn
 * that into an exception.
 */
#include "platform/engine/system/DateTime.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "platform/engine/system/WallClock.h"

namespace engine {

namespace {

constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr int64_t TicksPerHour = TimeSpan::TicksPerHour;
constexpr int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
// Milliseconds from 0001-01-01 to 10000-01-01.
constexpr double MaxMillis = 315537897600000.0;

// Entry m is the number of days before month m + 1, and entry 12 is the length of the year. The
// thirteenth entry lets December's length be a plain difference and stops the month search in
// SplitDate.
constexpr int32_t DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr const char* MonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday must stay at index 0, because the weekday formula (days + 1) % 7 yields 0 for Sunday.
constexpr const char* DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* DayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool Leap(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const int32_t* DaysToMonth(int32_t year) { return Leap(year) ? DaysToMonth366 : DaysToMonth365; }

int32_t MonthLength(int32_t year, int32_t month) {
  // The month must already be 1 to 12, since it indexes the table unchecked.
  const int32_t* days = DaysToMonth(year);
  return days[month] - days[month - 1];
}

bool ValidDate(int32_t year, int32_t month, int32_t day) {
  // The month test comes before MonthLength, so short-circuiting keeps a bad month from reaching
  // the table lookup.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(year, month);
}

bool ValidTime(int32_t hour, int32_t minute, int32_t second) {
  // Second 60 is refused, so leap seconds cannot be represented.
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// Ticks at midnight of a valid date.
int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
  int64_t y = year - 1;
  // Counts the whole years before this one, adds their leap days, then the days before the month.
  // For 2024-01-01, y is 2023 and the sum is 738395 + 505 - 20 + 5 = 738885 days.
  int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
  return days * TicksPerDay;
}

int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second) {
  // The tick constants are 64-bit, so each product is computed in 64 bits although the inputs are
  // 32-bit.
  return hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond;
}

struct CivilDate {
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t dayOfYear;  // 1-based
};

// Inverse of DateToTicks for non-negative ticks; the time of day is dropped by the first division.
// It peels off cycles of 400, 100, 4 and 1 years, whose lengths in days are 146097, 36524, 1461
// and 365.
CivilDate SplitDate(int64_t ticks) {
  int64_t n = ticks / TicksPerDay;
  int64_t y400 = n / 146097;
  n -= y400 * 146097;
  int64_t y100 = n / 36524;
  // Day 146096 is 400-12-31. Dividing by 36524 gives 4, which would start a fifth century; held at
  // 3, the remaining steps give 24 four-year groups, 3 years and day index 365, so year 400, day
  // 366.
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n -= y4 * 1461;
  int64_t y1 = n / 365;
  // A four-year group has 1461 days, one more than 4 * 365, so its final day would otherwise land
  // in a fifth year.
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  CivilDate date{};
  date.year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  date.dayOfYear = static_cast<int32_t>(n) + 1;
  // From here n is the zero-based day of the year. The search ends by month 12 because the last
  // table entry is greater than any such n.
  const int32_t* days = DaysToMonth(date.year);
  int32_t month = 1;
  while (days[month] <= n) ++month;
  date.month = month;
  date.day = static_cast<int32_t>(n) - days[month - 1] + 1;
  return date;
}

[[noreturn]] void ThrowRange(const char* what) { throw std::out_of_range(what); }

// For values that come from the clock or a zone shift, where stopping at the end of the range is
// preferred to the constructor's exception.
int64_t ClampTicks(int64_t ticks) {
  return ticks < DateTime::MinTicks ? DateTime::MinTicks : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// Zone offsets beyond a day are nonsense; keeping them small keeps the tick arithmetic safe.
int64_t OffsetAtUtc(int64_t utcTicks) {
  int64_t offset = WallClock::UtcOffsetTicks(utcTicks);
  return offset < -TicksPerDay ? -TicksPerDay : (offset > TicksPerDay ? TicksPerDay : offset);
}

// The offset in force at a local wall time: find the UTC instant that maps onto it.
int64_t OffsetAtLocal(int64_t localTicks) {
  // The first lookup treats local time as if it were UTC, which can pick the wrong side of a zone
  // change. Say the offset goes from +1 to +2 at 01:00 UTC: for local 01:30 the guess is +2, the
  // second lookup is made at 23:30 UTC the day before, and it returns the right +1.
  int64_t guess = OffsetAtUtc(localTicks);
  return OffsetAtUtc(localTicks - guess);
}

int64_t Pow10(int exponent) {
  // An exponent of zero or less gives 1.
  int64_t value = 1;
  while (exponent-- > 0) value *= 10;
  return value;
}

void AppendPadded(std::string& out, int64_t value, int minDigits) {
  // A signed 64-bit value needs at most 20 characters, so the conversion always fits the buffer
  // and its error code is not checked.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // Only pads, never cuts: 7 with two digits gives "07", while 2024 with two digits stays "2024".
  // Callers that want fewer digits reduce the value first.
  for (int length = static_cast<int>(result.ptr - buffer); length < minDigits; ++length) {
    out.push_back('0');
  }
  out.append(buffer, result.ptr);
}

// Style 1 writes "+7", style 2 "+07" and style 3 "+07:00". The first two leave the minutes out, so
// an offset of 5:30 shows as "+5" or "+05".
void AppendOffset(std::string& out, int64_t offset, int style) {
  out.push_back(offset < 0 ? '-' : '+');
  // The sign is already written, so hours and minutes are taken from the magnitude; otherwise a
  // negative offset would print a second minus.
  int64_t magnitude = offset < 0 ? -offset : offset;
  int64_t hours = magnitude / TicksPerHour;
  int64_t minutes = magnitude / TicksPerMinute % 60;
  if (style == 1) {
    AppendPadded(out, hours, 1);
  } else {
    AppendPadded(out, hours, 2);
    if (style >= 3) {
      out.push_back(':');
      AppendPadded(out, minutes, 2);
    }
  }
}

[[noreturn]] void ThrowBadFormat(std::string_view format) {
  throw std::invalid_argument("Input string was not in a correct format: bad DateTime format \"" + std::string(format) +
                              "\".");
}

int RepeatCount(std::string_view format, size_t index) {
  // The index must be inside the format; the result is then at least 1, which keeps the format
  // loops moving forward.
  size_t end = index;
  while (end < format.size() && format[end] == format[index]) ++end;
  return static_cast<int>(end - index);
}

// Invariant patterns of the standard formats; U is F on the UTC value.
std::string_view StandardPattern(char letter) {
  switch (letter) {
    case 'd':
      return "MM/dd/yyyy";
    case 'D':
      return "dddd, dd MMMM yyyy";
    case 'f':
      return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
      return "MM/dd/yyyy HH:mm";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
      return "MMMM dd";
    case 'o':
    case 'O':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
      // GMT is quoted because a bare M would be read as a month. It is plain text, so formatting
      // with this pattern does not convert the value to UTC.
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'u':
      // The Z is likewise literal, and the value is printed as it stands, whatever its kind.
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
      return "yyyy MMMM";
    default:
      // An empty pattern marks an unknown letter; ToString throws on it and ParseByFormat fails.
      return {};
  }
}

// Appends to out and never clears it, so ToIsoString can build its text in several calls. Each
// pass handles one run of equal letters, and the run's length selects the style. Cases that
// consume something other than the whole run must set count to the characters used.
void FormatCustom(std::string& out, int64_t ticks, DateTimeKind kind, std::string_view format) {
  CivilDate date = SplitDate(ticks);
  int64_t time = ticks % TicksPerDay;
  int32_t hour = static_cast<int32_t>(time / TicksPerHour);
  int32_t minute = static_cast<int32_t>(time / TicksPerMinute % 60);
  int32_t second = static_cast<int32_t>(time / TicksPerSecond % 60);
  int64_t fraction = time % TicksPerSecond;
  // Day 0, 0001-01-01, was a Monday, hence the + 1 to make Sunday 0.
  int dayOfWeek = static_cast<int>((ticks / TicksPerDay + 1) % 7);

  size_t i = 0;
  while (i < format.size()) {
    char ch = format[i];
    int count = RepeatCount(format, i);
    switch (ch) {
      case 'g':
        out += "A.D.";
        break;
      case 'h':
        // Midnight and noon both show as 12, and 13 shows as 1. Runs longer than two letters print
        // like two.
        AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, count < 2 ? count : 2);
        break;
      case 'H':
        AppendPadded(out, hour, count < 2 ? count : 2);
        break;
      case 'm':
        AppendPadded(out, minute, count < 2 ? count : 2);
        break;
      case 's':
        AppendPadded(out, second, count < 2 ? count : 2);
        break;
      case 'f':
      case 'F': {
        if (count > 7) ThrowBadFormat(format);
        // Cuts extra digits without rounding: a fraction of 1234567 ticks with "fff" is divided by
        // 10^4 and gives 123.
        int64_t value = fraction / Pow10(7 - count);
        int digits = count;
        if (ch == 'F') {
          // Trailing zeros go, leading ones stay. For 0.05 s with "FFF" the value 50 becomes 5
          // with two digits left, and padding prints "05".
          while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
          }
        }
        if (digits > 0) {
          AppendPadded(out, value, digits);
        } else if (!out.empty() && out.back() == '.') {
          out.pop_back();  // "ss.FFF" with no fraction drops its point too
        }
        break;
      }
      case 't':
        if (count == 1) {
          out.push_back(hour < 12 ? 'A' : 'P');
        } else {
          out += hour < 12 ? "AM" : "PM";
        }
        break;
      case 'd':
        if (count <= 2) {
          AppendPadded(out, date.day, count);
        } else {
          out += count == 3 ? DayAbbreviations[dayOfWeek] : DayNames[dayOfWeek];
        }
        break;
      case 'M':
        if (count <= 2) {
          AppendPadded(out, date.month, count);
        } else {
          out += count == 3 ? MonthAbbreviations[date.month - 1] : MonthNames[date.month - 1];
        }
        break;
      case 'y':
        // Only one or two letters drop the century. Longer runs pad the full year, so year 5 with
        // "yyyy" is "0005" and 2024 with "yyy" is still "2024".
        AppendPadded(out, count <= 2 ? date.year % 100 : date.year, count);
        break;
      case 'z': {
        // Unspecified values are treated as local here and show the local offset, whereas K prints
        // nothing for them.
        int64_t offset = kind == DateTimeKind::Utc ? 0 : OffsetAtLocal(ticks);
        AppendOffset(out, offset, count >= 3 ? 3 : count);
        break;
      }
      case 'K':
        // Each K stands alone, so "KK" writes the zone twice instead of being taken as one run.
        count = 1;
        if (kind == DateTimeKind::Utc) {
          out.push_back('Z');
        } else if (kind == DateTimeKind::Local) {
          AppendOffset(out, OffsetAtLocal(ticks), 3);
        }
        break;
      case '\'':
      case '"': {
        size_t j = i + 1;
        // Only the quote character that opened the literal closes it, so the other kind can appear
        // inside. A backslash copies the next character as is, even a quote.
        while (j < format.size() && format[j] != ch) {
          if (format[j] == '\\') {
            if (++j >= format.size()) ThrowBadFormat(format);
          }
          out.push_back(format[j++]);
        }
        if (j >= format.size()) ThrowBadFormat(format);
        // Covers both quotes and everything between them, as measured in the format and not in the
        // output.
        count = static_cast<int>(j - i + 1);
        break;
      }
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') ThrowBadFormat(format);
        // A percent sign lets a single letter be used as a custom specifier: "%d" prints the day
        // number, where "d" alone is a standard format. The recursion goes one level deep, because
        // the character passed on cannot be another percent sign.
        FormatCustom(out, ticks, kind, format.substr(i + 1, 1));
        count = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) ThrowBadFormat(format);
        out.push_back(format[i + 1]);
        count = 2;
        break;
      default:
        // ':' and '/' are the invariant separators, so they print as themselves.
        out.push_back(ch);
        // A run such as "--" is copied one character per pass; keeping the run's count would skip
        // the rest of it.
        count = 1;
        break;
    }
    i += static_cast<size_t>(count);
  }
}

// ---- Parsing ----

bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
// These tests cover ASCII only and ignore the process locale, so parsing gives the same result on
// every machine.
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsAlpha(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Index of a name in a table (case-insensitive), or -1.
template <size_t N>
int FindName(std::string_view word, const char* const (&names)[N]) {
  // An empty word matches nothing, because each table entry has at least one letter.
  for (size_t i = 0; i < N; ++i) {
    if (EqualsIgnoreCase(word, names[i])) return static_cast<int>(i);
  }
  return -1;
}

// A full or abbreviated month name as 0-11, or -1.
int FindMonth(std::string_view word) {
  int month = FindName(word, MonthNames);
  // "May" is in both tables at the same index, so the order of the lookups does not matter for it.
  return month >= 0 ? month : FindName(word, MonthAbbreviations);
}

// What a parse found, before it becomes a DateTime.
struct Fields {
  // For the date parts and the weekday, -1 means the text did not give them, and Build fills in or
  // skips them. The time parts start at 0, so a missing time means midnight.
  int32_t year = -1;
  int32_t month = -1;
  int32_t day = -1;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  int64_t fraction = 0;  // ticks, may reach one whole second after rounding
  int dayOfWeek = -1;
  int meridiem = 0;  // 0 none, 1 AM, 2 PM
  // Set whenever the text names a zone. GMT and UTC set it with an offset of 0, which differs from
  // having no zone at all.
  bool zone = false;
  bool zoneIsUtcDesignator = false;  // "Z" rather than an offset or GMT
  int64_t offset = 0;
};

// A cursor over the text. A failed read may already have moved pos, so a caller that wants to try
// another reading must save pos and put it back itself.
struct Scanner {
  std::string_view text;
  size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  // Returns a null character past the end, so callers can test the next character without a bounds
  // check.
  char Peek(size_t ahead = 0) const { return pos + ahead < text.size() ? text[pos + ahead] : '\0'; }
  bool SkipWhite() {
    size_t start = pos;
    while (!AtEnd() && IsWhite(text[pos])) ++pos;
    return pos != start;
  }
  bool Take(char ch) {
    // The AtEnd test keeps a request for a null character from matching the end marker that Peek
    // returns.
    if (Peek() != ch || AtEnd()) return false;
    ++pos;
    return true;
  }
  // Between minDigits and maxDigits digits (maxDigits at most 9).
  bool Digits(int minDigits, int maxDigits, int32_t& value, int* count = nullptr) {
    // Digits are consumed even when there are too few for success. Nine digits make at most
    // 999999999, which fits 32 bits; a tenth could overflow, so callers must keep to the limit.
    int n = 0;
    value = 0;
    while (n < maxDigits && IsDigit(Peek())) {
      value = value * 10 + (text[pos++] - '0');
      ++n;
    }
    // The count is written on failure too, and some callers rely on it instead of the return
    // value.
    if (count != nullptr) *count = n;
    return n >= minDigits;
  }
  std::string_view Word() {
    size_t start = pos;
    while (!AtEnd() && IsAlpha(text[pos])) ++pos;
    return text.substr(start, pos - start);
  }
  bool TakeIgnoreCase(std::string_view literal) {
    // pos never passes the end of the text, so this unsigned subtraction cannot wrap.
    if (text.size() - pos < literal.size()) return false;
    if (!EqualsIgnoreCase(text.substr(pos, literal.size()), literal)) return false;
    pos += literal.size();
    return true;
  }
};

// Years 00 to 29 fall in the 2000s and 30 to 99 in the 1900s: 29 is 2029, 30 is 1930.
int32_t ExpandTwoDigitYear(int32_t year) { return year <= 29 ? 2000 + year : 1900 + year; }

// "+07:00", "+0700", "+07" or "+7".
bool ReadOffset(Scanner& s, Fields& fields) {
  char sign = s.Peek();
  if ((sign != '+' && sign != '-') || !IsDigit(s.Peek(1))) return false;
  ++s.pos;
  int32_t hours = 0, minutes = 0;
  int digits = 0;
  s.Digits(1, 4, hours, &digits);
  // Four digits arrive as one number: "+0730" reads as 730 and splits into 7 hours and 30 minutes.
  // Three digits could be split two ways and are refused.
  if (digits == 4) {
    minutes = hours % 100;
    hours /= 100;
  } else if (digits == 3) {
    return false;
  } else if (s.Take(':') && !s.Digits(2, 2, minutes)) {
    return false;
  }
  // Hours go up to 14 and minutes to 59, so "+14:59" still passes.
  if (hours > 14 || minutes > 59) return false;
  int64_t offset = hours * TicksPerHour + minutes * TicksPerMinute;
  fields.zone = true;
  fields.offset = sign == '-' ? -offset : offset;
  return true;
}

// Fraction digits after the point: seven make the ticks, the eighth rounds.
void ReadFraction(Scanner& s, Fields& fields) {
  int n = 0;
  int64_t ticks = 0;
  bool roundUp = false;
  while (IsDigit(s.Peek())) {
    int digit = s.text[s.pos++] - '0';
    if (n < 7) {
      ticks = ticks * 10 + digit;
    } else if (n == 7) {
      roundUp = digit >= 5;
    }
    ++n;
  }
  // Scales short fractions to ticks: ".5" reads as 5 and is multiplied up to 5000000. Digits after
  // the eighth are consumed above but have no effect.
  for (int i = n; i < 7; ++i) ticks *= 10;
  // Rounding ".99999995" gives 10000000 ticks, a full second. It is kept that way, and the sum in
  // Build carries it into the seconds.
  fields.fraction = ticks + (roundUp ? 1 : 0);
}

// Dates: yyyy-M-d, yyyy/M/d, yyyy.M.d, M/d/yyyy (also - and .), d MMM yyyy, d-MMM-yyyy,
// MMM d[,] yyyy. Returns 1 for a date, 0 when the text does not start with one, -1 on bad text.
int ReadLenientDate(Scanner& s, Fields& f) {
  // Remembered so that a result of 0 can hand the text back unread for the time reader. After -1
  // the position no longer matters, since the whole parse fails.
  size_t start = s.pos;
  if (IsDigit(s.Peek())) {
    int32_t first = 0;
    int firstDigits = 0;
    s.Digits(1, 9, first, &firstDigits);
    if (IsDigit(s.Peek())) return -1;
    char sep = s.Peek();
    // Digits followed by a colon are an hour, not a date.
    if (sep == ':') {
      s.pos = start;
      return 0;
    }
    // Four leading digits mean the year comes first. The second separator must equal the first, so
    // "2024-01/05" is bad text.
    if (firstDigits == 4 && (sep == '-' || sep == '/' || sep == '.')) {
      ++s.pos;
      f.year = first;
      if (!s.Digits(1, 2, f.month) || !s.Take(sep) || !s.Digits(1, 2, f.day)) return -1;
      return IsDigit(s.Peek()) ? -1 : 1;
    }
    if (firstDigits > 2) return -1;
    bool spaced = s.SkipWhite();
    if (!spaced && (sep == '-' || sep == '/' || sep == '.')) {
      ++s.pos;
    } else if (!spaced) {
      s.pos = start;
      return 0;
    }
    // A number after the separator means month first: "3/4/2024" is March 4. With a space in place
    // of the separator, only a month name may follow.
    if (!spaced && IsDigit(s.Peek())) {
      f.month = first;
      if (!s.Digits(1, 2, f.day) || !s.Take(sep)) return -1;
    } else if (IsAlpha(s.Peek())) {
      f.day = first;
      int month = FindMonth(s.Word());
      if (month < 0) {
        // f.day stays set here, but that cannot leak into a result: a space or separator follows
        // the digits, so the time reader finds no colon and fails.
        s.pos = start;  // not a month: maybe "5 PM"-like text, left to fail later
        return 0;
      }
      f.month = month + 1;
      // The gap after the month must match the one before it, as in "5 Jan 2024" or "5-Jan-2024".
      if (!(spaced ? s.SkipWhite() : s.Take(sep))) return -1;
    } else {
      return -1;
    }
    int yearDigits = 0;
    s.Digits(1, 4, f.year, &yearDigits);
    // Exactly two or four year digits are accepted. This also catches a missing year, because the
    // return value of Digits is ignored above.
    if (IsDigit(s.Peek()) || (yearDigits != 2 && yearDigits != 4)) return -1;
    if (yearDigits == 2) f.year = ExpandTwoDigitYear(f.year);
    return 1;
  }
  if (IsAlpha(s.Peek())) {
    int month = FindMonth(s.Word());
    if (month < 0) {
      s.pos = start;
      return 0;
    }
    f.month = month + 1;
    s.SkipWhite();
    if (!s.Digits(1, 2, f.day)) return -1;
    s.Take(',');
    s.SkipWhite();
    // After a leading month name the year must have four digits, so "Jan 2024" fails: 20 is taken
    // as the day and only "24" remains.
    if (!s.Digits(4, 4, f.year) || IsDigit(s.Peek())) return -1;
    return 1;
  }
  return 0;
}

// Reads an optional weekday, a date, a time and a zone in that order, and succeeds only if nothing
// is left over. At least a date or a time must be present. Number ranges are left to Build.
bool ParseLenient(std::string_view text, Fields& f) {
  Scanner s{text};
  s.SkipWhite();
  if (IsAlpha(s.Peek())) {
    size_t start = s.pos;
    std::string_view word = s.Word();
    int dow = FindName(word, DayNames);
    if (dow < 0) dow = FindName(word, DayAbbreviations);
    if (dow >= 0) {
      f.dayOfWeek = dow;
      s.Take(',');
      s.SkipWhite();
    } else {
      // The word may be a month name, so it is given back to the date reader.
      s.pos = start;
    }
  }
  int date = ReadLenientDate(s, f);
  // A weekday without a date gives nothing to check it against, so it is refused.
  if (date < 0 || (date == 0 && f.dayOfWeek >= 0)) return false;
  bool hasDate = date == 1;

  bool timeAllowed = !hasDate;
  bool timeRequired = false;
  if (hasDate) {
    if ((s.Peek() == 'T' || s.Peek() == 't') && IsDigit(s.Peek(1))) {
      ++s.pos;
      timeAllowed = timeRequired = true;
    } else {
      size_t before = s.pos;
      s.SkipWhite();
      if (s.Take(',')) s.SkipWhite();
      // After a date, a time needs some gap: white space, a comma or both. The letter T is the
      // other way in, and only when a digit follows.
      timeAllowed = s.pos != before;
    }
  }
  bool hasTime = false;
  if (timeAllowed && IsDigit(s.Peek())) {
    if (!s.Digits(1, 2, f.hour) || !s.Take(':') || !s.Digits(1, 2, f.minute)) return false;
    bool seconds = s.Take(':');
    if (seconds && !s.Digits(1, 2, f.second)) return false;
    if (IsDigit(s.Peek())) return false;
    // A fraction is read only after seconds. A point with no digit behind it stays unread and
    // fails the end check.
    if (seconds && s.Peek() == '.' && IsDigit(s.Peek(1))) {
      ++s.pos;
      ReadFraction(s, f);
    }
    hasTime = true;
    size_t before = s.pos;
    s.SkipWhite();
    if (s.TakeIgnoreCase("AM")) {
      f.meridiem = 1;
    } else if (s.TakeIgnoreCase("PM")) {
      f.meridiem = 2;
    } else {
      s.pos = before;
    }
    // Rejects a longer word that merely starts with the designator, such as "PMT".
    if (f.meridiem != 0 && IsAlpha(s.Peek())) return false;
  } else if (timeRequired) {
    return false;
  }
  if (!hasDate && !hasTime) return false;

  s.SkipWhite();
  // A Z with another letter after it is not the designator and goes to the word test below, where
  // it fails.
  if ((s.Peek() == 'Z' || s.Peek() == 'z') && !IsAlpha(s.Peek(1))) {
    ++s.pos;
    f.zone = f.zoneIsUtcDesignator = true;
  } else if (IsAlpha(s.Peek())) {
    std::string_view word = s.Word();
    if (!EqualsIgnoreCase(word, "GMT") && !EqualsIgnoreCase(word, "UTC")) return false;
    f.zone = true;
  } else if (hasTime && (s.Peek() == '+' || s.Peek() == '-')) {
    if (!ReadOffset(s, f)) return false;
  }
  s.SkipWhite();
  return s.AtEnd();
}

// One format against the text. A bad format simply fails.
bool ParseByFormat(std::string_view text, std::string_view format, DateTimeStyles styles, Fields& f) {
  if (format.empty()) return false;
  // One character always names a standard format, as in ToString. The expanded pattern then runs
  // through the same loop as a custom one.
  if (format.size() == 1) {
    std::string_view pattern = StandardPattern(format[0]);
    if (pattern.empty()) return false;
    f.zone = format[0] == 'U';  // the universal full form is UTC text
    format = pattern;
  }
  Scanner s{text};
  if (HasStyle(styles, DateTimeStyles::AllowLeadingWhite)) s.SkipWhite();
  bool innerWhite = HasStyle(styles, DateTimeStyles::AllowInnerWhite);

  size_t i = 0;
  while (i < format.size()) {
    char ch = format[i];
    int count = RepeatCount(format, i);
    bool single = false;
    if (ch == '%') {
      if (i + 1 >= format.size() || format[i + 1] == '%') return false;
      // Steps over the percent sign here, so the end of the loop has only the single specifier
      // left to skip.
      ++i;
      ch = format[i];
      count = 1;
      single = true;
    }
    // One letter accepts one or two digits, while longer runs need exactly two: "H" reads "7" and
    // "07", "HH" only "07".
    auto digits = [&](int32_t& value) { return count == 1 ? s.Digits(1, 2, value) : s.Digits(2, 2, value); };
    switch (ch) {
      case 'y': {
        int32_t year = 0;
        if (count <= 2) {
          if (!digits(year)) return false;
          year = ExpandTwoDigitYear(year);
        } else {
          // Takes exactly as many digits as there are letters. The limit of 9 keeps the number
          // within 32 bits, and Build later refuses years above 9999.
          if (count > 9 || !s.Digits(count, count, year)) return false;
        }
        f.year = year;
        break;
      }
      case 'M':
        if (count <= 2) {
          if (!digits(f.month)) return false;
        } else {
          int month = FindName(s.Word(), count == 3 ? MonthAbbreviations : MonthNames);
          if (month < 0) return false;
          f.month = month + 1;
        }
        break;
      case 'd':
        if (count <= 2) {
          if (!digits(f.day)) return false;
        } else {
          int dow = FindName(s.Word(), count == 3 ? DayAbbreviations : DayNames);
          if (dow < 0) return false;
          f.dayOfWeek = dow;
        }
        break;
      case 'h':
      // Both letters read the same way. The 12-hour limit applies only if a designator was read,
      // so "hh" alone accepts 15.
      case 'H':
        if (!digits(f.hour)) return false;
        break;
      case 'm':
        if (!digits(f.minute)) return false;
        break;
      case 's':
        if (!digits(f.second)) return false;
        break;
      case 'f':
      case 'F': {
        if (count > 7) return false;
        int32_t value = 0;
        int n = 0;
        // Lowercase needs all its digits, uppercase takes from none up to its count. Scaling by
        // the digits actually read makes "5" become 5000000 ticks in both cases.
        s.Digits(ch == 'f' ? count : 0, count, value, &n);
        if (ch == 'f' && n != count) return false;
        f.fraction = value * Pow10(7 - n);
        break;
      }
      case 't':
        if (count == 1) {
          char letter = Lower(s.Peek());
          if (letter != 'a' && letter != 'p') return false;
          ++s.pos;
          f.meridiem = letter == 'a' ? 1 : 2;
        } else if (s.TakeIgnoreCase("AM")) {
          f.meridiem = 1;
        } else if (s.TakeIgnoreCase("PM")) {
          f.meridiem = 2;
        } else {
          return false;
        }
        break;
      case 'z': {
        char sign = s.Peek();
        if (sign != '+' && sign != '-') return false;
        ++s.pos;
        int32_t hours = 0, minutes = 0;
        if (!digits(hours)) return false;
        // One or two letters read hours only; from three on, a colon and two minute digits are
        // required.
        if (count >= 3 && (!s.Take(':') || !s.Digits(2, 2, minutes))) return false;
        if (hours > 14 || minutes > 59) return false;
        int64_t offset = hours * TicksPerHour + minutes * TicksPerMinute;
        f.zone = true;
        f.offset = sign == '-' ? -offset : offset;
        break;
      }
      case 'K':
        count = 1;
        // Text with neither Z nor a sign passes as well, and then the value carries no zone.
        if (s.Peek() == 'Z' || s.Peek() == 'z') {
          ++s.pos;
          f.zone = f.zoneIsUtcDesignator = true;
        } else if (s.Peek() == '+' || s.Peek() == '-') {
          if (!ReadOffset(s, f)) return false;
        }
        break;
      case 'g':
        if (!s.TakeIgnoreCase("A.D.") && !s.TakeIgnoreCase("AD")) return false;
        break;
      case '\'':
      case '"': {
        size_t j = i + 1;
        while (j < format.size() && format[j] != ch) {
          if (format[j] == '\\' && ++j >= format.size()) return false;
          // Quoted text matches without regard to case, unlike escaped and plain characters, which
          // must match exactly.
          if (Lower(s.Peek()) != Lower(format[j]) || s.AtEnd()) return false;
          ++s.pos;
          ++j;
        }
        if (j >= format.size()) return false;
        count = static_cast<int>(j - i + 1);
        break;
      }
      case '\\':
        if (i + 1 >= format.size() || !s.Take(format[i + 1])) return false;
        count = 2;
        break;
      case '.':
        count = 1;
        // "ss.FFF" also matches text without any fraction.
        if (!s.Take('.')) {
          if (i + 1 < format.size() && format[i + 1] == 'F') {
            // With the point missing, the whole F run is skipped along with it: "ss.FFF" against
            // "07" moves four characters past the seconds.
            count += RepeatCount(format, i + 1);
          } else {
            return false;
          }
        }
        break;
      default:
        count = 1;
        // With AllowInnerWhite, white space in the format matches any amount in the text,
        // including none.
        if (IsWhite(ch) && innerWhite) {
          s.SkipWhite();
        } else if (!s.Take(ch)) {
          return false;
        }
        break;
    }
    i += single ? 1 : static_cast<size_t>(count);
  }
  if (HasStyle(styles, DateTimeStyles::AllowTrailingWhite)) s.SkipWhite();
  return s.AtEnd();
}

// Local ticks of today, for text that carries only a time.
int64_t TodayTicks() {
  int64_t utc = WallClock::UtcNowTicks();
  // The zone shift comes before the cut to midnight, because the local date can differ from the
  // UTC one: 23:30 UTC at +2 is already tomorrow.
  int64_t local = ClampTicks(utc + OffsetAtUtc(utc));
  return local - local % TicksPerDay;
}

// Validates the fields and applies the zone and kind rules of the styles.
// Missing date parts come from today.
bool Build(Fields f, DateTimeStyles styles, DateTime& result) {
  // Text with only a time gets today's date, or 0001-01-01 when NoCurrentDateDefault is set.
  if (f.year < 0 && f.month < 0 && f.day < 0) {
    if (HasStyle(styles, DateTimeStyles::NoCurrentDateDefault)) {
      f.year = f.month = f.day = 1;
    } else {
      CivilDate today = SplitDate(TodayTicks());
      f.year = today.year;
      f.month = today.month;
      f.day = today.day;
    }
  } else if (f.month < 0 && f.day < 0) {
    // A year alone means January 1 of that year, not today's month and day.
    f.month = f.day = 1;
  } else {
    // Month and day without a year take the current one, so "February 29" fails the date check
    // below in a common year.
    if (f.year < 0) f.year = SplitDate(TodayTicks()).year;
    if (f.month < 0) f.month = 1;
    if (f.day < 0) f.day = 1;
  }
  if (f.meridiem != 0) {
    if (f.hour > 12) return false;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. Hours above 12 with a designator are
    // refused.
    if (f.meridiem == 1 && f.hour == 12) f.hour = 0;
    if (f.meridiem == 2 && f.hour < 12) f.hour += 12;
  }
  if (!ValidDate(f.year, f.month, f.day) || !ValidTime(f.hour, f.minute, f.second)) return false;
  int64_t ticks = DateToTicks(f.year, f.month, f.day) + TimeToTicks(f.hour, f.minute, f.second) + f.fraction;
  // Rounding up the last fraction of 9999-12-31 can pass the end of the range; testing here gives
  // false where the constructor would throw.
  if (ticks > DateTime::MaxTicks) return false;
  // The weekday is checked against the date as written, before any zone shift. 2024-01-01 is day
  // 738885, and 738886 % 7 is 1, so only Monday passes.
  if (f.dayOfWeek >= 0 && (ticks / TicksPerDay + 1) % 7 != f.dayOfWeek) return false;

  bool adjust = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
  if (f.zone) {
    // An offset says how far local time is ahead, so it is subtracted: 10:00 at +07:00 is 03:00
    // UTC.
    int64_t utc = ticks - f.offset;
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return false;
    // RoundtripKind keeps Utc only for a literal Z. GMT, UTC and numeric offsets still end up
    // Local unless AdjustToUniversal is set.
    if (adjust || (f.zoneIsUtcDesignator && HasStyle(styles, DateTimeStyles::RoundtripKind))) {
      result = DateTime(utc, DateTimeKind::Utc);
      return true;
    }
    int64_t local = utc + OffsetAtUtc(utc);
    if (local < DateTime::MinTicks || local > DateTime::MaxTicks) return false;
    result = DateTime(local, DateTimeKind::Local);
    return true;
  }
  // The assume styles matter only for text without a zone, and AssumeUniversal wins if both are
  // set.
  if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
    DateTime utc(ticks, DateTimeKind::Utc);
    result = adjust ? utc : utc.ToLocalTime();
    return true;
  }
  if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
    DateTime local(ticks, DateTimeKind::Local);
    result = adjust ? local.ToUniversalTime() : local;
    return true;
  }
  result = DateTime(ticks, DateTimeKind::Unspecified);
  return true;
}

[[noreturn]] void ThrowUnparsable(std::string_view text) {
  throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
  if (ticks < MinTicks || ticks > MaxTicks) {
    ThrowRange("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
  }
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day) : DateTime(year, month, day, 0, 0, 0, 0) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
    : DateTime(year, month, day, hour, minute, second, 0) {}

// The type of the seventh argument decides between this overload and the one that takes
// milliseconds.
DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond)
    : DateTime(year, month, day, hour, minute, second, millisecond, DateTimeKind::Unspecified) {}

// The calendar constructors all delegate to this one, so the range checks live here. They must run
// before DateToTicks, which indexes the month table unchecked.
DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : kind(kind) {
  if (!ValidDate(year, month, day)) {
    ThrowRange("Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  if (!ValidTime(hour, minute, second)) {
    ThrowRange("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  }
  if (millisecond < 0 || millisecond > 999) ThrowRange("Millisecond must be between 0 and 999.");
  ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + millisecond * TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return DateTime(ClampTicks(WallClock::UtcNowTicks()), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

// Each date getter splits the ticks anew, so reading year, month and day costs three full splits.
int32_t DateTime::Year() const { return SplitDate(ticks).year; }
int32_t DateTime::Month() const { return SplitDate(ticks).month; }
int32_t DateTime::Day() const { return SplitDate(ticks).day; }
int32_t DateTime::DayOfYear() const { return SplitDate(ticks).dayOfYear; }
int32_t DateTime::Hour() const { return static_cast<int32_t>(ticks / TicksPerHour % 24); }
int32_t DateTime::Minute() const { return static_cast<int32_t>(ticks / TicksPerMinute % 60); }
int32_t DateTime::Second() const { return static_cast<int32_t>(ticks / TicksPerSecond % 60); }
int32_t DateTime::Millisecond() const { return static_cast<int32_t>(ticks / TicksPerMillisecond % 1000); }

// The type needs its namespace because, inside the class, the method of the same name hides it.
engine::DayOfWeek DateTime::DayOfWeek() const { return static_cast<engine::DayOfWeek>((ticks / TicksPerDay + 1) % 7); }

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TicksPerDay, kind); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks % TicksPerDay); }

DateTime DateTime::AddTicks(int64_t value) const {
  // Both operands are in range, so only a value far outside could overflow the sum.
  if (value > MaxTicks - ticks || value < MinTicks - ticks) {
    ThrowRange("The added or subtracted value results in an un-representable DateTime.");
  }
  return DateTime(ticks + value, kind);
}

namespace {
// Rounds to whole milliseconds by adding a half away from zero and letting the cast truncate:
// 0.0006 seconds is 0.6 ms, becomes 1.1 and adds 1 ms, while 0.0004 seconds adds nothing.
DateTime AddScaled(const DateTime& time, double value, double millisPerUnit) {
  double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
  // Written as a negated range test so that NaN, which fails every comparison, is refused too. It
  // must precede the cast, since converting an out-of-range double to an integer is undefined.
  if (!(millis > -MaxMillis && millis < MaxMillis)) {
    ThrowRange("Value to add was out of range.");
  }
  return time.AddTicks(static_cast<int64_t>(millis) * TicksPerMillisecond);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(*this, value, 1.0); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(*this, value, 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(*this, value, 60000.0); }
DateTime DateTime::AddHours(double value) const { return AddScaled(*this, value, 3600000.0); }
DateTime DateTime::AddDays(double value) const { return AddScaled(*this, value, 86400000.0); }

DateTime DateTime::AddMonths(int32_t months) const {
  if (months < -120000 || months > 120000) {
    ThrowRange("Months value must be between +/-120000.");
  }
  CivilDate date = SplitDate(ticks);
  // Counts months from year 0, so one division handles any carry: 2024-01 plus 13 is 24301, giving
  // year 2025, remainder 1, February. A negative index gives a year below 1 and is refused.
  int64_t index = int64_t{date.year} * 12 + (date.month - 1) + months;
  int64_t year = index / 12;
  int32_t month = static_cast<int32_t>(index % 12) + 1;
  if (year < 1 || year > 9999) {
    ThrowRange("The added or subtracted value results in an un-representable DateTime.");
  }
  int32_t y = static_cast<int32_t>(year);
  // Holds the day at the end of a shorter month: January 31 plus one month is February 29 in 2024.
  // Going back a month then gives January 29, not 31.
  int32_t day = date.day < MonthLength(y, month) ? date.day : MonthLength(y, month);
  return DateTime(DateToTicks(y, month, day) + ticks % TicksPerDay, kind);
}

DateTime DateTime::AddYears(int32_t years) const {
  // Checked before multiplying, so the product cannot overflow; 10000 years is exactly the 120000
  // months AddMonths allows.
  if (years < -10000 || years > 10000) {
    ThrowRange("Years value must be between +/-10000.");
  }
  return AddMonths(years * 12);
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::Subtract(TimeSpan value) const {
  // The smallest 64-bit value has no positive counterpart, so negating it would overflow.
  if (value.Ticks() == INT64_MIN) {
    ThrowRange("The added or subtracted value results in an un-representable DateTime.");
  }
  return AddTicks(-value.Ticks());
}

// Compares raw ticks and ignores the kinds, so convert both values to the same kind first if they
// differ.
TimeSpan DateTime::Subtract(DateTime value) const { return TimeSpan(ticks - value.ticks); }

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
  if (month < 1 || month > 12) ThrowRange("Month must be between one and twelve.");
  if (year < 1 || year > 9999) ThrowRange("Year must be between 1 and 9999.");
  return MonthLength(year, month);
}

bool DateTime::IsLeapYear(int32_t year) {
  if (year < 1 || year > 9999) ThrowRange("Year must be between 1 and 9999.");
  return Leap(year);
}

DateTime DateTime::ToLocalTime() const {
  // An Unspecified value is taken as UTC here but as local in ToUniversalTime, so both calls shift
  // it. Results past either end of the range are clamped.
  if (kind == DateTimeKind::Local) return *this;
  return DateTime(ClampTicks(ticks + OffsetAtUtc(ticks)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  return DateTime(ClampTicks(ticks - OffsetAtLocal(ticks)), DateTimeKind::Utc);
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) format = "G";
  std::string out;
  if (format.size() == 1) {
    std::string_view pattern = StandardPattern(format[0]);
    if (pattern.empty()) ThrowBadFormat(format);
    // This is the one standard format that converts the value before printing it.
    if (format[0] == 'U') {
      DateTime utc = ToUniversalTime();
      FormatCustom(out, utc.ticks, utc.kind, pattern);
    } else {
      FormatCustom(out, ticks, kind, pattern);
    }
    return out;
  }
  FormatCustom(out, ticks, kind, format);
  return out;
}

std::string DateTime::ToIsoString() const {
  std::string out;
  FormatCustom(out, ticks, kind, "yyyy'-'MM'-'dd'T'HH':'mm':'ss");
  // The fraction is added only when there is one, with trailing zeros dropped: half a second
  // prints as ".5".
  if (ticks % TicksPerSecond != 0) FormatCustom(out, ticks, kind, "'.'FFFFFFF");
  if (kind != DateTimeKind::Unspecified) FormatCustom(out, ticks, kind, "K");
  return out;
}

bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
  Fields fields;
  // Build writes result only just before it succeeds, so on failure the caller's value is
  // unchanged.
  return ParseLenient(text, fields) && Build(fields, styles, result);
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
  DateTime result;
  if (!TryParse(text, result, styles)) ThrowUnparsable(text);
  return result;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result, DateTimeStyles styles) {
  Fields fields;
  return ParseByFormat(text, format, styles, fields) && Build(fields, styles, result);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
  DateTime result;
  if (!TryParseExact(text, format, result, styles)) ThrowUnparsable(text);
  return result;
}

bool DateTime::TryParseHttpDate(std::string_view text, DateTime& utc) {
  // "GMT" is a literal here, so the fields come back unconverted and are UTC by definition.
  Fields fields;
  DateTime parsed;
  DateTimeStyles styles = DateTimeStyles::AllowLeadingWhite | DateTimeStyles::AllowTrailingWhite;
  // The white-space styles go to the reader only. Build gets None, so the ticks stay exactly as
  // written; an assume style could shift them to local time before they are marked as Utc below.
  if (!ParseByFormat(text, StandardPattern('R'), styles, fields) || !Build(fields, DateTimeStyles::None, parsed)) {
    return false;
  }
  utc = SpecifyKind(parsed, DateTimeKind::Utc);
  return true;
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) { return out << value.ToIsoString(); }

}  // namespace engine
