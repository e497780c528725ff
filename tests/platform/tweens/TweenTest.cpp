// Tweens through their handles: values at chosen times for each loop mode, delays, clocks, kills with
// and without completing, kills by target and id, destroyed targets, and the ready-made forms on
// transforms and on components that only need the right members.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"
#include "platform/tweens/Tweens.h"

using namespace engine;
using tweens::Ease;
using tweens::LoopType;
using tweens::Tweener;

namespace {

// Fakes with the members the component templates look for, as fields or as getter/setter pairs.
class FakeSprite : public Behaviour {
 public:
  // A plain public field, so a fade has to read the whole colour, change alpha and leave the other
  // channels at 1.
  Color color = Color::white();
};
class FakeImage : public Behaviour {
 public:
  // Getter and setter share one name and differ by their parameters, the second member shape the
  // templates have to accept.
  Color color() const { return color_; }
  void color(const Color& c) { color_ = c; }
  float fillAmount() const { return fill_; }
  void fillAmount(float v) { fill_ = v; }

 private:
  Color color_ = Color::white();
  float fill_ = 1.0f;
};
class FakeGroup : public Behaviour {
 public:
  // DOFade could act on this or on the colour's alpha; having both members in one class forces the
  // choice that the test checks.
  float alpha = 1.0f;
  Color color = Color::red();  // alpha wins over the colour
};
class FakeCamera : public Behaviour {
 public:
  float orthographicSize = 5.0f;
};
class FakeBody : public Behaviour {
 public:
  Vector2 position() const { return pos; }
  // The sole way to move this body through a method, and it logs each call so a test can count the
  // writes per frame.
  void MovePosition(Vector2 p) { moves.push_back(p); pos = p; }
  Vector2 pos;
  std::vector<Vector2> moves;
};

class TweenTest : public ::testing::Test {
 protected:
  // Declared before obj because members are initialised in order, and the object has to be created
  // while this runtime exists. GoogleTest builds a new fixture for each test, so each one gets its
  // own runtime.
  Runtime runtime;
  SceneObject* obj = SceneObject::Create("mover");
  Transform* tr = obj->transform();
  // An exact binary fraction, so frame sums hit chosen times exactly.
  static constexpr float kFrame = 1.0f / 16.0f;
  // Sixteen frames make one second of unscaled time.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
  }
  float x() const { return tr->position().x; }
};

