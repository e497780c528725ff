// The recording vibration service: what each call records, ignored lengths, the kept window of
// requests and a clean start for every runtime.
#include "platform/engine/system/Vibration.h"

#include <gtest/gtest.h>

#include "platform/engine/object/Runtime.h"

namespace {

using engine::Vibration;
using Kind = engine::VibrationRequest::Kind;

TEST(VibrationTest, RecordsRequestsAndStartsCleanPerRuntime) {
  {
    engine::Runtime runtime;
    Vibration::Init();
    Vibration::VibratePop();
    Vibration::Vibrate(75);
    Vibration::Vibrate(0);
    Vibration::Vibrate(-5);
    Vibration::Vibrate();
    ASSERT_EQ(Vibration::Requests().size(), 3u);
    EXPECT_EQ(Vibration::Requests()[0].kind, Kind::Pop);
    EXPECT_EQ(Vibration::Requests()[0].milliseconds, 50);
    EXPECT_EQ(Vibration::Requests()[1].milliseconds, 75);
    EXPECT_EQ(Vibration::Requests()[2].kind, Kind::Default);
    EXPECT_TRUE(Vibration::Initialized());
  }
  engine::Runtime runtime;
  EXPECT_TRUE(Vibration::Requests().empty());
  EXPECT_FALSE(Vibration::Initialized());
}

TEST(VibrationTest, KeepsOnlyTheLatestRequests) {
  engine::Runtime runtime;
  for (int64_t i = 1; i <= static_cast<int64_t>(Vibration::MaxRecorded) + 10; ++i) Vibration::Vibrate(i);
  ASSERT_EQ(Vibration::Requests().size(), Vibration::MaxRecorded);
  EXPECT_EQ(Vibration::Requests().front().milliseconds, 11);
}

}  // namespace
