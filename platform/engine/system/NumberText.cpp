/*
 * Turns numbers into text and text into numbers. For formatting, ParseStandard tells a letter
 * format from a placeholder pattern; most paths then turn the value into a Decimal, so that
 * rounding and point placement work on digit characters instead of binary arithmetic, and the
 * Append functions or FormatCustom write it out. Parsing runs the other way: Scan splits the text
 * into digits, point position and exponent, and ParseInteger or ParseFloating builds the value and
 * returns a ParseStatus. The public parsers differ in how they report failure: a false return, an
 * exception or a plain zero. FormatList fills brace items by asking each argument for its text.
 */
#include "platform/engine/system/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// Digits of a number as 0.d1d2d3... x 10^scale, without leading or trailing zeros (zero has no
// digits). Float values keep their sign at zero ("-0"); integers never do.
struct Decimal {
  // 1200 is held as "12" with scale 4, and 0.05 as "5" with scale -1. The code below tests for
  // zero with digits.empty(), so whatever edits the digits must leave them trimmed.
  std::string digits;
  int scale = 0;
  bool negative = false;
  bool isFloat = false;
};

constexpr int MaxPrecision = 999;
constexpr int DoubleDigits = 15;  // general and custom formats of doubles
constexpr int SingleDigits = 7;   // ... and of floats
const char* const PerMille = "\xE2\x80\xB0";
const char* const CurrencySign = "\xC2\xA4";

[[noreturn]] void ThrowBadFormat(std::string_view format) {
  throw std::invalid_argument("Bad number format: \"" + std::string(format) + "\".");
}

// The scale stays put because it counts from the left: "1200" with scale 4 becomes "12" with scale
// 4, still 1200. If nothing is left, the scale returns to 0, which the writers expect of zero.
void TrimTrailingZeros(Decimal& number) {
  size_t end = number.digits.find_last_not_of('0');
  number.digits.resize(end == std::string::npos ? 0 : end + 1);
  if (number.digits.empty()) number.scale = 0;
}

// Zero returns early without digits or sign, even if negative is true. The magnitude is unsigned
// so that the most negative 64-bit value fits, and its 20 digits at most fit the buffer.
Decimal FromInteger(uint64_t magnitude, bool negative) {
  Decimal number;
  if (magnitude == 0) return number;
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  number.digits.assign(buffer, result.ptr);
  number.scale = static_cast<int>(number.digits.size());
  number.negative = negative;
  TrimTrailingZeros(number);
  return number;
}

// Reads "d.ddde+xx" as printed by to_chars in scientific form.
Decimal FromScientific(const char* begin, const char* end, bool negative) {
  Decimal number;
  number.isFloat = true;
  number.negative = negative;
  const char* p = begin;
  for (; p < end && *p != 'e'; ++p) {
    if (*p != '.') number.digits.push_back(*p);
  }
  int exponent = 0;
  if (p < end) {
    ++p;
    // from_chars takes a minus sign but not a plus, so the plus is stepped over.
    if (*p == '+') ++p;
    std::from_chars(p, end, exponent);
  }
  // The printed form has one digit before the point and Decimal has none, hence the extra 1:
  // "1.25e+02" becomes "125" with scale 3, that is 0.125 x 10^3.
  number.scale = exponent + 1;
  size_t first = number.digits.find_first_not_of('0');
  // Zero arrives as nothing but '0' characters. The digits go, but the sign set above stays, so
  // that -0.0 can print as "-0".
  if (first == std::string::npos) {
    number.digits.clear();
    number.scale = 0;
    return number;
  }
  TrimTrailingZeros(number);
  return number;
}

// Every digit of a finite double: none has more than 767 significant digits.
Decimal ExactDigits(double value) {
  char buffer[800];
  // 767 places after the point make 768 digits, so nothing is rounded here. With the point and the
  // exponent the text still fits in 800 bytes.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 767);
  return FromScientific(buffer, result.ptr, std::signbit(value));
}

// The fewest digits that read back to the same value.
template <class T>
Decimal ShortestDigits(T value) {
  char buffer[64];
  // T selects the overload. As a float, 0.1f yields the single digit "1"; widened to double first,
  // it would yield 0.10000000149011612.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  return FromScientific(buffer, result.ptr, std::signbit(value));
}

