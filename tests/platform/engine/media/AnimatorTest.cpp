// The animator: events along playback and on every loop, speed, triggers, Play, disabling, layers,
// the clip list and the JSON description.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/media/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Frames of 1/16 s keep every time exact in binary.
constexpr float kFrame = 1.0f / 16.0f;

// Builds an event from the three fields these tests use. The tag travels in intParameter, which is
// the number Receiver::OnFoot gets.
AnimationEvent Event(const char* function, float time, int32_t tag = 0) {
  AnimationEvent e;
  e.functionName = function;
  e.time = time;
  e.intParameter = tag;
  return e;
}

class Receiver : public Behaviour {
 public:
  // Not owned. It must be set before the first Foot event, since OnFoot writes through it without
  // a check, and the vector must live as long as events can fire.
  std::vector<std::string>* log = nullptr;
  void OnFoot(int32_t tag) { log->push_back("F" + std::to_string(tag)); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so each one starts with a Runtime of its own.
  Runtime runtime;

  // Walk: 0.5 s with events at its start, middle and end; Hit: 0.25 s, once.
  static std::shared_ptr<RuntimeAnimatorController> Controller(bool walkLoops) {
    auto c = std::make_shared<RuntimeAnimatorController>();
    auto walk = c->AddClip("Walk", 0.5f, walkLoops);
    // The events are added out of time order on purpose or not, the tests expect them by time:
    // Foot at 0, Mid at 0.25, End at 0.5.
    walk->AddEvent(Event("End", 0.5f));
    walk->AddEvent(Event("Foot", 0.0f, 7));
    walk->AddEvent(Event("Mid", 0.25f));
    c->AddClip("Hit", 0.25f, false);
    // Walk is the first state added and so the one that plays when no test calls Play.
    c->AddState("Walk", "Walk");
    c->AddState("Hit", "Hit");
    return c;
  }

  // Plain pointers to components of the scene object; destroying the object or a component leaves
  // them dangling.
  struct Rig {
    Animator* animator;
    Receiver* receiver;
  };
  // Wires up both ways to receive an event: Foot goes to a method of the Receiver component, Mid
  // and End go to handlers on the animator itself. The log is held by pointer and reference, so it
  // must outlive the rig.
  Rig Make(std::shared_ptr<RuntimeAnimatorController> c, std::vector<std::string>& log) {
    SceneObject* o = SceneObject::Create("hero");
    auto* r = o->AddComponent<Receiver>();
    r->log = &log;
    auto* a = o->AddComponent<Animator>();
    a->runtimeAnimatorController(std::move(c));
    RegisterAnimationEvent(r, "Foot", &Receiver::OnFoot);
    a->AddEventHandler("Mid", [&log](const AnimationEvent&) { log.push_back("M"); });
    a->AddEventHandler("End", [&log](const AnimationEvent& e) {
      // Logs the play position with one decimal: to_string(1.0) is "1.000000", and its first three
      // characters are "1.0".
      log.push_back("E@" + std::to_string(e.animatorStateInfo.normalizedTime()).substr(0, 3));
    });
    return {a, r};
  }
  // Advances the whole runtime, not one animator, by frames of 1/16 s; 8 frames are one pass of
  // Walk.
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
  // 16 frames are 1 s, or two passes of the 0.5 s clip. The last F7 belongs to the third pass,
  // whose start is reached exactly at 1 s. Without looping the events stop after one pass, yet the
  // normalized time goes on to 2.0. At speed 0 even the event at time 0 stays silent.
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
    // The handlers refer to this iteration's log, so the animator has to go before the log does
    // and before the next case steps the runtime.
    DestroyImmediate(rig.animator->gameObject());
  }
}