// Leaves a changed default and a running tween behind on purpose. The reset that the test program
// registers with ProcessState has to clear both before another test builds its runtime.
TEST_F(TweenTest, StartsCleanInEveryRuntime) {
  EXPECT_EQ(tweens::TotalActiveTweens(), 0);
  EXPECT_EQ(tweens::Settings::defaultEaseType, Ease::OutQuad);
  tweens::Settings::defaultEaseType = Ease::Linear;  // the next test must see OutQuad again
  tweens::DOMoveX(tr, 1.0f, 1.0f);
  EXPECT_EQ(tweens::TotalActiveTweens(), 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadOnScaledTime) {
  auto t = tweens::DOMoveX(tr, 4.0f, 1.0f);
  Step(8);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, which also tells it apart from a linear ease.
  EXPECT_NEAR(x(), 4.0f * 0.75f, 1e-4f);
  Time::timeScale(0.0f);
  // With the scale at zero these frames add no tween time, so the value must hold at 3 and then
  // finish in the eight frames after the scale is restored.
  Step(8);
  EXPECT_NEAR(x(), 3.0f, 1e-4f);
  Time::timeScale(1.0f);
  Step(8);
  EXPECT_NEAR(x(), 4.0f, 1e-5f);
  EXPECT_FALSE(t.IsActive());  // auto-killed on completion
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
  SceneObject* other = SceneObject::Create("other");
  Time::timeScale(0.0f);
  tweens::DOMoveX(tr, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  // The control case: the same tween without SetUpdate(true) must stay at its start during the
  // same frames.
  tweens::DOMoveX(other->transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
  bool called = false;
  tweens::DelayedCall(0.25f, [&] { called = true; });  // unscaled by default
  Step(8);
  EXPECT_NEAR(x(), 0.5f, 1e-5f);
  EXPECT_EQ(other->transform()->position().x, 0.0f);
  EXPECT_TRUE(called);
}

// The time counts from the start of the whole tween across its loops, not from the start of the
// current pass.
struct LoopCase {
  LoopType type;
  float time;
  float expected;
};

// At 1.25 the tween is a quarter into its second pass: Restart gives 0.25, Yoyo runs back from 1
// to 0.75, and Incremental adds the finished pass for 1.25. At exactly 3.0 Restart must hold 1 and
// not wrap to 0.
TEST_F(TweenTest, LoopModesAtChosenTimes) {
  // 0 to 1 in one second, three loops, linear.
  const LoopCase cases[] = {
      {LoopType::Restart, 0.5f, 0.5f},      {LoopType::Restart, 1.25f, 0.25f},
      {LoopType::Restart, 2.75f, 0.75f},    {LoopType::Restart, 3.0f, 1.0f},
      {LoopType::Yoyo, 1.25f, 0.75f},       {LoopType::Yoyo, 2.25f, 0.25f},
      {LoopType::Yoyo, 3.0f, 1.0f},         {LoopType::Incremental, 1.25f, 1.25f},
      {LoopType::Incremental, 2.5f, 2.5f},  {LoopType::Incremental, 3.0f, 3.0f},
      {LoopType::Restart, 9.0f, 1.0f},  // past the end holds the end
  };
  for (const auto& c : cases) {
    // Fresh for each case, because the tween takes its start value from the getter and a leftover
    // value would shift the expected results.
    float v = 0.0f;
    auto t = tweens::To([&] { return v; }, [&](float n) { v = n; }, 1.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetLoops(3, c.type)
                 .SetAutoKill(false);
    t.Goto(c.time);
    EXPECT_NEAR(v, c.expected, 1e-5f) << "loop type " << static_cast<int>(c.type) << " at " << c.time;
    // Auto-kill is off and the lambdas refer to v, so the tween has to go before v leaves scope at
    // the end of this iteration.
    t.Kill();
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  int steps = 0, completes = 0;
  auto t = tweens::DOMoveX(tr, 1.0f, 0.5f)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Yoyo)
               .OnStepComplete([&] { ++steps; })
               .OnComplete([&] { ++completes; });
  // Twenty full loops bring the value back to 0; the 21st runs forward and is halfway after 0.125
  // s, hence 0.5.
  Step(16 * 10 + 4);  // 10.25 s: an even number of half-second loops, then a quarter
  EXPECT_NEAR(x(), 0.5f, 1e-3f);
  EXPECT_EQ(steps, 20);
  t.Complete();  // ignored for endless loops
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completes, 0);
  // Without a last loop there is no finite end, which is also why Complete has nothing to jump to.
  EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsTakenWhenTheTweenStarts) {
  int starts = 0;
  auto t = tweens::DOMoveX(tr, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { ++starts; });
  // Three frames are 0.1875 s, still inside the 0.25 s delay.
  Step(3);
  EXPECT_EQ(starts, 0);
  tr->position(Vector3(2, 0, 0));  // moved during the delay: the tween starts from here
  Step(1);
  EXPECT_EQ(starts, 1);
  // The fourth frame ends exactly on the delay, so the tween starts with no time left over and has
  // not moved yet.
  EXPECT_EQ(x(), 2.0f);
  Step(4);
  EXPECT_NEAR(x(), 2.0f + 8.0f * 0.25f, 1e-4f);
  // Elapsed leaves the delay out: eight frames have run, but only the last four count.
  EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-6f);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  for (bool complete : {false, true}) {
    // The start value is read from the object, so without this the second round would begin where
    // the first one ended.
    tr->position(Vector3::zero());
    int completes = 0, kills = 0;
    auto t = tweens::DOMoveX(tr, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] {
      ++kills;
    });
    Step(4);
    t.Kill(complete);
    EXPECT_NEAR(x(), complete ? 8.0f : 2.0f, 1e-4f);
    EXPECT_EQ(completes, complete ? 1 : 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    // A stale handle does nothing.
    t.Kill(true);
    // Handles may outlive their tween, so calls on a dead one must neither move the object nor
    // fire callbacks again. The counts and position below check this.
    t.Restart();
    t.Complete();
    // Longer than the 0.75 s the tween had left, so one that had survived its kill would be seen
    // moving.
    Step(20);
    EXPECT_NEAR(x(), complete ? 8.0f : 2.0f, 1e-4f);
    EXPECT_EQ(completes + kills, complete ? 2 : 1);
  }
}

TEST_F(TweenTest, KillByTargetThroughAnyComponentOfTheObject) {
  auto* sprite = obj->AddComponent<FakeSprite>();
  SceneObject* other = SceneObject::Create("other");
  tweens::DOMoveX(tr, 1.0f, 1.0f);
  tweens::DOFade(sprite, 0.0f, 1.0f);
  auto kept = tweens::DOMoveX(other->transform(), 1.0f, 1.0f);
  EXPECT_TRUE(tweens::IsTweening(obj));
  EXPECT_TRUE(tweens::IsTweening(tr));
  // The count includes the fade on the sprite and the move on the transform, because both belong
  // to the same object.
  EXPECT_EQ(tweens::Kill(sprite), 2);  // the sprite names its object, so the move goes too
  EXPECT_FALSE(tweens::IsTweening(tr));
  EXPECT_TRUE(kept.IsActive());
  EXPECT_EQ(tweens::DOKill(obj), 0);
}

TEST_F(TweenTest, KillAndCompleteById) {
  float a = 0.0f, b = 0.0f;
  tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetId("popup");
  tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetId("other");
  EXPECT_EQ(tweens::Complete("popup"), 1);
  EXPECT_EQ(a, 1.0f);
  // Completing also removes the tween, since auto-kill was left on.
  EXPECT_FALSE(tweens::IsTweening("popup"));
  EXPECT_EQ(tweens::Kill("other"), 1);
  EXPECT_EQ(tweens::Kill(std::string_view("")), 0);
  EXPECT_EQ(tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
  int calls = 0;
  // All three callbacks feed one counter, so a completion or kill reported for the destroyed
  // object would raise it just as an update would.
  auto t = tweens::DOMoveX(tr, 1.0f, 1.0f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; }).OnUpdate([&] {
    ++calls;
  });
  Step(1);
  // Drops the update from the frame before the destruction; from here the counter covers just the
  // frames under test.
  calls = 0;
  Destroy(obj);
  Step(2);  // destroyed at the end of the first of these frames
  EXPECT_FALSE(t.IsActive());
  EXPECT_LE(calls, 1);  // at most the update of the frame the object was still alive in
  EXPECT_EQ(tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, CompleteRestartAndRewindWithoutAutoKill) {
  int completes = 0;
  auto t = tweens::DOMoveX(tr, 4.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
  Step(4);
  t.Complete();
  EXPECT_EQ(x(), 4.0f);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  t.Restart();
  EXPECT_EQ(x(), 0.0f);  // the captured start value, not the current one
  Step(8);
  EXPECT_NEAR(x(), 2.0f, 1e-4f);
  t.Rewind();
  EXPECT_EQ(x(), 0.0f);
  // Rewinding also pauses: these frames must leave the value at 0 until Play is called.
  Step(4);
  EXPECT_EQ(x(), 0.0f);
  t.Play();
  Step(16);
  // One completion comes from the Complete call and one from the final full run. The restarted run
  // in between was rewound halfway and adds none.
  EXPECT_EQ(completes, 2);
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, PlayBackwardsReturnsToTheStartAndStops) {
  auto t = tweens::DOMoveX(tr, 4.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  Step(8);
  t.PlayBackwards();
  Step(4);
  EXPECT_NEAR(x(), 1.0f, 1e-4f);
  // Four frames would reach the start; the extra six show that the value stops at 0 and does not
  // run past it.
  Step(10);
  EXPECT_EQ(x(), 0.0f);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, FromRelativeAndIntegerValues) {
  tr->position(Vector3(5, 0, 0));
  // From swaps the ends: the tween runs from 1 to the current position 5, so halfway is 3.
  tweens::DOMoveX(tr, 1.0f, 1.0f).SetEase(Ease::Linear).From();
  EXPECT_EQ(x(), 1.0f);  // jumps to the from value at once
  Step(8);
  EXPECT_NEAR(x(), 3.0f, 1e-4f);

  SceneObject* o2 = SceneObject::Create("relative");
  o2->transform()->localScale(Vector3(2, 2, 2));
  // Relative makes the given value an offset: the scale goes from 2 to 3 and passes 2.5 halfway.
  tweens::DOScale(o2->transform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetRelative();
  Step(8);
  EXPECT_NEAR(o2->transform()->localScale().y, 2.5f, 1e-4f);

  // Integers round to the nearest, halves to even: 2.5 gives 2 and 7.5 gives 8.
  int32_t n = 0;
  auto t = tweens::To([&] { return n; }, [&](int32_t v) { n = v; }, 10, 1.0f).SetEase(Ease::Linear);
  t.Goto(0.25f);
  EXPECT_EQ(n, 2);
  t.Goto(0.75f);
  EXPECT_EQ(n, 8);
  t.Goto(0.3125f);
  EXPECT_EQ(n, 3);
}

TEST_F(TweenTest, RotationModes) {
  // For the two AxisAdd modes endZ is an amount to add, not a final angle: 90 plus half of 90 is
  // 135, and 90 plus a quarter of -180 is 45.
  struct Case {
    tweens::RotateMode mode;
    float startZ, endZ, time, expectedZ;
  };
  const Case cases[] = {
      {tweens::RotateMode::Fast, 350.0f, 10.0f, 0.25f, 355.0f},        // the short way, through 0
      {tweens::RotateMode::FastBeyond360, 0.0f, 720.0f, 0.25f, 180.0f},  // two full turns
      {tweens::RotateMode::LocalAxisAdd, 90.0f, 90.0f, 0.5f, 135.0f},
      {tweens::RotateMode::WorldAxisAdd, 90.0f, -180.0f, 0.25f, 45.0f},
  };
  for (const auto& c : cases) {
    tr->eulerAngles(Vector3(0, 0, c.startZ));
    auto t = tweens::DORotate(tr, Vector3(0, 0, c.endZ), 1.0f, c.mode).SetEase(Ease::Linear);
    t.Goto(c.time);
    // Compares rotations and not angles, because one rotation can be written with different Euler
    // angles.
    EXPECT_TRUE(tr->rotation() == Quaternion::Euler(0, 0, c.expectedZ))
        << "mode " << static_cast<int>(c.mode) << ": " << tr->eulerAngles().z;
    // All cases turn the same transform, so each tween must be gone before the next case sets its
    // start.
    t.Kill();
  }
}

TEST_F(TweenTest, EaseFromACurveOrAFunction) {
  float v = 0.0f;
  // The curve's own time span maps onto the tween: halfway reads the curve at 1 of 0..2.
  auto t = tweens::To([&] { return v; }, [&](float n) { v = n; }, 1.0f, 1.0f)
               .SetEase(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 3.0f));
  // The curve's output is used as it is, even above 1: it reads 1.5 here, so the value passes the
  // target of 1.
  t.Goto(0.5f);
  EXPECT_NEAR(v, 1.5f, 1e-4f);
  t.SetEase([](float s) { return s * s * s; });
  t.Goto(0.5f);
  // The start value stays the 0 captured earlier although v had reached 1.5; taking it again from
  // there would give about 1.44.
  EXPECT_NEAR(v, 0.125f, 1e-5f);
}

TEST_F(TweenTest, ComponentTemplatesOnFieldsAndProperties) {
  auto* sprite = obj->AddComponent<FakeSprite>();
  auto* image = obj->AddComponent<FakeImage>();
  auto* group = obj->AddComponent<FakeGroup>();
  auto* cam = obj->AddComponent<FakeCamera>();
  auto* body = obj->AddComponent<FakeBody>();
  const auto lin = Ease::Linear;
  tweens::DOFade(sprite, 0.0f, 1.0f).SetEase(lin);
  tweens::DOColor(image, Color::black(), 1.0f).SetEase(lin);
  // The target is clamped before the tween runs, so halfway is 0.5; clamping each written value
  // instead would already read 0.
  tweens::DOFillAmount(image, -3.0f, 1.0f).SetEase(lin);  // clamped to 0
  tweens::DOFade(group, 0.5f, 1.0f).SetEase(lin);
  tweens::DOOrthoSize(cam, 7.0f, 1.0f).SetEase(lin);
  tweens::DOMove(body, Vector2(4, 2), 1.0f).SetEase(lin);
  Step(8);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(sprite->color.r, 1.0f, 1e-5f);
  EXPECT_NEAR(image->color().g, 0.5f, 1e-5f);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-5f);
  EXPECT_NEAR(group->alpha, 0.75f, 1e-5f);
  EXPECT_EQ(group->color, Color::red());
  EXPECT_NEAR(cam->orthographicSize, 6.0f, 1e-5f);
  // Eight frames, eight calls: the tween goes through MovePosition exactly once per frame, with no
  // extra write when it starts.
  EXPECT_EQ(body->moves.size(), 8u);
  EXPECT_TRUE(body->pos == Vector2(2, 1));
}

TEST_F(TweenTest, JumpShakeAndPunchEndWhereTheyShould) {
  auto jump = tweens::DOJump(tr, Vector3(4, 0, 0), 2.0f, 1, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  jump.Goto(0.5f);
  EXPECT_NEAR(tr->position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(tr->position().y, 2.0f, 1e-4f);  // the top of the hop
  jump.Goto(1.0f);
  EXPECT_TRUE(tr->position() == Vector3(4, 0, 0));
  jump.Kill();

  // A seeded generator shakes the same way twice; every shake settles back on the start.
  auto shakeAt = [&](float time) {
    // Seeding has to come before the shake is made and sampled, so that both runs draw the same
    // random numbers.
    Random::InitState(7);
    tr->localPosition(Vector3(1, 1, 0));
    auto s = tweens::DOShakePosition(tr, 1.0f, 0.5f).SetAutoKill(false);
    s.Goto(time);
    const Vector3 p = tr->localPosition();
    // Auto-kill is off, so a shake left alive would go on driving the transform during the next
    // sample.
    s.Kill();
    return p;
  };
  const Vector3 mid = shakeAt(0.3f);
  EXPECT_TRUE(mid == shakeAt(0.3f));
  EXPECT_FALSE(mid == Vector3(1, 1, 0));
  EXPECT_LE(std::fabs(mid.x - 1.0f), 0.5f + 1e-5f);
  EXPECT_EQ(mid.z, 0.0f);  // a float strength shakes in the plane
  EXPECT_TRUE(shakeAt(1.0f) == Vector3(1, 1, 0));

  tr->localScale(Vector3::one());
  auto punch = tweens::DOPunchScale(tr, Vector3(0.5f, 0.5f, 0), 1.0f).SetAutoKill(false);
  punch.Goto(1.0f);
  // A punch is an offset that dies out, so the scale must return to exactly where it began.
  EXPECT_TRUE(tr->localScale() == Vector3::one());
}

TEST_F(TweenTest, PathTweensFollowThePath) {
  tweens::BezierPath path({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}});
  auto t = tweens::DOPath(tr, path, 1.0f, true).SetEase(Ease::Linear).SetAutoKill(false);
  t.Goto(0.5f);
  EXPECT_TRUE(tr->position() == Vector3(0, 1.5f, 0));
  // The path rises along y, and the last argument of DOPath makes the object face its travel, a
  // quarter turn about z.
  EXPECT_TRUE(tr->rotation() == Quaternion::Euler(0, 0, 90));
  t.Kill();

  // Waypoints start from where the object is when the tween starts.
  tr->position(Vector3(1, 0, 0));
  // The two legs, (1,0) to (3,0) and on to (3,2), are both 2 long, so half the time at even speed
  // lands on the corner.
  auto w = tweens::DOPath(tr, {Vector3(3, 0, 0), Vector3(3, 2, 0)}, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  w.Goto(0.5f);
  EXPECT_TRUE(tr->position() == Vector3(3, 0, 0));
  w.Goto(1.0f);
  EXPECT_TRUE(tr->position() == Vector3(3, 2, 0));
  w.Kill();
  // One point is too few for a cubic segment, which needs two controls and an end besides the
  // start. The call answers with an empty handle.
  EXPECT_FALSE(tweens::DOPath(tr, {Vector3(1, 1, 0)}, 1.0f, tweens::PathType::CubicBezier).IsActive());
}

TEST_F(TweenTest, NullTargetsGiveEmptyHandles) {
  // Chained setters must also accept an empty handle, so callers can build a tween without
  // checking the target first.
  auto t = tweens::DOMove(static_cast<Transform*>(nullptr), Vector3::one(), 1.0f).SetEase(Ease::InBack).SetLoops(2);
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);
  EXPECT_EQ(tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrStartOthers) {
  // Declared outside the callback so the handle is still there to check after the frame that fills
  // it.
  Tweener second;
  auto first = tweens::DOMoveX(tr, 1.0f, 0.25f).SetEase(Ease::Linear);
  // Attached after first has been initialised, because the lambda refers to that handle and kills
  // through it. x is 0.25 after one frame and 0.5 after two, so the kill happens in the second.
  first.OnUpdate([&] {
    if (x() >= 0.5f) {
      first.Kill();
      second = tweens::DOMoveY(tr, 1.0f, 0.25f).SetEase(Ease::Linear);
    }
  });
  Step(2);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(tr->position().y, 0.0f);  // made during the pass: moves from the next frame
  Step(1);
  EXPECT_NEAR(tr->position().y, 0.25f, 1e-5f);
}

// The handle is taken by value because a coroutine keeps copies of such parameters while
// suspended; a reference could dangle. The flag is a pointer, so the caller must keep it alive
// until the coroutine ends.
Coroutine WaitFor(Tweener t, bool* done) {
  co_await t.WaitForCompletion();
  *done = true;
}

class Waiter : public Behaviour {};

TEST_F(TweenTest, CoroutinesWaitForCompletion) {
  auto* w = obj->AddComponent<Waiter>();
  bool done = false;
  auto t = tweens::DOMoveX(tr, 1.0f, 0.25f);
  w->StartCoroutine(WaitFor(t, &done));
  // Three frames are 0.1875 s, short of the 0.25 s duration. The fourth completes the tween, and
  // the two after it leave the coroutine time to resume.
  Step(3);
  EXPECT_FALSE(done);
  Step(3);
  EXPECT_TRUE(done);
}

}  // namespace
