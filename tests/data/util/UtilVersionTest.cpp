// Version texts as numbers: decimal text reads as its value, anything else as 0, and nothing throws.
#include "data/util/UtilVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(UtilVersionTest, DecimalTextReadsAsItsValueAndAnythingElseAsZero) {
  struct Case {
    const char* text;
    float value;
  };
  const Case cases[] = {{"1.25", 1.25f}, {"2", 2.0f},     {" 1.5 ", 1.5f}, {"+3.1", 3.1f}, {"-1.5", -1.5f},
                        {"", 0.0f},      {"1.2.3", 0.0f}, {"v2", 0.0f},    {"1,5", 0.0f},  {"1e3", 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FLOAT_EQ(Util::ConvertVersion(c.text), c.value);
  }
}

}  // namespace
