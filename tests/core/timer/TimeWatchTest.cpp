// The stopwatch on the frame clocks: start, pause, resume and stop, and the scaled and unscaled
// clocks under a time scale of 0.
#include <gtest/gtest.h>

#include <vector>

#include "core/timer/TimeWatch.h"
#include "platform/engine/Engine.h"

using namespace Skyloom::Timer;

namespace {

class TimeWatchTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) runtime.Frame(dt);
  }
};

}  // namespace

TEST_F(TimeWatchTest, StartPauseResumeStop) {
  TimeWatch watch;
  std::vector<bool> flags;
  std::vector<float> times;
  watch.IsPlayingAsObservable().Subscribe([&](const bool& b) { flags.push_back(b); });
  watch.TimeAsObservable().Subscribe([&](const float& t) { times.push_back(t); });

  watch.Start();
  EXPECT_EQ(flags, (std::vector<bool>{true}));
  EXPECT_EQ(times, (std::vector<float>{0.0f}));
  Frames(90);
  EXPECT_NEAR(watch.Time(), 1.5f, 1e-4);

  watch.Pause();
  Frames(30);
  EXPECT_NEAR(watch.Time(), 1.5f, 1e-4);
  watch.Resume();
  Frames(30);
  EXPECT_NEAR(watch.Time(), 2.0f, 1e-4);

  watch.Stop();
  const float stoppedAt = watch.Time();
  watch.Resume();  // a stopped watch only raises its flag
  Frames(30);
  EXPECT_TRUE(watch.IsPlaying());
  EXPECT_EQ(watch.Time(), stoppedAt);

  times.clear();
  watch.Start();
  EXPECT_EQ(times, (std::vector<float>{0.0f}));
  Frames(1);
  EXPECT_NEAR(watch.Time(), 1.0f / 60.0f, 1e-6);
}

TEST_F(TimeWatchTest, ScaledClockFreezesAtTimeScaleZeroAndTheUnscaledOneDoesNot) {
  TimeScheduler scaled;
  UnscaledTimeScheduler unscaled;
  TimeWatch byDefault;
  TimeWatch onScaled(scaled);
  TimeWatch onUnscaled(unscaled);
  for (TimeWatch* w : {&byDefault, &onScaled, &onUnscaled}) w->Start();
  Frames(60);
  engine::Time::timeScale(0.0f);
  Frames(60);
  EXPECT_NEAR(byDefault.Time(), 1.0f, 1e-4);
  EXPECT_NEAR(onScaled.Time(), 1.0f, 1e-4);
  EXPECT_NEAR(onUnscaled.Time(), 2.0f, 1e-4);
}

TEST_F(TimeWatchTest, AnyIncrementStreamDrivesIt) {
  rx::Subject<float> ticks;
  TimeWatch watch(ticks);
  watch.Start();
  ticks.OnNext(0.5f);
  ticks.OnNext(0.25f);
  EXPECT_EQ(watch.Time(), 0.75f);
}
