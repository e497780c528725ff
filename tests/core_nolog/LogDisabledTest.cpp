// The common log in a build without ENABLE_LOG: its call sites compile to nothing, so no argument is
// evaluated and nothing reaches the engine's log or its debug lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/Log.h"
#include "platform/engine/render/DebugLines.h"
#include "platform/engine/system/Log.h"

#ifdef ENABLE_LOG
#error "this test is built without ENABLE_LOG"
#endif

namespace {

[[maybe_unused]] int Counted(int& counter) { return ++counter; }

TEST(LogDisabledTest, CallsEvaluateNothingAndLogNothing) {
  engine::Log::Reset();
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, const std::string& text) { lines.push_back(text); });
  engine::DebugLines::Clear();
  int counter = 0;
  [[maybe_unused]] const char* none = nullptr;
  NW_LOG_INFO("[H] ", "value {0}", Counted(counter));
  NW_LOG_INFO("[H] ", Counted(counter));
  NW_LOG_WARNING("[H] ", none);
  NW_LOG_ERROR("[H] ", "{0}", Counted(counter));
  NW_LOG_EXCEPTION("[H] ", (Counted(counter), std::runtime_error("x")));
  NW_LOG_DRAW_LINE(engine::Vector3(0, 0, 0), engine::Vector3(static_cast<float>(Counted(counter)), 0, 0));
  NW_LOG_DRAW_RAY(engine::Vector3(0, 0, 0), engine::Vector3(0, static_cast<float>(Counted(counter)), 0));
  EXPECT_EQ(counter, 0);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(engine::DebugLines::Lines().empty());
  engine::Log::Reset();
}

}  // namespace
