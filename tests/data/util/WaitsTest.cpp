// The timing helpers: when WaitTime calls back and when it never does, delayed showing of an object
// (also one destroyed first), clip and track completion, scale pulses and named clip lengths.
#include "data/util/Waits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/tweens/Tweens.h"

namespace {

// Runs the timing helpers on a Runtime stepped by hand in frames of 1/60 s, so a delay is checked
// as a number of frames and not against a clock: 0.1 s is 6 frames. The fixture supplies that
// runtime and a host behaviour, which owns the coroutines of the WaitTime and TWLEWait tests. The
// other helpers take an object, clip, task or animator and need no host. Most callbacks count into
// locals captured by reference, so a test can tell a missing call from a repeated one.
constexpr float kFrame = 1.0f / 60.0f;

class Host : public engine::Behaviour {};

class WaitsTest : public ::testing::Test {
 protected:
  // Declared before host on purpose: members are initialised in order, so the runtime exists when
  // host's initialiser creates its scene object.
  engine::Runtime runtime;
  Host* host = engine::SceneObject::Create("host")->AddComponent<Host>();

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
  }
};

TEST_F(WaitsTest, WaitTimeZeroCallsBackOnTheNextFrame) {
  runtime.Frame(kFrame);
  int calls = 0;
  host->StartCoroutine(Util::WaitTime(0.0f, [&] { ++calls; }));
  // Even a wait of zero does not call back from inside StartCoroutine; the call comes with the
  // next frame, and only once.
  EXPECT_EQ(calls, 0);
  runtime.Frame(kFrame);
  EXPECT_EQ(calls, 1);
  Frames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(WaitsTest, WaitTimeNeverCallsBackOnceItsOwnerIsDisabledOrGone) {
  int calls = 0;
  host->StartCoroutine(Util::WaitTime(0.1f, [&] { ++calls; }));
  // A short disable is enough to cancel the call: enabling the behaviour again does not bring it
  // back. The 30 frames below are 0.5 s, well past the 0.1 s wait.
  host->enabled(false);
  host->enabled(true);
  Host* other = engine::SceneObject::Create("other")->AddComponent<Host>();
  other->StartCoroutine(Util::WaitTime(0.1f, [&] { ++calls; }));
  engine::Destroy(other->gameObject());
  Frames(30);
  EXPECT_EQ(calls, 0);
  host->StartCoroutine(Util::WaitTime(0.1f, nullptr));  // no action: nothing to call
  Frames(30);
}

TEST_F(WaitsTest, TWLEWaitWithNothingWaitsOneFrame) {
  runtime.Frame(kFrame);
  int calls = 0;
  ObjectUtils::TWLEWait(host, nullptr, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  runtime.Frame(kFrame);
  EXPECT_EQ(calls, 1);
  // Without an owner there is nothing to run the wait on, which the caller can tell from the
  // invalid handle.
  EXPECT_FALSE(ObjectUtils::TWLEWait(nullptr, engine::WaitForSeconds(1), [&] { ++calls; }).IsValid());
}

TEST_F(WaitsTest, ShowDelayHidesThenShowsAtItsOwnScale) {
  engine::SceneObject* obj = engine::SceneObject::Create("badge");
  obj->transform()->localScale(engine::Vector3(2, 2, 2));
  Util::ShowDelay(obj, 0.2f, false);
  EXPECT_FALSE(obj->activeSelf());
  // The delay of 0.2 s is 12 frames: after 6 the object is still hidden, after 14 it has to be
  // visible.
  Frames(6);
  EXPECT_FALSE(obj->activeSelf());
  Frames(8);
  EXPECT_TRUE(obj->activeSelf());
  EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(2, 2, 2));
}

TEST_F(WaitsTest, ShowDelayWithScaleShowsTheObjectAlreadyGrowing) {
  engine::SceneObject* obj = engine::SceneObject::Create("badge");
  Util::ShowDelay(obj, 0.1f, true);
  Frames(8);
  ASSERT_TRUE(obj->activeSelf());
  Frames(12);  // about 0.2 s into the 0.25 s way up
  // The growth goes past the resting scale, so a value above 1 is expected near the top; half a
  // second later it has settled at 1.
  EXPECT_GT(obj->transform()->localScale().x, 1.0f);
  Frames(30);
  EXPECT_NEAR(obj->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(WaitsTest, ShowDelayOfAnObjectDestroyedFirstDoesNothing) {
  engine::SceneObject* obj = engine::SceneObject::Create("gone");
  Util::ShowDelay(obj, 0.1f, true);
  // Destroyed while the delay is still pending, so the delayed step comes due for an object that
  // is gone.
  engine::Destroy(obj);
  Frames(20);  // must neither touch the freed object nor fail
  SUCCEED();
}

TEST_F(WaitsTest, OnCompletedWithoutAClipWaitsOneAndAHalfSeconds) {
  int calls = 0;
  // The empty pointer is given its type so that the call picks the clip overload and not the one
  // taking a task. The 1.5 s are 90 frames: not over after 40, over after 100. The 0.5 s clip is
  // done within the first 40.
  Pellar_Tavlin::Common::Extension::OnCompleted(std::shared_ptr<engine::AnimationClip>(), [&] { ++calls; });
  auto clip = std::make_shared<engine::AnimationClip>("jump", 0.5f);
  int clipCalls = 0;
  Pellar_Tavlin::Common::Extension::OnCompleted(clip, [&] { ++clipCalls; });
  Frames(40);  // 0.67 s
  EXPECT_EQ(clipCalls, 1);
  EXPECT_EQ(calls, 0);
  Frames(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(WaitsTest, PendingTrackEntrySubscribesWhenItArrivesAndFailuresAreSwallowed) {
  rx::TaskCompletionSource<skeleton::TrackEntry*> pending;
  int calls = 0;
  Pellar_Tavlin::Common::Extension::OnCompleted(pending.GetTask(), [&] { ++calls; });
  rx::TaskCompletionSource<skeleton::TrackEntry*> failing;
  Pellar_Tavlin::Common::Extension::OnCompleted(failing.GetTask(), [&] { ++calls; });
  failing.TrySetException(std::make_exception_ptr(std::runtime_error("no skeleton")));

  skeleton::TrackEntry entry;
  // No frame runs in this test, so the subscription has to be made while SetResult delivers the
  // entry; otherwise the Complete calls below would find no listener.
  pending.SetResult(&entry);
  entry.Complete(&entry);
  entry.Complete(&entry);  // every loop
  EXPECT_EQ(calls, 2);
}

TEST_F(WaitsTest, DoScaleAgainMidPulseRestsAtTheTrueScale) {
  engine::SceneObject* obj = engine::SceneObject::Create("reward");
  int done = 0;
  Pellar_Tavlin::Common::Extension::DoScale(obj, 1.25f, 0.25f, 0.15f, [&] { ++done; });
  Frames(5);
  // Five frames in, the scale is no longer 1. If the new pulse took that as its resting size, the
  // object would end up the wrong size, so the first pulse is brought to its end before the second
  // starts.
  Pellar_Tavlin::Common::Extension::DoScale(obj, 1.25f, 0.25f, 0.15f, [&] { ++done; });
  EXPECT_EQ(done, 1);  // the running pulse was finished, its action included
  Frames(60);
  EXPECT_EQ(done, 2);
  EXPECT_NEAR(obj->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(WaitsTest, ScaleOneTimeIsAbsolute) {
  engine::SceneObject* obj = engine::SceneObject::Create("item");
  obj->transform()->localScale(engine::Vector3(0.2f, 0.2f, 0.2f));
  bool done = false;
  // The object starts at 0.2, so a target of 1 read as a factor would leave it at 0.2; it has to
  // end at 1.
  Pellar_Tavlin::Common::Extension::ScaleOneTime(obj, 1.0f, 0.1f, [&] { done = true; });
  Frames(10);
  EXPECT_TRUE(done);
  EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(WaitsTest, AnimationLengthByExactNameElseFour) {
  auto* animator = engine::SceneObject::Create("mother")->AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::RuntimeAnimatorController>();
  controller->AddClip("Idle", 1.0f);
  controller->AddClip("Win", 3.0f);
  animator->runtimeAnimatorController(controller);
  struct Case {
    const char* name;
    float speed;
    float expected;
  };
  // A found clip's length is divided by the speed: 3 s at speed 2 gives 1.5 s. The fallback of 4
  // is not divided, as the "win" row shows: it stays 4 at speed 2. Names are matched with their
  // case.
  const Case cases[] = {{"Win", 2.0f, 1.5f}, {"Win", 1.0f, 3.0f}, {"win", 2.0f, 4.0f}, {"Run", 1.0f, 4.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Pellar_Tavlin::Common::Extension::GetAnimationLenght(animator, c.name, c.speed), c.expected)
        << c.name;
  // A null animator gets the same fallback.
  EXPECT_FLOAT_EQ(Pellar_Tavlin::Common::Extension::GetAnimationLenght(nullptr, "Win", 1.0f), 4.0f);
}

}  // namespace