TEST_F(AnimatorTest, LongStepCrossesEveryLoopAndAPlayFromAHandlerStopsTheRest) {
  Log_ log;
  Rig rig = Make(Controller(true), log);
  rig.animator->Update(1.0f);  // one call, two passes
  // Both End events report 2.0, the position at the end of the step, and not the moment each was
  // crossed. Stepping frame by frame gives 1.0 and then 2.0.
  EXPECT_EQ(log, (Log_{"F7", "M", "E@2.0", "F7", "M", "E@2.0", "F7"}));

  log.clear();
  // Adds a second handler for Mid without replacing the first, which is why "M" is still logged
  // before the switch to Hit.
  rig.animator->AddEventHandler("Mid", [&](const AnimationEvent&) { rig.animator->Play("Hit"); });
  // The explicit time 0 restarts Walk, so its Foot event at the start fires again.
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
  // The error count runs on across calls, so the test compares the difference and ignores whatever
  // was logged earlier.
  const int64_t errors = Log::ErrorCount();
  rig.animator->Update(1.0f);
  // Foot has lost its receiver (reported once for three firings); Mid and End still run.
  EXPECT_EQ(log, (Log_{"M", "E@2.0", "M", "E@2.0"}));
  EXPECT_EQ(Log::ErrorCount() - errors, 1);
}

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransition) {
  std::string error;
  // Hit can be entered from any state while the trigger is set. It is left without a condition,
  // once its normalized time reaches the exit time of 1, the end of the clip.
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
  // IsName accepts the plain state name and also the name with its layer in front.
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Hit"));
  // Taking the transition clears the trigger.
  EXPECT_FALSE(a->GetBool("hit"));
  Step(4);  // Hit reaches its exit time and goes back
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Another half second in Idle shows that the second SetTrigger left nothing behind that would
  // start Hit again.
  Step(8);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, PlayKeepsARunningStateUnlessGivenATime) {
  Log_ log;
  Rig rig = Make(Controller(true), log);
  Animator* a = rig.animator;
  Step(2);
  a->Play("Walk");  // already playing: goes on
  // Two frames are 0.125 s, a quarter of the 0.5 s clip. A restart would read 0.
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.25f);
  // The time is a fraction of the clip, not seconds, and it shows at once without a frame in
  // between. Layer -1 names no particular layer.
  a->Play("Walk", -1, 0.5f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.5f);
  a->Play("Hit");
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.0f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length(), 0.25f);

  const int64_t warnings = Log::WarningCount();
  // An unknown state and a layer that does not exist each give one warning and leave the running
  // Hit state alone.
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
    // Hit is not the default state, so after enabling again a kept state can be told apart from a
    // fresh start in Walk.
    a->Play("Hit");
    Step(1);
    a->enabled(false);
    const float frozen = a->GetCurrentAnimatorStateInfo(0).normalizedTime();
    // With the frame already played, three more would bring the 0.25 s clip to its end, so a clock
    // that kept running would show here.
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

  // The base layer ignores the weight it is given and stays at 1. Other layers take theirs,
  // limited to 1 as the 2.0 below shows.
  a->SetLayerWeight(0, 0.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
  a->SetLayerWeight(1, 2.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.0f);

  a->SetLayerWeight(1, 0.0f);
  // Eight frames are one full pass of the 0.5 s Blink clip, enough to cross its event at 0.25 s,
  // but a layer of weight 0 fires none.
  Step(8);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B"), 0);
  a->SetLayerWeight(1, 0.5f);
  Step(8);
  // Only "B" is counted because Walk on the base layer writes its own events to the same log. Half
  // weight fires the event in full: there is no partial event.
  EXPECT_EQ(std::count(log.begin(), log.end(), "B"), 1);
  // Play by name finds the layer that has the state.
  a->Play("Blink", -1, 0.0f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Face.Blink"));
}

TEST_F(AnimatorTest, ClipListKeepsStoredOrderAndAnAbsentClipIsReported) {
  auto c = std::make_shared<RuntimeAnimatorController>();
  // The order is neither alphabetical nor by length, so sorting the clips on either would be
  // noticed.
  c->AddClip("Zeta", 0.75f, false);
  c->AddClip("Alpha", 1.5f, true);
  c->AddClip("Mid", 0.125f, false);
  auto* a = SceneObject::Create("chest")->AddComponent<Animator>();
  a->runtimeAnimatorController(c);

  std::vector<std::string> names;
  for (auto& clip : a->runtimeAnimatorController()->animationClips()) names.push_back(clip->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
  EXPECT_EQ(a->GetClipLength("Alpha"), 1.5f);
  // An empty optional keeps an absent clip distinct from one whose length is 0.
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
    // Each text is valid JSON, so the refusal below comes from FromJson and not from the parser.
    ASSERT_TRUE(parsed);
    std::string error;
    EXPECT_EQ(RuntimeAnimatorController::FromJson(*parsed, "broken", &error), nullptr);
    // The name passed to FromJson must appear in the message, so that a reader can tell which
    // description failed.
    EXPECT_NE(error.find("broken"), std::string::npos) << error;
  }

  // Clips alone become the states of one layer, in order, the first one playing.
  auto c = RuntimeAnimatorController::FromJson(
      *json::Parse(R"({"clips": [{"name": "Open", "length": 0.5}, {"name": "Idle", "length": 1, "loop": true}]})"), "chest");
  ASSERT_TRUE(c);
  auto* a = SceneObject::Create("chest")->AddComponent<Animator>();
  a->runtimeAnimatorController(c);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  // HasState takes the hash of the name rather than the name itself. Idle is present although Open
  // is the one playing.
  EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Idle")));
}

// ---- Keyed tracks --------------------------------------------------------------------------------

// A figure with an arm (holding a hand drawn as a sprite) and a flag, under an animator playing the
// description's clips.
class AnimatorTrackTest : public AnimatorTest {
 protected:
  Animator* animator = nullptr;
  Transform* arm = nullptr;
  Transform* flag = nullptr;
  SpriteRenderer* hand = nullptr;

  // Loads the description and builds the figure its tracks refer to. The object names matter: a
  // track path such as "Arm/Hand" is matched from the animator's object downwards, without the
  // root's own name. It returns void because gtest's ASSERT macros leave the function with a plain
  // return.
  void Build(const char* description) {
    std::string error;
    auto parsed = json::Parse(description);
    ASSERT_TRUE(parsed);
    auto c = RuntimeAnimatorController::FromJson(*parsed, "figure", &error);
    ASSERT_TRUE(c) << error;
    SceneObject* root = SceneObject::Create("figure");
    SceneObject* armObj = SceneObject::Create("Arm");
    armObj->transform()->SetParent(root->transform(), false);
    SceneObject* handObj = SceneObject::Create("Hand");
    handObj->transform()->SetParent(armObj->transform(), false);
    hand = handObj->AddComponent<SpriteRenderer>();
    SceneObject* flagObj = SceneObject::Create("Flag");
    flagObj->transform()->SetParent(root->transform(), false);
    arm = armObj->transform();
    flag = flagObj->transform();
    animator = root->AddComponent<Animator>();
    animator->runtimeAnimatorController(c);
  }
};

// Move: 1 s, once. Arm slides from (0, 0) to (2, 4) over the first half, grows from 1 to 3 between
// 0.25 s and 0.75 s and turns from 0 to 90 degrees; the flag is hidden from 0.5 s to 0.75 s; the hand
// fades in over the whole clip.
constexpr const char* kMove = R"({"clips": [{"name": "Move", "length": 1, "tracks": [
  {"path": "Arm", "property": "position", "keys": [[0, 0, 0], [0.5, 2, 4]]},
  {"path": "Arm", "property": "scale", "keys": [[0.75, 3, 3], [0.25, 1, 1]]},
  {"path": "Arm", "property": "rotation", "keys": [[0, 0], [1, 90]]},
  {"path": "Flag", "property": "active", "keys": [[0, 1], [0.5, 0], [0.75, 1]]},
  {"path": "Arm/Hand", "property": "alpha", "keys": [[0, 0], [1, 1]]}
]}]})";

