// Streams of per-frame routines: the initial value comes first, each subscriber runs its own routine
// in the chosen phase, disposal only cancels the token, and a routine tied to an object ends with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/reactive/ObservableEx.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Subject.h"

using namespace engine;
using rx::ObservableEx;

namespace {

// PhaseRecorder is created by AddComponent and gets no reference to the log, so it writes through
// this pointer. The fixture points it at the running test's log and clears it afterwards.
std::vector<std::string>* journal = nullptr;

class PhaseRecorder : public Behaviour {
 public:
  void Update() override { journal->push_back("Update"); }
  void LateUpdate() override { journal->push_back("LateUpdate"); }
};

// A routine that publishes 1, 2, 3... one per step until its token is canceled.
ObservableEx::RoutineFactory<int> Counting(std::vector<std::string>& log, std::string name) {
  // The log is captured by reference and must outlive every routine made here, while the name is
  // copied because the parameter is gone once Counting returns.
  return [&log, name](const rx::ObserverPtr<int>& observer, rx::CancellationToken token) {
    log.push_back(name + " made");
    // Each call of the factory makes its own counter, so two subscribers both count from 1. It
    // sits behind a pointer because the lambda below is not mutable and could not increment a
    // captured int.
    auto n = std::make_shared<int>(0);
    return rx::FrameRoutines::Routine([observer, token, n, &log, name]() {
      // The token is checked before publishing, so a canceled routine delivers nothing more.
      // Returning false ends the routine, returning true asks for another step.
      if (token.IsCancellationRequested()) {
        log.push_back(name + " canceled");
        return false;
      }
      observer->OnNext(++*n);
      return true;
    });
  };
}

class ObservableExTest : public ::testing::Test {
 protected:
  Runtime runtime;
  std::vector<std::string> log;
  void SetUp() override { journal = &log; }
  void TearDown() override { journal = nullptr; }
  static constexpr float kFrame = 1.0f / 60.0f;
};

}  // namespace

TEST_F(ObservableExTest, InitialValueBeforeTheRoutineAndOneRoutinePerSubscriber) {
  auto stream = ObservableEx::FromFrameRoutineWithInitialValue<int>(Counting(log, "routine"), 0);
  stream.Subscribe([&](const int& v) { log.push_back("a " + std::to_string(v)); });
  stream.Subscribe([&](const int& v) { log.push_back("b " + std::to_string(v)); });
  runtime.Frame(kFrame);
  runtime.Frame(kFrame);
  // Subscribing delivers the initial value and makes the routine at once, so all of a's setup
  // comes before b's. After that each frame steps both routines in the order of subscription.
  EXPECT_EQ(log, (std::vector<std::string>{"a 0", "routine made", "b 0", "routine made", "a 1", "b 1", "a 2", "b 2"}));
}

TEST_F(ObservableExTest, StepsInTheUpdatePhaseAndEndsWithItsObject) {
  SceneObject* target = SceneObject::Create("target");
  target->AddComponent<PhaseRecorder>();
  auto stream = ObservableEx::FromFrameRoutineWithInitialValue<int>(Counting(log, "routine"), 0,
                                                                    rx::FrameCountType::Update, target);
  bool completed = false;
  stream.Subscribe([&](const int& v) { log.push_back("value " + std::to_string(v)); }, [&]() { completed = true; });
  runtime.Frame(kFrame);  // the behaviour starts in this frame
  // Drops the initial value, the factory's entry and the first step, which published 1. The next
  // frame therefore shows a single full round with value 2.
  log.clear();
  runtime.Frame(kFrame);
  // The position of the value between the two behaviour callbacks is what proves the phase.
  EXPECT_EQ(log, (std::vector<std::string>{"Update", "value 2", "LateUpdate"}));

  Destroy(target);
  runtime.Frame(kFrame);  // destroyed at the end of this frame
  log.clear();
  runtime.Frame(kFrame);
  runtime.Frame(kFrame);
  // Not even a "canceled" entry appears, so the routine was not stepped again to notice its token;
  // it was simply dropped.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(completed) << "the routine ends silently with its object";
  // Checks that the routine has left the scheduler and is not merely silent.
  EXPECT_EQ(rx::FrameRoutines::Count(rx::FramePhase::Update), 0);
}

