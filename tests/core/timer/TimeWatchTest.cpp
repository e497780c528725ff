// The stopwatch on the frame clocks: start, pause, resume and stop, and the scaled and unscaled
// clocks under a time scale of 0.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.h"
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
  TimeWatch byDefault;
  TimeWatch onScaled(std::make_shared<TimeScheduler>());
  TimeWatch onUnscaled(std::make_shared<UnscaledTimeScheduler>());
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

// A new Start restarts at 0 from every state: afterwards each frame publishes exactly one time, the
// new sum. Only a running watch is stopped first, so only it publishes a false flag.
TEST_F(TimeWatchTest, StartRestartsAtZeroFromEveryState) {
  struct Case {
    const char* name;
    std::function<void(TimeWatch&)> before;
    std::vector<bool> flags;
  };
  const std::vector<Case> cases = {
      {"running", [](TimeWatch&) {}, {true, false, true}},
      {"paused", [](TimeWatch& w) { w.Pause(); }, {true, false, true}},
      {"paused and resumed", [](TimeWatch& w) { w.Pause(); w.Resume(); }, {true, false, true, false, true}},
      {"stopped", [](TimeWatch& w) { w.Stop(); }, {true, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TimeWatch watch;
    std::vector<bool> flags;
    std::vector<float> times;
    watch.IsPlayingAsObservable().Subscribe([&](const bool& b) { flags.push_back(b); });
    watch.Start();
    Frames(30);
    c.before(watch);
    watch.TimeAsObservable().Subscribe([&](const float& t) { times.push_back(t); });
    watch.Start();
    EXPECT_EQ(times, (std::vector<float>{0.0f}));
    Frames(2);
    EXPECT_EQ(times, (std::vector<float>{0.0f, 1.0f / 60.0f, 2.0f / 60.0f}));
    EXPECT_EQ(flags, c.flags);
    // Pausing the restarted watch freezes it: no stale accumulation keeps counting.
    watch.Pause();
    Frames(3);
    EXPECT_EQ(times.size(), 3u);
  }
}

// A scheduler the caller does not keep stays alive as long as the watch reads it.
TEST_F(TimeWatchTest, TheWatchSharesItsScheduler) {
  struct Fixed : IScheduler {
    float Delta() const override { return 0.25f; }
  };
  auto scheduler = std::make_shared<Fixed>();
  std::weak_ptr<Fixed> seen = scheduler;
  auto watch = std::make_unique<TimeWatch>(std::move(scheduler));
  watch->Start();
  Frames(2);
  EXPECT_EQ(watch->Time(), 0.5f);
  EXPECT_FALSE(seen.expired());
  watch.reset();
  Frames(1);
  EXPECT_TRUE(seen.expired()) << "the scheduler is released with the watch";
  EXPECT_THROW(TimeWatch(std::shared_ptr<const IScheduler>{}), ArgumentNullException);
}