// Keeps `pos` significant digits, rounding half away from zero on the digits held.
void RoundNumber(Decimal& number, int pos) {
  int count = static_cast<int>(number.digits.size());
  int i = pos < 0 ? 0 : (pos < count ? pos : count);
  // Rounding up needs a cut inside the digits. A negative pos never equals i, so the value becomes
  // zero: 0.5 at pos 0 rounds to 1, but 0.05 at pos -1 gives 0. Nines before the cut are dropped,
  // since the carry would turn them into trailing zeros.
  if (i == pos && i < count && number.digits[static_cast<size_t>(i)] >= '5') {
    while (i > 0 && number.digits[static_cast<size_t>(i - 1)] == '9') --i;
    if (i > 0) {
      ++number.digits[static_cast<size_t>(i - 1)];
    } else {
      // The carry ran past the first digit, so a new leading 1 is needed: "996" with scale 3 at
      // pos 2 becomes "1" with scale 4, which is 1000.
      ++number.scale;
      number.digits[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && number.digits[static_cast<size_t>(i - 1)] == '0') --i;
  }
  number.digits.resize(static_cast<size_t>(i));
  if (i == 0) {
    // An integer rounded away loses its sign, while a float keeps it: -0.4 with "F0" prints "-0".
    if (!number.isFloat) number.negative = false;
    number.scale = 0;
  }
}

// Past the last digit this returns '0' and leaves index alone, which puts back zeros that trimming
// removed. Comparing index with digits.size() therefore still tells whether real digits remain.
char DigitAt(const Decimal& number, size_t& index) {
  return index < number.digits.size() ? number.digits[index++] : '0';
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool positiveSign) {
  out.push_back(letter);
  if (exponent < 0) {
    out.push_back('-');
    exponent = -exponent;
  } else if (positiveSign) {
    out.push_back('+');
  }
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent);
  // Short exponents are padded and long ones written in full: 5 with three digits gives "E+005".
  for (int length = static_cast<int>(result.ptr - buffer); length < minDigits; ++length) {
    out.push_back('0');
  }
  out.append(buffer, result.ptr);
}

// Integer part with optional group separators, then `precision` fraction digits.
void AppendFixed(std::string& out, const Decimal& number, int precision, bool grouped) {
  size_t index = 0;
  int digPos = number.scale;
  if (digPos > 0) {
    for (int remaining = digPos; remaining > 0; --remaining) {
      out.push_back(DigitAt(number, index));
      // A comma follows when the integer digits still to come are a multiple of three: for 1234567
      // six are left after the first, so "1," is written.
      if (grouped && remaining > 1 && (remaining - 1) % 3 == 0) out.push_back(',');
    }
  } else {
    out.push_back('0');
  }
  if (precision > 0) {
    out.push_back('.');
    // A negative scale stands for zeros between the point and the first digit: 0.0012 has scale -2
    // and gets two. They use up precision and are capped by it.
    if (digPos < 0) {
      int zeros = -digPos < precision ? -digPos : precision;
      out.append(static_cast<size_t>(zeros), '0');
      precision -= zeros;
    }
    for (; precision > 0; --precision) out.push_back(DigitAt(number, index));
  }
}

void AppendScientific(std::string& out, const Decimal& number, int precision, char letter) {
  size_t index = 0;
  out.push_back(DigitAt(number, index));
  if (precision > 0) {
    out.push_back('.');
    for (; precision > 0; --precision) out.push_back(DigitAt(number, index));
  }
  // The scale is one more than an exponent that has one digit before the point. Zero has scale 0
  // and would print -1 without the special case.
  AppendExponent(out, number.digits.empty() ? 0 : number.scale - 1, letter, 3, true);
}

void AppendGeneral(std::string& out, const Decimal& number, int maxDigits, char letter) {
  int digPos = number.scale;
  bool scientific = false;
  // Too many integer digits, or more than three zeros after the point, switch to an exponent.
  // 0.000123 has scale -3 and prints as it is; 0.0000123 has scale -4 and prints as 1.23E-05.
  // Setting digPos to 1 makes the code below put one digit before the point.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  size_t index = 0;
  if (digPos > 0) {
    for (; digPos > 0; --digPos) out.push_back(DigitAt(number, index));
  } else {
    out.push_back('0');
  }
  if (index < number.digits.size() || digPos < 0) {
    out.push_back('.');
    for (; digPos < 0; ++digPos) out.push_back('0');
    out.append(number.digits, index, std::string::npos);
  }
  if (scientific) AppendExponent(out, number.scale - 1, letter, 2, true);
}

