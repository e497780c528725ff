/*
 * Builds, scales, prints and parses a signed duration held as one 64-bit count of 100 ns ticks.
 * Numeric input passes through a range check before it becomes ticks, so an oversized duration
 * throws instead of wrapping. For printing, Split breaks the ticks into a sign and unsigned parts,
 * which the text forms write out through AppendPadded and FormatCustom. Parsing goes the other
 * way: TryParse gathers numbers and separators, picks their meaning from the order of the
 * separators and sums them back into ticks. Nothing here keeps state between calls.
 */
#include "platform/engine/system/TimeSpan.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

// The largest and smallest whole milliseconds whose tick count fits in 64 bits. Division truncates
// toward zero, so the bounds are 922337203685477 and its negative, and multiplying either by
// TicksPerMillisecond cannot overflow.
constexpr int64_t MaxMillis = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t MinMillis = INT64_MIN / TimeSpan::TicksPerMillisecond;

[[noreturn]] void ThrowOverflow() {
  throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
}

// Pads with leading zeros but never cuts: 7 with minDigits 2 gives "07", while 123 with minDigits
// 2 stays "123". The buffer holds the 20 digits a uint64_t can need.
void AppendPadded(std::string& out, uint64_t value, int minDigits) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  for (int length = static_cast<int>(result.ptr - buffer); length < minDigits; ++length) {
    out.push_back('0');
  }
  out.append(buffer, result.ptr);
}

// A double count of milliseconds, rounded half away from zero.
TimeSpan Interval(double value, double millisPerUnit) {
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan value cannot be NaN.");
  // The cast below truncates toward zero, so adding a half with the value's sign does the
  // rounding: 2.5 ms becomes 3.0 and then 3, -2.5 ms becomes -3.0 and then -3.
  double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
  // Must come before the cast, because converting a double outside the int64_t range is undefined.
  // Infinities fail this test too.
  if (!(millis <= static_cast<double>(MaxMillis) && millis >= static_cast<double>(MinMillis))) {
    ThrowOverflow();
  }
  return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// std::round sends halves away from zero, so exact ties are redone on half the value, which is
// never itself a tie: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
double RoundHalfEven(double value) {
  double rounded = std::round(value);
  if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value / 2.0);
  return rounded;
}

// INT64_MAX has no exact double and rounds up to 2^63, so a MaxValue multiplied by 1.0 arrives
// here as 2^63 and must be handled apart from the cast. The lower bound, -2^63, is exactly
// INT64_MIN and casts directly.
TimeSpan FromDoubleTicks(double ticks) {
  // 2^63 is the first double past the range; it still maps onto MaxValue.
  if (std::isnan(ticks) || ticks > 9223372036854775808.0 || ticks < -9223372036854775808.0) {
    ThrowOverflow();
  }
  if (ticks == 9223372036854775808.0) return TimeSpan::MaxValue();
  return TimeSpan(static_cast<int64_t>(ticks));
}

// The parts of a duration, from its magnitude so that MinValue is safe.
struct Parts {
  bool negative;
  uint64_t days;
  uint64_t hours;
  uint64_t minutes;
  uint64_t seconds;
  uint64_t fraction;  // ticks below one second
};

// The subtraction is done unsigned, so INT64_MIN yields the magnitude 2^63, which a signed
// negation could not hold.
Parts Split(int64_t ticks) {
  uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  Parts parts{};
  parts.negative = ticks < 0;
  parts.days = magnitude / TimeSpan::TicksPerDay;
  uint64_t time = magnitude % TimeSpan::TicksPerDay;
  // Needs no % 24, since time is already the remainder below one day.
  parts.hours = time / TimeSpan::TicksPerHour;
  parts.minutes = time / TimeSpan::TicksPerMinute % 60;
  parts.seconds = time / TimeSpan::TicksPerSecond % 60;
  parts.fraction = time % TimeSpan::TicksPerSecond;
  return parts;
}

constexpr uint64_t Pow10(int exponent) {
  uint64_t value = 1;
  while (exponent-- > 0) value *= 10;
  return value;
}

[[noreturn]] void ThrowBadFormat(std::string_view format) {
  throw std::invalid_argument("Input string was not in a correct format: bad TimeSpan format \"" + std::string(format) +
                              "\".");
}

