// The login calendar's stored check-in state: the calendar's values keyed by its id and start year,
// each day's flags keyed by the day's id.
#include <gtest/gtest.h>

#include <string>

#include "live/LoginEventManager.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::PlayerPrefs;

namespace {

class LoginEventTest : public livetest::LiveTest {
 protected:
  LoginEventData Calendar(int32_t year) {
    LoginEventData data;
    data.id = "spring";
    data.timeStart = DateTime(year, 3, 1);
    data.timeEnd = DateTime(year, 3, 8);
    data.listLoginEventItemdata = {{"", "day1"}, {"pin_a", "day2"}};
    return data;
  }
};

TEST_F(LoginEventTest, CalendarValuesRoundTripUnderTheirKeys) {
  const LoginEventData data = Calendar(2024);
  EXPECT_EQ(data.CheckinCount(), 0);
  EXPECT_FALSE(data.IsCheckinInday());
  EXPECT_EQ(data.CheckinTime(), DateTime::MinValue());

  data.CheckinCount(3);
  data.IsCheckinInday(true);
  data.CheckinTime(DateTime(2024, 3, 4, 9, 5, 7));
  EXPECT_EQ(PlayerPrefs::GetInt("springcheckin_count2024"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("springcheckin_in_day2024"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("springcheckin_time2024"), "03/04/2024 09:05:07");
  EXPECT_EQ(data.CheckinCount(), 3);
  EXPECT_TRUE(data.IsCheckinInday());
  EXPECT_EQ(data.CheckinTime(), DateTime(2024, 3, 4, 9, 5, 7));

  // The same calendar in another year starts afresh.
  const LoginEventData next = Calendar(2025);
  EXPECT_EQ(next.CheckinCount(), 0);
  EXPECT_FALSE(next.IsCheckinInday());
  EXPECT_EQ(next.CheckinTime(), DateTime::MinValue());
}

TEST_F(LoginEventTest, UnreadableCheckinTimeReadsAsTheMinimumDate) {
  const LoginEventData data = Calendar(2024);
  PlayerPrefs::SetString("springcheckin_time2024", "yesterday");
  EXPECT_EQ(data.CheckinTime(), DateTime::MinValue());
}

TEST_F(LoginEventTest, DayFlagsRoundTripUnderTheDaysId) {
  const LoginEventData data = Calendar(2024);
  const LoginEventItemData& day = data.listLoginEventItemdata[1];
  EXPECT_FALSE(day.IsCheckin());
  EXPECT_FALSE(day.IsReceivedGift());
  day.IsCheckin(true);
  EXPECT_EQ(PlayerPrefs::GetInt("day2is_checkin"), 1);
  EXPECT_TRUE(day.IsCheckin());
  EXPECT_FALSE(day.IsReceivedGift());
  day.IsReceivedGift(true);
  EXPECT_EQ(PlayerPrefs::GetInt("day2is_received_gift"), 1);
  EXPECT_TRUE(day.IsReceivedGift());
  EXPECT_FALSE(data.listLoginEventItemdata[0].IsCheckin());
}

}  // namespace
