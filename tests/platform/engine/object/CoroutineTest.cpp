// Coroutines and timers: when they resume, and that they stop with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// At this rate a wait of 0.05 s is about 3 frames, 0.1 s about 6 and 0.5 s about 30.
constexpr float kFrame = 1.0f / 60.0f;

// Each coroutine writes a step before or after its waits, so the order of steps shows when it was
// started and resumed.
class Runner : public Behaviour {
 public:
  std::vector<std::string> steps;

  Coroutine WaitSeconds(float s) {
    steps.push_back("begin");
    co_await WaitForSeconds(s);
    steps.push_back("scaled");
  }
  Coroutine WaitReal(float s) {
    co_await WaitForSecondsRealtime(s);
    steps.push_back("real");
  }
  Coroutine Frames() {
    steps.push_back("f0");
    co_await WaitForNextFrame{};
    steps.push_back("f1");
    co_await WaitForEndOfFrame{};
    steps.push_back("eof");
  }
  Coroutine Child() {
    steps.push_back("child");
    co_await WaitForNextFrame{};
    steps.push_back("child-done");
  }
  Coroutine Parent() {
    co_await Child();
    steps.push_back("parent-after-child");
    co_await Instant();
    steps.push_back("parent-after-instant");
  }
  Coroutine Instant() {
    steps.push_back("instant");
    co_return;
  }
  // The flag is read through the pointer on later frames, so it must outlive the coroutine.
  Coroutine Until(bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    steps.push_back("until");
  }
  // The task is taken by value, so the coroutine's frame holds it for as long as the wait lasts.
  Coroutine AwaitTask(rx::Task<int> t) {
    auto value = co_await t;
    steps.push_back("task " + std::to_string(value));
  }
  Coroutine Throws() {
    // Waiting first makes the exception come out of the frame loop and not out of StartCoroutine.
    co_await WaitForNextFrame{};
    throw std::runtime_error("bad step");
  }
};

class CoroutineTest : public ::testing::Test {
 protected:
  Runtime runtime;
  // The scene object owns the behaviour; after a test destroys that object, this pointer must not
  // be used.
  Runner* runner = nullptr;
  void SetUp() override { runner = SceneObject::Create("r")->AddComponent<Runner>(); }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) runtime.Frame(dt);
  }
};

TEST_F(CoroutineTest, StartRunsToFirstSuspensionAndFramesResumeInOrder) {
  runner->StartCoroutine(runner->Frames());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"f0"}));
  Frames(1);
  // A single frame passes both waits, since the end of the frame comes after the point where
  // next-frame waits resume.
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"f0", "f1", "eof"}));
  EXPECT_EQ(runner->RunningCoroutineCount(), 0u);
}

TEST_F(CoroutineTest, NextFrameBegunDuringUpdateResumesInTheFollowingFrame) {
  struct Starter : Behaviour {
    Runner* r = nullptr;
    bool done = false;
    void Update() override {
      // The coroutine suspends in the middle of a frame. If that same frame resumed it, "f1" would
      // already be there after the first call below.
      if (!done) r->StartCoroutine(r->Frames());
      done = true;
    }
  };
  auto* s = SceneObject::Create("s")->AddComponent<Starter>();
  s->r = runner;
  Frames(1);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"f0"}));
  Frames(1);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"f0", "f1", "eof"}));
}

TEST_F(CoroutineTest, ScaledAndRealtimeWaitsUnderTimeScaleZero) {
  runner->StartCoroutine(runner->WaitSeconds(0.5f));
  runner->StartCoroutine(runner->WaitReal(0.5f));
  // Stops game time only. The 40 frames are about 0.67 s of real time, enough for the real-time
  // wait, while the scaled one makes no progress.
  Time::timeScale(0.0f);
  Frames(40);  // 0.66 s of real time
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "real"}));
  Time::timeScale(1.0f);
  // 29 frames are about 0.483 s and 31 about 0.517, so the checks lie on both sides of the 0.5 s
  // wait and rounding cannot upset them.
  Frames(29);
  EXPECT_EQ(runner->steps.size(), 2u);
  Frames(2);
  EXPECT_EQ(runner->steps.back(), "scaled");
}

TEST_F(CoroutineTest, DeactivatingOrDestroyingOwnerStopsMidWait) {
  runner->StartCoroutine(runner->WaitSeconds(0.1f));
  runner->gameObject()->SetActive(false);
  EXPECT_EQ(runner->RunningCoroutineCount(), 0u);
  // Activating the object again does not bring the stopped coroutine back: after 30 frames the
  // steps still end at "begin".
  runner->gameObject()->SetActive(true);
  Frames(30);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"}));

  runner->steps.clear();
  runner->StartCoroutine(runner->WaitSeconds(0.1f));
  Destroy(runner->gameObject());
  Frames(30);  // the frame is freed with the owner; nothing resumes into a dead behaviour
  SUCCEED();
}