// The run starts at index itself, so the count is at least 1 for a valid index and the format loop
// keeps advancing.
int RepeatCount(std::string_view format, size_t index) {
  size_t end = index;
  while (end < format.size() && format[end] == format[index]) ++end;
  return static_cast<int>(end - index);
}

// Appends a quoted literal starting at the opening quote and returns its length including quotes.
size_t AppendQuoted(std::string& out, std::string_view format, size_t index) {
  char quote = format[index];
  size_t i = index + 1;
  while (i < format.size() && format[i] != quote) {
    // A backslash makes the next character literal, so the quote character can appear inside its
    // own literal. A backslash at the very end of the format throws.
    if (format[i] == '\\') {
      if (++i >= format.size()) ThrowBadFormat(format);
    }
    out.push_back(format[i++]);
  }
  if (i >= format.size()) ThrowBadFormat(format);
  return i - index + 1;
}

// Writes neither a sign nor separators of its own, so a negative duration prints like its positive
// twin unless the caller adds the '-'. A plain ':' or '.' lands in the default case and throws; it
// has to be quoted or escaped.
std::string FormatCustom(const Parts& parts, std::string_view format) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char ch = format[i];
    size_t length = 1;
    switch (ch) {
      case 'h':
      case 'm':
      case 's': {
        int count = RepeatCount(format, i);
        if (count > 2) ThrowBadFormat(format);
        uint64_t value = ch == 'h' ? parts.hours : (ch == 'm' ? parts.minutes : parts.seconds);
        AppendPadded(out, value, count);
        length = static_cast<size_t>(count);
        break;
      }
      case 'd': {
        int count = RepeatCount(format, i);
        if (count > 8) ThrowBadFormat(format);
        AppendPadded(out, parts.days, count);
        length = static_cast<size_t>(count);
        break;
      }
      case 'f':
      case 'F': {
        int count = RepeatCount(format, i);
        if (count > 7) ThrowBadFormat(format);
        // Keeps the leading count digits and drops the rest without rounding: a fraction of
        // 1299999 with "ff" gives 1299999 / 100000 = 12.
        uint64_t value = parts.fraction / Pow10(7 - count);
        int digits = count;
        // 'F' drops trailing zeros, and digits shrinks along with the value so that leading zeros
        // survive. A fraction of 0500000 with "FFF" goes from 50 to 5 with two digits left and
        // prints "05"; a zero fraction prints nothing.
        if (ch == 'F') {
          while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
          }
        }
        if (digits > 0) AppendPadded(out, value, digits);
        length = static_cast<size_t>(count);
        break;
      }
      case '\'':
      case '"':
        length = AppendQuoted(out, format, i);
        break;
      case '%': {
        // "%x" formats x on its own, as one custom element.
        if (i + 1 >= format.size() || format[i + 1] == '%') ThrowBadFormat(format);
        char next = format[i + 1];
        if (next != 'd' && next != 'h' && next != 'm' && next != 's' && next != 'f' && next != 'F') {
          ThrowBadFormat(format);
        }
        // The recursion goes one level deep, because the check above lets only a single specifier
        // letter through.
        out += FormatCustom(parts, format.substr(i + 1, 1));
        length = 2;
        break;
      }
      case '\\':
        if (i + 1 >= format.size()) ThrowBadFormat(format);
        out.push_back(format[i + 1]);
        length = 2;
        break;
      default:
        ThrowBadFormat(format);
    }
    i += length;
  }
  return out;
}

