// Reactive frame routines and time-based operators on the runtime's phases and clocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/FrameRoutines.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

using namespace engine;

namespace {

struct Marker : Behaviour {
  // Must be set before the first frame, as Update and LateUpdate use it unchecked.
  std::vector<std::string>* log = nullptr;
  void Update() override { log->push_back("Update"); }
  void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST(FramePhasesTest, RoutinesRunAfterUpdateKeepRunningHiddenAndEndWithTheirObject) {
  Runtime runtime;
  std::vector<std::string> log;
  SceneObject* o = SceneObject::Create("o");
  o->AddComponent<Marker>()->log = &log;
  Ref<SceneObject> ref(o);
  int steps = 0;
  // Returning true keeps the routine for the next frame. The second function is its life check and
  // turns false once the object behind the Ref is destroyed.
  rx::FrameRoutines::Add(rx::FramePhase::Update, [&] {
    log.push_back("routine");
    ++steps;
    return true;
  }, [ref] { return static_cast<bool>(ref); });
  runtime.Frame(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"Update", "routine", "LateUpdate"}));
  o->SetActive(false);  // hidden: the routine goes on
  runtime.Frame(1.0f / 60);
  EXPECT_EQ(steps, 2);
  Destroy(o);
  runtime.Frame(1.0f / 60);  // destroyed at the end of this frame
  runtime.Frame(1.0f / 60);
  // The routine still ran in the frame that destroyed the object. In the frame after, the life
  // check failed and the routine was removed without another step.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(rx::FrameRoutines::Count(rx::FramePhase::Update), 0);
}

TEST(FramePhasesTest, ThrottleRunsOnScaledGameTime) {
  Runtime runtime;
  rx::Subject<int> input;
  std::vector<int> out;
  auto sub = input.Throttle(0.1).Subscribe([&](int v) { out.push_back(v); });
  // The second value comes before the first has waited 0.1 s and replaces it, so only 2 gets
  // through.
  input.OnNext(1);
  input.OnNext(2);
  for (int i = 0; i < 3; ++i) runtime.Frame(1.0f / 60);
  EXPECT_TRUE(out.empty());
  Time::timeScale(0.0f);  // paused game time: nothing comes through
  for (int i = 0; i < 10; ++i) runtime.Frame(1.0f / 60);
  EXPECT_TRUE(out.empty());
  Time::timeScale(1.0f);
  // Three frames before the pause and five after make about 0.133 s of game time, past the 0.1 s.
  // The ten paused frames add nothing.
  for (int i = 0; i < 5; ++i) runtime.Frame(1.0f / 60);
  EXPECT_EQ(out, (std::vector<int>{2}));
  sub->Dispose();
}

}  // namespace
