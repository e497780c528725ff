// Removing handlers from an event: a removal that can never match is reported with the event's
// name, and the usual "remove, then add" with a stable identity stays quiet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object/Action.h"
#include "platform/engine/system/Log.h"

using namespace engine;

namespace {

// Target for handlers bound to an object and a member function. Two separate Bind calls with the
// same pair must compare equal.
struct Counter {
  int hits = 0;
  void Hit() { ++hits; }
};
void FreeHit() {}

class ActionRemovalTest : public ::testing::Test {
 protected:
  std::vector<std::string> warnings;
  void SetUp() override {
    // The sink holds a pointer to this fixture, so TearDown has to reset the log before the
    // fixture is destroyed.
    Log::SetSink([this](LogLevel level, const std::string& m) {
      if (level == LogLevel::Warning) warnings.push_back(m);
    });
  }
  void TearDown() override { Log::Reset(); }
};

}  // namespace

TEST_F(ActionRemovalTest, ARemovalThatCanNeverMatchIsReportedByName) {
  Counter counter;
  // One kept handler whose copies share an identity, so adding one copy and removing another
  // match.
  const Action<> stored([] {});
  struct Case {
    const char* name;
    std::function<void(Action<>&)> act;
    const char* warningNames;  // nullptr: no warning
    std::size_t handlersLeft;
  };
  const std::vector<Case> cases = {
      {"a fresh lambda from a named event",
       [](Action<>& ev) {
         // Each lambda expression has its own type and identity, even when the text is the same.
         // The removal therefore finds nothing and the added handler stays.
         ev += [] {};
         ev -= [] {};
       },
       "removing a handler from Clicked matched nothing", 1},
      {"a fresh lambda from an empty event", [](Action<>& ev) { ev -= [] {}; },
       "removing a handler from Clicked matched nothing", 0},
      {"remove, then add, bound to a member",
       [&](Action<>& ev) {
         // The event is still empty here, so this removes nothing either. It stays quiet because
         // the same identity could match on a later pass.
         ev -= Action<>::Bind(&counter, &Counter::Hit);
         ev += Action<>::Bind(&counter, &Counter::Hit);
       },
       nullptr, 1},
      {"remove, then add, with a key",
       [](Action<>& ev) {
         // Static, so the key's address is the same on every call. The two lambdas differ, and
         // only the key makes the handlers equal.
         static int key;
         ev -= Action<>::Keyed(&key, [] {});
         ev += Action<>::Keyed(&key, [] {});
       },
       nullptr, 1},
      {"remove, then add, a free function",
       [](Action<>& ev) {
         ev -= Action<>(&FreeHit);
         ev += Action<>(&FreeHit);
       },
       nullptr, 1},
      {"a kept copy of a lambda",
       [&](Action<>& ev) {
         ev += stored;
         ev -= stored;
       },
       nullptr, 0},
      {"removing nothing", [](Action<>& ev) { ev -= Action<>(); }, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    warnings.clear();
    Action<> clicked{EventName{"Clicked"}};
    c.act(clicked);
    EXPECT_EQ(clicked.size(), c.handlersLeft);
    if (c.warningNames) {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings[0].find(c.warningNames), std::string::npos) << warnings[0];
    } else {
      // The message after << is evaluated only when the check fails, so front() is not called on
      // an empty list.
      EXPECT_TRUE(warnings.empty()) << warnings.front();
    }
  }
}

TEST_F(ActionRemovalTest, TheNameStaysWithTheOwnersEvent) {
  Action<> named{EventName{"Finished"}};
  // Assignment replaces the handlers but leaves the event's own name, even when the right-hand
  // side is an unnamed Action.
  named = [] {};     // a single-callback field set with =
  named = nullptr;
  named = Action<>();
  EXPECT_STREQ(named.Name(), "Finished");
  named -= [] {};
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Finished"), std::string::npos);

  Action<> unnamed;
  unnamed -= [] {};
  // The warning from the named event is still in the list, so this one is the second.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find("an unnamed event"), std::string::npos);
}
