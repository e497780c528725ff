// The component state machine: switching in the late phase, the last request winning, state streams
// that deliver only while their state is current, an unknown state reported once, and the triggers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/reactive/StateMachine.h"
#include "platform/engine/Engine.h"

using namespace engine;
using namespace ExtraReactive::StateMachines;

namespace {

// Shared by the states and the Driver, which AddComponent creates without a way to pass them the
// log. It is valid only between SetUp and TearDown.
std::vector<std::string>* journal = nullptr;

// Records its begins and ends.
class Named : public State {
 public:
  explicit Named(std::string n) : name(std::move(n)) {}
  void Awake() override {
    // Subscribed in Awake so that the handlers are in place before the machine starts its first
    // state; a later subscription would miss that begin.
    BeginStream().Subscribe([this](const rx::Unit&) { journal->push_back(name + " begin"); });
    EndStream().Subscribe([this](const rx::Unit&) { journal->push_back(name + " end"); });
  }
  using State::StateStream;
  using State::Transition;
  std::string name;
};
// The states differ only in type, and that is the point: Transition names its target by type, not
// by instance.
class Idle : public Named {
 public:
  Idle() : Named("Idle") {}
};
class Walk : public Named {
 public:
  Walk() : Named("Walk") {}
};
class Jump : public Named {
 public:
  Jump() : Named("Jump") {}
};
// SetUp never adds this one to the object, so a transition to it asks for a state the machine does
// not know.
class Unregistered : public Named {
 public:
  Unregistered() : Named("Unregistered") {}
};

// Calls back in Update and LateUpdate, to place the machine's switch within the frame.
class Driver : public Behaviour {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { journal->push_back("LateUpdate"); }
};

// The members are public because the case table's lambdas reach them through a StateMachineTest
// reference, and C++ refuses a derived test class protected access through its base type.
class StateMachineTest : public ::testing::Test {
 public:
  Runtime runtime;
  std::vector<std::string> log;
  std::vector<std::string> errors;
  SceneObject* object = nullptr;
  Idle* idle = nullptr;
  Walk* walk = nullptr;
  Jump* jump = nullptr;
  StateMachine* machine = nullptr;

  void SetUp() override {
    journal = &log;
    // Keeps only errors, so that other log output cannot disturb the exact comparisons of this
    // list.
    Log::SetSink([this](LogLevel level, const std::string& message) {
      if (level == LogLevel::Error) errors.push_back(message);
    });
    // Stays open until SetUp returns, so the object, its states, the machine and the current state
    // are all put together within one batch.
    Runtime::LifecycleBatch batch;
    object = SceneObject::Create("fsm");
    idle = object->AddComponent<Idle>();
    walk = object->AddComponent<Walk>();
    jump = object->AddComponent<Jump>();
    machine = object->AddComponent<StateMachine>();
    machine->currentState = idle;
  }
  void TearDown() override {
    journal = nullptr;
    // The sink captured this fixture, so it must be removed before the fixture goes away.
    Log::Reset();
  }
  // Empties the log while returning it, so each check sees only what happened since the previous
  // one.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  // Runs action at the first value of stream only.
  void Once(const rx::Observable<rx::Unit>& stream, std::function<void()> action) {
    // Take(1) keeps a handler that requests a transition from asking again whenever its state is
    // entered another time.
    stream.Take(1).Subscribe([action](const rx::Unit&) { action(); });
  }
  // A fresh scene for the next case of a table.
  void ResetRuntime() {
    // Only the object pointer is cleared. The state and machine pointers still refer to the old
    // components, so SetUp must run before they are used again.
    if (object) DestroyImmediate(object);
    object = nullptr;
    errors.clear();
    log.clear();
  }
  void Frame() { runtime.Frame(1.0f / 60.0f); }
};

}  // namespace

