// The animator: events along playback and on every loop, speed, triggers, Play, disabling, layers,
// the clip list and the JSON description.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/media/Animator.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// Frames of 1/16 s keep every time exact in binary.
constexpr float kFrame = 1.0f / 16.0f;

AnimationEvent Event(const char* function, float time, int32_t tag = 0) {
  AnimationEvent e;
  e.functionName = function;
  e.time = time;
  e.intParameter = tag;
  return e;
}

class Receiver : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  void OnFoot(int32_t tag) { log->push_back("F" + std::to_string(tag)); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  Runtime runtime;

  // Walk: 0.5 s with events at its start, middle and end; Hit: 0.25 s, once.
  static std::shared_ptr<RuntimeAnimatorController> Controller(bool walkLoops) {
    auto c = std::make_shared<RuntimeAnimatorController>();
    auto walk = c->AddClip("Walk", 0.5f, walkLoops);
    walk->AddEvent(Event("End", 0.5f));
    walk->AddEvent(Event("Foot", 0.0f, 7));
    walk->AddEvent(Event("Mid", 0.25f));
    c->AddClip("Hit", 0.25f, false);
    c->AddState("Walk", "Walk");
    c->AddState("Hit", "Hit");
    return c;
  }

  struct Rig {
    Animator* animator;
    Receiver* receiver;
  };
  Rig Make(std::shared_ptr<RuntimeAnimatorController> c, std::vector<std::string>& log) {
    SceneObject* o = SceneObject::Create("hero");
    auto* r = o->AddComponent<Receiver>();
    r->log = &log;
    auto* a = o->AddComponent<Animator>();
    a->runtimeAnimatorController(std::move(c));
    RegisterAnimationEvent(r, "Foot", &Receiver::OnFoot);
    a->AddEventHandler("Mid", [&log](const AnimationEvent&) { log.push_back("M"); });
    a->AddEventHandler("End", [&log](const AnimationEvent& e) {
      log.push_back("E@" + std::to_string(e.animatorStateInfo.normalizedTime()).substr(0, 3));
    });
    return {a, r};
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
  }
};

using Log_ = std::vector<std::string>;

TEST_F(AnimatorTest, EventsFireAsPlaybackCrossesThemOnEveryLoop) {
  struct Case {
    const char* name;
    bool loop;
    float speed;
    int frames;
    Log_ events;
    float normalizedTime;
  };
  const Case cases[] = {
      {"looping, two passes", true, 1.0f, 16, {"F7", "M", "E@1.0", "F7", "M", "E@2.0", "F7"}, 2.0f},
      {"once", false, 1.0f, 16, {"F7", "M", "E@1.0"}, 2.0f},
      {"double speed", true, 2.0f, 8, {"F7", "M", "E@1.0", "F7", "M", "E@2.0", "F7"}, 2.0f},
      {"speed 0 freezes", true, 0.0f, 16, {}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log_ log;
    Rig rig = Make(Controller(c.loop), log);
    rig.animator->speed(c.speed);
    Step(c.frames);
    EXPECT_EQ(log, c.events);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), c.normalizedTime);
    DestroyImmediate(rig.animator->gameObject());
  }
}

TEST_F(AnimatorTest, LongStepCrossesEveryLoopAndAPlayFromAHandlerStopsTheRest) {
  Log_ log;
  Rig rig = Make(Controller(true), log);
  rig.animator->Update(1.0f);  // one call, two passes
  EXPECT_EQ(log, (Log_{"F7", "M", "E@2.0", "F7", "M", "E@2.0", "F7"}));

  log.clear();
  rig.animator->AddEventHandler("Mid", [&](const AnimationEvent&) { rig.animator->Play("Hit"); });
  rig.animator->Play("Walk", 0, 0.0f);
  rig.animator->Update(1.0f);
  // Mid switched to Hit: nothing more of Walk fires in that step.
  EXPECT_EQ(log, (Log_{"F7", "M"}));
  EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
}

