/*
 * Pins how text is quoted for a log line, first on small exact cases and then on a one-megabyte
 * answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/system/Log.h"

namespace {

using engine::Log;

TEST(LogQuoteTest, QuotesOneLineAndCutsLongText) {
  struct Case {
    std::string text;
    // Counts bytes of the source text: "abcd" fits in 4 uncut, while ten letters keep four and
    // report the full 10.
    std::size_t max;
    std::string expected;
  };
  const Case cases[] = {
      {"plain", 120, "\"plain\""},
      {"", 120, "\"\""},
      {"two\nlines\r\tand \"quotes\" \\", 120, "\"two\\nlines\\r\\tand \\\"quotes\\\" \\\\\""},
      {std::string("nul\0bell\x07", 9), 120, "\"nul\\x00bell\\x07\""},
      {"abcdefghij", 4, "\"abcd\"... (10 bytes)"},
      {"abcd", 4, "\"abcd\""},
      // "é" is two bytes; a cut inside it backs up to before it.
      {"abc\xC3\xA9z", 4, "\"abc\"... (6 bytes)"},
      {"abc\xC3\xA9z", 5, "\"abc\xC3\xA9\"... (6 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::Quote(c.text, c.max), c.expected) << c.text;
}

TEST(LogQuoteTest, AHugeRemoteAnswerStaysShort) {
  const std::string answer(1 << 20, 'x');
  // No limit is passed, so the default one does the cutting.
  const std::string quoted = Log::Quote(answer);
  EXPECT_LT(quoted.size(), 200u);
  EXPECT_NE(quoted.find("(1048576 bytes)"), std::string::npos);
}

}  // namespace
