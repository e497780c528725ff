// Reactive frame routines: when routines added mid-step first run, how they end, the phase streams,
// and streams tied to a lifetime.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/FrameRoutines.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

using namespace rx;

namespace {

// The routines are static and shared by the whole program, so they are cleared on both sides of
// each test; the TearDown reset also drops callbacks that use log while it still exists.
class FrameRoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameRoutines::Reset(); }
  void TearDown() override { FrameRoutines::Reset(); }
  std::vector<std::string> log;
};

TEST_F(FrameRoutinesTest, AddedDuringAStepRunsFromTheNextPass) {
  FrameRoutines::Add(FramePhase::Update, [&] {
    log.push_back("outer");
    // True only in the first pass, just after the outer routine's own entry, so inner is added
    // once.
    if (log.size() == 1)
      FrameRoutines::Add(FramePhase::Update, [&] {
        log.push_back("inner");
        return true;
      });
    return true;
  });
  FrameRoutines::Step(FramePhase::Update);
  EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
  FrameRoutines::Step(FramePhase::Fixed);  // other phases do not run it
  FrameRoutines::Step(FramePhase::Update);
  // Returning true keeps a routine for the next pass, and routines run in the order they were
  // added.
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "outer", "inner"}));
}

// Five routines are added. The first pass loses the throwing one and the disposed one, leaving 3;
// the second loses the one that returns false, leaving 2; the third loses the one whose lifetime
// is over, leaving only the one that disposes.
TEST_F(FrameRoutinesTest, EndingByResultDisposalLifetimeOrError) {
  int steps = 0;
  bool alive = true;
  // The first pass gives 1 < 2 and stays; the second gives 2 < 2 and ends, so steps remains 2
  // through the third pass.
  FrameRoutines::Add(FramePhase::Fixed, [&] { return ++steps < 2; });                 // ends itself
  FrameRoutines::Add(FramePhase::Fixed, [&] { return true; }, [&] { return alive; });  // tied to a lifetime
  // The error ends this routine alone: Step does not pass it on, and the routines after it still
  // run.
  FrameRoutines::Add(FramePhase::Fixed, []() -> bool { throw std::runtime_error("x"); });
  // Declared ahead of the routine that captures it by reference and filled before the first Step,
  // so the pointer is set when it is used. Later passes dispose it again without effect.
  DisposablePtr later;
  int laterRuns = 0;
  FrameRoutines::Add(FramePhase::Fixed, [&] {
    later->Dispose();  // disposing one that has not run yet in this pass
    return true;
  });
  later = FrameRoutines::Add(FramePhase::Fixed, [&] { return ++laterRuns > 0; });
  FrameRoutines::Step(FramePhase::Fixed);
  EXPECT_EQ(laterRuns, 0);
  EXPECT_EQ(FrameRoutines::Count(FramePhase::Fixed), 3);
  FrameRoutines::Step(FramePhase::Fixed);
  EXPECT_EQ(FrameRoutines::Count(FramePhase::Fixed), 2);
  alive = false;
  FrameRoutines::Step(FramePhase::Fixed);
  EXPECT_EQ(FrameRoutines::Count(FramePhase::Fixed), 1);
  EXPECT_EQ(steps, 2);
}

// Subscribing delivers nothing by itself, and a step of another phase is not counted. The two
// update passes give 0 and 1; the third comes after disposal.
TEST_F(FrameRoutinesTest, PhaseStreamsCountFromTheNextPass) {
  std::vector<int64_t> seen;
  auto sub = FrameRoutines::EveryUpdate().Subscribe([&](const int64_t& n) { seen.push_back(n); });
  EXPECT_TRUE(seen.empty());
  FrameRoutines::Step(FramePhase::EndOfFrame);
  FrameRoutines::Step(FramePhase::Update);
  FrameRoutines::Step(FramePhase::Update);
  sub->Dispose();
  FrameRoutines::Step(FramePhase::Update);
  EXPECT_EQ(seen, (std::vector<int64_t>{0, 1}));
  EXPECT_EQ(FrameRoutines::Count(FramePhase::Update), 0);
}