// "G" with a letter and precision (-1 when absent), or false for a custom format.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
  if (format.empty()) {
    letter = 'G';
    precision = -1;
    return true;
  }
  char first = format[0];
  // A letter followed by nothing but digits is a standard format; "0.00" or "N2x" is a custom one.
  // An unknown letter passes here and is rejected later, in FormatStandard.
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return false;
  precision = -1;
  if (format.size() > 1) {
    int value = 0;
    for (size_t i = 1; i < format.size(); ++i) {
      char ch = format[i];
      if (ch < '0' || ch > '9') return false;
      // Growth stops beyond MaxPrecision, so a long run of digits cannot overflow the int. The
      // loop still goes on, because a later non-digit makes this a custom format and not an error.
      if (value <= MaxPrecision) value = value * 10 + (ch - '0');
    }
    if (value > MaxPrecision) ThrowBadFormat(format);
    precision = value;
  }
  letter = first;
  return true;
}

// Position of a ;-separated section, or 0 (the first) when it is missing or empty.
size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  size_t src = 0;
  while (src < format.size()) {
    char ch = format[src++];
    // Quoted and escaped characters are skipped, so that a ';' among them does not split the
    // format.
    if (ch == '\'' || ch == '"') {
      while (src < format.size() && format[src++] != ch) {
      }
    } else if (ch == '\\') {
      if (src < format.size()) ++src;
    } else if (ch == ';') {
      if (--section != 0) continue;
      // In "0.0;(0.0);nil" section 1 starts at 4 and section 2 at 10. With an empty section, as in
      // "0;;nil", the first one is used and FormatCustom adds the minus sign itself.
      if (src < format.size() && format[src] != ';') return src;
      return 0;
    }
  }
  return 0;
}

bool StartsWith(std::string_view text, size_t pos, std::string_view prefix) {
  return text.substr(pos, prefix.size()) == prefix;
}

