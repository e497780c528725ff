// The countdown: start order, pause and resume values, the finish firing once, a moved finish, and a
// zero-length countdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/timer/Timer.h"
#include "platform/rx/FrameRoutines.h"
#include "platform/engine/Engine.h"

namespace {

// Frames of 1/16 s add up exactly, so the frame that reaches a finish is known.
constexpr float kFrame = 1.0f / 16.0f;

class TimerTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  Skyloom::Timer::Timer timer;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
  }
};

}  // namespace

TEST_F(TimerTest, StartRestartsTheWatchThenAnnouncesTheStart) {
  std::vector<std::string> events;
  timer.TimeAsObservable().Subscribe([&](const float& t) { events.push_back("time " + std::to_string(t)); });
  timer.StartedAsObservable().Subscribe([&](const rx::Unit&) { events.push_back("started"); });
  timer.Start(3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"time 0.000000", "started"}));
  EXPECT_TRUE(timer.IsPlaying());
  EXPECT_EQ(timer.CurrentFinishTime(), 3.0f);
}

TEST_F(TimerTest, PauseReportsTheTimeAndResumeContinuesFromIt) {
  std::vector<float> paused, stopped;
  timer.PausedTimeAsObservable().Subscribe([&](const float& t) { paused.push_back(t); });
  timer.StoppedTimeAsObservable().Subscribe([&](const float& t) { stopped.push_back(t); });
  timer.Start(3.0f);
  Frames(24);
  timer.Pause();
  EXPECT_EQ(paused, (std::vector<float>{1.5f}));
  Frames(8);
  EXPECT_FALSE(timer.IsPlaying());
  timer.Resume();
  Frames(8);
  EXPECT_EQ(timer.GetElapsedTime(), 2.0f);
  timer.Stop();
  EXPECT_EQ(stopped, (std::vector<float>{2.0f}));
  Frames(8);
  EXPECT_EQ(timer.GetElapsedTime(), 2.0f);
}

TEST_F(TimerTest, FinishFiresOnceAndRemainingStaysAtZero) {
  int finished = 0;
  bool completed = false;
  std::vector<float> remain, elapsed;
  timer.Start(2.0f);
  timer.FinishedAsObservable().Subscribe([&](const rx::Unit&) { ++finished; }, [&]() { completed = true; });
  timer.RemainTimeAsObservable().Subscribe([&](const float& r) { remain.push_back(r); });
  timer.ElapsedTimeAsObservable().Subscribe([&](const float& e) { elapsed.push_back(e); });
  Frames(31);
  EXPECT_EQ(finished, 0);
  Frames(1);  // elapsed reaches 2 in this frame
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(completed);
  Frames(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(std::vector<float>(remain.end() - 4, remain.end()), std::vector<float>(4, 0.0f));
  EXPECT_EQ(elapsed.back(), 2.0f) << "elapsed is held at the finish";
  EXPECT_EQ(timer.GetElapsedTime(), 2.0f + 3 * kFrame) << "the watch keeps running";
  EXPECT_LT(timer.GetRemainTime(), 0.0f);
  EXPECT_FALSE(timer.IsPlaying());
}

TEST_F(TimerTest, IncreaseTimeMovesTheFinishLater) {
  int finished = 0;
  timer.Start(1.0f);
  timer.FinishedAsObservable().Subscribe([&](const rx::Unit&) { ++finished; });
  Frames(8);
  const float before = timer.GetRemainTime();
  timer.IncreaseTime(1.0f);
  EXPECT_EQ(timer.GetRemainTime(), before + 1.0f);
  Frames(8);
  EXPECT_EQ(finished, 0);
  Frames(16);
  EXPECT_EQ(finished, 1);
  timer.DecreaseTime(0.5f);
  EXPECT_EQ(timer.CurrentFinishTime(), 1.5f);
}

TEST_F(TimerTest, ZeroLengthCountdownFinishesOnTheInitialTime) {
  int finished = 0;
  timer.FinishedAsObservable().Subscribe([&](const rx::Unit&) { ++finished; });
  timer.Start(0.0f);
  EXPECT_EQ(finished, 1);
}

// A countdown still running when its runtime goes away (every timer at shutdown), with live derived
// streams and one built on a scheduler nobody else keeps.
TEST(TimerTeardownTest, TimersRunningWhenTheRuntimeEnds) {
  auto rt = std::make_unique<engine::Runtime>();
  Skyloom::Timer::Timer scaled;
  Skyloom::Timer::Timer onScheduler(std::make_shared<Skyloom::Timer::UnscaledTimeScheduler>());
  int remainValues = 0;
  for (auto* t : {&scaled, &onScheduler}) {
    t->Start(5.0f);
    t->RemainTimeAsObservable().Subscribe([&](const float&) { ++remainValues; });
    t->FinishedAsObservable().Subscribe([](const rx::Unit&) {});
  }
  for (int i = 0; i < 4; ++i) rt->Frame(kFrame);
  EXPECT_EQ(remainValues, 2 * 4);  // subscribed after the start: one value a frame
  rt.reset();
  EXPECT_EQ(rx::FrameRoutines::Count(rx::FramePhase::Update), 0);
  scaled.Stop();  // a timer outliving its runtime stays usable
  EXPECT_EQ(scaled.GetElapsedTime(), 4 * kFrame);
}