// ASCII blanks only: the space and the range from tab to carriage return.
bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// Reads a run of digits; values beyond the limit are capped so that range checks fail.
bool ReadNumber(std::string_view text, size_t& pos, uint64_t& value, int& digits) {
  size_t start = pos;
  value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // The value stays below 10^12 however long the run is, while pos still moves past every digit.
    if (value < 100000000000ULL) value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
    ++pos;
  }
  // Leading zeros count as well, which TryParse relies on to scale a fraction.
  digits = static_cast<int>(pos - start);
  return digits > 0;
}

}  // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) {
  // Summed in 64 bits, so parts may be negative or exceed their usual range and simply carry: 1
  // hour and -30 minutes make 1800 seconds.
  int64_t totalSeconds = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
  if (totalSeconds > INT64_MAX / TicksPerSecond || totalSeconds < INT64_MIN / TicksPerSecond) {
    throw std::out_of_range("TimeSpan too long: the hours, minutes and seconds do not fit.");
  }
  ticks = totalSeconds * TicksPerSecond;
}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds)
    : TimeSpan(days, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
  // Even extreme int32_t parts stay far inside int64_t in milliseconds, so the sum cannot wrap
  // before the range check.
  int64_t totalMillis =
      (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 + milliseconds;
  if (totalMillis > MaxMillis || totalMillis < MinMillis) {
    throw std::out_of_range("TimeSpan too long: the parts do not fit.");
  }
  ticks = totalMillis * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86400000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3600000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

double TimeSpan::TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

// Near both ends of the range the quotient has a fraction beyond MaxMillis or MinMillis; clamping
// keeps the result within the whole milliseconds that fit.
double TimeSpan::TotalMilliseconds() const {
  double millis = static_cast<double>(ticks) / TicksPerMillisecond;
  if (millis > static_cast<double>(MaxMillis)) return static_cast<double>(MaxMillis);
  if (millis < static_cast<double>(MinMillis)) return static_cast<double>(MinMillis);
  return millis;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  int64_t result;
  if (__builtin_add_overflow(ticks, other.ticks, &result)) ThrowOverflow();
  return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  int64_t result;
  if (__builtin_sub_overflow(ticks, other.ticks, &result)) ThrowOverflow();
  return TimeSpan(result);
}

// INT64_MIN has no positive counterpart in 64 bits, and negating it would be undefined.
TimeSpan TimeSpan::Negate() const {
  if (ticks == INT64_MIN) {
    throw std::overflow_error("Negating the minimum value of a TimeSpan is invalid.");
  }
  return TimeSpan(-ticks);
}

TimeSpan TimeSpan::Duration() const {
  if (ticks == INT64_MIN) {
    throw std::overflow_error("The duration cannot be returned for TimeSpan.MinValue.");
  }
  return TimeSpan(ticks < 0 ? -ticks : ticks);
}

// The ticks pass through a double, which is exact up to 2^53 ticks, about 28.5 years; longer
// durations may lose their lowest ticks.
TimeSpan TimeSpan::Multiply(double factor) const {
  if (std::isnan(factor)) throw std::invalid_argument("TimeSpan factor cannot be NaN.");
  return FromDoubleTicks(RoundHalfEven(static_cast<double>(ticks) * factor));
}

// A zero divisor is not tested here: the quotient becomes infinite, or NaN for a zero duration,
// and FromDoubleTicks throws std::overflow_error for both.
TimeSpan TimeSpan::Divide(double divisor) const {
  if (std::isnan(divisor)) throw std::invalid_argument("TimeSpan divisor cannot be NaN.");
  return FromDoubleTicks(RoundHalfEven(static_cast<double>(ticks) / divisor));
}

// Gives a plain ratio and does not throw; a zero divisor yields an infinity or NaN.
double TimeSpan::Divide(TimeSpan divisor) const {
  return static_cast<double>(ticks) / static_cast<double>(divisor.ticks);
}

// Days appear only when nonzero, and a fraction is written with all seven digits: one day, two
// hours and half a second print as "1.02:00:00.5000000".
std::string TimeSpan::ToString() const {
  Parts parts = Split(ticks);
  std::string out;
  if (parts.negative) out.push_back('-');
  if (parts.days != 0) {
    AppendPadded(out, parts.days, 1);
    out.push_back('.');
  }
  AppendPadded(out, parts.hours, 2);
  out.push_back(':');
  AppendPadded(out, parts.minutes, 2);
  out.push_back(':');
  AppendPadded(out, parts.seconds, 2);
  if (parts.fraction != 0) {
    out.push_back('.');
    AppendPadded(out, parts.fraction, 7);
  }
  return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
  if (format.empty()) return ToString();
  Parts parts = Split(ticks);
  // A single character is read as a standard form, so "d" or "h" alone throws; "%d" is the way to
  // ask for one custom element.
  if (format.size() == 1) {
    std::string out;
    switch (format[0]) {
      case 'c':
      case 't':
      case 'T':
        return ToString();
      case 'g':
        // [-][d:]h:mm:ss[.FFFFFFF]
        if (parts.negative) out.push_back('-');
        if (parts.days != 0) {
          AppendPadded(out, parts.days, 1);
          out.push_back(':');
        }
        AppendPadded(out, parts.hours, 1);
        out.push_back(':');
        AppendPadded(out, parts.minutes, 2);
        out.push_back(':');
        AppendPadded(out, parts.seconds, 2);
        if (parts.fraction != 0) {
          out.push_back('.');
          // The fraction is nonzero here, so at least one digit follows the dot.
          out += FormatCustom(parts, "FFFFFFF");
        }
        return out;
      case 'G':
        // [-]d:hh:mm:ss.fffffff
        if (parts.negative) out.push_back('-');
        AppendPadded(out, parts.days, 1);
        out.push_back(':');
        AppendPadded(out, parts.hours, 2);
        out.push_back(':');
        AppendPadded(out, parts.minutes, 2);
        out.push_back(':');
        AppendPadded(out, parts.seconds, 2);
        out.push_back('.');
        AppendPadded(out, parts.fraction, 7);
        return out;
      default:
        ThrowBadFormat(format);
    }
  }
  return FormatCustom(parts, format);
}

// Writes result only on success; after a false return the caller's value is unchanged. A leading
// '+' or a blank after the '-' is rejected.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
  size_t pos = 0;
  while (pos < text.size() && IsWhite(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && text[pos] == '-') {
    negative = true;
    ++pos;
  }
  // Up to five numbers with the separator that precedes each.
  uint64_t values[5];
  int digitCounts[5];
  char separators[5] = {};
  int count = 0;
  while (true) {
    if (count == 5 || !ReadNumber(text, pos, values[count], digitCounts[count])) return false;
    ++count;
    if (pos < text.size() && (text[pos] == ':' || text[pos] == '.')) {
      if (count == 5) return false;
      // Stored at the index of the number that follows, so slot 0 stays empty and the shape starts
      // at slot 1. A trailing separator fails on the next pass, when no digits are found.
      separators[count] = text[pos++];
    } else {
      break;
    }
  }
  while (pos < text.size() && IsWhite(text[pos])) ++pos;
  if (pos != text.size()) return false;

  uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  int fractionDigits = 0;
  // The shape is the sequence of separators between the numbers.
  std::string_view shape(separators + 1, static_cast<size_t>(count - 1));
  // A lone number means days: "5" is five days.
  if (shape.empty()) {
    days = values[0];
  } else if (shape == ":" || shape == "::" || shape == "::.") {
    hours = values[0];
    minutes = values[1];
    if (count > 2) seconds = values[2];
    if (count > 3) {
      fraction = values[3];
      fractionDigits = digitCounts[3];
    }
  } else if (shape == ".:" || shape == ".::" || shape == ".::." || shape == ":::" || shape == ":::.") {
    // With a leading "." or three colons the first number is days: "1.02:03" has the shape ".:"
    // and means 1 day, 2 hours, 3 minutes. "1.5" has the shape "." alone and is rejected.
    days = values[0];
    hours = values[1];
    minutes = values[2];
    if (count > 3) seconds = values[3];
    if (count > 4) {
      fraction = values[4];
      fractionDigits = digitCounts[4];
    }
  } else {
    return false;
  }
  // Also guards the arithmetic below: these limits keep the unsigned sum from wrapping and the
  // Pow10 exponent from going negative. "24:00:00" fails here, as a full day must be written in
  // days.
  if (hours > 23 || minutes > 59 || seconds > 59 || fractionDigits > 7 || days > 10675199) {
    return false;
  }
  // The fraction is scaled by its digit count: ".5" is 5 * 10^6 ticks, ".05" is 5 * 10^5.
  uint64_t magnitude = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                       fraction * Pow10(7 - fractionDigits);
  // The negative side reaches one tick further, so the text of MinValue parses back.
  uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
  if (magnitude > limit) return false;
  result = TimeSpan(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
  return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  TimeSpan result;
  if (!TryParse(text, result)) {
    throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
  }
  return result;
}

// Goes through the finished string, so a field width set on the stream applies to the whole text.
std::ostream& operator<<(std::ostream& out, TimeSpan value) { return out << value.ToString(); }

}  // namespace engine
