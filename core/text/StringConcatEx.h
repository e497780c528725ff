// Joining a few texts, or a text and a number, through one reusable buffer per thread: only the
// result string is allocated once the buffer has grown to fit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvek::Common {

// A text argument that may be null (a null pointer or nullptr appends nothing).
class ConcatText {
 public:
  ConcatText(const char* text) : text_(text != nullptr ? std::string_view(text) : std::string_view()) {}  // NOLINT
  ConcatText(std::nullptr_t) {}                                                                            // NOLINT
  ConcatText(std::string_view text) : text_(text) {}                                                       // NOLINT
  ConcatText(const std::string& text) : text_(text) {}                                                     // NOLINT
  std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

class StringConcatEx {
 public:
  StringConcatEx() = delete;

  static constexpr size_t InitialCapacity = 256;

  static std::string ConcatEx(ConcatText str1, ConcatText value);
  // Decimal text of the number; floats in their shortest round-trip form ("0.1", "1E-05").
  static std::string ConcatEx(ConcatText str1, int32_t value);
  static std::string ConcatEx(ConcatText str1, uint32_t value);
  static std::string ConcatEx(ConcatText str1, int64_t value);
  static std::string ConcatEx(ConcatText str1, float value);
  static std::string ConcatEx(ConcatText str1, double value);
  static std::string ConcatEx(ConcatText str1, ConcatText str2, ConcatText str3);
  static std::string ConcatEx(ConcatText str1, ConcatText str2, ConcatText str3, ConcatText str4);
  static std::string ConcatEx(ConcatText str1, ConcatText str2, ConcatText str3, ConcatText str4, ConcatText str5);

  // The calling thread's buffer (made with InitialCapacity on its first use); exposed for checks.
  static std::string& StringBuilder();
};

}  // namespace Orvek::Common