TEST_F(AnimatorTest, ReceiversGoWithTheirComponentAndAMissingOneIsReportedOnce) {
  Log_ log;
  Rig rig = Make(Controller(true), log);
  DestroyImmediate(rig.receiver);
  const int64_t errors = Log::ErrorCount();
  rig.animator->Update(1.0f);
  // Foot has lost its receiver (reported once for three firings); Mid and End still run.
  EXPECT_EQ(log, (Log_{"M", "E@2.0", "M", "E@2.0"}));
  EXPECT_EQ(Log::ErrorCount() - errors, 1);
}

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransition) {
  std::string error;
  auto c = RuntimeAnimatorController::FromJson(*json::Parse(R"({
    "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Hit", "length": 0.25}],
    "parameters": [{"name": "hit", "type": "trigger"}],
    "layers": [{"name": "Base Layer", "default": "Idle",
                "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Hit", "clip": "Hit"}],
                "transitions": [
                  {"from": "Any State", "to": "Hit", "conditions": [{"parameter": "hit", "mode": "if"}]},
                  {"from": "Hit", "to": "Idle", "exitTime": 1}]}]})"),
                                               "hero", &error);
  ASSERT_TRUE(c) << error;
  auto* a = SceneObject::Create("hero")->AddComponent<Animator>();
  a->runtimeAnimatorController(c);

  a->SetTrigger("hit");
  a->SetTrigger("hit");  // set twice before a frame: still one transition
  EXPECT_TRUE(a->GetBool("hit"));
  Step(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Hit"));
  EXPECT_FALSE(a->GetBool("hit"));
  Step(4);  // Hit reaches its exit time and goes back
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Step(8);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, PlayKeepsARunningStateUnlessGivenATime) {
  Log_ log;
  Rig rig = Make(Controller(true), log);
  Animator* a = rig.animator;
  Step(2);
  a->Play("Walk");  // already playing: goes on
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.25f);
  a->Play("Walk", -1, 0.5f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.5f);
  a->Play("Hit");
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.0f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length(), 0.25f);

  const int64_t warnings = Log::WarningCount();
  a->Play("Nowhere");
  a->Play("Walk", 3);
  EXPECT_EQ(Log::WarningCount() - warnings, 2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesAndStartsOverUnlessToldToKeepItsState) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "keeps its state" : "starts over");
    Log_ log;
    Rig rig = Make(Controller(true), log);
    Animator* a = rig.animator;
    a->keepAnimatorStateOnDisable(keep);
    a->Play("Hit");
    Step(1);
    a->enabled(false);
    const float frozen = a->GetCurrentAnimatorStateInfo(0).normalizedTime();
    Step(3);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime(), frozen);
    a->enabled(true);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).IsName("Hit"), keep);
    DestroyImmediate(a->gameObject());
  }
}

TEST_F(AnimatorTest, LayerWeightsGateEventsAndTheBaseLayerStaysFull) {
  auto c = Controller(true);
  c->AddLayer("Face", 0.0f);
  auto blink = c->AddClip("Blink", 0.5f, true);
  blink->AddEvent(Event("Blink", 0.25f));
  c->AddState("Blink", "Blink", 1);
  Log_ log;
  Rig rig = Make(c, log);
  Animator* a = rig.animator;
  a->AddEventHandler("Blink", [&](const AnimationEvent&) { log.push_back("B"); });
  EXPECT_EQ(a->layerCount(), 2);
  EXPECT_EQ(a->GetLayerIndex("Face"), 1);
  EXPECT_EQ(a->GetLayerIndex("Nope"), -1);

  a->SetLayerWeight(0, 0.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
  a->SetLayerWeight(1, 2.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.0f);

  a->SetLayerWeight(1, 0.0f);
  Step(8);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B"), 0);
  a->SetLayerWeight(1, 0.5f);
  Step(8);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B"), 1);
  // Play by name finds the layer that has the state.
  a->Play("Blink", -1, 0.0f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Face.Blink"));
}

TEST_F(AnimatorTest, ClipListKeepsStoredOrderAndAnAbsentClipIsReported) {
  auto c = std::make_shared<RuntimeAnimatorController>();
  c->AddClip("Zeta", 0.75f, false);
  c->AddClip("Alpha", 1.5f, true);
  c->AddClip("Mid", 0.125f, false);
  auto* a = SceneObject::Create("chest")->AddComponent<Animator>();
  a->runtimeAnimatorController(c);

  std::vector<std::string> names;
  for (auto& clip : a->runtimeAnimatorController()->animationClips()) names.push_back(clip->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
  EXPECT_EQ(a->GetClipLength("Alpha"), 1.5f);
  EXPECT_FALSE(a->GetClipLength("Omega").has_value());
  EXPECT_FALSE(a->GetClipLength("alpha").has_value());  // names are exact

  // Parameters of another animator, or none at all, warn and read as defaults.
  const int64_t warnings = Log::WarningCount();
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.0f);
  EXPECT_EQ(Log::WarningCount() - warnings, 1);
}

TEST_F(AnimatorTest, DescriptionsThatNameWhatTheyLackAreRefused) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"state plays an unknown clip", R"({"clips": [], "layers": [{"states": [{"name": "A", "clip": "X"}]}]})"},
      {"transition to an unknown state",
       R"({"clips": [{"name": "A", "length": 1}],
           "layers": [{"states": [{"name": "A", "clip": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})"},
      {"condition on an unknown parameter",
       R"({"layers": [{"states": [{"name": "A"}],
           "transitions": [{"to": "A", "conditions": [{"parameter": "go"}]}]}]})"},
      {"unknown parameter type", R"({"parameters": [{"name": "p", "type": "vector"}]})"},
      {"clip listed twice", R"({"clips": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})"},
      {"not an object", R"([1, 2])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto parsed = json::Parse(c.text);
    ASSERT_TRUE(parsed);
    std::string error;
    EXPECT_EQ(RuntimeAnimatorController::FromJson(*parsed, "broken", &error), nullptr);
    EXPECT_NE(error.find("broken"), std::string::npos) << error;
  }

  // Clips alone become the states of one layer, in order, the first one playing.
  auto c = RuntimeAnimatorController::FromJson(
      *json::Parse(R"({"clips": [{"name": "Open", "length": 0.5}, {"name": "Idle", "length": 1, "loop": true}]})"), "chest");
  ASSERT_TRUE(c);
  auto* a = SceneObject::Create("chest")->AddComponent<Animator>();
  a->runtimeAnimatorController(c);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Idle")));
}

}  // namespace
