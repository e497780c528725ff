// Stream operators and subjects: the ending rules, disposal, and the time-based operators on a
// virtual clock.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

using namespace rx;

namespace {

// Records a stream as text: values, then "E:<message>" or "C".
template <class T>
struct Log {
  // The handlers below write here through a captured this, so a Log must stay where it is and live
  // as long as notifications can reach it.
  std::vector<std::string> items;
  // Returns the subscription so a test can end it. Many tests drop the result and still receive
  // values, so letting go of the handle does not unsubscribe; only Dispose does.
  DisposablePtr Watch(const Observable<T>& s) {
    return s.Subscribe([this](const T& v) { items.push_back(std::to_string(v)); },
                       [this](std::exception_ptr e) {
                         try {
                           // An exception_ptr cannot be read directly, so it is rethrown and
                           // caught to get its message. Something not derived from std::exception
                           // would leave this handler uncaught.
                           std::rethrow_exception(e);
                         } catch (const std::exception& ex) {
                           items.push_back(std::string("E:") + ex.what());
                         }
                       },
                       [this]() { items.push_back("C"); });
  }
};

using Items = std::vector<std::string>;

// Wraps an exception without throwing it, so tests can hand an error to OnError or Throw as a
// value.
std::exception_ptr Boom() { return std::make_exception_ptr(std::runtime_error("boom")); }

TEST(SubjectTest, EndingRules) {
  Subject<int> s;
  Log<int> early, late;
  early.Watch(s);
  s.OnNext(1);
  s.OnCompleted();
  s.OnNext(2);       // ignored after completion
  s.OnError(Boom());  // ignored too
  late.Watch(s);      // a late subscriber gets only the ending
  EXPECT_EQ(early.items, (Items{"1", "C"}));
  EXPECT_EQ(late.items, (Items{"C"}));

  Subject<int> failed;
  // The error comes before anyone subscribes, so the log below can only be filled from the ending
  // that the subject has kept.
  failed.OnError(Boom());
  Log<int> afterError;
  afterError.Watch(failed);
  EXPECT_EQ(afterError.items, (Items{"E:boom"}));
}

TEST(SubjectTest, UnhandledErrorIsRethrownToTheCallerOfOnError) {
  Subject<int> s;
  // This subscriber gives no error handler. The error travels through Where to the end of the
  // chain and is thrown from there, back out of OnError.
  s.Where([](int v) { return v > 0; }).Subscribe([](const int&) {});
  EXPECT_THROW(s.OnError(Boom()), std::runtime_error);
  // A selector that throws with no error handler reaches the caller of OnNext the same way.
  Subject<int> t;
  t.Select([](int v) -> int { throw std::invalid_argument(std::to_string(v)); }).Subscribe([](const int&) {});
  EXPECT_THROW(t.OnNext(1), std::invalid_argument);
  // The throwing selector also ended the subscription, so the source is not left holding a dead
  // chain.
  EXPECT_FALSE(t.HasObservers());
}

TEST(SubjectTest, DisposalStopsDeliveryEvenMidNotification) {
  Subject<int> s;
  std::vector<int> got;
  // Declared before the first subscription because that handler captures it by reference. It is
  // filled in before OnNext(1), so the handler never meets an empty pointer.
  DisposablePtr second;
  auto first = s.Subscribe([&](const int& v) {
    got.push_back(v);
    second->Dispose();  // the second subscriber is in this notification's snapshot
  });
  second = s.Subscribe([&](const int& v) { got.push_back(100 + v); });
  s.OnNext(1);
  first->Dispose();
  s.OnNext(2);
  // A 101 here would mean that the snapshot delivered to a subscriber disposed of during the same
  // notification. A 2 would mean that disposing of the first had no effect.
  EXPECT_EQ(got, (std::vector<int>{1}));
  EXPECT_FALSE(s.HasObservers());
}

TEST(SubjectTest, BehaviorAndReplayGiveStoredValuesFirst) {
  BehaviorSubject<int> b(7);
  Log<int> lb;
  lb.Watch(b);
  b.OnNext(8);
  EXPECT_EQ(lb.items, (Items{"7", "8"}));
  EXPECT_EQ(b.Value(), 8);

  // The buffer holds two values, so after 1, 2, 3 the 1 has dropped out. A late subscriber gets 2
  // and 3, followed by the stored completion.
  ReplaySubject<int> r(2);
  for (int v : {1, 2, 3}) r.OnNext(v);
  r.OnCompleted();
  Log<int> lr;
  lr.Watch(r);
  EXPECT_EQ(lr.items, (Items{"2", "3", "C"}));
  // First() takes the replayed head and leaves.
  Log<int> lf;
  // First() ends its stream on the replayed 2, so the 3 that is also in the buffer never reaches
  // the log.
  lf.Watch(r.First());
  EXPECT_EQ(lf.items, (Items{"2", "C"}));
}

TEST(OperatorsTest, ShapingChains) {
  // One row per chain: a label for failure output, the stream to watch, and the full text it must
  // produce including its ending.
  struct Case {
    const char* name;
    Observable<int> stream;
    Items expected;
  };
  // Each call builds a new Range, so rows do not share a stream.
  auto src = [] { return Range(1, 5); };  // 1..5
  // The seeded scan does not emit its seed: 100-1 gives 99, then 99-2 gives 97. Without a seed the
  // first value passes unchanged and the function starts with the second: 1, 1*2, 2*3.
  // DistinctUntilChanged compares neighbours only, so 1, 1, 2, 1 keeps the last 1. Repeat has no
  // end of its own, so that row finishes only because Take(3) stops it from downstream.
  std::vector<Case> cases = {
      {"select where", src().Select([](int v) { return v * 10; }).Where([](int v) { return v > 20; }),
       {"30", "40", "50", "C"}},
      {"start with", src().Take(1).StartWith(std::vector<int>{8, 9}), {"8", "9", "1", "C"}},
      {"scan seeded", src().Scan(100, [](int a, int v) { return a - v; }), {"99", "97", "94", "90", "85", "C"}},
      {"scan unseeded", src().Scan([](int a, int v) { return a * v; }), {"1", "2", "6", "24", "120", "C"}},
      {"take skip", src().Skip(1).Take(2), {"2", "3", "C"}},
      {"take zero", src().Take(0), {"C"}},
      {"take more than there is", src().Take(9), {"1", "2", "3", "4", "5", "C"}},
      {"first matching", src().First([](int v) { return v % 2 == 0; }), {"2", "C"}},
      {"first of empty", Empty<int>().First(), {"E:Sequence contains no elements."}},
      {"first or default", Empty<int>().FirstOrDefault(-1), {"-1", "C"}},
      {"distinct", Observable<int>::ConcatAll({Return(1), Return(1), Return(2), Return(1)}).DistinctUntilChanged(),
       {"1", "2", "1", "C"}},
      {"concat", Return(1).Concat({Empty<int>(), Return(2)}), {"1", "2", "C"}},
      {"concat stops at error", Return(1).Concat({Throw<int>(Boom()), Return(2)}), {"1", "E:boom"}},
      {"merge of finished", Return(1).Merge(Return(2)), {"1", "2", "C"}},
      {"select many", src().Take(2).SelectMany([](int v) { return Range(v * 10, 2); }), {"10", "11", "20", "21", "C"}},
      {"repeat then take", Return(4).Repeat().Take(3), {"4", "4", "4", "C"}},
      {"selector error", src().Select([](int v) -> int {
         // Throwing on the second value turns into a stream error: 1 is already out, the error
         // follows, and 3 to 5 are not seen.
         if (v == 2) throw std::runtime_error("bad");
         return v;
       }),
       {"1", "E:bad"}},
      {"do side effect error", src().Do([](const int& v) {
         // A throw in the side effect comes before the value is passed on, so 3 itself is missing
         // from the expected items.
         if (v == 3) throw std::runtime_error("do");
       }),
       {"1", "2", "E:do"}},
      {"defer", Defer([] { return Return(5); }), {"5", "C"}},
      {"defer factory throws", Defer([]() -> Observable<int> { throw std::runtime_error("f"); }), {"E:f"}},
  };
  for (auto& c : cases) {
    Log<int> log;
    log.Watch(c.stream);
    EXPECT_EQ(log.items, c.expected) << c.name;
  }
}

TEST(OperatorsTest, DeferCallsItsFactoryPerSubscription) {
  int made = 0;
  // The counter rises inside the factory, so the value each log receives shows which factory run
  // produced it: 1 for a, 2 for b.
  auto s = Defer([&made] { return Return(++made); });
  Log<int> a, b;
  a.Watch(s);
  b.Watch(s);
  EXPECT_EQ(a.items, (Items{"1", "C"}));
  EXPECT_EQ(b.items, (Items{"2", "C"}));
}

TEST(OperatorsTest, MergeCompletesWhenAllHave) {
  Subject<int> a, b;
  Log<int> log;
  log.Watch(a.Merge(b));
  a.OnNext(1);
  b.OnNext(2);
  a.OnCompleted();
  b.OnNext(3);
  // The completion of a alone leaves the merged stream open, so the 3 from b still arrives and no
  // "C" has been logged yet.
  EXPECT_EQ(log.items, (Items{"1", "2", "3"}));
  b.OnCompleted();
  EXPECT_EQ(log.items.back(), "C");
}

TEST(OperatorsTest, SwitchFollowsOnlyTheLatestInner) {
  Subject<Observable<int>> outer;
  Subject<int> a, b;
  Log<int> log;
  log.Watch(outer.Switch());
  outer.OnNext(a);
  a.OnNext(1);
  outer.OnNext(b);
  EXPECT_FALSE(a.HasObservers());  // the previous inner is unsubscribed
  // Nothing listens to a any more, so this 2 is lost and the log goes from 1 to 3.
  a.OnNext(2);
  b.OnNext(3);
  // Completion needs both sides finished. The outer stream ends here while b is still current, so
  // "C" waits for b.
  outer.OnCompleted();
  EXPECT_EQ(log.items, (Items{"1", "3"}));  // the current inner still runs
  b.OnCompleted();
  EXPECT_EQ(log.items, (Items{"1", "3", "C"}));
}

TEST(OperatorsTest, TakeUntilAndSkipUntil) {
  Subject<int> src;
  Subject<Unit> stop, start;
  Log<int> taken, skipped;
  taken.Watch(src.TakeUntil(Observable<Unit>(stop)));
  skipped.Watch(src.SkipUntil(Observable<Unit>(start)));
  src.OnNext(1);
  start.OnNext(Unit{});
  EXPECT_FALSE(start.HasObservers());  // the gate lets go of its trigger once open
  src.OnNext(2);
  // The trigger's value completes the taken stream at once, so the following 3 appears only in
  // skipped.
  stop.OnNext(Unit{});
  src.OnNext(3);
  EXPECT_EQ(taken.items, (Items{"1", "2", "C"}));
  EXPECT_EQ(skipped.items, (Items{"2", "3"}));
  EXPECT_FALSE(stop.HasObservers());

  // The trigger's own completion does not end the stream.
  Subject<int> other;
  Subject<Unit> quiet;
  Log<int> log;
  log.Watch(other.TakeUntil(Observable<Unit>(quiet)));
  // Only a value from the trigger ends the stream, so the 4 sent after this completion still gets
  // through.
  quiet.OnCompleted();
  other.OnNext(4);
  EXPECT_EQ(log.items, (Items{"4"}));
}

TEST(OperatorsTest, PublishRefCountSharesOneSubscription) {
  int subscriptions = 0;
  Subject<int> src;
  // Defer runs this for each subscription that reaches the source, which makes the counter a
  // measure of how often src is really subscribed to.
  auto counted = Defer([&] {
    ++subscriptions;
    return Observable<int>(src);
  });
  // The first watcher subscribes to the source and the second joins that same subscription, so the
  // count stays at 1 although both logs get the value.
  auto shared = counted.Share();
  Log<int> a, b;
  auto da = a.Watch(shared);
  auto db = b.Watch(shared);
  src.OnNext(1);
  EXPECT_EQ(subscriptions, 1);
  da->Dispose();
  // One of the two watchers remains, so the shared subscription must still be open.
  EXPECT_TRUE(src.HasObservers());
  db->Dispose();
  EXPECT_FALSE(src.HasObservers());  // the last subscriber gone disconnects
  EXPECT_EQ(a.items, (Items{"1"}));
  EXPECT_EQ(b.items, (Items{"1"}));

  // Publish by itself does not subscribe to the source. Values flow only between Connect and the
  // disposal of its connection, so of 2, 3 and 4 only the 3 is logged.
  auto published = Observable<int>(src).Publish();
  Log<int> c;
  c.Watch(published);
  src.OnNext(2);  // not connected yet
  auto connection = published.Connect();
  EXPECT_EQ(published.Connect(), connection);  // connecting twice keeps one connection
  src.OnNext(3);
  connection->Dispose();
  src.OnNext(4);
  EXPECT_EQ(c.items, (Items{"3"}));
}

TEST(OperatorsTest, CombineLatestWaitsForBoth) {
  Subject<int> a, b;
  Log<int> log;
  // The 1 from a is overwritten by 2 before b has a value, so it is never paired. Then b's 5 gives
  // 2*10+5 = 25, and a's 3 reuses that 5 to give 35.
  log.Watch(a.CombineLatest(Observable<int>(b), [](int x, int y) { return x * 10 + y; }));
  a.OnNext(1);
  a.OnNext(2);
  b.OnNext(5);
  a.OnNext(3);
  EXPECT_EQ(log.items, (Items{"25", "35"}));
}

// Shared set-up for the timed operators. They are handed a plain pointer to clock, which is
// declared first and therefore destroyed after src and log.
class TimeOperatorsTest : public ::testing::Test {
 protected:
  VirtualTimeScheduler clock;
  Subject<int> src;
  Log<int> log;

