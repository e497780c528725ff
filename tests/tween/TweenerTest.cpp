// Plays and waits stepped frame by frame: reaching the end exactly once, pauses, disposal, the
// degenerate tweens, paths, eased joins, relative and chained plays, and the clocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/FrameRoutines.h"
#include "platform/rx/Subject.h"
#include "tween/PropertyTweens.h"
#include "tween/Schedulers.h"
#include "tween/Tweener.h"

using namespace Skyloom::UniTween;
using engine::Vector2;

namespace {

class FakeScheduler : public IScheduler {
 public:
  float now = 0.0f;
  bool paused = false;
  float Now() const override { return now; }
  bool Paused() const override { return paused; }
};

template <class T>
struct Recording {
  std::vector<T> values;
  int completions = 0;
  int errors = 0;
  rx::DisposablePtr subscription;
};

class TweenerTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  std::shared_ptr<FakeScheduler> clock = std::make_shared<FakeScheduler>();
  std::vector<rx::DisposablePtr> subscriptions;

  // Unfinished recordings hold themselves through their subscription: end them all.
  void TearDown() override {
    for (auto& s : subscriptions) s->Dispose();
  }

  template <class T>
  std::shared_ptr<Recording<T>> Record(const rx::Observable<T>& source) {
    auto r = std::make_shared<Recording<T>>();
    r->subscription = source.Subscribe([r](const T& v) { r->values.push_back(v); },
                                       [r](std::exception_ptr) { ++r->errors; }, [r]() { ++r->completions; });
    subscriptions.push_back(r->subscription);
    return r;
  }
  // One frame with the fake clock at now.
  void StepAt(float now) {
    clock->now = now;
    runtime.Frame(1.0f / 60.0f);
  }
  static constexpr float kFrame = 1.0f / 60.0f;
};

TEST_F(TweenerTest, LinearPlayReachesItsEndExactlyOnce) {
  auto r = Record(Tweener::Play(0.0f, 10.0f, Easing::Linear(2.0f), clock));
  EXPECT_EQ(r->values, (std::vector<float>{0.0f}));  // the initial value, during Subscribe
  StepAt(0.5f);
  StepAt(2.0f);  // exactly at the finish: emitted, not yet complete
  EXPECT_EQ(r->completions, 0);
  StepAt(2.5f);
  StepAt(3.0f);
  StepAt(4.0f);
  EXPECT_EQ(r->values, (std::vector<float>{0.0f, 2.5f, 10.0f, 10.0f}));
  EXPECT_EQ(r->completions, 1);
  EXPECT_EQ(rx::FrameRoutines::Count(rx::FramePhase::Update), 0);
}

TEST_F(TweenerTest, ColdPlayStartsAtEachSubscription) {
  auto play = Tweener::Play(Easing::Linear(1.0f), clock);
  clock->now = 5.0f;
  auto first = Record(play);
  StepAt(5.5f);
  auto second = Record(play);
  StepAt(6.0f);
  EXPECT_EQ(first->values, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(second->values, (std::vector<float>{0.0f, 0.5f}));
}

TEST_F(TweenerTest, PausedClockHoldsThePlay) {
  auto r = Record(Tweener::Play(Easing::Linear(1.0f), clock));
  StepAt(0.25f);
  clock->paused = true;
  StepAt(0.5f);
  StepAt(0.75f);
  EXPECT_EQ(r->values, (std::vector<float>{0.0f, 0.25f}));
  clock->paused = false;
  StepAt(0.75f);
  EXPECT_EQ(r->values.back(), 0.75f);
}

TEST_F(TweenerTest, DisposedBeforeItsFirstStepEmitsNothingMore) {
  auto r = Record(Tweener::Play(Easing::Linear(1.0f), clock));
  r->subscription->Dispose();
  StepAt(0.5f);
  EXPECT_EQ(r->values.size(), 1u);
  EXPECT_EQ(r->completions, 0);
  EXPECT_EQ(rx::FrameRoutines::Count(rx::FramePhase::Update), 0);
}

namespace {

// A tween of fixed finish time and position that writes down every question it is asked, into the
// same log as the clock.
class LoggedTween : public ITween {
 public:
  LoggedTween(std::vector<std::string>& log, float finish, float position)
      : log_(log), finish_(finish), position_(position) {}
  float CalculateFinishTime(float) override {
    log_.push_back("finish");
    return finish_;
  }
  float CalculatePosition(float time, float) override {
    log_.push_back("position " + Text(time));
    return position_;
  }
  static std::string Text(float t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(t));
    return buf;
  }

 private:
  std::vector<std::string>& log_;
  float finish_, position_;
};

class LoggedScheduler : public IScheduler {
 public:
  explicit LoggedScheduler(std::vector<std::string>& log) : log_(log) {}
  float now = 0.0f;
  bool paused = false;
  float Now() const override {
    log_.push_back("now");
    return now;
  }
  bool Paused() const override {
    log_.push_back("paused");
    return paused;
  }

 private:
  std::vector<std::string>& log_;
};

}  // namespace

