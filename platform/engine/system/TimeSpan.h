// A signed duration in 100 ns ticks with its arithmetic, text forms and parsing (invariant culture
// only).
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  // Part constructors throw std::out_of_range when the total does not fit.
  TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
  TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds);
  TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  // The double forms round to the nearest millisecond (halves away from zero); NaN throws
  // std::invalid_argument, a result out of range throws std::overflow_error.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(int64_t value) { return TimeSpan(value); }

  constexpr int64_t Ticks() const { return ticks; }
  constexpr int32_t Days() const { return static_cast<int32_t>(ticks / TicksPerDay); }
  constexpr int32_t Hours() const { return static_cast<int32_t>((ticks / TicksPerHour) % 24); }
  constexpr int32_t Minutes() const { return static_cast<int32_t>((ticks / TicksPerMinute) % 60); }
  constexpr int32_t Seconds() const { return static_cast<int32_t>((ticks / TicksPerSecond) % 60); }
  constexpr int32_t Milliseconds() const { return static_cast<int32_t>((ticks / TicksPerMillisecond) % 1000); }

  double TotalDays() const;
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  double TotalMilliseconds() const;

  // Arithmetic that leaves the tick range throws std::overflow_error.
  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  TimeSpan Negate() const;
  TimeSpan Duration() const;
  // Scaling rounds to the nearest tick (halves to even); NaN throws std::invalid_argument.
  TimeSpan Multiply(double factor) const;
  TimeSpan Divide(double divisor) const;
  double Divide(TimeSpan divisor) const;

  static int32_t Compare(TimeSpan a, TimeSpan b) { return a.CompareTo(b); }
  int32_t CompareTo(TimeSpan other) const { return ticks < other.ticks ? -1 : (ticks > other.ticks ? 1 : 0); }

  // "[-][d.]hh:mm:ss[.fffffff]", the constant form.
  std::string ToString() const;
  // "c"/"t"/"T" constant, "g" short general, "G" long general, or a custom format of
  // d..dddddddd, h/hh, m/mm, s/ss, f.., F.., '%', quoted and backslash-escaped literals.
  // A bad format throws std::invalid_argument.
  std::string ToString(std::string_view format) const;

  // "[ws][-]{ d | [d.]hh:mm[:ss[.ff]] | d:hh:mm:ss[.ff] }[ws]" with hours 0-23 and minutes and
  // seconds 0-59. Parse throws std::invalid_argument on bad text.
  static bool TryParse(std::string_view text, TimeSpan& result);
  static TimeSpan Parse(std::string_view text);

  friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
  friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
  friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
  friend TimeSpan operator+(TimeSpan a) { return a; }
  friend TimeSpan operator*(TimeSpan a, double factor) { return a.Multiply(factor); }
  friend TimeSpan operator*(double factor, TimeSpan a) { return a.Multiply(factor); }
  friend TimeSpan operator/(TimeSpan a, double divisor) { return a.Divide(divisor); }
  friend double operator/(TimeSpan a, TimeSpan b) { return a.Divide(b); }
  TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
  TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

 private:
  int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& out, TimeSpan value);

}  // namespace engine