  // Sends each value at its time, then advances to the end.
  void Play(std::vector<std::pair<double, int>> values, double end) {
    for (auto [t, v] : values) {
      // The clock moves before the value is sent, so work due at or before t has already run when
      // the value arrives. Times must be given in rising order, because the clock does not go
      // back.
      clock.AdvanceTo(t);
      src.OnNext(v);
    }
    clock.AdvanceTo(end);
  }
};

TEST_F(TimeOperatorsTest, ThrottleEmitsAfterQuiet) {
  log.Watch(src.Throttle(1.0, &clock));
  Play({{0.0, 1}, {0.5, 2}, {1.4, 3}, {3.0, 4}}, 3.9);
  // 1 and 2 come within a second of the next value; 3 stands for 1 s (at 2.4); 4 is still pending.
  EXPECT_EQ(log.items, (Items{"3"}));
  src.OnCompleted();
  EXPECT_EQ(log.items, (Items{"3", "4", "C"}));  // the pending value goes out before completion
  // Completing also removed the timer that was waiting to release 4, so no work stays behind in
  // the clock.
  EXPECT_EQ(clock.Pending(), 0);
}

TEST_F(TimeOperatorsTest, ThrottleFirstIgnoresForThePeriod) {
  log.Watch(src.ThrottleFirst(1.0, &clock));
  // The 1 at 0.0 shuts out values until 1.0, which drops 2. The 3 arrives exactly at the end of
  // that period and passes, blocking until 2.0. That drops 4 and lets 5 through at 2.2.
  Play({{0.0, 1}, {0.5, 2}, {1.0, 3}, {1.5, 4}, {2.2, 5}}, 3.0);
  EXPECT_EQ(log.items, (Items{"1", "3", "5"}));
}

TEST_F(TimeOperatorsTest, SampleTakesTheLatestPerTick) {
  auto sub = log.Watch(src.Sample(1.0, &clock));
  Play({{0.2, 1}, {0.7, 2}, {2.5, 3}}, 2.9);
  // Ticks at 1 (2), 2 (nothing new); 3 waits for the tick at 3.
  EXPECT_EQ(log.items, (Items{"2"}));
  // Completion does not flush the waiting 3. It is held until the tick at 3.0, which sends the
  // value, then the ending, and stops the ticking.
  src.OnCompleted();
  EXPECT_EQ(log.items, (Items{"2"}));
  clock.AdvanceTo(3.0);
  EXPECT_EQ(log.items, (Items{"2", "3", "C"}));
  EXPECT_EQ(clock.Pending(), 0);
}

TEST_F(TimeOperatorsTest, IntervalAndTimerKeepToTheirClock) {
  Log<int64_t> interval, once, periodic;
  auto di = interval.Watch(Interval(0.5, &clock));
  once.Watch(Timer(1.0, &clock));
  // The first value comes after 1.0 and the rest 2.0 apart. Take(3) ends the timer at 5.0, which
  // is why nothing is pending afterwards.
  periodic.Watch(Timer(1.0, 2.0, &clock).Take(3));
  // The step covers the ticks at 0.5, 1.0 and 1.5, giving three interval values, and the one-shot
  // timer at 1.0.
  clock.AdvanceBy(1.6);  // one big step still runs every due tick
  EXPECT_EQ(interval.items, (Items{"0", "1", "2"}));
  EXPECT_EQ(once.items, (Items{"0", "C"}));
  di->Dispose();
  clock.AdvanceTo(5.0);
  EXPECT_EQ(interval.items.size(), 3u);
  EXPECT_EQ(periodic.items, (Items{"0", "1", "2", "C"}));  // at 1, 3, 5
  EXPECT_EQ(clock.Pending(), 0);
  EXPECT_THROW(Interval(0.0, &clock).Subscribe(), std::invalid_argument);
}

TEST_F(TimeOperatorsTest, DefaultClockIsTheInstalledOne) {
  Schedulers::SetMainThread(&clock);
  Log<int64_t> t;
  t.Watch(Timer(1.0));
  // The default is put back before the clock moves. The timer still fires on the virtual clock, so
  // it took its scheduler when it was set up and not when it came due.
  Schedulers::Reset();
  clock.AdvanceBy(1.0);
  EXPECT_EQ(t.items, (Items{"0", "C"}));
}

TEST(VirtualTimeSchedulerTest, OrderAndCancellation) {
  VirtualTimeScheduler clock;
  std::vector<std::string> ran;
  clock.Schedule(2.0, [&] { ran.push_back("b"); });
  clock.Schedule(1.0, [&] {
    ran.push_back("a");
    // The delay counts from the moment the outer action runs. Now must therefore read 1.0 at this
    // point, not the 2.0 being advanced to, for the action to fall due at 1.5 and run before "b".
    clock.Schedule(0.5, [&] { ran.push_back("a+"); });  // due at 1.5, inside this advance
  });
  clock.Schedule(2.0, [&] { ran.push_back("b2"); });  // same time: scheduling order
  auto canceled = clock.Schedule(1.0, [&] { ran.push_back("x"); });
  canceled->Dispose();
  clock.Schedule(0.0, [&] { ran.push_back("now"); });  // never inside Schedule itself
  EXPECT_TRUE(ran.empty());
  // Due work runs by time and, at equal times, in the order it was scheduled. The canceled "x" is
  // absent although its time has passed.
  clock.AdvanceTo(2.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "a", "a+", "b", "b2"}));
  clock.AdvanceTo(1.0);  // never backwards
  EXPECT_EQ(clock.Now(), 2.0);
}

}  // namespace