// Custom formats: digit placeholders, point, grouping/scaling commas, percent and per mille,
// exponents and literals, with up to three sections.
std::string FormatCustom(Decimal number, std::string_view format) {
  // Zero asks for the third section, a negative value for the second and the rest for the first.
  // number is a copy because scaling and rounding change it.
  size_t section = FindSection(format, number.digits.empty() ? 2 : (number.negative ? 1 : 0));
  int digitCount, decimalPos, firstDigit, lastDigit, scaleAdjust;
  bool scientific, thousandSeps;
  // Measures the section before anything is written. The loop runs at most twice: a value that
  // rounds to zero moves to the zero section, whose placeholders need a fresh count, and by then
  // it has no digits and takes the else branch. 0.001 with "0.00;-0.00;nil" prints "nil".
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    // firstDigit counts the placeholders before the first '0', with the maximum meaning that none
    // was seen. lastDigit counts them up to and including the last '0'.
    firstDigit = std::numeric_limits<int>::max();
    lastDigit = 0;
    scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t src = section;
    while (src < format.size() && format[src] != ';') {
      char ch = format[src++];
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == std::numeric_limits<int>::max()) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // Commas matter after a digit placeholder and before the point. Several at one spot are
          // counted together; a comma at a new spot shows that the earlier one stood between
          // placeholders, which means grouping.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < format.size() && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < format.size()) ++src;
          break;
        case 'E':
        case 'e':
          // An E starts an exponent if a '0' follows, directly or after a sign. Its zeros are
          // consumed here so that they are not counted as digit placeholders.
          if ((src < format.size() && format[src] == '0') ||
              (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
            while (++src < format.size() && format[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          // The per mille sign is three bytes in UTF-8 and its first has been read already, so two
          // more are skipped.
          if (StartsWith(format, src - 1, PerMille)) {
            scaleAdjust += 3;
            src += 2;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the point divide by 1000 each; elsewhere they group. "0,," has its
      // commas at position 1, where the point is, so the scale drops by 6 and 1234567 prints as 1.
      // "#,##0" has its comma at 1 and the point at 4.
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (!number.digits.empty()) {
      number.scale += scaleAdjust;
      // A scientific pattern keeps one significant digit per placeholder. Others keep the integer
      // digits plus the places after the point: 1234.567 in "0.00" has scale 4 and two places, so
      // six digits stay and give 1234.57.
      RoundNumber(number, scientific ? digitCount : number.scale + digitCount - decimalPos);
      if (number.digits.empty()) {
        size_t zeroSection = FindSection(format, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      if (!number.isFloat) number.negative = false;
      number.scale = 0;
    }
    break;
  }

  // From here places count down: the last integer place is 1 and the first fraction place is 0.
  // firstDigit becomes the highest place filled with a zero, and lastDigit the place where forced
  // zeros stop. "000.0#" gives 3 and -1, so three integer digits and one fraction digit are
  // certain to appear.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // adjust compares the value's integer digits with the integer placeholders. 1234 in "0" gives
    // 3 surplus digits; 5 in "000" gives -2, two placeholders ahead of the first real digit.
    digPos = number.scale > decimalPos ? number.scale : decimalPos;
    adjust = number.scale - decimalPos;
  }

  std::string out;
  // A value that rounds to zero prints without its sign; other sections carry their own.
  if (number.negative && section == 0 && !number.digits.empty()) out.push_back('-');
  size_t index = 0;
  bool decimalWritten = false;
  // digPos must still be the place of the digit being written, so callers lower it after this
  // call. 1234 in "#,##0" writes '1' at place 4, and the comma follows.
  auto emitDigit = [&](char digit) {
    out.push_back(digit);
    if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out.push_back(',');
  };
  size_t src = section;
  while (src < format.size() && format[src] != ';') {
    char ch = format[src++];
    // The point is tested too, so that a pattern without integer placeholders still gets its
    // integer digits: 12.5 in ".0" prints 12.5.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More integer digits than placeholders: they all go before the first one.
      while (adjust > 0) {
        emitDigit(DigitAt(number, index));
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char digit;
        // This placeholder lies ahead of the first real digit. It prints a zero within the forced
        // places and otherwise nothing, marked by '\0': 5 gives 005 in "000" but 5 in "##0".
        if (adjust < 0) {
          ++adjust;
          digit = digPos <= firstDigit ? '0' : '\0';
        } else {
          // Once the digits run out, zeros continue down to lastDigit: 1.5 in "0.00#" prints 1.50.
          digit = index < number.digits.size() ? number.digits[index++] : (digPos > lastDigit ? '0' : '\0');
        }
        if (digit != '\0') emitDigit(digit);
        --digPos;
        break;
      }
      case '.':
        // The point is written once, and just when a fraction digit will follow: 5 prints as 5 in
        // "0.##" and as 5.0 in "0.0".
        if (digPos != 0 || decimalWritten) break;
        if (lastDigit < 0 || (decimalPos < digitCount && index < number.digits.size())) {
          out.push_back('.');
          decimalWritten = true;
        }
        break;
      case '%':
        out.push_back('%');
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < format.size() && format[src] != ch) out.push_back(format[src++]);
        if (src < format.size()) ++src;
        break;
      case '\\':
        if (src < format.size()) out.push_back(format[src++]);
        break;
      case 'E':
      case 'e':
        if (scientific) {
          bool positiveSign = false;
          if (src < format.size() && format[src] == '0') {
          } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
            positiveSign = true;
            ++src;
          } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
            ++src;
          } else {
            out.push_back(ch);
            break;
          }
          int zeros = 0;
          while (src < format.size() && format[src] == '0') {
            ++zeros;
            ++src;
          }
          if (zeros > 10) zeros = 10;
          // decimalPos digits stand before the point, so the exponent is the rest of the scale:
          // 1234 in "0.0E+0" has scale 4 and one integer placeholder, giving 1.2E+3.
          int exponent = number.digits.empty() ? 0 : number.scale - decimalPos;
          AppendExponent(out, exponent, ch, zeros, positiveSign);
          // A later E in the same section is then copied as plain text.
          scientific = false;
        } else {
          out.push_back(ch);
          if (src < format.size() && (format[src] == '+' || format[src] == '-')) {
            out.push_back(format[src++]);
          }
          while (src < format.size() && format[src] == '0') out.push_back(format[src++]);
        }
        break;
      default:
        out.push_back(ch);
        break;
    }
  }
  return out;
}

// The standard formats shared by integers and floats once their digits are known exactly.
std::string FormatStandard(Decimal number, char letter, int precision, std::string_view format) {
  std::string out;
  switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      if (precision < 0) precision = 2;
      // scale is the number of integer digits, so the sum is how many digits to keep: 1234.5 with
      // "N2" allows six and prints 1,234.50.
      RoundNumber(number, number.scale + precision);
      if (number.negative) out.push_back('-');
      AppendFixed(out, number, precision, letter == 'N' || letter == 'n');
      return out;
    }
    case 'P':
    case 'p': {
      if (precision < 0) precision = 2;
      // Raising the scale by 2 multiplies by 100 without arithmetic: 0.125 with "P0" gets scale 2,
      // rounds to "13" and prints "13 %". Zero must keep scale 0.
      if (!number.digits.empty()) number.scale += 2;
      RoundNumber(number, number.scale + precision);
      if (number.negative) out.push_back('-');
      AppendFixed(out, number, precision, true);
      out += " %";
      return out;
    }
    case 'C':
    case 'c': {
      if (precision < 0) precision = 2;
      RoundNumber(number, number.scale + precision);
      // Negative amounts stand in parentheses and take no minus sign.
      if (number.negative) out.push_back('(');
      out += CurrencySign;
      AppendFixed(out, number, precision, true);
      if (number.negative) out.push_back(')');
      return out;
    }
    case 'E':
    case 'e': {
      if (precision < 0) precision = 6;
      // One digit goes before the point and precision digits after it.
      RoundNumber(number, precision + 1);
      if (number.negative) out.push_back('-');
      AppendScientific(out, number, precision, letter);
      return out;
    }
    case 'G':
    case 'g': {
      // precision is above 0 here, because FormatFloating and FormatInteger handle a G with no
      // precision, or with 0, themselves.
      RoundNumber(number, precision);
      if (number.negative) out.push_back('-');
      AppendGeneral(out, number, precision, letter == 'G' ? 'E' : 'e');
      return out;
    }
    default:
      ThrowBadFormat(format);
  }
}

