// Numbers as text the way the game's original runtime wrote and read them (invariant culture only):
// composite and number formats, shortest round-trip floats, parsing; on to_chars/from_chars, no locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// What the parsers accept, combinable with |.
enum class NumberStyles : uint32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  Integer = 7,   // white space, sign, digits
  Number = 103,  // Integer plus decimal point and group separators
  Float = 167,   // Integer plus decimal point and exponent
  Any = 231,     // Float plus group separators
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

namespace detail {

std::string FormatInteger(uint64_t magnitude, bool negative, int bits, std::string_view format);
std::string FormatDouble(double value, std::string_view format);
std::string FormatSingle(float value, std::string_view format);

}  // namespace detail

// One value with a format: standard (C, D, E, F, G, N, P, R, X with an optional precision) or custom
// (0 # . , % E0 'literal' \x and ;-separated positive;negative;zero sections). Rounding is half away
// from zero on the exact value. An empty format is "G", which for floats is the shortest text that
// reads back to the same value. A bad format throws std::invalid_argument.
template <class T>
requires std::is_arithmetic_v<T> std::string ToString(T value, std::string_view format = {}) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_same_v<T, float>) {
    return detail::FormatSingle(value, format);
  } else if constexpr (std::is_floating_point_v<T>) {
    return detail::FormatDouble(static_cast<double>(value), format);
  } else if constexpr (std::is_signed_v<T>) {
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return detail::FormatInteger(magnitude, value < 0, static_cast<int>(sizeof(T) * 8), format);
  } else {
    return detail::FormatInteger(static_cast<uint64_t>(value), false, static_cast<int>(sizeof(T) * 8), format);
  }
}

namespace detail {

template <class T>
concept HasPlainToString = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept HasFormatToString = requires(const T& value, std::string_view format) {
  { value.ToString(format) } -> std::convertible_to<std::string>;
};

template <class>
inline constexpr bool AlwaysFalse = false;

// Text of one composite-format argument; strings and bools ignore the format.
template <class T>
std::string FormatValue(const T& value, std::string_view format) {
  if constexpr (std::is_array_v<T>) {
    static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>,
                  "Only char arrays can be formatted as text.");
    return std::string(value, strnlen(value, std::extent_v<T>));
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return value != nullptr ? std::string(value) : std::string();
  } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return std::string();
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return engine::ToString(value, format);
  } else if constexpr (HasFormatToString<T>) {
    if constexpr (HasPlainToString<T>) {
      if (format.empty()) return std::string(value.ToString());
    }
    return std::string(value.ToString(format));
  } else if constexpr (HasPlainToString<T>) {
    return std::string(value.ToString());
  } else {
    static_assert(AlwaysFalse<T>, "This type has no text form for Format.");
  }
}

}  // namespace detail

// A borrowed argument of a composite format; it must outlive the Format call (it always does when
// built from Format's own parameters).
class FormatArg {
 public:
  template <class T>
  FormatArg(const T& value)  // NOLINT: implicit on purpose, built from Format's arguments
      : object(&value), formatter(&Thunk<T>) {}

  std::string ToString(std::string_view format) const { return formatter(object, format); }

 private:
  template <class T>
  static std::string Thunk(const void* object, std::string_view format) {
    return detail::FormatValue(*static_cast<const T*>(object), format);
  }

  const void* object;
  std::string (*formatter)(const void*, std::string_view);
};

// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces. A positive
// alignment pads on the left, a negative one on the right. An unclosed or malformed item, or an
// index past the arguments, throws std::invalid_argument.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatList(format, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatList(format, std::span<const FormatArg>(list));
  }
}

// Parsing. The Try forms leave 0 (false) in the result on failure; overflow is a failure. The Parse
// forms throw std::invalid_argument for bad text and std::overflow_error for out-of-range values.
// "Infinity", "-Infinity" and "NaN" (any case) read as floats.
bool TryParseInt(std::string_view text, int32_t& result, NumberStyles styles = NumberStyles::Integer);
bool TryParseInt64(std::string_view text, int64_t& result, NumberStyles styles = NumberStyles::Integer);
bool TryParseFloat(std::string_view text, float& result, NumberStyles styles = NumberStyles::Float);
bool TryParseDouble(std::string_view text, double& result, NumberStyles styles = NumberStyles::Float);
// "True" or "False" in any case, white space around allowed.
bool TryParseBool(std::string_view text, bool& result);

int32_t ParseInt(std::string_view text, NumberStyles styles = NumberStyles::Integer);
int64_t ParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer);
float ParseFloat(std::string_view text, NumberStyles styles = NumberStyles::Float);
double ParseDouble(std::string_view text, NumberStyles styles = NumberStyles::Float);
bool ParseBool(std::string_view text);

// Zero instead of a failure, where the game reads that way.
int32_t ParseIntOrZero(std::string_view text);
int64_t ParseInt64OrZero(std::string_view text);
float ParseFloatOrZero(std::string_view text);
double ParseDoubleOrZero(std::string_view text);

}  // namespace engine
