// Numbers and text: remapping and its checks in their order, short texts of large numbers (truncated,
// both forms), clock texts of durations, versions, name splitting, layer bits, angles, single
// components, and saved-file checks.
#include "data/util/UtilNumbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Exceptions.h"
#include "platform/engine/ui/Clipboard.h"

namespace {

using Orvek::Common::BigInteger;

// Remap extends the line beyond the old range: 15 in 0 to 10 becomes 150 in 0 to 100. ClampRemap
// raises an error instead of clamping, and both ends of the old range are valid input.
TEST(UtilRemapTest, RemapDoesNotClampAndClampRemapChecksInOrder) {
  EXPECT_EQ(Util::Remap(5, 0, 10, 0, 100), 50);
  EXPECT_EQ(Util::Remap(15, 0, 10, 0, 100), 150);
  EXPECT_EQ(Util::ClampRemap(10, 0, 10, 0, 100), 100);
  EXPECT_EQ(Util::ClampRemap(0, 0, 10, 0, 100), 0);
  struct Case {
    float value, oldMin, oldMax, newMin, newMax;
    const char* sentence;
  };
  // The checks run in the order value, old range, new range, and the first failure decides the
  // text. A reversed old range therefore reports the value, since 5 can't lie in [10..0]. To reach
  // the message about the old range the value has to equal both ends, as 0.5 does. Equal ends are
  // refused in either range.
  const Case cases[] = {
      {15, 0, 10, 0, 100, "value out of range [0..10]"},
      {5, 10, 0, 0, 100, "value out of range [10..0]"},  // the value check comes first
      {0.5f, 0.5f, 0.5f, 0, 100, "[oldMin..oldMax] range not correct!"},
      {5, 0, 10, 100, 0, "[newMin..newMax] range not correct!"},
      {5, 0, 10, 1, 1, "[newMin..newMax] range not correct!"},
      {-1.5f, -1.5f, 2.25f, 5, 4, "[newMin..newMax] range not correct!"},
      {3, -1.5f, 2.25f, 0, 1, "value out of range [-1.5..2.25]"},
  };
  for (const Case& c : cases) {
    try {
      Util::ClampRemap(c.value, c.oldMin, c.oldMax, c.newMin, c.newMax);
      ADD_FAILURE() << c.sentence << ": nothing raised";
    } catch (const ArgumentOutOfRangeException& e) {
      // The sentence is passed as the parameter name of the exception, so it is read from there.
      EXPECT_EQ(e.ParamName(), c.sentence);
    }
  }
}

TEST(UtilRemapTest, ZeroAndEqualityOnlyForExactValues) {
  EXPECT_TRUE(Util::IsZero(0.0f));
  EXPECT_TRUE(Util::IsZero(-0.0f));
  EXPECT_FALSE(Util::IsZero(1e-30f));
  EXPECT_TRUE(Util::IsZero(0.0));
  EXPECT_FALSE(Util::IsZero(1e-300));
  EXPECT_TRUE(Util::IsZero(0.05f, 0.1f));
  // The tolerance is exclusive: a value equal to it is not zero.
  EXPECT_FALSE(Util::IsZero(0.1f, 0.1f));
  EXPECT_TRUE(Util::Equal(0.25f, 0.25f));
  // Floats near 0.3 are about 3e-8 apart, so a difference of 1e-7 survives in the sum and exact
  // comparison has to see it.
  EXPECT_FALSE(Util::Equal(0.1f + 0.2f, 0.3f + 1e-7f));
  EXPECT_FLOAT_EQ(Util::DistanceStick(2.0f), 2.0f - 1.321f + 0.215f);
  EXPECT_FLOAT_EQ(Util::DistanceScrollMove(2.0f), 1.5f);
  EXPECT_FLOAT_EQ(Util::DistanceScrollDrag(2.0f), 1.795f);
}

TEST(UtilTextTest, ToAlphabetTruncatesInBothForms) {
  struct Case {
    const char* number;
    const char* text;
  };
  // Digits past the second decimal are cut and trailing zeros dropped: 12345 is 12.345 thousand
  // and becomes 12.34K, 1500000 becomes 1.5M. After T the names are letter pairs, with AA for
  // 10^15 and AB for 10^18. A negative number is cut towards zero and keeps its sign.
  const Case cases[] = {
      {"0", "0"},
      {"999", "999"},
      {"-999", "-999"},
      {"1000", "1K"},
      {"1234", "1.23K"},
      {"1239", "1.23K"},  // truncated, never rounded
      {"12345", "12.34K"},
      {"123456", "123.45K"},
      {"1500000", "1.5M"},
      {"-2500", "-2.5K"},
      {"1999999999", "1.99B"},
      {"1000000000000", "1T"},
      {"1234000000000000", "1.23AA"},  // 16 digits
      {"1000000000000000000", "1AB"},
      {"-1234000000000000", "-1.23AA"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Util::ToAlphabet(BigInteger::Parse(c.number)), c.text) << c.number;
    EXPECT_EQ(Util::ToAlphabet(std::string_view(c.number)), c.text) << c.number;
  }
  // The text form drops everything from the first point on.
  EXPECT_EQ(Util::ToAlphabet(std::string_view("1234567.89")), "1.23M");
  EXPECT_EQ(Util::ToAlphabet(std::string_view("-1000")), "-1K");
  EXPECT_EQ(Util::ToAlphabet(std::string_view("12.75")), "12");
  // 94 digits: after AZ comes BA.
  EXPECT_EQ(Util::ToAlphabet(BigInteger::Parse("1" + std::string(93, '0'))), "1BA");
  // The text form fails in two ways: empty text raises an index error, and a letter among the
  // digits a format error.
  EXPECT_THROW(Util::ToAlphabet(std::string_view("")), IndexOutOfRangeException);
  EXPECT_THROW(Util::ToAlphabet(std::string_view("12a45")), FormatException);
}

TEST(UtilTextTest, ClockTextRoundsToTheMillisecondFirst) {
  // 59.9996 rounds to 60.000 and shows a full minute, while 59.9994 rounds to 59.999 and its
  // fraction is then cut. Whole days are dropped, so 90000 seconds, or 25 hours, show as one hour.
  // In negative durations each part that isn't zero has its own sign.
  const std::pair<double, const char*> cases[] = {
      {0, "00:00:00"},        {59.9996, "00:01:00"}, {59.9994, "00:00:59"},
      {3725, "01:02:05"},     {90000, "01:00:00"},   {86399.9999, "00:00:00"},
      {-3725, "-01:-02:-05"}, {-0.4, "00:00:00"},    {-59.9996, "00:-01:00"},
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(Util::ConvertSecondToTime(seconds), text) << seconds;
}

TEST(UtilTextTest, VersionsAndNames) {
  // Spaces around the number are accepted. Text that isn't a single plain number gives 0 and no
  // exception, so 0 can also mean unreadable.
  EXPECT_FLOAT_EQ(Util::ConvertVersion("1.25"), 1.25f);
  EXPECT_FLOAT_EQ(Util::ConvertVersion(" 2 "), 2.0f);
  EXPECT_EQ(Util::ConvertVersion(""), 0.0f);
  EXPECT_EQ(Util::ConvertVersion("1.2.3"), 0.0f);
  EXPECT_EQ(Util::ConvertVersion("v1"), 0.0f);

  using Pieces = std::vector<std::string>;
  // Empty pieces are kept, so the result has one piece more than there are separators, and empty
  // text gives one empty piece.
  EXPECT_EQ(Util::CutName("a|b||c", '|'), (Pieces{"a", "b", "", "c"}));
  EXPECT_EQ(Util::CutName("Anna-VN", '-'), (Pieces{"Anna", "VN"}));
  EXPECT_EQ(Util::CutName("Anna", '-'), (Pieces{"Anna"}));
  EXPECT_EQ(Util::CutName("", '-'), (Pieces{""}));
  EXPECT_EQ(Util::CutName("-", '-'), (Pieces{"", ""}));
}

TEST(UtilVectorTest, LayersAnglesAndComponents) {
  // Bit 31 makes the mask negative as a signed number, and it still has to be found. The indices
  // come in ascending order.
  EXPECT_EQ(
      Util::GetAllLayerMaskInspectorIndex(engine::LayerMask((1 << 0) | (1 << 5) | static_cast<int32_t>(1u << 31))),
      (std::vector<int32_t>{0, 5, 31}));
  EXPECT_TRUE(Util::GetAllLayerMaskInspectorIndex(engine::LayerMask(0)).empty());
  EXPECT_NEAR(Util::GetAngleDeg(engine::Vector2(0, 1)), 90.0f, 1e-4f);
  EXPECT_NEAR(Util::GetAngleRad(engine::Vector2(-1, 0)), 3.14159265f, 1e-6f);
  const engine::Vector2 turned = Util::RotateDeg(engine::Vector2(1, 0), 90);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
  const engine::Vector2 unit = Util::CreateVector2AngleDeg(180);
  EXPECT_NEAR(unit.x, -1.0f, 1e-6f);
  EXPECT_NEAR(unit.y, 0.0f, 1e-6f);
  // An empty optional keeps the component as it is, so a new value of 0 can be told apart from no
  // change.
  EXPECT_EQ(Util::Change(engine::Vector3(1, 2, 3), std::nullopt, 7.0f, std::nullopt), engine::Vector3(1, 7, 3));
  EXPECT_EQ(Util::Change(engine::Vector2(1, 2), 5.0f), engine::Vector2(5, 2));
  const engine::Vector4 v4 = Util::Change(engine::Vector4(1, 2, 3, 4), {}, {}, {}, 9.0f);
  EXPECT_EQ(v4.w, 9.0f);
  EXPECT_EQ(v4.x, 1.0f);
  const engine::Color faded = Util::ChangeAlpha(engine::Color(0.1f, 0.2f, 0.3f, 1.0f), 0.5f);
  EXPECT_EQ(faded.a, 0.5f);
  EXPECT_EQ(faded.g, 0.2f);
}

TEST(UtilFileTest, SavedFilesAreCheckedAndRemovedQuietly) {
  // The process id in the name keeps test runs at the same time from sharing a folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("nestwick-util-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  EXPECT_FALSE(Util::ExistsFile(dir.string(), "save"));
  Util::RemoveFile(dir.string(), "save");  // missing: no error
  // The helpers take the name without its extension and add ".sl" themselves. The temporary stream
  // closes at the end of the statement, so the file is on disk for the next check.
  std::ofstream(dir / "save.sl") << "x";
  std::ofstream(dir / "save") << "x";  // without the extension: not the saved file
  EXPECT_TRUE(Util::ExistsFile(dir.string(), "save"));
  Util::RemoveFile(dir.string(), "save");
  EXPECT_FALSE(Util::ExistsFile(dir.string(), "save"));
  // Removing "save" must delete save.sl alone and leave the file with the bare name.
  EXPECT_TRUE(std::filesystem::exists(dir / "save"));
  std::filesystem::remove_all(dir);

  Util::CopyToClipboard("code-123");
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "code-123");
}

}  // namespace