std::string FormatFloating(double value, bool single, std::string_view format) {
  // NaN and the infinities have no digits to lay out. They return before the format is read, so a
  // bad format does not throw for them.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char letter;
  int precision;
  if (!ParseStandard(format, letter, precision)) {
    Decimal number = ExactDigits(value);
    // Cutting to 15 or 7 digits removes the binary tail before the pattern sees it: 0.1f is stored
    // as 0.10000000149..., and seven digits bring back 0.1.
    RoundNumber(number, single ? SingleDigits : DoubleDigits);
    return FormatCustom(std::move(number), format);
  }
  bool shortest = letter == 'R' || letter == 'r' || ((letter == 'G' || letter == 'g') && precision <= 0);
  if (shortest) {
    Decimal number = single ? ShortestDigits(static_cast<float>(value)) : ShortestDigits(value);
    int minimum = single ? SingleDigits : DoubleDigits;
    int digits = static_cast<int>(number.digits.size());
    std::string out;
    if (number.negative) out.push_back('-');
    // The limit for plain notation grows with the digits needed: 1234567890123456 has 16 and
    // prints in full, while 1e15 has one digit but scale 16, above the minimum of 15, and prints
    // as 1E+15.
    AppendGeneral(out, number, digits > minimum ? digits : minimum, letter == 'G' || letter == 'R' ? 'E' : 'e');
    return out;
  }
  if (letter == 'D' || letter == 'd' || letter == 'X' || letter == 'x') ThrowBadFormat(format);
  // Working from the exact digits makes rounding follow the stored value: the double nearest 2.675
  // lies slightly below it, so "F2" prints 2.67.
  return FormatStandard(ExactDigits(value), letter, precision, format);
}

// Whitespace the number parsers skip.
bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

bool Has(NumberStyles styles, NumberStyles flag) {
  return (static_cast<uint32_t>(styles) & static_cast<uint32_t>(flag)) != 0;
}

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

enum class ParseStatus { Ok, Bad, Overflow };

// A number's text split up: every digit in order, how many come before the point, the exponent.
struct NumberParts {
  bool negative = false;
  std::string digits;
  // "1,234.5e2" gives digits "12345", pointPos 4 and exponent 2. Adding the two tells how many
  // digits belong to the integer part, here 6.
  int64_t pointPos = 0;
  int64_t exponent = 0;
  int symbol = 0;  // 1 infinity, 2 NaN
};

std::string_view Trim(std::string_view text, NumberStyles styles) {
  if (Has(styles, NumberStyles::AllowLeadingWhite)) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  }
  if (Has(styles, NumberStyles::AllowTrailingWhite)) {
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  }
  return text;
}

