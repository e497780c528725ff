#include "platform/engine/system/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/engine/system/DateTime.h"

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

namespace {

constexpr int64_t Hour = TimeSpan::TicksPerHour;

// Sets TZ for one test and puts the old value back.
class TzGuard {
 public:
  explicit TzGuard(const char* value) {
    if (const char* old = std::getenv("TZ")) saved = old;
    setenv("TZ", value, 1);
    tzset();
  }
  ~TzGuard() {
    if (saved) {
      setenv("TZ", saved->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved;
};

class WallClockTest : public ::testing::Test {
 protected:
  void TearDown() override { WallClock::Reset(); }
};

TEST_F(WallClockTest, PinnedSourcesAndReset) {
  WallClock::SetUtcNowSource([] { return int64_t{42}; });
  WallClock::SetTimeZoneOffset(TimeSpan(-3, -30, 0));
  EXPECT_EQ(WallClock::UtcNowTicks(), 42);
  EXPECT_EQ(WallClock::UtcOffsetTicks(0), -3 * Hour - Hour / 2);

  WallClock::Reset();
  // Back on the system clock: same epoch and units as the standard clock.
  auto since1970 = std::chrono::system_clock::now().time_since_epoch();
  int64_t expected = WallClock::UnixEpochTicks +
                     std::chrono::duration_cast<std::chrono::seconds>(since1970).count() * TimeSpan::TicksPerSecond;
  EXPECT_NEAR(static_cast<double>(WallClock::UtcNowTicks()), static_cast<double>(expected),
              60.0 * TimeSpan::TicksPerSecond);
  EXPECT_EQ(DateTime(WallClock::UnixEpochTicks), DateTime(1970, 1, 1));
}

TEST_F(WallClockTest, MachineZoneFollowsTheSystemSetting) {
  {
    TzGuard tz("XXX-7");  // seven hours east of UTC, no summer time
    EXPECT_EQ(WallClock::UtcOffsetTicks(DateTime(2024, 1, 1).Ticks()), 7 * Hour);
  }
  {
    // Five hours west, summer time (-4) from the second Sunday of March to the first of November.
    TzGuard tz("AAA5BBB,M3.2.0,M11.1.0");
    EXPECT_EQ(WallClock::UtcOffsetTicks(DateTime(2024, 1, 15).Ticks()), -5 * Hour);
    EXPECT_EQ(WallClock::UtcOffsetTicks(DateTime(2024, 7, 15).Ticks()), -4 * Hour);
    // Before 1970 and at the end of the calendar the machine still answers.
    EXPECT_EQ(WallClock::UtcOffsetTicks(DateTime(1, 1, 1).Ticks()), -5 * Hour);
    EXPECT_EQ(WallClock::UtcOffsetTicks(DateTime::MaxTicks), -5 * Hour);
    WallClock::SetTimeZoneOffset(TimeSpan(2, 0, 0));
    EXPECT_EQ(WallClock::UtcOffsetTicks(DateTime(2024, 7, 15).Ticks()), 2 * Hour);
  }
}

}  // namespace
