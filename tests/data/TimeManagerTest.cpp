// The trusted clock against a loopback web server (a good Date, a bad Date, no answer at all), the
// end-of-day countdown across local midnight on a pinned wall clock, stored texts that cannot be
// read, and the countdown text.
#include "data/TimeManager.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "platform/net/Http.h"
#include "tests/support/TimeServer.h"

using Pellar_Tavlin::Control::TimeManager;
using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int64_t kZone = 7 * TimeSpan::TicksPerHour;  // +07:00

using testsupport::TimeServer;

class TimeManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new TimeServer(); }
  static void TearDownTestSuite() {
    net::Shutdown();
    delete server_;
  }

  engine::Runtime runtime;
  int64_t wallTicks = DateTime(2024, 3, 9, 10, 0, 0).Ticks() - kZone;  // 10:00 local
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

  void SetUp() override {
    engine::WallClock::SetTimeZoneOffset(kZone);
    engine::WallClock::SetUtcNowSource([this] { return wallTicks; });
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
      if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    engine::WallClock::Reset();
  }

  // A started manager with the tick held (time scale 0), so only the request moves the clock.
  TimeManager* Held(const std::string& path, double timeout = 10.0) { return HeldAt(server_->Url(path), timeout); }
  TimeManager* HeldAt(const std::string& url, double timeout) {
    TimeManager* tm = TimeManager::Instance();
    tm->url = url;
    tm->requestTimeoutSeconds = timeout;
    runtime.Frame(kFrame);  // Start and the first tick
    engine::Time::timeScale(0.0f);
    return tm;
  }
  // Steps frames until the request has ended one way or another (a success, a failure flag, a log
  // line), leaving the worker thread a moment each frame. The bound only ends a hang.
  void Request(TimeManager* tm) {
    const bool before = tm->isError;
    tm->RequestTime();
    constexpr int kFrameBound = 30000;
    int frames = 0;
    for (; frames < kFrameBound && !tm->isLoadSuccess && tm->isError == before && errors.empty() && warnings.empty();
         ++frames) {
      runtime.Frame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_LT(frames, kFrameBound) << "the request never ended";
  }

  static std::string ClosedPortUrl() { return testsupport::ClosedPortUrl(); }

  static inline TimeServer* server_ = nullptr;
};

TEST_F(TimeManagerTest, FirstAnswerStartsANewDayAtTheMidnightAfterTheServersDate) {
  int newDays = 0;
  TimeManager* tm = Held("/time");
  tm->ActionUpdateTime += [&] { ++newDays; };
  Request(tm);
  ASSERT_TRUE(tm->IsLoadSuccess());
  EXPECT_FALSE(tm->IsError());
  EXPECT_EQ(tm->TimeCurrentDay(), DateTime(1994, 11, 15, 15, 12, 31));  // 08:12:31 UTC at +07:00
  EXPECT_EQ(tm->TimeEndDay(), DateTime(1994, 11, 16));
  EXPECT_EQ(PlayerPrefs::GetString(TimeManager::KeyTimeEndDay), "11/16/1994 00:00:00");
  EXPECT_EQ(newDays, 1);
  EXPECT_TRUE(Pellar_Tavlin::Data::GameData::IsUpdateMission());
  EXPECT_DOUBLE_EQ(tm->timeCurrentCache, 8 * 3600 + 47 * 60 + 29);
}

TEST_F(TimeManagerTest, AnswerBeforeTheStoredEndOfDayOnlySetsTheCountdown) {
  TimeManager* tm = Held("/time");
  tm->TimeEndDay(DateTime(1994, 11, 15, 18, 0, 0));
  int newDays = 0;
  tm->ActionUpdateTime += [&] { ++newDays; };
  Request(tm);
  ASSERT_TRUE(tm->IsLoadSuccess());
  EXPECT_EQ(newDays, 0);
  EXPECT_DOUBLE_EQ(tm->timeCurrentCache, 2 * 3600 + 47 * 60 + 29);
  EXPECT_TRUE(tm->ChangeToNewDay());
}