// A tween that finishes at 0 is stepped like any other: a step at the start emits its position and
// waits; the first step past the start emits the position at the finish and completes. Every step
// asks the clock and the tween in the same order.
TEST_F(TweenerTest, ZeroFinishTimeIsSteppedLikeAnyOther) {
  struct Case {
    const char* name;
    std::vector<float> stepTimes;
    std::vector<std::string> calls;  // after the subscription's own
    std::vector<float> values;
    int completions;
  };
  const std::vector<Case> cases = {
      {"a first step at the start",
       {0.0f},
       {"paused", "now", "finish", "position 0"},
       {0.25f, 0.25f},
       0},
      {"a first step at the start, then one past it",
       {0.0f, 0.5f},
       {"paused", "now", "finish", "position 0", "paused", "now", "finish", "finish", "position 0"},
       {0.25f, 0.25f, 0.25f},
       1},
      {"a first step past the start",
       {0.5f},
       {"paused", "now", "finish", "finish", "position 0"},
       {0.25f, 0.25f},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    auto scheduler = std::make_shared<LoggedScheduler>(log);
    auto r = Record(Tweener::Play(std::make_shared<LoggedTween>(log, 0.0f, 0.25f), scheduler));
    EXPECT_EQ(log, (std::vector<std::string>{"now", "now", "position 0"})) << "at the subscription";
    log.clear();
    for (float t : c.stepTimes) {
      scheduler->now = t;
      runtime.Frame(kFrame);
    }
    EXPECT_EQ(log, c.calls);
    EXPECT_EQ(r->values, c.values);
    EXPECT_EQ(r->completions, c.completions);
    log.clear();
    r->subscription->Dispose();
    runtime.Frame(kFrame);
  }
}

// Tweens without a usable finish time end at their end value in the first step, never NaN.
TEST_F(TweenerTest, DegenerateTweensEndAtTheirEndValue) {
  struct Case {
    const char* name;
    float from, to;
    TweenPtr tween;
  };
  const std::vector<Case> cases = {
      {"zero distance at a speed", 5.0f, 5.0f, Easing::OutQuad(Velocity(2.0))},
      {"zero speed", 0.0f, 10.0f, Easing::Linear(Velocity(0.0))},
      {"negative speed", 0.0f, 10.0f, TweenMotion::Uniform(-3.0f)},
      {"zero duration", 0.0f, 10.0f, Easing::InQuad(0.0f)},
      {"negative duration", 0.0f, 10.0f, Easing::InQuad(-1.0f)},
      {"curve of no duration", 0.0f, 10.0f, TweenMotion::From(engine::AnimationCurve::Linear(0, 0, 1, 1), 0.0f)},
      {"deceleration that never arrives", 0.0f, 10.0f, TweenMotion::Acceleration(-1.0f, 1.0f)},
  };
  for (const auto& c : cases) {
    clock->now = 0.0f;
    auto r = Record(Tweener::Play(c.from, c.to, c.tween, clock));
    StepAt(0.001f);
    StepAt(0.002f);
    ASSERT_EQ(r->completions, 1) << c.name;
    EXPECT_EQ(r->values.back(), c.to) << c.name;
    for (float v : r->values) EXPECT_FALSE(std::isnan(v)) << c.name;
  }
}

TEST_F(TweenerTest, PathPlayMapsProgressOntoSegments) {
  auto r = Record(Tweener::Play(std::vector<float>{0.0f, 10.0f, 30.0f}, Easing::Linear(1.0f), clock));
  StepAt(0.25f);
  StepAt(0.5f);
  StepAt(0.75f);
  EXPECT_EQ(r->values, (std::vector<float>{0.0f, 7.5f, 15.0f, 22.5f}));

  // Overshooting curves run past the ends along the first and last segments.
  clock->now = 0.0f;
  auto back = Record(Tweener::Play(std::vector<float>{0.0f, 10.0f, 30.0f}, Easing::InBack(1.0f), clock));
  auto path = Tweener::Play(std::vector<Vector2>{{0, 0}, {0, 0}, {4, 0}}, Easing::Linear(1.0f), clock);
  auto zeroFirst = Record(path);
  StepAt(0.5f);
  EXPECT_LT(back->values.back(), 0.0f);
  EXPECT_EQ(zeroFirst->values.back(), Vector2(2, 0));
}

TEST_F(TweenerTest, ShortPaths) {
  // A single point holds for the tween's time; an empty path fails.
  auto held = Record(Vector1Extensions::Play(3.0f, std::vector<float>{}, Easing::Linear(1.0f), clock));
  StepAt(0.5f);
  StepAt(1.5f);
  EXPECT_EQ(held->values, (std::vector<float>{3.0f, 3.0f, 3.0f}));
  EXPECT_EQ(held->completions, 1);
  auto empty = Record(Tweener::Play(std::vector<float>{}, Easing::Linear(1.0f), clock));
  EXPECT_EQ(empty->errors, 1);
}

TEST_F(TweenerTest, EasedInJoinsAtConstantSpeed) {
  // InQuad over 1 s reaches 5 moving at roughly 10 a second, so the last 5 take roughly 0.5 s.
  auto r = Record(Tweener::PlayIn(0.0f, 5.0f, 10.0f, Easing::InQuad(1.0f), clock));
  StepAt(0.5f);
  StepAt(1.25f);
  StepAt(1.6f);
  EXPECT_NEAR(r->values[1], 1.25f, 1e-3f);
  EXPECT_NEAR(r->values[2], 7.5f, 1e-2f);
  EXPECT_EQ(r->completions, 1);
  EXPECT_NEAR(r->values.back(), 10.0f, 1e-4f);
}

TEST_F(TweenerTest, EasedInOutMatchesTheNeighbourSpeeds) {
  // In arrives at 2/s, out leaves at 4/s: the middle accelerates from one to the other.
  auto r = Record(Tweener::PlayInOut(0.0f, 1.0f, 4.0f, 6.0f, Easing::InQuad(1.0f), Easing::OutQuad(1.0f), clock));
  StepAt(1.0f + 0.5f);  // halfway through the 1 s middle (3 units at a mean of 3/s)
  StepAt(5.0f);
  EXPECT_NEAR(r->values[1], 1.0f + 2.0f * 0.5f + 0.5f * 2.0f * 0.25f, 1e-2f);
  EXPECT_NEAR(r->values.back(), 6.0f, 1e-4f);
  EXPECT_EQ(r->completions, 1);
}

TEST_F(TweenerTest, RelativeAndChainedPlays) {
  auto relative = Record(Tweener::PlayRelative(Vector2(1, 1), Vector2(2, 0), Easing::Linear(1.0f), clock));
  // From the last value of the first play to 0, then 1 further on.
  auto first = Tweener::Play(0.0f, 4.0f, Easing::Linear(1.0f), clock);
  auto chained = Record(Tweener::PlayRelative(Tweener::Play(first, 0.0f, Easing::Linear(1.0f), clock), 1.0f,
                                              Easing::Linear(1.0f), clock));
  StepAt(0.5f);
  StepAt(1.5f);  // first play ends at 4; the next one starts at this clock time
  StepAt(2.0f);
  StepAt(3.0f);  // second ends at 0
  StepAt(3.5f);
  StepAt(5.0f);
  EXPECT_EQ(relative->values.back(), Vector2(3, 1));
  EXPECT_EQ(chained->values,
            (std::vector<float>{0.0f, 2.0f, 4.0f, 4.0f, 2.0f, 0.0f, 0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(chained->completions, 1);
}

TEST_F(TweenerTest, ContinuationOfAnEmptyStreamPlaysNothing) {
  auto r = Record(Tweener::Play(rx::Empty<float>(), 5.0f, Easing::Linear(1.0f), clock));
  EXPECT_TRUE(r->values.empty());
  EXPECT_EQ(r->completions, 1);
}

TEST_F(TweenerTest, EachValueRestartsThePathFromItself) {
  rx::Subject<float> starts;
  auto r = Record(Tweener::Play(starts.AsObservable(), std::vector<float>{10.0f}, Easing::Linear(1.0f), clock));
  starts.OnNext(0.0f);
  StepAt(0.5f);
  starts.OnNext(20.0f);  // drops the play from 0
  StepAt(1.0f);
  StepAt(2.0f);
  EXPECT_EQ(r->values, (std::vector<float>{0.0f, 0.0f, 5.0f, 20.0f, 20.0f, 15.0f, 10.0f}));
}

TEST_F(TweenerTest, WaitsAndStays) {
  auto sleep = Record(Tweener::Sleep(0.5f, 7, clock));
  StepAt(0.25f);
  StepAt(0.75f);
  EXPECT_EQ(sleep->values, (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(sleep->completions, 1);
  auto held = Record(Tweener::Sleep(Tweener::Stay(2), 0.5f, clock));
  StepAt(1.0f);
  StepAt(1.6f);
  EXPECT_EQ(held->values, (std::vector<int>{2, 2, 2, 2}));
  EXPECT_EQ(held->completions, 1);
}

TEST_F(TweenerTest, ScaledClockStandsStillAtTimeScaleZero) {
  engine::Time::timeScale(0.0f);
  auto scaled = Record(Tweener::Play(Easing::Linear(0.05f), std::make_shared<TimeScheduler>()));
  auto unscaled = Record(Tweener::Play(Easing::Linear(0.05f), std::make_shared<UnscaledTimeScheduler>()));
  for (int i = 0; i < 10; ++i) runtime.Frame(kFrame);
  EXPECT_EQ(scaled->completions, 0);
  EXPECT_EQ(scaled->values.back(), 0.0f);
  EXPECT_EQ(unscaled->completions, 1);
  EXPECT_EQ(unscaled->values.back(), 1.0f);
}

TEST_F(TweenerTest, PausableSchedulerCountsRunningTime) {
  runtime.time().time = 10.0;
  PausableScheduler s;
  EXPECT_EQ(s.Now(), 0.0f);
  s.Resume();  // not paused: nothing changes
  runtime.time().time = 12.0;
  s.Pause();
  runtime.time().time = 17.0;
  EXPECT_EQ(s.Now(), 2.0f);
  EXPECT_TRUE(s.Paused());
  s.Resume();
  EXPECT_EQ(s.Now(), 2.0f);
  runtime.time().time = 18.0;
  EXPECT_EQ(s.Now(), 3.0f);
  // A second pause moves the frozen time to the running count of that moment.
  s.Pause();
  runtime.time().time = 21.0;
  s.Pause();
  EXPECT_EQ(s.Now(), 6.0f);
}

TEST_F(TweenerTest, DestroyingTheOwnerEndsThePlayAndItsContinuations) {
  engine::SceneObject* owner = engine::SceneObject::Create("owner");
  auto chained = Tweener::Play(Tweener::Play(0.0f, 1.0f, Easing::Linear(1.0f), clock), 2.0f, Easing::Linear(1.0f), clock);
  auto r = Record(Tweener::TiedTo(chained, owner));
  StepAt(1.5f);  // first play ends, the continuation starts (tied too)
  StepAt(2.0f);
  const size_t seen = r->values.size();
  engine::Destroy(owner);
  StepAt(2.2f);  // destroyed at the end of this frame
  StepAt(2.4f);
  StepAt(9.0f);
  EXPECT_LE(r->values.size(), seen + 1);
  EXPECT_EQ(r->completions, 0);
  EXPECT_EQ(rx::FrameRoutines::Count(rx::FramePhase::Update), 0);
}

}  // namespace
