/*
 * Checks colours in their float, HSV, 8-bit and HTML text forms, mostly by converting and
 * comparing with values worked out by hand. Float colours are not clamped, so arithmetic and HSV
 * can carry channels above 1; clamping to 0 to 255 happens on the way to Color32, which the HTML
 * formatting also shows in its results. Text parsing reports failure through its return value and
 * still writes the output colour.
 */
#include "platform/engine/math/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Compares channel by channel with a tolerance, and prints both whole colours so that a failing
// channel is seen in context.
void ExpectNear(Color actual, Color expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.a, expected.a, tolerance) << actual << " vs " << expected;
}

TEST(ColorTest, RgbToHsvKnownValues) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // For (0.5, 0.25, 0) the spread is 0.5 and green lies halfway up it, so the hue is 0.5 / 6 =
  // 1/12. Greys have no spread, and their hue and saturation are defined as 0 instead of dividing
  // by zero.
  const std::vector<Case> cases = {
      {Color::red(), 0.0f, 1.0f, 1.0f},
      {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
      {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
      {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
      {Color(0.5f, 0.25f, 0.0f), 1.0f / 12.0f, 1.0f, 0.5f},
      {Color(0.5f, 0.5f, 0.5f), 0.0f, 0.0f, 0.5f},
      {Color::black(), 0.0f, 0.0f, 0.0f},
      {Color(2.0f, 1.0f, 0.0f), 1.0f / 12.0f, 1.0f, 2.0f},  // HDR: V above 1, not clamped
      {Color(4.0f, 4.0f, 2.0f), 1.0f / 6.0f, 0.5f, 4.0f},
  };
  for (const auto& c : cases) {
    // The outputs start at -1, outside the expected results, so one that is never written fails
    // the check.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f) << c.rgb;
    EXPECT_NEAR(s, c.s, 1e-6f) << c.rgb;
    EXPECT_NEAR(v, c.v, 1e-6f) << c.rgb;
  }
}

TEST(ColorTest, HsvRoundTrip) {
  const std::vector<Color> colors = {
      Color::red(),
      Color::green(),
      Color::blue(),
      Color(0.2f, 0.4f, 0.6f),
      Color(0.9f, 0.1f, 0.5f),
      Color(0.3f, 0.8f, 0.1f),
      Color(0.05f, 0.0f, 0.95f),
      Color::white(),
      Color::gray(),
      Color::black(),
      Color(3.0f, 0.5f, 1.5f),  // HDR survives the trip
  };
  for (const Color& c : colors) {
    float h, s, v;
    Color::RGBToHSV(c, h, s, v);
    // Greys come back right although their hue is lost, because with zero saturation the hue has
    // no effect.
    ExpectNear(Color::HSVToRGB(h, s, v), c);
  }
}

TEST(ColorTest, HsvToRgbEdges) {
  ExpectNear(Color::HSVToRGB(1.0f / 12.0f, 1.0f, 2.0f), Color(2.0f, 1.0f, 0.0f));
  // The last argument turns HDR off, which cuts the red of 2 down to 1; the line above keeps it by
  // default.
  ExpectNear(Color::HSVToRGB(1.0f / 12.0f, 1.0f, 2.0f, false), Color(1.0f, 1.0f, 0.0f));
  ExpectNear(Color::HSVToRGB(0.3f, 0.0f, 3.0f), Color(3.0f, 3.0f, 3.0f));  // grey keeps its value
  // Hue is cyclic: 1.25 and -0.75 both wrap to 0.25, and a hue of 1 is red again.
  ExpectNear(Color::HSVToRGB(1.25f, 1.0f, 1.0f), Color::HSVToRGB(0.25f, 1.0f, 1.0f));
  ExpectNear(Color::HSVToRGB(-0.75f, 1.0f, 1.0f), Color::HSVToRGB(0.25f, 1.0f, 1.0f));
  ExpectNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
  EXPECT_EQ(Color::HSVToRGB(0.5f, 0.5f, 0.5f).a, 1.0f);

  float h = -1, v = -1;
  Color::RGBToHSV(Color::cyan(), &h, nullptr, &v);  // null outputs are skipped
  EXPECT_NEAR(h, 0.5f, 1e-6f);
  EXPECT_EQ(v, 1.0f);
}

TEST(ColorTest, Color32ConversionsRoundAndClamp) {
  EXPECT_EQ(Color32(Color(0.5f, 1.5f, -0.2f, 1.0f)), Color32(128, 255, 0, 255));  // 127.5 rounds to even
  // Times 255 the channels are 128.01, 0.255, 254.49 and 63.75, which round to 128, 0, 254 and 64.
  EXPECT_EQ(Color32(Color(0.502f, 0.001f, 0.998f, 0.25f)), Color32(128, 0, 254, 64));
  // NaN becomes 0. Converting NaN straight to an integer is undefined in C++, so it needs its own
  // handling.
  EXPECT_EQ(Color32(Color(std::nanf(""), 0, 0, 0)).r, 0);
  ExpectNear(Color32(255, 0, 128, 64), Color(1.0f, 0.0f, 128.0f / 255.0f, 64.0f / 255.0f));
  // Halfway is 127.5, and Lerp drops the fraction, unlike the conversion from Color, which gives
  // 128.
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(127, 127, 127, 127));
  // The result would be 100 + 3 * 100 = 400; it is held at 255 and does not wrap round to 144.
  EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 0, 0, 0), Color32(200, 0, 0, 0), 3.0f).r, 255);
}

