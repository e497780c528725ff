// Sequences: where append, join, insert, intervals, prepends and callbacks land on the timeline,
// tweens of one property in a row, loops of a whole sequence, kills and what nested tweens may do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tweens/Tweens.h"

using namespace engine;
using tweens::Ease;
using tweens::LoopType;
using tweens::Sequence;
using tweens::Tweener;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  Runtime runtime;
  static constexpr float kFrame = 1.0f / 16.0f;
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
  }
  // A linear 0 -> 1 tween of a plain value.
  Tweener Value(float& v, float duration) {
    return tweens::To([&v] { return v; }, [&v](float n) { v = n; }, 1.0f, duration).SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, TimelinePlacement) {
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<std::string> calls;
  // a: 0..1, b joins a: 0..0.5, interval to 1.5, c: 1.5..2.5, d inserted at 0.25..0.75,
  // a callback at the end (2.5) and one prepended at 0.
  Sequence s = tweens::NewSequence()
                   .Append(Value(a, 1.0f))
                   .Join(Value(b, 0.5f))
                   .AppendInterval(0.5f)
                   .Append(Value(c, 1.0f))
                   .Insert(0.25f, Value(d, 0.5f))
                   .AppendCallback([&] { calls.push_back("end"); })
                   .PrependCallback([&] { calls.push_back("start"); });
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  struct Row {
    float time, a, b, c, d;
  };
  const Row rows[] = {
      {0.25f, 0.25f, 0.5f, 0.0f, 0.0f},
      {0.5f, 0.5f, 1.0f, 0.0f, 0.5f},
      {1.25f, 1.0f, 1.0f, 0.0f, 1.0f},
      {2.0f, 1.0f, 1.0f, 0.5f, 1.0f},
      {2.5f, 1.0f, 1.0f, 1.0f, 1.0f},
  };
  for (const auto& r : rows) {
    s.Goto(r.time);
    EXPECT_NEAR(a, r.a, 1e-5f) << r.time;
    EXPECT_NEAR(b, r.b, 1e-5f) << r.time;
    EXPECT_NEAR(c, r.c, 1e-5f) << r.time;
    EXPECT_NEAR(d, r.d, 1e-5f) << r.time;
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
}

TEST_F(SequenceTest, PrependMovesEverythingLater) {
  float a = 0, b = 0;
  Sequence s = tweens::NewSequence().Append(Value(a, 1.0f)).Prepend(Value(b, 0.5f)).PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
  s.Goto(0.5f);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
  EXPECT_EQ(a, 0.0f);
  s.Goto(1.25f);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
}

TEST_F(SequenceTest, TweensOfOnePropertyPlayInTurnAndYoyoBack) {
  SceneObject* o = SceneObject::Create("box");
  Transform* t = o->transform();
  // The second move starts from where the first ended, not from where the object was at build time.
  Sequence s = tweens::NewSequence()
                   .Append(tweens::DOMoveX(t, 2.0f, 1.0f).SetEase(Ease::Linear))
                   .Append(tweens::DOMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear))
                   .SetLoops(2, LoopType::Yoyo);
  const float expected[][2] = {{0.5f, 1.0f}, {1.5f, 3.0f}, {2.0f, 4.0f}, {2.5f, 3.0f}, {3.5f, 1.0f}, {4.0f, 0.0f}};
  for (const auto& e : expected) {
    s.Goto(e[0]);
    EXPECT_NEAR(t->position().x, e[1], 1e-4f) << "at " << e[0];
  }
}

TEST_F(SequenceTest, RestartLoopsRewindAndFireCallbacksEachPass) {
  float a = 0;
  int ticks = 0, steps = 0, completes = 0;
  Sequence s = tweens::NewSequence()
                   .AppendCallback([&] { ++ticks; })
                   .Append(Value(a, 0.5f).OnComplete([&] { ++completes; }))
                   .SetLoops(3, LoopType::Restart)
                   .OnStepComplete([&] { ++steps; });
  Step(12);  // 0.75 s: into the second pass
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(completes, 1);
  Step(20);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillWithAndWithoutCompleting) {
  for (bool complete : {false, true}) {
    float a = 0, b = 0;
    int childCompletes = 0, seqCompletes = 0, callbacks = 0;
    Sequence s = tweens::NewSequence()
                     .Append(Value(a, 0.5f))
                     .Append(Value(b, 0.5f).OnComplete([&] { ++childCompletes; }))
                     .AppendCallback([&] { ++callbacks; })
                     .OnComplete([&] { ++seqCompletes; });
    Step(4);
    s.Kill(complete);
    EXPECT_NEAR(a, complete ? 1.0f : 0.5f, 1e-5f);
    EXPECT_EQ(b, complete ? 1.0f : 0.0f);
    EXPECT_EQ(childCompletes + seqCompletes + callbacks, complete ? 3 : 0);
    EXPECT_FALSE(s.IsActive());
    Step(20);
    EXPECT_EQ(b, complete ? 1.0f : 0.0f);
  }
}

TEST_F(SequenceTest, NestedTweensAreDrivenOnlyByTheirSequence) {
  float a = 0;
  Tweener child = Value(a, 1.0f);
  Sequence s = tweens::NewSequence().Append(child);
  EXPECT_TRUE(child.IsNested());
  EXPECT_EQ(tweens::TotalActiveTweens(), 1);  // only the sequence runs on its own
  Step(4);
  child.Kill();
  child.Pause();
  Step(4);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  EXPECT_TRUE(child.IsActive());
  // Once playing, the sequence takes no more pieces; a tween cannot join twice.
  float b = 0;
  Tweener late = Value(b, 1.0f);
  s.Append(late);
  EXPECT_FALSE(late.IsNested());
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Sequence other = tweens::NewSequence();
  other.Append(child).Append(other);
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
}

TEST_F(SequenceTest, ADestroyedTargetDropsOnlyItsTween) {
  SceneObject* doomed = SceneObject::Create("doomed");
  float a = 0;
  Sequence s = tweens::NewSequence()
                   .Append(tweens::DOMoveX(doomed->transform(), 1.0f, 1.0f))
                   .Join(Value(a, 1.0f));
  Step(2);
  Destroy(doomed);
  Step(6);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  EXPECT_TRUE(s.IsActive());
  Step(8);
  EXPECT_FALSE(s.IsActive());  // completed and auto-killed
}

TEST_F(SequenceTest, EmptyAndCallbackOnlySequencesFinishInTheirFirstFrame) {
  int calls = 0;
  Sequence s = tweens::NewSequence().AppendCallback([&] { ++calls; }).OnComplete([&] { ++calls; });
  Sequence empty = tweens::NewSequence();
  Step(1);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(SequenceTest, DelayedSequenceAndDelayedChild) {
  float a = 0, b = 0;
  Sequence s = tweens::NewSequence().Append(Value(a, 0.5f)).Append(Value(b, 0.5f).SetDelay(0.25f)).SetDelay(0.25f);
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  Step(4);
  EXPECT_EQ(a, 0.0f);
  Step(8);  // 0.5 s into the timeline: a done, b still waiting out its delay
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 0.0f);
  Step(8);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
}

}  // namespace