// Each style flag permits one piece of syntax. A character that is not permitted ends the scan,
// and the final check that all text was used then fails. parts must be freshly constructed, since
// digits and counts are added to what it holds.
bool Scan(std::string_view text, NumberStyles styles, bool floating, NumberParts& parts) {
  text = Trim(text, styles);
  size_t i = 0;
  if (Has(styles, NumberStyles::AllowLeadingSign) && i < text.size() && (text[i] == '+' || text[i] == '-')) {
    parts.negative = text[i] == '-';
    ++i;
  }
  if (floating) {
    std::string_view rest = text.substr(i);
    // The word has to be the whole rest of the text; a sign before it is already recorded.
    if (EqualsIgnoreCase(rest, "Infinity")) {
      parts.symbol = 1;
      return true;
    }
    if (EqualsIgnoreCase(rest, "NaN")) {
      parts.symbol = 2;
      return true;
    }
  }
  // Group commas need a digit before them and must precede the point, but their spacing is not
  // checked: "1,2,3" reads as 123.
  bool inFraction = false;
  for (; i < text.size(); ++i) {
    char ch = text[i];
    if (ch >= '0' && ch <= '9') {
      parts.digits.push_back(ch);
      if (!inFraction) ++parts.pointPos;
    } else if (ch == ',' && Has(styles, NumberStyles::AllowThousands) && !parts.digits.empty() && !inFraction) {
    } else if (ch == '.' && Has(styles, NumberStyles::AllowDecimalPoint) && !inFraction) {
      inFraction = true;
    } else {
      break;
    }
  }
  if (parts.digits.empty()) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && Has(styles, NumberStyles::AllowExponent)) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      // The exponent stops growing below 10^10, so it cannot overflow, while the loop still
      // consumes the remaining digits.
      if (parts.exponent < 1000000000) parts.exponent = parts.exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) parts.exponent = -parts.exponent;
  }
  return i == text.size();
}

ParseStatus ParseInteger(std::string_view text, NumberStyles styles, uint64_t limitPositive, int64_t& result) {
  result = 0;
  NumberParts parts;
  if (!Scan(text, styles, false, parts)) return ParseStatus::Bad;
  int64_t integerDigits = parts.pointPos + parts.exponent;
  // The negative range reaches one further: with INT32_MAX as the limit, "-2147483648" is accepted
  // and "2147483648" is not.
  uint64_t limit = parts.negative ? limitPositive + 1 : limitPositive;
  uint64_t value = 0;
  for (size_t i = 0; i < parts.digits.size(); ++i) {
    unsigned digit = static_cast<unsigned>(parts.digits[i] - '0');
    // "1.5e1" has two integer digits and gives 15, and "12.00" passes because its fraction is
    // zero. "12.5" ends as Overflow, not as Bad.
    if (static_cast<int64_t>(i) >= integerDigits) {
      if (digit != 0) return ParseStatus::Overflow;  // a fraction is no integer
      continue;
    }
    // Equivalent to testing value * 10 + digit > limit, but arranged so that nothing can wrap.
    if (value > (limit - digit) / 10) return ParseStatus::Overflow;
    value = value * 10 + digit;
  }
  // An exponent may call for zeros past the digits written.
  for (int64_t i = static_cast<int64_t>(parts.digits.size()); i < integerDigits && value != 0; ++i) {
    // value is not 0 here, so the limit ends the loop within about twenty rounds. The loop
    // condition stops text such as "0e999999999" at once.
    if (value > limit / 10) return ParseStatus::Overflow;
    value *= 10;
  }
  // Negating as unsigned also covers the lowest int64_t, whose magnitude 2^63 has no positive
  // counterpart.
  result = parts.negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
  return ParseStatus::Ok;
}

template <class T>
ParseStatus ParseFloating(std::string_view text, NumberStyles styles, T& result) {
  result = 0;
  NumberParts parts;
  if (!Scan(text, styles, true, parts)) return ParseStatus::Bad;
  if (parts.symbol == 1) {
    result = parts.negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return ParseStatus::Ok;
  }
  if (parts.symbol == 2) {
    result = std::numeric_limits<T>::quiet_NaN();
    return ParseStatus::Ok;
  }
  size_t lead = parts.digits.find_first_not_of('0');
  T value = 0;
  if (lead != std::string::npos) {
    // digits as an integer mantissa with a decimal exponent
    int64_t exponent = parts.exponent - (static_cast<int64_t>(parts.digits.size()) - parts.pointPos);
    // Leading zeros are dropped and the point is folded into the exponent: "12.5e3" has one
    // fraction digit, so it becomes "125e2". from_chars then rounds once, straight to T.
    std::string clean = parts.digits.substr(lead);
    clean.push_back('e');
    char buffer[24];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, exponent);
    clean.append(buffer, written.ptr);
    auto read = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
      // Too small reads as zero; too large is a failure.
      int64_t order = parts.pointPos - static_cast<int64_t>(lead) + parts.exponent;
      // order is the place of the first nonzero digit relative to the point: 401 for "1e400",
      // which overflows, and -399 for "1e-400", which becomes zero.
      if (order > 0) return ParseStatus::Overflow;
      value = 0;
    } else if (read.ec != std::errc() || read.ptr != clean.data() + clean.size()) {
      return ParseStatus::Bad;
    }
  }
  // The sign applies to zero as well, so "-0" gives negative zero.
  result = parts.negative ? -value : value;
  return ParseStatus::Ok;
}