TEST_F(StateMachineTest, StartBeginsTheCurrentStateAndTheLastRequestWins) {
  EXPECT_EQ(idle->StateMachine(), machine);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Idle begin"}));

  machine->Transition<Walk>();
  machine->Transition<Jump>();
  Frame();
  // Walk was requested first but replaced before the tick, so it gets neither a begin nor an end.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Idle end", "Jump begin"}));
  EXPECT_EQ(machine->CurrentState(), jump);
  EXPECT_FALSE(machine->HasPendingTransition());
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(StateMachineTest, SwitchHappensAfterEveryUpdate) {
  auto* driver = object->AddComponent<Driver>();
  Frame();
  Take();
  // Requested from an Update: the switch comes in the late phase of the same frame.
  driver->onUpdate = [this] {
    log.push_back("Update");
    jump->Transition<Walk>();
  };
  Frame();
  // The switch lands between the two callbacks: after the Update that asked for it and before the
  // Driver's LateUpdate.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Update", "Idle end", "Walk begin", "LateUpdate"}));
}

TEST_F(StateMachineTest, StateStreamsDeliverOnlyWhileCurrent) {
  int idleTicks = 0;
  idle->UpdateStream().Subscribe([&](const rx::Unit&) { ++idleTicks; });
  Frame();
  EXPECT_EQ(idleTicks, 1) << "delivers from the first tick after the begin";
  Frame();
  EXPECT_EQ(idleTicks, 2);

  machine->Transition<Walk>();
  Frame();  // Idle still ticks in this frame's Update, then ends in the late phase
  EXPECT_EQ(idleTicks, 3);
  Frame();
  Frame();
  EXPECT_EQ(idleTicks, 3);

  // Back to Idle: the early subscription delivers again without resubscribing.
  machine->Transition<Idle>();
  // Idle begins only in the late phase of this frame, after its Update has passed. The next frame
  // delivers the tick that raises the count from 3 to 4.
  Frame();
  Frame();
  EXPECT_EQ(idleTicks, 4);
}

TEST_F(StateMachineTest, ALateSubscriberWaitsForTheNextBeginUnlessTheStreamIsShared) {
  // Kept in a variable because each call of UpdateStream builds a chain of its own, and only
  // subscribers of the same stream object share one.
  auto shared = idle->UpdateStream();
  int early = 0, second = 0, fresh = 0;
  shared.Subscribe([&](const rx::Unit&) { ++early; });
  Frame();  // Idle begins
  shared.Subscribe([&](const rx::Unit&) { ++second; });
  idle->UpdateStream().Subscribe([&](const rx::Unit&) { ++fresh; });
  Frame();
  EXPECT_EQ(early, 2);
  EXPECT_EQ(second, 1) << "one shared chain: already past the begin";
  EXPECT_EQ(fresh, 0) << "a fresh chain waits for a begin that has passed";

  // Leaves Idle and comes back, which gives the fresh chain the begin it was waiting for. The
  // third frame then brings its first tick.
  machine->Transition<Walk>();
  Frame();
  machine->Transition<Idle>();
  Frame();
  Frame();
  EXPECT_EQ(fresh, 1);
}

TEST_F(StateMachineTest, StateStreamsEndWithTheObject) {
  bool completed = false;
  idle->UpdateStream().Subscribe([](const rx::Unit&) {}, [&]() { completed = true; });
  Frame();
  Destroy(object);
  // Destroy takes effect at the end of a frame, not at the call, so the completion is checked only
  // after frames have run.
  Frame();
  Frame();
  EXPECT_TRUE(completed);
}

TEST_F(StateMachineTest, UnknownStateIsReportedOnceAndTheCurrentStateStays) {
  Frame();
  Take();
  machine->Transition<Unregistered>();
  // Several frames, because a failed request that stayed pending would be looked up and logged
  // again on each tick.
  Frame();
  Frame();
  Frame();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Unregistered"), std::string::npos);
  EXPECT_TRUE(Take().empty()) << "the current state was not ended";
  EXPECT_EQ(machine->CurrentState(), idle);
  EXPECT_FALSE(machine->HasPendingTransition());
  // The failed request must not block the machine: a valid one still goes through, and Idle gets
  // its end only now.
  machine->Transition<Jump>();
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Idle end", "Jump begin"}));
}

// Requests made by the states' own begin and end handlers, once each: a request from a begin waits
// for the next tick, one from the end of the old state redirects the switch under way.
TEST_F(StateMachineTest, RequestsFromBeginAndEndHandlers) {
  // The two frame lists hold the expected log of the frame under test and of the one after it.
  // Without a request, the frame under test is the one in which the machine starts.
  struct Case {
    const char* name;
    std::function<void(StateMachineTest&)> arrange;  // subscribes the requesting handler
    std::function<void(StateMachine&)> request;      // the switch that sets it off, if any
    std::vector<std::string> firstFrame, secondFrame;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {"the first state's begin asks for another",
       [](StateMachineTest& t) { t.Once(t.idle->BeginStream(), [&t] { t.idle->Transition<Walk>(); }); },
       nullptr,
       {"Idle begin", "Idle end", "Walk begin"},
       {},
       {}},
      {"a new state's begin asks for the next one",
       [](StateMachineTest& t) { t.Once(t.walk->BeginStream(), [&t] { t.walk->Transition<Jump>(); }); },
       [](StateMachine& m) { m.Transition<Walk>(); },
       {"Idle end", "Walk begin"},
       {"Walk end", "Jump begin"},
       {}},
      {"the old state's end redirects the switch",
       [](StateMachineTest& t) { t.Once(t.idle->EndStream(), [&t] { t.idle->Transition<Jump>(); }); },
       [](StateMachine& m) { m.Transition<Walk>(); },
       {"Idle end", "Jump begin"},
       {},
       {}},
      {"the old state's end asks for the same state",
       [](StateMachineTest& t) { t.Once(t.idle->EndStream(), [&t] { t.idle->Transition<Walk>(); }); },
       [](StateMachine& m) { m.Transition<Walk>(); },
       {"Idle end", "Walk begin"},
       {},
       {}},
      {"the old state's end names an unknown state",
       [](StateMachineTest& t) { t.Once(t.idle->EndStream(), [&t] { t.idle->Transition<Unregistered>(); }); },
       [](StateMachine& m) { m.Transition<Walk>(); },
       {"Idle end", "Walk begin"},
       {},
       {"The given key 'Unregistered' was not present in the dictionary."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once. Tearing that down as well gives every case, the
    // first included, a fresh object, and the last SetUp is matched by the framework's own
    // TearDown.
    TearDown();
    ResetRuntime();
    SetUp();
    // Must come before any frame, since the first case listens for the begin of Idle that the
    // first frame brings.
    c.arrange(*this);
    if (c.request) {
      // Starts Idle and discards its begin, so that the frame below contains nothing but the
      // requested switch.
      Frame();
      Take();
      c.request(*machine);
    }
    Frame();
    // In the first case the start comes before the late tick of the same frame, so both states
    // show up in it. In the second, Walk begins during the tick itself, and its request for Jump
    // has to wait a frame.
    EXPECT_EQ(Take(), c.firstFrame);
    Frame();
    EXPECT_EQ(Take(), c.secondFrame);
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(machine->HasPendingTransition());
    // In the last case the unknown name is reported, yet the switch to Walk already under way is
    // completed.
    EXPECT_EQ(errors, c.errors);
  }
}

TEST_F(StateMachineTest, StartWithoutCurrentStateLogsAndDuplicatesAreRefused) {
  // With automatic starting off, the frame below cannot begin a state on its own, and only the
  // explicit calls count.
  machine->autoStart = false;
  machine->currentState = nullptr;
  machine->StartFsm();
  EXPECT_EQ(errors, (std::vector<std::string>{"Plese assign Current State via Hierachy or call SetFirstState"}));
  Frame();
  EXPECT_TRUE(Take().empty());

  auto* second = object->AddComponent<Walk>();
  // States are registered by type, so a second Walk clashes with the first although it is another
  // instance.
  EXPECT_THROW(machine->Register(second), ArgumentException);
  machine->SetFirstState(walk);
  machine->StartFsm();
  // No frame has run since StartFsm, so the first state begins inside that call.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Walk begin"}));
}

TEST_F(StateMachineTest, GizmoAndGuiTriggers) {
  int gizmos = 0;
  auto stream = ObservableTriggerExtensions::GizmoDrawAsObservable(idle);
  stream.Subscribe([&](const rx::Unit&) { ++gizmos; });
  // Nobody added this component by hand: asking for the stream put it on the state's object.
  auto* trigger = object->GetComponent<ObservableGizmoDrawTrigger>();
  ASSERT_NE(trigger, nullptr);
  // Called directly, in place of the engine's drawing pass.
  trigger->OnDrawGizmos();
  EXPECT_EQ(gizmos, 1);
  ObservableTriggerExtensions::GuiAsObservable(idle);
  // The trigger was added by the call above, so asking again must return that one and not add a
  // second.
  EXPECT_EQ(ObservableTriggerExtensions::GetOrAddComponent<ObservableGuiTrigger>(object),
            object->GetComponent<ObservableGuiTrigger>());

  DestroyImmediate(object);
  bool completed = false;
  // On a destroyed object the request neither throws nor waits: the stream completes as soon as it
  // is subscribed to.
  ObservableTriggerExtensions::GizmoDrawAsObservable(idle).Subscribe([](const rx::Unit&) {},
                                                                     [&]() { completed = true; });
  EXPECT_TRUE(completed);
}