TEST_F(ObservableExTest, DisposingOnlyCancelsTheToken) {
  auto stream = ObservableEx::FromFrameRoutineWithInitialValue<int>(Counting(log, "routine"), 0,
                                                                    rx::FrameCountType::EndOfFrame);
  auto subscription = stream.Subscribe([&](const int& v) { log.push_back("value " + std::to_string(v)); });
  subscription->Dispose();
  runtime.Frame(kFrame);
  // The routine was already scheduled when the subscription was disposed, so it still gets one
  // step. It finds the token canceled and returns false before publishing, which is why there is
  // no "value 1".
  EXPECT_EQ(log, (std::vector<std::string>{"value 0", "routine made", "routine canceled"}));
}

TEST_F(ObservableExTest, ASubscriberThatThrowsDetachesAndTheErrorReachesTheRoutine) {
  std::vector<std::string> routineSaw;
  auto stream = ObservableEx::FromFrameRoutineWithInitialValue<int>(
      [&](const rx::ObserverPtr<int>& observer, rx::CancellationToken token) {
        return rx::FrameRoutines::Routine([observer, token, &routineSaw]() {
          try {
            // The subscriber's exception travels back through OnNext into the routine, so the
            // routine has to catch it here to go on.
            observer->OnNext(1);
          } catch (const std::runtime_error& e) {
            routineSaw.push_back(e.what());
          }
          routineSaw.push_back(token.IsCancellationRequested() ? "canceled" : "running");
          // Keeps running even when canceled, to show what a second step sees. Frame one adds
          // "boom" and "canceled", frame two adds only "canceled", because the detached subscriber
          // no longer throws.
          return routineSaw.size() < 4;
        });
      },
      0);
  int calls = 0;
  stream.Subscribe([&](const int& v) {
    // The initial 0 must pass without an exception, so that the throw happens inside the routine's
    // step and not inside Subscribe.
    if (v == 1) {
      ++calls;
      throw std::runtime_error("boom");
    }
  });
  runtime.Frame(kFrame);
  runtime.Frame(kFrame);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(routineSaw, (std::vector<std::string>{"boom", "canceled", "canceled"}));
}

TEST_F(ObservableExTest, UnknownPhaseFailsAfterTheInitialValue) {
  bool made = false;
  std::vector<int> seen;
  auto stream = ObservableEx::FromFrameRoutineWithInitialValue<int>(
      [&](const rx::ObserverPtr<int>&, rx::CancellationToken) {
        made = true;
        return rx::FrameRoutines::Routine();
      },
      5, static_cast<rx::FrameCountType>(7));
  try {
    stream.Subscribe([&](const int& v) { seen.push_back(v); });
    // Reached only if Subscribe did not throw.
    ADD_FAILURE() << "an unknown phase was accepted";
  } catch (const ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find('7'), std::string::npos);
  }
  // Fixes the order of the steps in Subscribe: the initial value goes out first, then the phase is
  // rejected, and the factory is never called.
  EXPECT_EQ(seen, (std::vector<int>{5}));
  EXPECT_FALSE(made);
}

TEST_F(ObservableExTest, DefaultValueFilters) {
  rx::Subject<int> numbers;
  std::vector<int> defaults, others;
  ObservableEx::IsDefault<int>(numbers).Subscribe([&](const int& v) { defaults.push_back(v); });
  ObservableEx::IsNotDefault<int>(numbers).Subscribe([&](const int& v) { others.push_back(v); });
  // Both filters hear the same four numbers and split them between them: the two zeros go to one
  // list, 3 and -1 to the other.
  for (int v : {0, 3, 0, -1}) numbers.OnNext(v);
  EXPECT_EQ(defaults, (std::vector<int>{0, 0}));
  EXPECT_EQ(others, (std::vector<int>{3, -1}));

  rx::Subject<std::string> texts;
  int empties = 0;
  ObservableEx::IsDefault<std::string>(texts).Subscribe([&](const std::string&) { ++empties; });
  texts.OnNext("");
  texts.OnNext("x");
  EXPECT_EQ(empties, 1);
}