TEST_F(FrameRoutinesTest, TakeUntilDestroyEndsWithoutAValue) {
  bool alive = true;
  Subject<int> src;
  std::vector<std::string> seen;
  src.TakeUntilDestroy([&] { return alive; })
      .Subscribe([&](const int& v) { seen.push_back(std::to_string(v)); }, [&] { seen.push_back("C"); });
  src.OnNext(1);
  alive = false;
  FrameRoutines::Step(FramePhase::Update);  // noticed at the next pass, no value needed
  src.OnNext(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "C"}));
  // Ending by lifetime also detaches from the source and removes the routine that watches the
  // lifetime, whichever of the two phases it runs in.
  EXPECT_FALSE(src.HasObservers());
  EXPECT_EQ(FrameRoutines::Count(FramePhase::Update) + FrameRoutines::Count(FramePhase::EndOfFrame), 0);

  // Already dead: completes at once.
  std::vector<std::string> dead;
  src.TakeUntilDestroy([] { return false; }).Subscribe([](const int&) {}, [&] { dead.push_back("C"); });
  EXPECT_EQ(dead, (std::vector<std::string>{"C"}));
}

TEST_F(FrameRoutinesTest, RepeatUntilDestroyResubscribesWhileAlive) {
  bool alive = true;
  int rounds = 0;
  // Each round lasts two update passes.
  auto round = Defer([&] {
    ++rounds;
    return FrameRoutines::EveryUpdate().Take(2);
  });
  bool completed = false;
  round.RepeatUntilDestroy([&] { return alive; }).Subscribe([](const int64_t&) {}, [&] { completed = true; });
  // Passes 1 and 2 finish the first round, 3 and 4 the second. The next subscription is made as
  // soon as a round completes, so the third has already begun and rounds is 3.
  for (int i = 0; i < 4; ++i) FrameRoutines::Step(FramePhase::Update);
  EXPECT_EQ(rounds, 3);
  alive = false;
  // The lifetime ends in the middle of the third round: the stream completes on this pass and no
  // fourth round starts.
  FrameRoutines::Step(FramePhase::Update);
  EXPECT_TRUE(completed);
  EXPECT_EQ(rounds, 3);
}

// Every stream still subscribed when the routines are reset (each timer running at shutdown): the
// reset orphans the subscriber, whose disposal ends the same routine again from inside the reset.
TEST_F(FrameRoutinesTest, ResetWithStreamsStillSubscribedEndsEachRoutineOnce) {
  // The cases differ in phase and in the operators between routine and subscriber, since each
  // operator adds a link to the chain that is torn down during the reset.
  struct Case {
    const char* name;
    std::function<DisposablePtr(std::vector<int64_t>&)> subscribe;
  };
  const std::vector<Case> cases = {
      {"plain update stream", [](auto& seen) {
         return FrameRoutines::EveryUpdate().Subscribe([&seen](const int64_t& n) { seen.push_back(n); });
       }},
      {"fixed stream through operators", [](auto& seen) {
         return FrameRoutines::EveryFixedUpdate()
             .Select([](int64_t n) { return n * 2; })
             .Where([](int64_t) { return true; })
             .Subscribe([&seen](const int64_t& n) { seen.push_back(n); });
       }},
      {"end-of-frame stream with a start value", [](auto& seen) {
         return FrameRoutines::EveryEndOfFrame().StartWith(int64_t{-1}).Subscribe(
             [&seen](const int64_t& n) { seen.push_back(n); });
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int64_t> seen;
    DisposablePtr kept = c.subscribe(seen);
    DisposablePtr dropped = c.subscribe(seen);
    dropped.reset();  // a handle nobody keeps leaves the stream running
    // All three phases are stepped so that each case gets a value whichever phase it uses.
    for (FramePhase p : {FramePhase::Fixed, FramePhase::Update, FramePhase::EndOfFrame}) FrameRoutines::Step(p);
    ASSERT_FALSE(seen.empty());
    FrameRoutines::Reset();
    for (FramePhase p : {FramePhase::Fixed, FramePhase::Update, FramePhase::EndOfFrame})
      EXPECT_EQ(FrameRoutines::Count(p), 0);
    // Stepping again after the reset must add nothing. The subscribers write to a vector local to
    // this round, so one left running would write to it after its end.
    const auto before = seen.size();
    for (FramePhase p : {FramePhase::Fixed, FramePhase::Update, FramePhase::EndOfFrame}) FrameRoutines::Step(p);
    EXPECT_EQ(seen.size(), before);
    kept->Dispose();  // disposing after the reset is harmless
  }
}

}  // namespace