TEST_F(CoroutineTest, DisablingBehaviourStopsOnlyItsOwnCoroutines) {
  // A second behaviour on the same object shows that disabling acts on the component, not on the
  // whole object.
  auto* other = runner->gameObject()->AddComponent<Runner>();
  runner->StartCoroutine(runner->WaitSeconds(0.05f));
  other->StartCoroutine(other->WaitSeconds(0.05f));
  runner->enabled(false);
  Frames(10);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(other->steps, (std::vector<std::string>{"begin", "scaled"}));
}

TEST_F(CoroutineTest, StartOnInactiveObjectIsRefused) {
  runner->gameObject()->SetActive(false);
  CoroutineHandle h = runner->StartCoroutine(runner->Frames());
  // The handle can still be asked after a refusal. The body has not run at all, or "f0" would be
  // in the steps.
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(runner->steps.empty());
}

TEST_F(CoroutineTest, AwaitingChildAndCompletedWork) {
  runner->StartCoroutine(runner->Parent());
  // The child runs up to its own first wait inside StartCoroutine.
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"child"}));
  Frames(1);
  // The parent continues in the frame the child ends; an already finished child continues at once.
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"child", "child-done", "parent-after-child", "instant",
                                                     "parent-after-instant"}));
}

TEST_F(CoroutineTest, StoppingParentStopsAwaitedChild) {
  CoroutineHandle h = runner->StartCoroutine(runner->Parent());
  // Only the parent's handle is stopped. Had the child gone on, "child-done" would follow in the
  // next frame.
  runner->StopCoroutine(h);
  Frames(3);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"child"}));
}

TEST_F(CoroutineTest, PredicatesTasksAndExceptions) {
  bool flag = false;
  runner->StartCoroutine(runner->Until(&flag));
  rx::TaskCompletionSource<int> source;
  runner->StartCoroutine(runner->AwaitTask(source.GetTask()));
  runner->StartCoroutine(runner->AwaitTask(rx::Task<int>::FromResult(5)));  // complete: at once
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"task 5"}));
  // Two frames with the flag down and the task open, so that an early resume would show up.
  Frames(2);
  flag = true;
  source.SetResult(9);
  Frames(1);
  // The task's step comes before the predicate's, although the predicate's coroutine was started
  // first.
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"task 5", "task 9", "until"}));

  int errors = 0;
  Log::SetSink([&](LogLevel l, const std::string&) { errors += l == LogLevel::Error; });
  runner->StartCoroutine(runner->Throws());
  Frames(2);
  // The sink refers to a local variable and must be gone before the test returns.
  Log::Reset();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(runner->RunningCoroutineCount(), 0u);
}

TEST_F(CoroutineTest, TimersDelayedCallsAndDelayTask) {
  int oneShot = 0, owned = 0, repeats = 0;
  runtime.After(0.05f, [&] { ++oneShot; });
  runner->Invoke("owned", [&] { ++owned; }, 0.05f);
  runner->InvokeRepeating("tick", [&] { ++repeats; }, 0.0f, 0.1f);
  bool delayed = false;
  // The delay is in milliseconds: 100 is done after the six frames below.
  runtime.Delay(100).OnCompleted([&] { delayed = true; });
  EXPECT_TRUE(runner->IsInvoking("tick"));
  Frames(6);  // 0.1 s
  EXPECT_EQ(oneShot, 1);
  EXPECT_EQ(owned, 1);
  // With no initial delay and an interval of 0.1 s, the timer fires at the start and again at 0.1
  // s.
  EXPECT_EQ(repeats, 2);
  EXPECT_TRUE(delayed);
  runner->CancelInvoke("tick");
  EXPECT_FALSE(runner->IsInvoking("tick"));
  runner->Invoke("late", [&] { ++owned; }, 0.05f);
  DestroyImmediate(runner->gameObject());  // a delayed call dies with its owner
  Frames(6);
  // The count stays at 1 because the "late" call was dropped with its owner.
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(repeats, 2);
}

TEST_F(CoroutineTest, GlobalCoroutineSurvivesSceneObjects) {
  std::vector<int> seen;
  // The lambda captures nothing and takes the list as a parameter. Parameters are copied into the
  // coroutine's frame, while captures would stay in the lambda object.
  auto routine = [](std::vector<int>* out) -> Coroutine {
    out->push_back(1);
    co_await WaitForSeconds(0.05f);
    out->push_back(2);
  };
  CoroutineHandle h = StartGlobalCoroutine(routine(&seen));
  DestroyImmediate(runner->gameObject());
  // About 0.083 s, past the 0.05 s wait, with the runner's object already gone.
  Frames(5);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_FALSE(h.IsRunning());
}

}  // namespace
