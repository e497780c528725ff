// Tense subjects: tag filtering, publishing order and what a disposed subject does.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/reactive/TenseSubject.h"

using namespace ExtraReactive;
using Ext = TenseObserverExtensions;
using When = TenseObservableExtensions;

TEST(TenseSubjectTest, EachSubscriberPicksItsTag) {
  TenseSubject<float> subject;
  std::vector<float> doSeen, didSeen;
  std::vector<std::pair<float, Tense>> all;
  When::WhenDo(subject).Subscribe([&](const float& v) { doSeen.push_back(v); });
  When::WhenDid(subject).Subscribe([&](const float& v) { didSeen.push_back(v); });
  // A direct subscriber gets every pair with its tag, while the When filters above pass on the
  // bare value of a single tag.
  subject.Subscribe([&](const TensePair<float>& p) { all.emplace_back(p.Value(), p.Tag()); });

  Ext::Do(subject, 0.5f);
  Ext::Did(subject, 1.0f);
  // Exact comparison of floats works here because the values are passed through without
  // arithmetic.
  EXPECT_EQ(doSeen, (std::vector<float>{0.5f}));
  EXPECT_EQ(didSeen, (std::vector<float>{1.0f}));
  EXPECT_EQ(all, (std::vector<std::pair<float, Tense>>{{0.5f, Tense::Do}, {1.0f, Tense::Did}}));
}

TEST(TenseSubjectTest, TagsAloneGiveOneUnitPerMatchingTag) {
  TenseSubject<> subject;
  int doCount = 0;
  std::vector<Tense> order;
  // Without a value type the subject publishes the tag itself, so there is no value to unwrap and
  // a match is reported as a unit.
  When::WhenDo(subject).Subscribe([&](const rx::Unit&) { ++doCount; });
  subject.Subscribe([&](const Tense& t) { order.push_back(t); });
  // Through the observer side too, as a publisher that only knows an observer would.
  rx::ObserverPtr<Tense> asObserver = subject.AsObserver();
  Ext::Will(asObserver);
  Ext::Do(subject);
  Ext::Did(subject);
  // The Will sent through the observer and the Did both reach the unfiltered subscriber below, but
  // neither counts as a Do.
  EXPECT_EQ(doCount, 1);
  EXPECT_EQ(order, (std::vector<Tense>{Tense::Will, Tense::Do, Tense::Did}));
}

TEST(TenseSubjectTest, NothingIsReplayedAndCompletionPassesThrough) {
  TenseSubject<int> subject;
  // Sent before anyone listens and therefore lost: the subscriber below sees only the 2.
  Ext::Will(subject, 1);
  std::vector<int> seen;
  bool completed = false;
  When::WhenWill(subject).Subscribe([&](const int& v) { seen.push_back(v); }, [&]() { completed = true; });
  Ext::Will(subject, 2);
  subject.OnCompleted();
  EXPECT_EQ(seen, (std::vector<int>{2}));
  EXPECT_TRUE(completed);
}

TEST(TenseSubjectTest, DisposedSubjectRefusesUse) {
  TenseSubject<> subject;
  int heard = 0;
  subject.Subscribe([&](const Tense&) { ++heard; });
  subject.Dispose();
  // Publishing after disposal throws instead of being dropped silently, and the earlier subscriber
  // is not called on the way.
  EXPECT_THROW(Ext::Do(subject), ObjectDisposedException);
  EXPECT_THROW(subject.Subscribe([](const Tense&) {}), ObjectDisposedException);
  EXPECT_EQ(heard, 0);
}
