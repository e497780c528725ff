// The order of lifecycle calls across instantiate, activate, deactivate and destroy: the reference for
// how the frame loop treats objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/system/Application.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// Points at the running test's log and is null between tests. The fixture's log is destroyed
// before its runtime, so TearDown clears this pointer to keep a late callback from writing into a
// dead list.
std::vector<std::string>* calls = nullptr;

// Logs each lifecycle call as "label.Method". The two hooks let a test act from inside Awake or
// Update, and they run after the call has been noted.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string l = "") : label(std::move(l)) {}
  std::string label;
  std::function<void(Recorder*)> onUpdate;
  std::function<void(Recorder*)> onAwake;

  void Note(const char* what) {
    if (calls) calls->push_back(label + "." + what);
  }
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  Runtime runtime;
  std::vector<std::string> log;
  void SetUp() override { calls = &log; }
  void TearDown() override { calls = nullptr; }

  // Outside a batch, AddComponent runs Awake and OnEnable at once on an active object, so both are
  // in the log when this returns.
  Recorder* Make(const std::string& label, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(label, parent);
    return o->AddComponent<Recorder>(label);
  }
  // Empties the log as it is read, so each check sees only the calls since the previous one.
  std::vector<std::string> Take() {
    auto out = log;
    log.clear();
    return out;
  }
  static constexpr float kFrame = 1.0f / 60.0f;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, BatchBuildsTreeThenAwakesInPreOrder) {
  Recorder *parent, *child;
  {
    // Holds back every Awake until the block ends. The child's component is added first, yet the
    // root awakes first, so the order comes from the tree and not from the order of adding.
    Runtime::LifecycleBatch batch;
    SceneObject* root = SceneObject::Create("root");
    SceneObject* c = SceneObject::Create("child", root);
    child = c->AddComponent<Recorder>("child");
    parent = root->AddComponent<Recorder>("root");
    // A parent may read a child's fields in Awake: they are set before any Awake.
    parent->onAwake = [&](Recorder*) { EXPECT_EQ(child->label, "child"); };
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(Take(), (Calls{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));

  runtime.Frame(kFrame);
  // Each phase goes through all behaviours before the next begins, and a frame of 1/60 s contains
  // one fixed step.
  EXPECT_EQ(Take(), (Calls{"root.Start", "child.Start", "root.FixedUpdate", "child.FixedUpdate", "root.Update",
                           "child.Update", "root.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveChildAwakesOnFirstActivation) {
  Recorder* parent = Make("p");
  SceneObject* co = SceneObject::Create("c", parent->gameObject());
  co->SetActive(false);
  // Added to an inactive object, the behaviour does not awake yet, so only the parent's calls are
  // in the log.
  co->AddComponent<Recorder>("c");
  EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable"}));

  runtime.Frame(kFrame);
  Take();
  co->SetActive(true);  // Awake and OnEnable happen inside SetActive
  EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));

  parent->gameObject()->SetActive(false);
  EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(co->activeInHierarchy());
  // The child keeps its own active flag while its parent is off, which is why it comes back with
  // the parent below.
  EXPECT_TRUE(co->activeSelf());

  parent->gameObject()->SetActive(true);  // no second Awake
  EXPECT_EQ(Take(), (Calls{"p.OnEnable", "c.OnEnable"}));
  runtime.Frame(kFrame);
  // Start waits for the next frame and runs there ahead of the other phases. The parent has
  // started already, so the child's Start is the first entry.
  EXPECT_EQ(Take()[0], "c.Start");
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  Recorder* spawner = Make("s");
  Recorder* spawned = nullptr;
  spawner->onUpdate = [&](Recorder* self) {
    if (!spawned) spawned = Make("n");
    self->onUpdate = nullptr;
  };
  runtime.Frame(kFrame);
  // The new object awakes inside the spawner's Update, but gets neither Update nor LateUpdate in
  // this frame, because it has not started.
  EXPECT_EQ(Take(), (Calls{"s.Awake", "s.OnEnable", "s.Start", "s.FixedUpdate", "s.Update", "n.Awake",
                           "n.OnEnable", "s.LateUpdate"}));
  runtime.Frame(kFrame);
  EXPECT_EQ(Take(), (Calls{"n.Start", "s.FixedUpdate", "n.FixedUpdate", "s.Update", "n.Update", "s.LateUpdate",
                           "n.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToEndOfFrame) {
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  Make("b/child", b->gameObject());
  runtime.Frame(kFrame);
  Take();
  // The Ref can be tested after the object is gone, which the plain pointer cannot.
  Ref<Recorder> bRef(b);
  a->onUpdate = [&](Recorder*) {
    Destroy(b->gameObject());
    // Still there until the end of the frame.
    EXPECT_TRUE(bRef);
    EXPECT_NE(SceneObject::FindByName("b"), nullptr);
  };
  runtime.Frame(kFrame);
  // b still updates this frame; teardown is children first, OnDisable before OnDestroy.
  EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "b.FixedUpdate", "b/child.FixedUpdate", "a.Update", "b.Update",
                           "b/child.Update", "a.LateUpdate", "b.LateUpdate", "b/child.LateUpdate",
                           "b/child.OnDisable", "b/child.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_FALSE(bRef);
  EXPECT_EQ(SceneObject::FindByName("b"), nullptr);
}

TEST_F(LifecycleTest, ForwardIndexLoopDestroysEveryChild) {
  Recorder* parent = Make("p");
  for (int i = 0; i < 5; ++i) Make("c" + std::to_string(i), parent->gameObject());
  runtime.Frame(kFrame);
  SceneObject* p = parent->gameObject();
  // Destroy leaves the child list as it is until the end of the frame, so the index stays in step.
  // If children left at once, the loop would take c0, c2 and c4 and skip the others.
  for (int i = 0; i < p->childCount(); ++i) Destroy(p->GetChild(i));
  EXPECT_EQ(p->childCount(), 5);
  runtime.Frame(kFrame);
  EXPECT_EQ(p->childCount(), 0);
}

// Destroying a parent takes its children in order, even when a child's OnDestroy moves a later
// sibling out (it survives) or destroys one (it goes once); by the parent's own OnDestroy its list is
// empty, and a re-parented survivor is where it was put.
class OnDestroyHook : public Behaviour {
 public:
  std::function<void()> hook;
  void OnDestroy() override {
    if (hook) hook();
  }
};

TEST_F(LifecycleTest, SubtreeTeardownSurvivesCallbacksThatMoveOrDestroySiblings) {
  Recorder* parent = Make("p");
  SceneObject* p = parent->gameObject();
  std::vector<Recorder*> kids;
  for (int i = 0; i < 5; ++i) kids.push_back(Make("c" + std::to_string(i), p));
  SceneObject* keeper = SceneObject::Create("keeper");
  Ref<SceneObject> moved(kids[3]->gameObject());
  // Runs while the second child is being destroyed, with c2, c3 and c4 still to come. It moves c3
  // out of the tree and destroys c4 ahead of its turn.
  kids[1]->gameObject()->AddComponent<OnDestroyHook>()->hook = [&] {
    kids[3]->gameObject()->SetParent(keeper);
    DestroyImmediate(kids[4]->gameObject());
  };
  // Starts at -1, so a hook that did not run cannot be mistaken for an empty child list.
  int childrenSeenByParent = -1;
  p->AddComponent<OnDestroyHook>()->hook = [&] { childrenSeenByParent = p->childCount(); };
  runtime.Frame(kFrame);
  Take();
  DestroyImmediate(p);
  Calls got = Take();
  auto count = [&](const std::string& what) { return std::count(got.begin(), got.end(), what); };
  EXPECT_EQ(count("c4.OnDestroy"), 1);
  EXPECT_EQ(count("c3.OnDestroy"), 0);
  EXPECT_EQ(count("p.OnDestroy"), 1);
  EXPECT_EQ(childrenSeenByParent, 0);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->parent(), keeper);
  EXPECT_EQ(keeper->childCount(), 1);
  runtime.Frame(kFrame);  // the graveyard frees the subtree; the survivor still runs
  EXPECT_TRUE(moved);
  EXPECT_EQ(count("c3.OnDestroy"), 0);
}

TEST_F(LifecycleTest, DestroyImmediateInsideOwnUpdateIsSafe) {
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  // The function being run belongs to the behaviour it destroys, so the object's memory has to
  // last until Update has returned.
  a->onUpdate = [](Recorder* self) { DestroyImmediate(self->gameObject()); };
  runtime.Frame(kFrame);
  Calls got = Take();
  // a goes at once; b, later in the list, still updates.
  EXPECT_NE(std::find(got.begin(), got.end(), "a.OnDestroy"), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), "b.Update"), got.end());
  EXPECT_EQ(std::find(got.begin(), got.end(), "a.LateUpdate"), got.end());
  (void)b;
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdateAndStartsWhenEnabled) {
  Recorder* a = Make("a");
  a->enabled(false);
  // The component is enabled when it is added, so it gets OnEnable before the test turns it off.
  // Start has not run by then and waits until the behaviour is enabled in a frame.
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  runtime.Frame(kFrame);
  EXPECT_TRUE(Take().empty());
  a->enabled(true);
  runtime.Frame(kFrame);
  EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyComponentKeepsObject) {
  Recorder* a = Make("a");
  SceneObject* o = a->gameObject();
  Ref<Recorder> ref(a);
  // Given a component, Destroy removes only that component, at the end of the frame; the object
  // stays alive.
  Destroy(a);
  EXPECT_EQ(o->GetComponent<Recorder>(), a);  // until the end of the frame
  runtime.Frame(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(IsAlive(o));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
  Recorder* a = Make("a");
  Ref<Recorder> ref(a);
  Destroy(a->gameObject(), 0.05f);
  // Two frames are about 0.033 s and four about 0.067. The checks lie on both sides of the 0.05 s
  // delay and avoid the third frame, where rounding would decide.
  for (int i = 0; i < 2; ++i) runtime.Frame(kFrame);
  EXPECT_TRUE(ref);
  for (int i = 0; i < 2; ++i) runtime.Frame(kFrame);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SetParentToInactiveParentDisables) {
  Recorder* a = Make("a");
  SceneObject* hidden = SceneObject::Create("hidden");
  hidden->SetActive(false);
  Take();
  // A parent change alone causes no calls. The behaviour is disabled because it is no longer
  // active in the hierarchy.
  a->gameObject()->SetParent(hidden);
  EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
  // With no parent the object is a root again, and its own active flag, still set, enables it.
  a->gameObject()->SetParent(nullptr);
  EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));
}

class PauseRecorder : public Behaviour {
 public:
  std::vector<std::string> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(LifecycleTest, ApplicationCallbacksReachLiveBehaviours) {
  auto* r = SceneObject::Create("r")->AddComponent<PauseRecorder>();
  int commits = 0;
  // Counts how often the runtime commits. Losing focus and resuming do not add to the count.
  runtime.AddHook(FrameHook::Commit, [&] { ++commits; });
  runtime.SetPaused(true);
  runtime.SetPaused(true);  // no repeat
  runtime.SetFocused(false);
  runtime.SetPaused(false);
  runtime.Quit();
  EXPECT_EQ(r->seen, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
  EXPECT_EQ(commits, 2);  // on pause and on quit
  EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(LifecycleTest, ApplicationQuitAsksTheRunnerToStop) {
  Application::targetFrameRate(60);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  // Only records the request and the exit code. The call returns, and the runner has to look at
  // quitRequested.
  Application::Quit(3);
  EXPECT_TRUE(runtime.quitRequested());
  EXPECT_EQ(runtime.exitCode(), 3);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndFrameGoesOn) {
  Recorder* a = Make("a");
  Make("b");
  a->onUpdate = [](Recorder*) { throw std::runtime_error("boom"); };
  std::vector<std::string> errors;
  Log::SetSink([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Error) errors.push_back(m);
  });
  runtime.Frame(kFrame);
  // Removes the sink before the local list it refers to goes out of scope.
  Log::Reset();
  ASSERT_EQ(errors.size(), 1u);
  // The message names the class, the method and the object as well as the exception's text.
  EXPECT_NE(errors[0].find("Recorder.Update on 'a': boom"), std::string::npos);
  Calls got = Take();
  // b comes after a in the update order, so its Update shows that the exception did not end the
  // phase.
  EXPECT_NE(std::find(got.begin(), got.end(), "b.Update"), got.end());
}

// Fixed steps: time accumulates; at most four per frame, the rest dropped.
TEST_F(LifecycleTest, FixedStepsAccumulateAndAreCapped) {
  Make("a");
  // Gets Awake, OnEnable and Start out of the way and uses up one whole fixed step, so the counts
  // below begin with nothing left over.
  runtime.Frame(kFrame);
  Take();
  auto fixedCount = [&] {
    Calls got = Take();
    return std::count(got.begin(), got.end(), "a.FixedUpdate");
  };
  // Half a step is kept, not lost: the second half frame completes the 1/60 s and one step runs.
  runtime.Frame(kFrame / 2);
  EXPECT_EQ(fixedCount(), 0);
  runtime.Frame(kFrame / 2);
  EXPECT_EQ(fixedCount(), 1);
  // Of the six steps due in 0.1 s four run, and the other two are dropped.
  runtime.Frame(0.1f);  // six steps due
  EXPECT_EQ(fixedCount(), 4);
  runtime.Frame(0.0f);
  EXPECT_EQ(fixedCount(), 0);  // what the cap cut is not carried over
  // The delta is cut from 5 s to 0.1 s, which again makes six steps due and four run.
  runtime.Frame(5.0f);         // clamped to the maximum delta
  EXPECT_EQ(fixedCount(), 4);
  EXPECT_NEAR(Time::deltaTime(), 0.1f, 1e-6);
  // With game time stopped, a whole frame adds nothing towards a fixed step.
  Time::timeScale(0.0f);
  runtime.Frame(kFrame);
  EXPECT_EQ(fixedCount(), 0);
}

}  // namespace