// Malformed text and values out of range raise different exception types. Parsing "1.5" as an
// integer counts as out of range.
template <class T>
T ThrowOnFailure(ParseStatus status, T value, std::string_view text, const char* typeName) {
  if (status == ParseStatus::Bad) {
    throw std::invalid_argument("The input string '" + std::string(text) + "' was not in a correct format.");
  }
  if (status == ParseStatus::Overflow) {
    throw std::overflow_error(std::string("Value was either too large or too small for ") + typeName + ".");
  }
  return value;
}

}  // namespace

namespace detail {

// bits is the width of the integer type and matters for hexadecimal alone. For D and X, precision
// is a minimum number of digits without the sign: -42 with "D5" prints -00042.
std::string FormatInteger(uint64_t magnitude, bool negative, int bits, std::string_view format) {
  char letter;
  int precision;
  if (!ParseStandard(format, letter, precision)) {
    return FormatCustom(FromInteger(magnitude, negative), format);
  }
  char buffer[24];
  std::string out;
  switch (letter) {
    case 'G':
    case 'g':
      // Without a positive precision G prints all digits like D; precision is then -1 or 0 and
      // pads nothing.
      if (precision > 0) return FormatStandard(FromInteger(magnitude, negative), letter, precision, format);
      [[fallthrough]];
    case 'D':
    case 'd': {
      auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
      if (negative) out.push_back('-');
      for (int length = static_cast<int>(result.ptr - buffer); length < precision; ++length) {
        out.push_back('0');
      }
      out.append(buffer, result.ptr);
      return out;
    }
    case 'X':
    case 'x': {
      // Negative values print their two's complement at the type's width.
      uint64_t bitsValue = negative ? 0 - magnitude : magnitude;
      // Shifting by 64 would be undefined, hence the test. For -1 at 32 bits the subtraction sets
      // all 64 bits, and the mask leaves FFFFFFFF.
      if (bits < 64) bitsValue &= (uint64_t{1} << bits) - 1;
      auto result = std::to_chars(buffer, buffer + sizeof buffer, bitsValue, 16);
      for (int length = static_cast<int>(result.ptr - buffer); length < precision; ++length) {
        out.push_back('0');
      }
      for (const char* p = buffer; p < result.ptr; ++p) {
        out.push_back(letter == 'X' && *p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p);
      }
      return out;
    }
    case 'R':
    case 'r':
      ThrowBadFormat(format);
    default:
      return FormatStandard(FromInteger(magnitude, negative), letter, precision, format);
  }
}

std::string FormatDouble(double value, std::string_view format) { return FormatFloating(value, false, format); }

// Widening to double loses nothing; the flag makes FormatFloating use float's digit limits.
std::string FormatSingle(float value, std::string_view format) {
  return FormatFloating(static_cast<double>(value), true, format);
}

}  // namespace detail