TEST_F(AnimatorTrackTest, KeysInterpolateHoldTheirEndsAndActiveHoldsEachKey) {
  struct Case {
    int frames;  // of 1/16 s after Play
    float x, y, scale, degrees;
    bool flagOn;
    float alpha;
  };
  // Worked example for 7 frames, 0.4375 s: x = 2 * 0.4375 / 0.5 = 1.75, scale = 1 + 2 * (0.4375 -
  // 0.25) / 0.5 = 1.75 and degrees = 90 * 0.4375 = 39.375. The scale keys are listed with the
  // later one first, so these values also depend on keys being ordered by time.
  const Case cases[] = {
      {0, 0.0f, 0.0f, 1.0f, 0.0f, true, 0.0f},         // Play shows the first keys at once
      {2, 0.5f, 1.0f, 1.0f, 11.25f, true, 0.125f},     // before the scale's first key: held
      {7, 1.75f, 3.5f, 1.75f, 39.375f, true, 0.4375f}, // active does not blend towards the next key
      {8, 2.0f, 4.0f, 2.0f, 45.0f, false, 0.5f},
      {11, 2.0f, 4.0f, 2.75f, 61.875f, false, 0.6875f},  // position held after its last key
      {12, 2.0f, 4.0f, 3.0f, 67.5f, true, 0.75f},
      {24, 2.0f, 4.0f, 3.0f, 90.0f, true, 1.0f},       // past the end: every last key holds
  };
  Build(kMove);
  const int64_t errors = Log::ErrorCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    // Restarting at 0 makes each case independent of the one before, so its frame count is the
    // time since this call.
    animator->Play("Move", 0, 0.0f);
    Step(c.frames);
    EXPECT_NEAR(arm->localPosition().x, c.x, 1e-4f);
    EXPECT_NEAR(arm->localPosition().y, c.y, 1e-4f);
    EXPECT_NEAR(arm->localScale().x, c.scale, 1e-4f);
    EXPECT_NEAR(arm->localScale().y, c.scale, 1e-4f);
    EXPECT_NEAR(arm->localEulerAngles().z, c.degrees, 1e-2f);
    EXPECT_EQ(flag->gameObject()->activeSelf(), c.flagOn);
    EXPECT_NEAR(hand->color.a, c.alpha, 1e-4f);
  }
  EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(AnimatorTrackTest, PlayPosesTheNewStateInTheSameFrame) {
  // Rest keeps the arm at its start, Reach at its end: switching shows the new pose before any
  // frame passes, and a frame later the pose is still the new state's.
  Build(R"({"clips": [
    {"name": "Rest", "length": 1, "tracks": [{"path": "Arm", "property": "position", "keys": [[0, 0, 0]]}]},
    {"name": "Reach", "length": 1, "tracks": [{"path": "Arm", "property": "position", "keys": [[0, 5, 1], [1, 6, 1]]},
                                              {"path": "Flag", "property": "active", "keys": [[0, 0]]}]}
  ]})");
  // Rest is the default state, not yet posed: playing it shows its keys at once too.
  arm->localPosition(Vector3(9.0f, 9.0f, 0.0f));
  // The arm was moved to (9, 9) by hand, so reading 0 proves that Play wrote the pose even though
  // Rest was already the current state.
  animator->Play("Rest");
  EXPECT_NEAR(arm->localPosition().x, 0.0f, 1e-4f);
  Step(4);
  animator->Play("Reach");
  EXPECT_NEAR(arm->localPosition().x, 5.0f, 1e-4f);
  // The single key at time 0 hides the flag as soon as Reach starts.
  EXPECT_FALSE(flag->gameObject()->activeSelf());
  Step(4);
  // Four frames are 0.25 s into a slide from 5 to 6, hence 5.25.
  EXPECT_NEAR(arm->localPosition().x, 5.25f, 1e-4f);
  animator->Play("Rest");
  EXPECT_NEAR(arm->localPosition().x, 0.0f, 1e-4f);
  // Hidden and shown again, as a scene is: the animator starts over in its default state.
  animator->gameObject()->SetActive(false);
  // Moved while hidden, so the final check cannot pass on a position left over from the earlier
  // Rest pose.
  arm->localPosition(Vector3(9.0f, 9.0f, 0.0f));
  animator->gameObject()->SetActive(true);
  animator->Play("Rest");
  EXPECT_NEAR(arm->localPosition().x, 0.0f, 1e-4f);
}

