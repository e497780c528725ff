// The connectivity overlay: reachability changes seen once per frame, the clock check's bounds, and
// the pass once the trusted time has arrived.
#include "data/InternetCheck.h"

#include <gtest/gtest.h>

#include "data/Config.h"
#include "data/TimeManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/WallClock.h"

using namespace Pellar_Tavlin::Control;
using engine::DateTime;
using engine::Network;
using engine::NetworkReachability;

namespace {

// Steps the connectivity overlay one frame at a time with a fixed device clock and reachability
// set by hand, counting its events and watching its panel. A frame that finds the network newly
// reachable starts a wait, which ends once TimeManager has its time and that time agrees with the
// device clock. Only then does the panel close and the online event fire. The tests set
// reachability or the time first and then run a frame, because the overlay acts on what it finds
// during the frame.
constexpr float kFrame = 1.0f / 60.0f;

class InternetCheckTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  InternetCheck* check = nullptr;
  engine::SceneObject* panel = nullptr;
  int offline = 0, online = 0, newDay = 0;

  void SetUp() override {
    engine::WallClock::SetUtcNowSource([] { return DateTime(2024, 3, 9, 12, 0, 0).Ticks(); });
    engine::WallClock::SetTimeZoneOffset(0);
    TimeManager::Instance()->url = "http://127.0.0.1:9/";  // requests never succeed on their own
    Network::reachability(NetworkReachability::NotReachable);
    engine::SceneObject* root = engine::SceneObject::Create("screen");
    panel = engine::SceneObject::Create("connection", root);
    check = root->AddComponent<InternetCheck>();
    check->connection = panel;
    check->ActionNotHaveInternet += [this] { ++offline; };
    check->ActionHaveInternet += [this] { ++online; };
    check->ActionChangeNewDay += [this] { ++newDay; };
    // Comes last, so the panel and the listeners are in place before the overlay starts working.
    check->Load();
  }
  // Removes the fixed clock so that later tests do not inherit it.
  void TearDown() override { engine::WallClock::Reset(); }
};

TEST_F(InternetCheckTest, ClockCheckBounds) {
  const DateTime now(2024, 3, 9, 12, 0, 0);
  struct Case {
    double offset;
    bool test;
    bool passes;
  };
  // The clocks may differ by less than 180 seconds in either direction: 179 passes, while exactly
  // 180 fails. With the test flag on, even a whole day (86400 seconds) is accepted.
  const Case cases[] = {{179, false, true}, {-179, false, true}, {180, false, false},
                        {-180, false, false}, {86400, true, true}};
  for (const Case& c : cases) {
    Pellar_Tavlin::Data::Config::IsTest(c.test);
    EXPECT_EQ(InternetCheck::ClockAgrees(now.AddSeconds(c.offset), now), c.passes) << c.offset;
  }
}

TEST_F(InternetCheckTest, OnlyChangesSeenByAFrameCount) {
  runtime.Frame(kFrame);  // Load forgot the state; still offline: no change
  EXPECT_EQ(offline, 0);
  Network::reachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Network::reachability(NetworkReachability::NotReachable);  // back within the same frame
  runtime.Frame(kFrame);
  EXPECT_EQ(offline, 0);

  Network::reachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  runtime.Frame(kFrame);
  EXPECT_TRUE(panel->activeSelf());  // waiting for the trusted time
  Network::reachability(NetworkReachability::NotReachable);
  runtime.Frame(kFrame);
  EXPECT_EQ(offline, 1);
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(InternetCheckTest, PassesOnceTheTrustedTimeArrivesAndAgrees) {
  Network::reachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  runtime.Frame(kFrame);
  TimeManager* tm = TimeManager::Instance();
  // One minute ahead of the device clock, so 60 seconds apart and within the bound.
  tm->TimeCurrentDay(DateTime(2024, 3, 9, 12, 1, 0));
  tm->TimeEndDay(DateTime(2024, 3, 10));
  tm->isLoadSuccess = true;  // as a successful answer leaves it
  runtime.Frame(kFrame);
  EXPECT_EQ(newDay, 1);
  EXPECT_EQ(online, 1);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(InternetCheckTest, AStaleWaitDoesNotReportAfterGoingOffline) {
  Network::reachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  runtime.Frame(kFrame);
  // Going offline has to end the wait begun by the first frame. The time that arrives afterwards
  // matches the device clock exactly, so a wait still running would report online and close the
  // panel.
  Network::reachability(NetworkReachability::NotReachable);
  runtime.Frame(kFrame);
  TimeManager* tm = TimeManager::Instance();
  tm->TimeCurrentDay(DateTime(2024, 3, 9, 12, 0, 0));
  tm->isLoadSuccess = true;
  runtime.Frame(kFrame);
  EXPECT_EQ(online, 0);
  EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