// Being out of reach is normal (a warning); an error status or an unreadable answer is a fault (an
// error). Every failure leaves the stored times alone, and the failure flag, once raised, stays.
TEST_F(TimeManagerTest, FailedRequestsByKind) {
  struct Case {
    const char* name;
    std::string url;
    double timeout;
    bool isError;
    const char* errorStart;    // nullptr: no error logged
    const char* warningStart;  // nullptr: no warning logged
  };
  const std::vector<Case> cases = {
      {"no answer in time", server_->Url("/silent"), 0.3, true, nullptr, "Connection Error: "},
      {"nothing listening", ClosedPortUrl(), 10.0, true, nullptr, "Connection Error: "},
      {"an error status", server_->Url("/missing"), 10.0, true, "HTTP Error: ", nullptr},
      {"an unreadable date", server_->Url("/bad"), 10.0, false, "Error: ", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TimeManager* tm = HeldAt(c.url, c.timeout);
    tm->isError = false;
    errors.clear();
    warnings.clear();
    const DateTime current = tm->TimeCurrentDay();
    Request(tm);
    EXPECT_EQ(tm->IsError(), c.isError);
    EXPECT_FALSE(tm->IsLoadSuccess());
    EXPECT_EQ(tm->TimeCurrentDay(), current);
    EXPECT_EQ(tm->TimeEndDay(), DateTime::MinValue());
    if (c.errorStart) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0].rfind(c.errorStart, 0), 0u) << errors[0];
    } else {
      EXPECT_TRUE(errors.empty()) << errors.front();
    }
    if (c.warningStart) {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0].rfind(c.warningStart, 0), 0u) << warnings[0];
    } else {
      EXPECT_TRUE(warnings.empty()) << warnings.front();
    }
    engine::Time::timeScale(1.0f);
  }
}

TEST_F(TimeManagerTest, TheFailureFlagStaysAfterASuccess) {
  TimeManager* tm = Held("/silent", 0.3);
  Request(tm);
  EXPECT_TRUE(tm->IsError());
  tm->url = server_->Url("/time");
  warnings.clear();
  Request(tm);
  EXPECT_TRUE(tm->IsLoadSuccess());
  EXPECT_TRUE(tm->IsError());  // never cleared
}

TEST_F(TimeManagerTest, CountdownRestartsFromLocalMidnightAcrossTheDayBoundary) {
  // The wall clock follows the game clock from 23:59:58.5 local.
  const int64_t start = DateTime(2024, 3, 9, 23, 59, 58, 500).Ticks() - kZone;
  engine::WallClock::SetUtcNowSource(
      [start] { return start + static_cast<int64_t>(engine::Time::time() * TimeSpan::TicksPerSecond); });
  TimeManager* tm = TimeManager::Instance();
  tm->url = "http://127.0.0.1:9/";  // nothing listens: requests fail quietly
  std::vector<std::string> shown;
  int ticks = 0;
  tm->ActionUpdate += [&] { ++ticks; };
  runtime.Frame(kFrame);
  EXPECT_EQ(tm->TimeRemaind(), "00:00:01");  // 1.5 s to midnight, one tick taken at once
  for (int i = 0; i < 200; ++i) {
    runtime.Frame(kFrame);
    if (shown.empty() || shown.back() != tm->TimeRemaind()) shown.push_back(tm->TimeRemaind());
  }
  // At 23:59:59.5 the countdown runs out and restarts from the device's own midnight; past midnight
  // the next day's countdown begins.
  EXPECT_EQ(shown, (std::vector<std::string>{"00:00:01", "00:00:00", "23:59:59", "23:59:58"}));
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(PlayerPrefs::GetString(TimeManager::KeyTimeCurrentDay), "01/01/0001 00:00:04");
}

TEST_F(TimeManagerTest, UnreadableStoredTextReadsTheMinimumDate) {
  PlayerPrefs::SetString(TimeManager::KeyTimeEndDay, "not a date");
  PlayerPrefs::SetString(TimeManager::KeyTimeCurrentDay, "");
  TimeManager* tm = TimeManager::Instance();
  EXPECT_EQ(tm->TimeEndDay(), DateTime::MinValue());
  EXPECT_EQ(tm->TimeCurrentDay(), DateTime::MinValue());
  tm->TimeEndDay(DateTime(2024, 12, 31, 23, 59, 59));
  EXPECT_EQ(tm->TimeEndDay(), DateTime(2024, 12, 31, 23, 59, 59));
}

TEST(TimeTextTest, CountdownAndHttpDateTexts) {
  engine::Runtime runtime;
  const std::pair<double, const char*> cases[] = {
      {59.9, "00:00:59"}, {3600, "01:00:00"}, {26 * 3600, "02:00:00"}, {0, "00:00:00"}, {86399, "23:59:59"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeManager::ConvertSecondToTime(seconds), text) << seconds;

  engine::WallClock::SetTimeZoneOffset(0);
  EXPECT_EQ(TimeManager::ConvertTime("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime(1994, 11, 6, 8, 49, 37));
  for (const char* bad : {"Sunday, 06-Nov-94 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37", "", "Sun, 6 Nov 1994 08:49:37 GMT"}) {
    DateTime out;
    EXPECT_FALSE(TimeManager::TryConvertTime(bad, out)) << bad;
    EXPECT_THROW(TimeManager::ConvertTime(bad), std::invalid_argument) << bad;
  }
  engine::WallClock::Reset();
}

}  // namespace