// "{0,8:F2}" puts argument 0, formatted with "F2", right-aligned in a field of 8; "{{" and "}}"
// stand for single braces. Any error throws, so no partial text is returned.
std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  // The code after each call relies on this throwing and has no handling of its own for the error.
  auto fail = [&](const char* why) {
    throw std::invalid_argument(std::string("Input string was not in a correct format: ") + why + " in \"" +
                                std::string(format) + "\".");
  };
  std::string out;
  size_t i = 0;
  const size_t n = format.size();
  while (i < n) {
    char ch = format[i];
    if (ch == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      fail("unexpected '}'");
    }
    if (ch != '{') {
      out.push_back(ch);
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    ++i;
    if (i >= n || format[i] < '0' || format[i] > '9') fail("a format item needs an index");
    size_t index = 0;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      // Growth stops past a million, so a very long index cannot wrap round to a valid one.
      if (index < 1000000) index = index * 10 + static_cast<size_t>(format[i] - '0');
      ++i;
    }
    while (i < n && format[i] == ' ') ++i;
    int alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      bool left = false;
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      if (i >= n || format[i] < '0' || format[i] > '9') fail("an alignment needs digits");
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        if (alignment < 1000000) alignment = alignment * 10 + (format[i] - '0');
        ++i;
      }
      if (alignment >= 1000000) fail("the alignment is too large");
      if (left) alignment = -alignment;
      while (i < n && format[i] == ' ') ++i;
    }
    std::string_view itemFormat;
    if (i < n && format[i] == ':') {
      size_t start = ++i;
      while (i < n && format[i] != '}') {
        // The first '}' ends the item, so its format cannot contain braces, not even in quotes.
        if (format[i] == '{') fail("'{' inside a format item");
        ++i;
      }
      itemFormat = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') fail("unclosed format item");
    ++i;
    if (index >= args.size()) {
      fail("index (zero based) must be less than the size of the argument list");
    }
    std::string text = args[index].ToString(itemFormat);
    // Width is counted in bytes, so a two-byte UTF-8 character takes two columns of it. Longer
    // text is not cut, and a negative alignment pads on the right.
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (alignment > 0 && text.size() < width) out.append(width - text.size(), ' ');
    out += text;
    if (alignment < 0 && text.size() < width) out.append(width - text.size(), ' ');
  }
  return out;
}

// ParseInteger sets value before it can return, so it is never read unset. The INT32_MAX limit
// makes the narrowing lossless.
bool TryParseInt(std::string_view text, int32_t& result, NumberStyles styles) {
  int64_t value;
  bool ok = ParseInteger(text, styles, INT32_MAX, value) == ParseStatus::Ok;
  result = ok ? static_cast<int32_t>(value) : 0;
  return ok;
}

bool TryParseInt64(std::string_view text, int64_t& result, NumberStyles styles) {
  bool ok = ParseInteger(text, styles, INT64_MAX, result) == ParseStatus::Ok;
  if (!ok) result = 0;
  return ok;
}

bool TryParseFloat(std::string_view text, float& result, NumberStyles styles) {
  bool ok = ParseFloating(text, styles, result) == ParseStatus::Ok;
  if (!ok) result = 0;
  return ok;
}

bool TryParseDouble(std::string_view text, double& result, NumberStyles styles) {
  bool ok = ParseFloating(text, styles, result) == ParseStatus::Ok;
  if (!ok) result = 0;
  return ok;
}

// result is false both for "False" and for unrecognized text; the return value tells them apart.
bool TryParseBool(std::string_view text, bool& result) {
  text = Trim(text, NumberStyles::AllowLeadingWhite | NumberStyles::AllowTrailingWhite);
  result = false;
  if (EqualsIgnoreCase(text, "True")) {
    result = true;
    return true;
  }
  return EqualsIgnoreCase(text, "False");
}

// The cast comes after ThrowOnFailure, when value is known to fit.
int32_t ParseInt(std::string_view text, NumberStyles styles) {
  int64_t value;
  ParseStatus status = ParseInteger(text, styles, INT32_MAX, value);
  return static_cast<int32_t>(ThrowOnFailure(status, value, text, "an Int32"));
}

int64_t ParseInt64(std::string_view text, NumberStyles styles) {
  int64_t value;
  ParseStatus status = ParseInteger(text, styles, INT64_MAX, value);
  return ThrowOnFailure(status, value, text, "an Int64");
}

float ParseFloat(std::string_view text, NumberStyles styles) {
  float value;
  ParseStatus status = ParseFloating(text, styles, value);
  return ThrowOnFailure(status, value, text, "a Single");
}

double ParseDouble(std::string_view text, NumberStyles styles) {
  double value;
  ParseStatus status = ParseFloating(text, styles, value);
  return ThrowOnFailure(status, value, text, "a Double");
}

bool ParseBool(std::string_view text) {
  bool value;
  if (!TryParseBool(text, value)) {
    throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
  }
  return value;
}

// TryParseInt writes its result on failure too, so value needs no initial value. The three
// functions below depend on the same rule.
int32_t ParseIntOrZero(std::string_view text) {
  int32_t value;
  TryParseInt(text, value);
  return value;
}

int64_t ParseInt64OrZero(std::string_view text) {
  int64_t value;
  TryParseInt64(text, value);
  return value;
}

float ParseFloatOrZero(std::string_view text) {
  float value;
  TryParseFloat(text, value);
  return value;
}

double ParseDoubleOrZero(std::string_view text) {
  double value;
  TryParseDouble(text, value);
  return value;
}

}  // namespace engine
