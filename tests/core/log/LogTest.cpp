// The common log in a build that keeps its calls: header joining, composite formatting of the joined
// text, null messages, the exception entry's inner cause, and debug lines kept for their duration.
#include "core/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/object/Runtime.h"
#include "platform/engine/render/DebugLines.h"
#include "platform/engine/system/Log.h"

#ifndef ENABLE_LOG
#error "this test is built with ENABLE_LOG"
#endif

using Skyloom::Utility::Log;

namespace {

// Log output is captured by a sink that appends each level and text to a vector, which the tests
// compare with the expected lines. The sink and the debug-line store are engine-wide and outlive a
// test, so the fixture clears both before and after each one. The drawing tests read the
// debug-line store instead and advance an engine runtime frame by frame to let lines expire.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::Reset();
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
    engine::DebugLines::Clear();
  }
  void TearDown() override {
    engine::Log::Reset();
    engine::DebugLines::Clear();
  }
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

// Returns the new count, so the logged text itself shows how often and in what order the arguments
// were evaluated: 1, 2, then 3.
int Counted(int& counter) { return ++counter; }

TEST_F(LogTest, MacrosEvaluateTheirArgumentsOnceAndLog) {
  int counter = 0;
  NW_LOG_INFO("[H] ", "value {0}", Counted(counter));
  NW_LOG_WARNING("[H] ", Counted(counter));
  NW_LOG_ERROR("[H] ", "e{0}{1}", Counted(counter), "x");
  EXPECT_EQ(counter, 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::make_pair(engine::LogLevel::Info, std::string("[H] value 1")));
  EXPECT_EQ(lines[1], std::make_pair(engine::LogLevel::Warning, std::string("[H] 2")));
  EXPECT_EQ(lines[2], std::make_pair(engine::LogLevel::Error, std::string("[H] e3x")));
}

TEST_F(LogTest, HeaderIsPartOfTheFormat) {
  // Header and format are joined to "{1}:{0}" before formatting, so a header can refer to
  // arguments too.
  Log::Info("{1}:", "{0}", "a", "b");
  // Since the header is formatted, literal braces in it must be doubled.
  Log::Info("{{h}} ", "{0}", 5);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].second, "b:a");
  EXPECT_EQ(lines[1].second, "{h} 5");
}

TEST_F(LogTest, MessageFormIsNotFormatted) {
  // A lone string is a message, not a format, so its braces survive.
  Log::Info("H ", std::string("{0} stays"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].second, "H {0} stays");
}

TEST_F(LogTest, NullMessageLogsTheHeaderAlone) {
  const char* none = nullptr;
  Log::Warning("only header", none);
  Log::Warning("only header", nullptr);
  const int* noObject = nullptr;
  Log::Info("H", noObject);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].second, "only header");
  EXPECT_EQ(lines[1].second, "only header");
  EXPECT_EQ(lines[2].second, "H");
}

TEST_F(LogTest, ExceptionKeepsTheInnerCauseNotTheExceptionItself) {
  try {
    try {
      throw std::out_of_range("root");
    } catch (...) {
      // Attaches the out_of_range being handled to the new runtime_error, which gives the outer
      // exception a cause to find.
      std::throw_with_nested(std::runtime_error("outer"));
    }
  } catch (const std::exception& e) {
    const auto logged = Log::MakeException("[X] ", e);
    EXPECT_STREQ(logged.what(), "[X] outer");
    ASSERT_TRUE(logged.InnerException());
    try {
      // Rethrowing is how the type and text of an exception_ptr are read; here it must be the
      // root, not the outer error.
      std::rethrow_exception(logged.InnerException());
    } catch (const std::out_of_range& inner) {
      EXPECT_STREQ(inner.what(), "root");
    }
    Log::Exception("[X] ", e);
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first, engine::LogLevel::Error);
  EXPECT_EQ(lines[0].second, "[X] outer ---> root");

  const auto plain = Log::MakeException("h:", std::logic_error("no cause"));
  EXPECT_STREQ(plain.what(), "h:no cause");
  EXPECT_FALSE(plain.InnerException());
}

TEST_F(LogTest, DebugLinesLastTheirDuration) {
  engine::Runtime runtime;
  NW_LOG_DRAW_LINE(engine::Vector3(0, 0, 0), engine::Vector3(1, 0, 0));
  NW_LOG_DRAW_RAY(engine::Vector3(1, 1, 0), engine::Vector3(0, 2, 0), engine::Color::red(), 0.5f);
  auto now = engine::DebugLines::Lines();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0].color, engine::Color::white());
  // The second argument of a ray is a direction, not an end point: (1,1,0) + (0,2,0) gives
  // (1,3,0).
  EXPECT_EQ(now[1].end, engine::Vector3(1, 3, 0));
  EXPECT_TRUE(now[1].depthTest);

  runtime.Frame(0.1f);  // the one-frame line is gone, the ray stays
  now = engine::DebugLines::Lines();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0].color, engine::Color::red());
  // Half a second at 0.1 per frame should end after about five frames. The limit of ten leaves
  // room for float rounding and keeps a line that never expires from hanging the test.
  for (int i = 0; i < 10 && !engine::DebugLines::Lines().empty(); ++i) runtime.Frame(0.1f);
  EXPECT_TRUE(engine::DebugLines::Lines().empty());
}

TEST_F(LogTest, NewRuntimeStartsWithoutEarlierLines) {
  {
    engine::Runtime first;
    // A duration of 100 seconds rules out expiry, so only the change of runtime can remove this
    // line.
    Log::DrawLine(engine::Vector3(0, 0, 0), engine::Vector3(1, 1, 1), engine::Color::green(), 100.0f, false);
    ASSERT_EQ(engine::DebugLines::Lines().size(), 1u);
    EXPECT_FALSE(engine::DebugLines::Lines()[0].depthTest);
  }
  engine::Runtime second;
  EXPECT_TRUE(engine::DebugLines::Lines().empty());
}

}  // namespace
