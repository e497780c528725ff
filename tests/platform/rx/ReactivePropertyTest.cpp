// Reactive values and the reactive collection: current value first, distinct notification,
// read-only views and the collection's change streams.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

using namespace rx;

namespace {

// The handler runs inside Subscribe with the stored 10, so seen already has one entry before the
// first set. The sets then add one 7 for the change and one for the forced repeat.
TEST(ReactivePropertyTest, CurrentValueFirstThenDistinctChanges) {
  ReactiveProperty<int> hp(10);
  std::vector<int> seen;
  auto sub = hp.Subscribe([&](const int& v) { seen.push_back(v); });
  hp.Value(10);  // equal: nobody hears
  hp.Value(7);
  // The forced set skips the equality check, which is why 7 appears twice in the expected list.
  hp.SetValueAndForceNotify(7);
  sub->Dispose();
  // With the only subscription disposed, the set still changes the stored value but adds nothing
  // to seen.
  hp.Value(3);
  EXPECT_EQ(seen, (std::vector<int>{10, 7, 7}));
  EXPECT_EQ(hp.Value(), 3);
}

TEST(ReactivePropertyTest, NaNCountsAsUnchanged) {
  // NaN is not equal to itself under ==, so a plain comparison would notify on the second set. The
  // count stays at 1, the call made on subscribing, only if two NaNs are treated as the same
  // value.
  ReactiveProperty<float> p(std::nanf(""));
  int calls = 0;
  p.Subscribe([&](const float&) { ++calls; });
  p.Value(std::nanf(""));
  EXPECT_EQ(calls, 1);
  p.Value(1.0f);
  EXPECT_EQ(calls, 2);
}

TEST(ReactivePropertyTest, CopiesAndReadOnlyViewsShareTheValue) {
  ReactiveProperty<std::string> name("a");
  ReadOnlyReactiveProperty<std::string> view = name;
  ReactiveProperty<std::string> copy = name;
  // The write goes through the copy and is read back through the other two, so copying or
  // converting a property makes another handle to one state, not a snapshot.
  copy.Value("b");
  EXPECT_EQ(view.Value(), "b");
  EXPECT_EQ(name.Value(), "b");
}

TEST(ReactivePropertyTest, ReentrantSetNotifiesEveryoneInOrder) {
  ReactiveProperty<int> p(0);
  std::vector<std::string> seen;
  p.Subscribe([&](const int& v) {
    seen.push_back("a" + std::to_string(v));
    // This set runs while the outer notification of 1 is still going round. The inner one finishes
    // first, telling a and then b about 2, and only then does the outer one reach b with 1. So b
    // ends on the older value, although p holds 2.
    if (v == 1) p.Value(2);
  });
  p.Subscribe([&](const int& v) { seen.push_back("b" + std::to_string(v)); });
  p.Value(1);
  // b still hears 1 (not the value set while a was told), then 2.
  EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b0", "a1", "a2", "b2", "b1"}));
}

TEST(ReactivePropertyTest, ReadOnlyFromStreamFollowsAndEnds) {
  Subject<int> src;
  // The 5 is the value held until the source sends something, so a subscriber hears it at once and
  // the source's own 5 counts as no change.
  ReadOnlyReactiveProperty<int> score(src, 5);
  std::vector<std::string> seen;
  score.Subscribe([&](const int& v) { seen.push_back(std::to_string(v)); }, [&] { seen.push_back("C"); });
  src.OnNext(5);  // same as the start value
  src.OnNext(6);
  src.OnCompleted();
  EXPECT_EQ(score.Value(), 6);
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "6", "C"}));
  // After the end a subscriber gets the last value and the ending.
  std::vector<std::string> late;
  score.Subscribe([&](const int& v) { late.push_back(std::to_string(v)); }, [&] { late.push_back("C"); });
  EXPECT_EQ(late, (std::vector<std::string>{"6", "C"}));

  // A dropped read-only property lets go of its source.
  Subject<int> other;
  { ReadOnlyReactiveProperty<int> temp(other); }
  EXPECT_FALSE(other.HasObservers());
}

TEST(ReactiveCollectionTest, ChangeStreams) {
  ReactiveCollection<std::string> list;
  std::vector<std::string> log;
  list.ObserveAdd().Subscribe([&](const auto& e) { log.push_back("add " + std::to_string(e.Index()) + " " + e.Value()); });
  list.ObserveRemove().Subscribe(
      [&](const auto& e) { log.push_back("remove " + std::to_string(e.Index()) + " " + e.Value()); });
  list.ObserveReplace().Subscribe([&](const auto& e) {
    log.push_back("replace " + std::to_string(e.Index()) + " " + e.OldValue() + ">" + e.NewValue());
  });
  list.ObserveMove().Subscribe([&](const auto& e) {
    log.push_back("move " + std::to_string(e.OldIndex()) + ">" + std::to_string(e.NewIndex()) + " " + e.Value());
  });
  list.ObserveReset().Subscribe([&](const Unit&) { log.push_back("reset"); });
  // Passing true delivers the current count on subscribing, hence "count 0" before the first Add.
  list.ObserveCountChanged(true).Subscribe([&](const int32_t& n) { log.push_back("count " + std::to_string(n)); });

  list.Add("a");
  // An insert reports the element first and the new count second. Set and Move leave the count
  // alone, so they log a single line each.
  list.Insert(0, "b");  // b a
  list.Set(1, "c");     // b c
  list.Move(0, 1);      // c b
  EXPECT_TRUE(list.Remove("b"));
  // A value that is not found returns false and adds nothing to the log.
  EXPECT_FALSE(list.Remove("zz"));
  list.Clear();
  list.Clear();  // already empty: reset only
  EXPECT_EQ(log, (std::vector<std::string>{"count 0", "add 0 a", "count 1", "add 0 b", "count 2", "replace 1 a>c",
                                           "move 0>1 b", "remove 1 b", "count 1", "reset", "count 0", "reset"}));
}

TEST(ReactiveCollectionTest, IndexesAreChecked) {
  // With two elements, 0 and 1 are valid for access, removal, replacing and moving, while Insert
  // also takes 2.
  ReactiveCollection<int> list(std::vector<int>{1, 2});
  int notified = 0;
  list.ObserveAdd().Subscribe([&](const auto&) { ++notified; });
  EXPECT_THROW(list[2], std::out_of_range);
  EXPECT_THROW(list[-1], std::out_of_range);
  EXPECT_THROW(list.Insert(3, 0), std::out_of_range);
  EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
  EXPECT_THROW(list.Set(-1, 0), std::out_of_range);
  EXPECT_THROW(list.Move(0, 2), std::out_of_range);
  list.Insert(2, 3);  // the end is a valid place to insert
  EXPECT_EQ(list.Items(), (std::vector<int>{1, 2, 3}));
  // The one notification belongs to the valid insert, so the rejected Insert(3, 0) threw before
  // telling subscribers.
  EXPECT_EQ(notified, 1);
}

}  // namespace
