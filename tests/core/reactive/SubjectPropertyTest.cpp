// SubjectProperty: every assignment is published, nothing is replayed, InternalValue stays silent,
// and assignments after the end are still stored.
#include <gtest/gtest.h>

#include <vector>

#include "core/reactive/SubjectProperty.h"

using rx::SubjectProperty;

TEST(SubjectPropertyTest, EveryAssignmentIsPublishedAlsoAnEqualOne) {
  SubjectProperty<int> property;
  std::vector<int> seen;
  property.Subscribe([&](const int& v) { seen.push_back(v); });
  property.Value(5);
  property.Value(5);
  // OnNext is an assignment too, so the observer side publishes just as the setter does.
  property.OnNext(6);
  EXPECT_EQ(seen, (std::vector<int>{5, 5, 6}));
}

TEST(SubjectPropertyTest, LateSubscriberHearsOnlyLaterAssignments) {
  SubjectProperty<int> property;
  property.Value(1);
  property.Value(2);
  std::vector<int> seen;
  property.Subscribe([&](const int& v) { seen.push_back(v); });
  // The last value can be read at any time, but it is not handed to someone who subscribes after
  // it was set.
  EXPECT_EQ(property.Value(), 2);
  EXPECT_TRUE(seen.empty());
  property.Value(3);
  EXPECT_EQ(seen, (std::vector<int>{3}));
}

TEST(SubjectPropertyTest, InternalValueStoresSilentlyAndKeepsTheEmptyState) {
  SubjectProperty<int> property;
  // Before any assignment the property reads as the type's default, so only HasValue can tell an
  // assigned 0 from an empty property.
  EXPECT_EQ(property.Value(), 0);
  EXPECT_FALSE(property.HasValue());
  int heard = 0;
  property.Subscribe([&](const int&) { ++heard; });
  property.InternalValue(7);
  EXPECT_EQ(property.Value(), 7);
  // The 7 is readable, yet the property still counts as empty, because only a normal assignment
  // sets HasValue.
  EXPECT_FALSE(property.HasValue());
  EXPECT_EQ(heard, 0);
}

TEST(SubjectPropertyTest, AfterCompletionValuesAreStoredButNotPublished) {
  SubjectProperty<int> property;
  int heard = 0;
  bool completed = false;
  property.Subscribe([&](const int&) { ++heard; }, [&]() { completed = true; });
  property.OnCompleted();
  property.Value(9);
  EXPECT_TRUE(completed);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(property.Value(), 9);
  // Unlike a silent store, an assignment after completion does set HasValue, even though no one
  // hears it.
  EXPECT_TRUE(property.HasValue());
}

TEST(SubjectPropertyTest, CopiesShareOneProperty) {
  SubjectProperty<int> a;
  SubjectProperty<int> b = a;
  rx::ISubjectProperty<int>& asInterface = b;
  std::vector<int> seen;
  // The conversion to a plain stream is a further handle on the same state, so a value set through
  // b's interface reaches a subscriber of a.
  rx::Observable<int> stream = a;
  stream.Subscribe([&](const int& v) { seen.push_back(v); });
  asInterface.Value(4);
  EXPECT_EQ(a.Value(), 4);
  EXPECT_EQ(seen, (std::vector<int>{4}));
}