TEST(ColorTest, ParsesHtmlStrings) {
  struct Case {
    const char* text;
    Color32 expected;
  };
  // A short form doubles each digit, so the 8 in #0F08 is hex 88, which is 136. Without alpha
  // digits the colour is opaque, and letter case matters neither in digits nor in names.
  const std::vector<Case> cases = {
      {"#FF0000", {255, 0, 0, 255}}, {"#ff000080", {255, 0, 0, 128}}, {"#0F0", {0, 255, 0, 255}},
      {"#0F08", {0, 255, 0, 136}},   {"#1a2B3c", {26, 43, 60, 255}},  {"red", {255, 0, 0, 255}},
      {"Lime", {0, 255, 0, 255}},    {"ORANGE", {255, 165, 0, 255}},  {"#00000000", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Color color;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
    EXPECT_EQ(Color32(color), c.expected) << c.text;
  }
}

TEST(ColorTest, RejectsBadHtmlStrings) {
  // The signed entries matter because the usual number parsers accept a plus or minus; here only
  // hex digits may follow the single #.
  for (const char* text : {"", "#", "FF0000", "#FF000", "#GG0000", "#FF0000FF00", " #FF0000", "#FF0000 ", "#FF 000",
                           "#-F0000", "#+F0000", "redd", "0x00FF00", "##FF0000"}) {
    // Starting from white makes it visible that a failed parse overwrites the output with clear.
    Color color = Color::white();
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << '"' << text << '"';
    EXPECT_TRUE(color.Equals(Color::clear())) << text;
  }
}

TEST(ColorTest, FormatsHtmlStrings) {
  // 0.5 * 255 = 127.5 rounds to 128, hex 80; in the next line an alpha of 0.25 becomes 64, hex 40.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1.0f, 0.5f, 0.0f, 0.25f)), "FF800040");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2.0f, -1.0f, 0.5f)), "FF0080");
  const Color original(0.2f, 0.4f, 0.6f, 0.8f);
  Color parsed;
  ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(original), parsed));
  // Text holds 8 bits per channel, so the round trip is compared as Color32 and not as floats.
  EXPECT_EQ(Color32(parsed), Color32(original));
}

TEST(ColorTest, ArithmeticIsUnclamped) {
  const Color sum = Color::white() + Color::red();
  EXPECT_EQ(sum.r, 2.0f);
  // Addition covers alpha as well, so two opaque colours give an alpha of 2.
  EXPECT_EQ(sum.a, 2.0f);
  ExpectNear(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  ExpectNear(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
  // Alpha is 1 in both colours, so it stays 1 however far the blend goes, while the other channels
  // reach 2.
  ExpectNear(Color::LerpUnclamped(Color::black(), Color::white(), 2.0f), Color(2.0f, 2.0f, 2.0f, 1.0f));
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f), Color(0.500001f, 0.5f, 0.5f));  // approximate ==
  EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
  // Red alone gives its own weight in the grey sum, 0.299; the line above needs the three weights
  // to add up to 1.
  EXPECT_FLOAT_EQ(Color::red().grayscale(), 0.299f);
  EXPECT_TRUE(Color::yellow().Equals(Color(1.0f, 0.921568632f, 0.0156862754f, 1.0f)));
  const Vector4 asVector = Color(0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_TRUE(asVector.Equals(Vector4(0.1f, 0.2f, 0.3f, 0.4f)));
  Color c = Color::clear();
  c[3] = 1.0f;
  EXPECT_EQ(c, Color::black());
  // EXPECT_THROW checks only the exception's type. The explicit try also compares the message, and
  // FAIL covers the case where nothing is thrown.
  try {
    (void)c[4];
    FAIL() << "no throw";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Invalid Color index(4)!");
  }
}

TEST(ColorTest, GammaAndLinearAreInverse) {
  const Color c(0.2f, 0.5f, 0.9f, 0.3f);
  ExpectNear(c.linear().gamma(), c);
  // By the sRGB curve ((0.5 + 0.055) / 1.055) ^ 2.4 is about 0.21404. Alpha is not a light level,
  // so the next line expects it unchanged.
  EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().r, 0.21404f, 1e-4f);
  EXPECT_EQ(c.linear().a, 0.3f);
}

}  // namespace
}  // namespace engine