TEST_F(AnimatorTrackTest, ALoopingClipWrapsItsKeys) {
  Build(R"({"clips": [{"name": "Swing", "length": 1, "loop": true,
    "tracks": [{"path": "Arm", "property": "position", "keys": [[0, 0, 0], [1, 4, 0]]}]}]})");
  animator->Play("Swing", 0, 0.0f);
  Step(12);
  // 12 frames are 0.75 s of a slide from 0 to 4. Later readings use only the fraction of the pass:
  // 1.25 s gives 4 * 0.25 = 1 and 3.5 s gives 4 * 0.5 = 2.
  EXPECT_NEAR(arm->localPosition().x, 3.0f, 1e-4f);
  Step(8);  // 1.25 s: the second pass
  EXPECT_NEAR(arm->localPosition().x, 1.0f, 1e-4f);
  Step(36);  // 3.5 s
  EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-4f);
}

TEST_F(AnimatorTrackTest, AKeyedObjectTheFigureLacksIsSkipped) {
  Build(R"({"clips": [{"name": "Move", "length": 1, "tracks": [
    {"path": "Tail", "property": "position", "keys": [[0, 9, 9], [1, 9, 9]]},
    {"path": "Arm/Glove", "property": "alpha", "keys": [[0, 0]]},
    {"path": "Arm", "property": "position", "keys": [[0, 0, 0], [1, 2, 0]]}
  ]}]})");
  // Both counts are read after Build, so they cover playback alone. The clip names a missing child
  // of the root and a missing child of the existing arm.
  const int64_t warnings = Log::WarningCount();
  const int64_t errors = Log::ErrorCount();
  animator->Play("Move", 0, 0.0f);
  Step(8);
  // The arm's track comes after the two that find no object and must still run: halfway through
  // the clip it is at 1.
  EXPECT_NEAR(arm->localPosition().x, 1.0f, 1e-4f);
  EXPECT_EQ(Log::WarningCount(), warnings);
  EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(AnimatorTrackTest, ABadTrackIsALoadErrorNamingItsClip) {
  struct Case {
    const char* name;
    const char* track;
  };
  // Each key is a time followed by its values, and the number of values must suit the property:
  // [0, 1] has no y for a position, and [0, 1, 2] has one value too many for a rotation.
  const Case cases[] = {
      {"unknown property", R"({"path": "Arm", "property": "colour", "keys": [[0, 1]]})"},
      {"no property", R"({"path": "Arm", "keys": [[0, 1, 1]]})"},
      {"no keys", R"({"path": "Arm", "property": "position", "keys": []})"},
      {"position with one value", R"({"path": "Arm", "property": "position", "keys": [[0, 1]]})"},
      {"rotation with two values", R"({"path": "Arm", "property": "rotation", "keys": [[0, 1, 2]]})"},
      {"a key without its time", R"({"path": "Arm", "property": "alpha", "keys": [[]]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bad track is the only one in an otherwise valid clip, so nothing else in the text can
    // cause the refusal.
    const std::string text = std::string(R"({"clips": [{"name": "Wobble", "length": 1, "tracks": [)") + c.track + "]}]}";
    auto parsed = json::Parse(text);
    ASSERT_TRUE(parsed);
    std::string error;
    EXPECT_EQ(RuntimeAnimatorController::FromJson(*parsed, "figure", &error), nullptr);
    EXPECT_NE(error.find("figure"), std::string::npos) << error;
    // The quotes are part of the match: the message must name the clip as well as the description.
    EXPECT_NE(error.find("'Wobble'"), std::string::npos) << error;
  }
}

}  // namespace
