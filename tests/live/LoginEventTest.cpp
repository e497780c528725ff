// The login event: its stored check-in state (the event's values keyed by its id and start year,
// each slot's flags keyed by the slot's id), its dates and days on a pinned device clock, the test
// clock, the menu badge, the manager's event named by path, the asset check over damaged copies of an
// event, and the screen's logic on the screen's own template: the next slot, missed days caught up,
// today's check-in, the device clock moved back and forth, the countdown and slot views against slots.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Components.h"
#include "data/Config.h"
#include "live/LoginEventCheck.h"
#include "live/LoginEventItem.h"
#include "live/LoginEventManager.h"
#include "live/PopupLoginEvent.h"
#include "live/RoyalPassCatalogueCheck.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Control::LoginEventManager;
using Pellar_Tavlin::UI::LoginEventItem;
using Pellar_Tavlin::UI::PopupLoginEvent;
using engine::DateTime;
using engine::PlayerPrefs;

namespace {

// Local time runs two hours ahead of UTC here, so the local day changes at 22:00 UTC. A day
// computed from the UTC date would therefore fail the cases set just after local midnight.
const engine::TimeSpan kZone(2, 0, 0);
// At a sixtieth of a second per frame this is about 33 seconds of game time.
constexpr int kBound = 2000;  // frames; only ends a hang

// Hands back the base type, because a slot's reward field holds a kind of reward not known
// beforehand. The caller moves the result into the slot, which then owns it.
std::unique_ptr<LoginEventReward> Pin(const std::string& id) {
  auto r = std::make_unique<LoginEventPinReward>();
  r->pinData = id;
  return r;
}
std::unique_ptr<LoginEventReward> Frame(const std::string& guid) {
  auto r = std::make_unique<LoginEventFrameReward>();
  r->frameData = guid;
  return r;
}
std::unique_ptr<LoginEventReward> Theme(const std::string& guid) {
  auto r = std::make_unique<LoginEventThemeReward>();
  r->themeData = guid;
  return r;
}

class LoginEventTest : public livetest::LiveTest {
 protected:
  // UTC ticks that the wall clock reads through the source set in SetUp. Frames do not move it, so
  // a test's time stands still until the next At().
  int64_t utc = 0;

  // The zone and the source have to be in place before a test reads the clock. The starting noon
  // of 31 December 2026 lies inside an event that began on 26 December and ahead of one that
  // starts on 1 January.
  void SetUp() override {
    PlayerPrefs::UseInMemory();
    engine::WallClock::SetTimeZoneOffset(kZone);
    engine::WallClock::SetUtcNowSource([this] { return utc; });
    At(DateTime(2026, 12, 31, 12, 0, 0));
  }
  // Log sinks in these tests capture local variables by reference and the clock source captures
  // this fixture, so both are dropped before the objects they point to go away. Test mode is a
  // setting outside the fixture and would otherwise carry over into the next test.
  void TearDown() override {
    engine::Log::Reset();  // before anything more logs into a test's own lines
    engine::WallClock::Reset();
    Config::IsTest(false);
    LiveTest::TearDown();
  }
  // The device clock at a local time. Device clocks read below the second; the stored check-in time
  // keeps whole seconds.
  void At(const DateTime& local) { utc = local.AddMilliseconds(250).Ticks() - kZone.Ticks(); }

  // An event of n slots, no gifts, from start to end ("d-m-yyyy"); the test clock starts now.
  static LoginEventData Event(const std::string& start, const std::string& end, int n, const std::string& id = "ev") {
    LoginEventData data;
    data.id = id;
    data.timeStart = start;
    data.timeEnd = end;
    // Slot ids count from 1 while list indexes count from 0: with the id "ny", index 2 holds
    // "ny_day_3".
    for (int i = 1; i <= n; ++i) data.listLoginEventItemdata.emplace_back(id + "_day_" + std::to_string(i));
    return data;
  }
  // The event id and the slot ids are the same whatever the year, so two calendars differ in
  // nothing but their dates. That lets a test show which stored keys carry the year and which do
  // not.
  LoginEventData Calendar(int32_t year) {
    LoginEventData data = Event("1-3-" + std::to_string(year), "8-3-" + std::to_string(year), 0, "spring");
    data.listLoginEventItemdata.emplace_back("day1");
    data.listLoginEventItemdata.emplace_back("day2", Pin("pin_a"));
    return data;
  }
  static LoginEventManager* Manager() { return LoginEventManager::Instance(); }
  // Steps frames until done() holds; false at the bound.
  template <class F>
  bool StepUntil(F done) {
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // check after the loop covers the last frame stepped.
    for (int i = 0; i < kBound; ++i) {
      if (done()) return true;
      runtime.Frame(1.0f / 60.0f);
    }
    return done();
  }
  // Reads the optional without testing it, so an event has to be set first. It returns the
  // manager's own copy, and changes made through it are what the screen and the badge see.
  static LoginEventData& Current() { return *Manager()->eventDataCurrent; }
};

// The setters work on a const event because the values live in the preferences and not in the
// object. A key is the event's id, the value's name and the start year, as in "spring" +
// "checkin_count" + "2024".
TEST_F(LoginEventTest, CalendarValuesRoundTripUnderTheirKeys) {
  const LoginEventData data = Calendar(2024);
  EXPECT_EQ(data.CheckinCount(), 0);
  EXPECT_FALSE(data.IsCheckinInday());
  EXPECT_EQ(data.CheckinTime(), DateTime::MinValue());

  data.CheckinCount(3);
  data.IsCheckinInday(true);
  data.CheckinTime(DateTime(2024, 3, 4, 9, 5, 7));
  EXPECT_EQ(PlayerPrefs::GetInt("springcheckin_count2024"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("springcheckin_in_day2024"), 1);
  // Stored month first: 4 March 2024 becomes "03/04/2024". Reading it day first would give 3
  // April.
  EXPECT_EQ(PlayerPrefs::GetString("springcheckin_time2024"), "03/04/2024 09:05:07");
  EXPECT_EQ(data.CheckinCount(), 3);
  EXPECT_TRUE(data.IsCheckinInday());
  EXPECT_EQ(data.CheckinTime(), DateTime(2024, 3, 4, 9, 5, 7));

  // The same calendar in another year starts afresh.
  const LoginEventData next = Calendar(2025);
  EXPECT_EQ(next.CheckinCount(), 0);
  EXPECT_FALSE(next.IsCheckinInday());
  EXPECT_EQ(next.CheckinTime(), DateTime::MinValue());
}

// Text that does not parse gives the same result as a time never stored, so a reader has one value
// to test for "no check-in yet".
TEST_F(LoginEventTest, UnreadableCheckinTimeReadsAsTheMinimumDate) {
  const LoginEventData data = Calendar(2024);
  PlayerPrefs::SetString("springcheckin_time2024", "yesterday");
  EXPECT_EQ(data.CheckinTime(), DateTime::MinValue());
}

// A slot's key is its own id and the flag's name, with neither the event's id nor the year in it.
// Two slots with the same id would share their flags, which is why slot ids have to differ.
TEST_F(LoginEventTest, DayFlagsRoundTripUnderTheDaysId) {
  const LoginEventData data = Calendar(2024);
  const LoginEventItemData& day = data.listLoginEventItemdata[1];
  EXPECT_FALSE(day.IsCheckin());
  EXPECT_FALSE(day.IsReceivedGift());
  EXPECT_FALSE(day.IsCanReceiveGift());
  day.IsCheckin(true);
  EXPECT_EQ(PlayerPrefs::GetInt("day2is_checkin"), 1);
  EXPECT_TRUE(day.IsCheckin());
  // Checking in is what opens the gift, and receiving it closes it again. Both flags then stay
  // set, so the slot still counts as checked in.
  EXPECT_TRUE(day.IsCanReceiveGift());
  day.IsReceivedGift(true);
  EXPECT_EQ(PlayerPrefs::GetInt("day2is_received_gift"), 1);
  EXPECT_TRUE(day.IsReceivedGift());
  EXPECT_FALSE(day.IsCanReceiveGift());
  EXPECT_FALSE(data.listLoginEventItemdata[0].IsCheckin());
  // A slot without a gift never has one to open.
  data.listLoginEventItemdata[0].IsCheckin(true);
  EXPECT_FALSE(data.listLoginEventItemdata[0].IsCanReceiveGift());
}

// The event runs from the start date's midnight to the end date's midnight; the countdown reads the
// seconds to that close and 0 from then on.
TEST_F(LoginEventTest, DatesDaysAndTheCountdownFollowTheDeviceClock) {
  // From 26 December to 16 January is 21 days, more than the 14 slots. The day number follows the
  // dates and is not capped by the slots or by the close: 1 February still reads as day 38.
  const LoginEventData event = Event("26-12-2026", "16-1-2027", 14);
  EXPECT_EQ(event.TimeStart(), DateTime(2026, 12, 26));
  EXPECT_EQ(event.TimeEnd(), DateTime(2027, 1, 16));
  struct Case {
    DateTime local;
    bool started, notEnded;
    int32_t day;
    // At() adds 250 ms and the remainder is cut to whole seconds. One second before the start, 21
    // days and 0.75 s are left, giving 21 * 86400; at the start itself it is 21 days less 0.25 s,
    // giving one second fewer.
    int32_t remain;  // seconds, less the clock's quarter second
  };
  const std::vector<Case> cases = {
      {DateTime(2026, 12, 25, 23, 59, 59), false, true, 0, 21 * 86400},
      {DateTime(2026, 12, 26, 0, 0, 0), true, true, 1, 21 * 86400 - 1},
      {DateTime(2026, 12, 26, 23, 59, 59), true, true, 1, 20 * 86400},
      {DateTime(2026, 12, 28, 9, 0, 0), true, true, 3, 18 * 86400 + 15 * 3600 - 1},
      {DateTime(2027, 1, 15, 23, 59, 59), true, true, 21, 0},
      {DateTime(2027, 1, 16, 0, 0, 0), true, false, 22, 0},
      {DateTime(2027, 2, 1, 0, 0, 0), true, false, 38, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local.ToString("dd-MM-yyyy HH:mm:ss"));
    At(c.local);
    EXPECT_EQ(event.IsStartedEvent(), c.started);
    EXPECT_EQ(event.IsNotEndEvent(), c.notEnded);
    EXPECT_EQ(event.IsHaveEvent(), c.started && c.notEnded);
    // The day number is compared from the start date on; the 0 in the first row is a filler that
    // is not checked.
    if (c.started) {
      EXPECT_EQ(event.CurrentDay(), c.day);
    }
    EXPECT_EQ(event.TimeRemain(), c.remain);
  }
  // A date that does not read is an authoring fault, reported once; the minimum date stands in.
  int errors = 0;
  // Adds 1 for a line at Error level and 0 for other levels, so unrelated log lines do not disturb
  // the count.
  engine::Log::SetSink([&](engine::LogLevel level, const std::string&) { errors += level == engine::LogLevel::Error; });
  const LoginEventData broken = Event("31-2-2027", "16-1-2027", 1);
  EXPECT_EQ(broken.TimeStart(), DateTime::MinValue());
  // The second read is there for the count below: it has to give the same minimum date without
  // logging the fault again.
  EXPECT_EQ(broken.TimeStart(), DateTime::MinValue());
  EXPECT_EQ(errors, 1);
}

// The event is built at noon on 31 December and its test clock starts there. One step in test mode
// moves that clock to noon on 1 January, which is day 7 counted from 26 December.
TEST_F(LoginEventTest, TheTestClockMovesOnlyInTestModeAndCountsOnlyWhenAhead) {
  LoginEventData event = Event("26-12-2026", "16-1-2027", 14);
  event.AddTimeTest();
  EXPECT_EQ(event.TimeTest(), DateTime::Now()) << "outside test mode it stays";
  Config::IsTest(true);
  event.AddTimeTest();
  EXPECT_EQ(event.TimeTest(), DateTime::Now().AddDays(1));
  EXPECT_EQ(event.TimeCurrent(), DateTime::Now().AddDays(1));
  EXPECT_EQ(event.CurrentDay(), 7);
  Config::IsTest(false);
  EXPECT_EQ(event.TimeCurrent(), DateTime::Now());
  Config::IsTest(true);
  // In test mode the later of the two clocks is used. The test clock still stands at 1 January, so
  // the device's 3 January wins.
  At(DateTime(2027, 1, 3, 12, 0, 0));  // the device clock passed the test clock
  EXPECT_EQ(event.TimeCurrent(), DateTime::Now());
}

// The menu badge: due while the event runs and the next slot waits, however long since the screen
// was last opened.
TEST_F(LoginEventTest, TheBadgeShowsWhileACheckinIsDue) {
  EXPECT_FALSE(Manager()->IsHaveEvent());
  EXPECT_FALSE(Manager()->IsHaveCheckin()) << "no event, no badge";
  // The clock is still at 31 December, so this event exists but has not begun. The badge needs
  // both a running event and a free slot.
  Manager()->eventDataCurrent = Event("1-1-2027", "5-1-2027", 2);
  EXPECT_FALSE(Manager()->IsHaveEvent());
  EXPECT_FALSE(Manager()->IsHaveCheckin()) << "not started";
  At(DateTime(2027, 1, 1, 10, 0, 0));
  EXPECT_TRUE(Manager()->IsHaveEvent());
  EXPECT_TRUE(Manager()->IsHaveCheckin());
  // Checked in (as the screen does it): not again today.
  LoginEventData& e = Current();
  // Follows the steps of a check-in on the screen: the slot's flag, the count, the day's flag and
  // the time. The last two are what keep the badge off for the rest of the day.
  e.listLoginEventItemdata[0].IsCheckin(true);
  e.Checkin();
  e.IsCheckinInday(true);
  e.CheckinTime(e.TimeCurrent());
  At(DateTime(2027, 1, 1, 23, 0, 0));
  EXPECT_FALSE(Manager()->IsHaveCheckin());
  At(DateTime(2027, 1, 2, 8, 0, 0));
  EXPECT_TRUE(Manager()->IsHaveCheckin()) << "the next day, without opening the screen";
  // Nothing here cleared the day's flag; it reads false because the stored check-in time belongs
  // to an earlier day.
  EXPECT_FALSE(e.IsCheckinInday());
  // Fills the second of two slots but leaves the day's flag and time alone, so on 3 January a full
  // count is the reason for no badge.
  e.listLoginEventItemdata[1].IsCheckin(true);
  e.Checkin();
  At(DateTime(2027, 1, 3, 8, 0, 0));
  EXPECT_FALSE(Manager()->IsHaveCheckin()) << "every slot is in";
  // Takes away the "every slot is in" reason. What keeps the badge off now is the close at 00:00
  // on 5 January.
  e.CheckinCount(0);
  At(DateTime(2027, 1, 5, 8, 0, 0));
  EXPECT_FALSE(Manager()->IsHaveEvent());
  EXPECT_FALSE(Manager()->IsHaveCheckin()) << "over";
}

TEST_F(LoginEventTest, TheManagerLoadsTheEventItsSceneNames) {
  engine::ComponentRegistry& registry = app::Components();
  (void)registry;
  // The first slot has no reward and the other three carry one class each, so one load covers the
  // reward kinds used here. The dates enclose 31 December 2026, the fixture's time, so the loaded
  // event counts as running.
  WriteAsset("LoginSpring",
             R"({"id": "spring", "name": "Spring", "timeStart": "30-12-2026", "timeEnd": "2-1-2027",
                 "listLoginEventItemdata": [{"id": "spring_1"},
                   {"id": "spring_2", "reward": {"class": "LoginEventPinReward", "pinData": "pin_14"}},
                   {"id": "spring_3", "reward": {"class": "LoginEventFrameReward", "frameData": "f"}},
                   {"id": "spring_4", "reward": {"class": "LoginEventThemeReward", "themeData": "t"}}]})");
  // The file is there but names a reward class that does not exist. That is an authoring error and
  // is logged as one, while a missing file is a warning and an empty path is silent.
  WriteAsset("LoginBroken", R"({"id": "x", "listLoginEventItemdata": [{"reward": {"class": "Nope"}}]})");
  std::vector<std::pair<engine::LogLevel, std::string>> logged;
  engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) { logged.emplace_back(level, line); });
  struct Case {
    const char* path;
    bool event;
    engine::LogLevel level;  // of the one line logged, Info for none
  };
  const std::vector<Case> cases = {
      {"LoginSpring", true, engine::LogLevel::Info},
      {"LoginMissing", false, engine::LogLevel::Warning},
      {"LoginBroken", false, engine::LogLevel::Error},
      {"", false, engine::LogLevel::Info},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    logged.clear();
    engine::SceneObject* obj = engine::SceneObject::Create("Managers");
    // Kept inactive until the path is set, because the manager loads its event when it wakes.
    // Added to an active object, it would wake with an empty path and load nothing.
    obj->SetActive(false);
    auto* manager = obj->AddComponent<LoginEventManager>();
    manager->eventDataPath = c.path;
    obj->SetActive(true);
    ASSERT_EQ(LoginEventManager::Instance(), manager);
    EXPECT_EQ(manager->eventDataCurrent.has_value(), c.event);
    if (c.level == engine::LogLevel::Info) {
      // The streamed text is evaluated when the check fails, and then the list has at least one
      // line, so front() is valid.
      EXPECT_TRUE(logged.empty()) << logged.front().second;
    } else {
      ASSERT_EQ(logged.size(), 1u);
      EXPECT_EQ(logged[0].first, c.level) << logged[0].second;
    }
    if (c.event) {
      const LoginEventData& e = *manager->eventDataCurrent;
      EXPECT_EQ(e.ID(), "spring");
      EXPECT_EQ(e.TimeStart(), DateTime(2026, 12, 30));
      EXPECT_EQ(e.TimeTest(), DateTime::Now()) << "the test clock starts at the load";
      ASSERT_EQ(e.listLoginEventItemdata.size(), 4u);
      EXPECT_FALSE(e.listLoginEventItemdata[0].IsHaveGift());
      // Gathers the pin rewards alone; the frame and theme slots add nothing to the list.
      EXPECT_EQ(e.PinSkinIds(), std::vector<std::string>{"pin_14"});
      EXPECT_NE(dynamic_cast<LoginEventFrameReward*>(e.listLoginEventItemdata[2].Reward()), nullptr);
      EXPECT_NE(dynamic_cast<LoginEventThemeReward*>(e.listLoginEventItemdata[3].Reward()), nullptr);
      EXPECT_TRUE(manager->IsHaveEvent());
    } else {
      EXPECT_FALSE(manager->IsHaveEvent());
      EXPECT_FALSE(manager->IsHaveCheckin());
    }
    // Destroyed at once so that Instance() gives the next case its own manager and not this one.
    engine::DestroyImmediate(obj);
  }
}

// ---- The asset check ----------------------------------------------------------------------------------------------

TEST_F(LoginEventTest, TheAssetCheckRefusesDamagedEvents) {
  // Stands in for the ids found in the game's catalogues. Each kind of reward is looked up in its
  // own set, so a frame's id would not pass as a pin's.
  RoyalPassReferences refs;
  refs.pinSkins = {"pin_14"};
  refs.frames = {"frame_a"};
  refs.themes = {"theme_a"};
  // Builds a new event for each case, so damage done in one does not reach the next. With nothing
  // damaged it has three slots, one for each kind of reward.
  auto sound = [] {
    LoginEventData e = Event("26-12-2026", "16-1-2027", 3, "ny");
    e.listLoginEventItemdata[0].reward = Pin("pin_14");
    e.listLoginEventItemdata[1].reward = Frame("frame_a");
    e.listLoginEventItemdata[2].reward = Theme("theme_a");
    return e;
  };
  struct Case {
    const char* name;
    std::function<void(LoginEventData&)> damage;
    std::size_t views;
    const char* fault;  // a part of the message; "" for none
  };
  // Each row breaks one thing, so the message can be tied to its cause. An end date equal to the
  // start is refused too: an event from midnight to the same midnight would have no running time.
  const std::vector<Case> cases = {
      {"sound", [](LoginEventData&) {}, 3, ""},
      {"more slots than views", [](LoginEventData&) {}, 2, "has 3 slots but popup_login_event has 2 slot views"},
      {"no event id", [](LoginEventData& e) { e.id.clear(); }, 3, "id is empty"},
      {"start unreadable", [](LoginEventData& e) { e.timeStart = "2026-12-26"; }, 3, "timeStart '2026-12-26'"},
      {"end unreadable", [](LoginEventData& e) { e.timeEnd = "32-1-2027"; }, 3, "timeEnd '32-1-2027'"},
      {"end before start", [](LoginEventData& e) { e.timeEnd = "26-12-2026"; }, 3, "is not after timeStart"},
      {"no slot", [](LoginEventData& e) { e.listLoginEventItemdata.clear(); }, 3, "has no slot"},
      {"empty slot id", [](LoginEventData& e) { e.listLoginEventItemdata[1].id.clear(); }, 3,
       "listLoginEventItemdata[1].id '' is empty or used twice"},
      {"slot id twice", [](LoginEventData& e) { e.listLoginEventItemdata[2].id = "ny_day_1"; }, 3,
       "listLoginEventItemdata[2].id 'ny_day_1' is empty or used twice"},
      {"unknown pin", [](LoginEventData& e) { e.listLoginEventItemdata[0].reward = Pin("pin_99"); }, 3,
       "names pin skin 'pin_99'"},
      {"unknown frame", [](LoginEventData& e) { e.listLoginEventItemdata[1].reward = Frame("frame_z"); }, 3,
       "names frame 'frame_z'"},
      {"unknown theme", [](LoginEventData& e) { e.listLoginEventItemdata[2].reward = Theme("theme_z"); }, 3,
       "names theme 'theme_z'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginEventData e = sound();
    c.damage(e);
    const std::string fault = CheckLoginEvent(e, c.views, refs, "resources/LoginEvent/NewYear.json");
    if (std::string(c.fault).empty()) {
      EXPECT_EQ(fault, "");
    } else {
      // rfind with position 0 matches at the beginning or not at all, so the message has to open
      // with the file's path. The fault itself may stand anywhere after it.
      EXPECT_EQ(fault.rfind("resources/LoginEvent/NewYear.json: ", 0), 0u) << fault;
      EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
  }
}

TEST_F(LoginEventTest, TheShippedEventIsSoundAndFitsItsScreen) {
  engine::AssetDatabase assets(NESTWICK_ASSETS_DIR, app::Components());
  engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
  // Sprites and skeletons are found under roots of their own, so these are set before the check
  // begins to load.
  skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
  EXPECT_EQ(CheckLoginEvents(assets), "");
  std::size_t views = 0;
  ASSERT_EQ(CountLoginEventSlotViews(assets, views), "");
  auto shipped = assets.Load<LoginEventData>("LoginEvent/LoginEventNewYear");
  ASSERT_TRUE(shipped) << shipped.error;
  // Equal numbers mean that no slot goes unshown and no view is left over to be hidden.
  EXPECT_EQ(shipped.value->listLoginEventItemdata.size(), views);
  EXPECT_TRUE(shipped.value->IsHaveEvent()) << "it runs at release";
}

// ---- The screen's logic -----------------------------------------------------------------------------------------

class LoginEventScreenTest : public LoginEventTest {
 protected:
  // Kept apart from the base fixture's db: when db is set, TearDown deletes its folder, and this
  // one points at the shipped assets.
  std::unique_ptr<engine::AssetDatabase> assets;
  PopupLoginEvent* popup = nullptr;
  // Counts the closes that reach the callback passed in Reopen().
  int closes = 0;

  // The base runs first, so the screen wakes with the pinned clock and in-memory preferences. A
  // failed ASSERT here ends the test before its body, so the tests can use popup without checking
  // it.
  void SetUp() override {
    LoginEventTest::SetUp();
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, app::Components());
    auto screen = assets->LoadTemplate(kLoginEventScreen);
    ASSERT_TRUE(screen) << screen.error;
    engine::SceneObject* obj = engine::Instantiate(screen.value);
    ASSERT_NE(obj, nullptr);
    popup = obj->GetComponent<PopupLoginEvent>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listItem.size(), 14u);
  }
  // Sets the event and opens the screen on it.
  void Open(LoginEventData event) {
    // The event has to be in the manager before the screen opens, because Initialize binds the
    // slot views to it.
    Manager()->eventDataCurrent = std::move(event);
    Reopen();
  }
  void Reopen() {
    popup->gameObject()->SetActive(true);
    // Sets the close callback anew, replacing whatever a test had put in actionClose.
    popup->Initialize([this] { ++closes; });
  }
  LoginEventItem* View(int i) const { return popup->listItem.at(static_cast<std::size_t>(i)).get(); }
  // Compares the view objects themselves. An empty reference gives -1, which the expected states
  // use for "no such slot".
  int IndexOf(const engine::Ref<LoginEventItem>& item) const {
    for (std::size_t i = 0; i < popup->listItem.size(); ++i)
      if (item && popup->listItem[i].get() == item.get()) return static_cast<int>(i);
    return -1;
  }
  static bool Active(const engine::Ref<Pellar_Tavlin::UI::ButtonActive>& b) { return b->active->activeSelf(); }
  // Presses the button whether it is lit or at rest, so the tests can show that a press at rest
  // changes nothing.
  void PressCheckin() { popup->btnCheckin->GetComponent<Pellar_Tavlin::UI::ButtonBase>()->Press(); }
  void PressReCheck() { popup->btnReCheck->GetComponent<Pellar_Tavlin::UI::ButtonBase>()->Press(); }
  int Pulsing() const {
    int n = 0;
    for (const auto& v : popup->listItem) n += v->IsPulsing();
    return n;
  }
  // Reads the stored flags of the event's slots and not the views, so it includes slots that have
  // no view.
  std::vector<bool> CheckedIn() const {
    std::vector<bool> in;
    for (const auto& slot : Current().listLoginEventItemdata) in.push_back(slot.IsCheckin());
    return in;
  }
  // The screen's state: check-ins, next slot (index, pulsing), check-in button, missed slot and its
  // count, re-check button.
  struct State {
    int count;
    int current;
    bool pulsing;
    bool checkin;
    int recheck;
    // Can stay above 0 with no missed slot: once slot 3 of the worked example is caught up it is
    // still 1 while recheck is -1. The label goes by the slot and then shows "(0)".
    int recheckCount;
    bool recheckButton;
  };
  void Expect(const State& s) {
    EXPECT_EQ(Current().CheckinCount(), s.count);
    EXPECT_EQ(IndexOf(popup->itemCurrent), s.current);
    // The reference is tested first because no slot is next once the shown ones are filled.
    EXPECT_EQ(popup->itemCurrent && popup->itemCurrent->IsPulsing(), s.pulsing);
    EXPECT_EQ(Pulsing(), s.pulsing ? 1 : 0) << "one slot pulses at most";
    EXPECT_EQ(Active(popup->btnCheckin), s.checkin);
    EXPECT_EQ(IndexOf(popup->itemRecheck), s.recheck);
    EXPECT_EQ(popup->recheckCount, s.recheckCount);
    EXPECT_EQ(Active(popup->btnReCheck), s.recheckButton);
    EXPECT_EQ(popup->lpTxtCheckinCount->GetParameterValue("VALUE"), std::to_string(s.count));
    // The button's count is the missed days, none while nothing is missed.
    EXPECT_EQ(popup->lpTxtRecheckCount->GetParameterValue("VALUE"),
              "(" + std::to_string(s.recheck >= 0 ? s.recheckCount : 0) + ")");
  }
};

// Seven slots from 1 January; checked in on day 1 only, opened again on day 3.
TEST_F(LoginEventScreenTest, TheWorkedExampleStepByStep) {
  Config::IsTest(true);  // re-checks at once
  At(DateTime(2027, 1, 1, 10, 0, 0));
  struct Step {
    const char* what;
    std::function<void()> act;
    State state;
  };
  // The steps share one event and run in order, each starting from what the last one left. On day
  // 3, {1, 1, true, true, 1, 1, true} reads: one check-in, index 1 next and pulsing, check-in due,
  // index 1 also missed, one day missed, re-check lit.
  const std::vector<Step> steps = {
      {"day 1 opened", [&] { Open(Event("1-1-2027", "20-1-2027", 7)); }, {0, 0, true, true, -1, 0, false}},
      {"day 1 checked in", [&] { PressCheckin(); }, {1, 1, false, false, -1, 0, false}},
      {"day 3 opened: slot 2 is next and also the missed one",
       [&] {
         At(DateTime(2027, 1, 3, 9, 0, 0));
         Reopen();
       },
       {1, 1, true, true, 1, 1, true}},
      {"today's check-in fills slot 2; slot 3 is missed", [&] { PressCheckin(); }, {2, 2, false, false, 2, 1, true}},
      {"slot 3 caught up: as many check-ins as days", [&] { PressReCheck(); }, {3, 3, false, false, -1, 1, false}},
      {"nothing more today",
       [&] {
         // Both buttons are at rest by now, so neither press may count. Reopening a minute before
         // midnight shows that the day's flag outlasts the screen.
         PressCheckin();
         PressReCheck();
         At(DateTime(2027, 1, 3, 23, 59, 0));
         Reopen();
       },
       {3, 3, false, false, -1, 1, false}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    Expect(s.state);
  }
  EXPECT_EQ(CheckedIn(), (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_TRUE(Current().IsCheckinInday());
  EXPECT_EQ(Current().CheckinTime(), DateTime(2027, 1, 3, 9, 0, 0)) << "a re-check leaves the day's time";
}

TEST_F(LoginEventScreenTest, OnTheStartDateOneCheckinAndNoReCheck) {
  // Half past midnight local is 22:30 on 31 December in UTC, so day 1 comes out right only if days
  // are counted in local time.
  At(DateTime(2027, 1, 1, 0, 30, 0));
  Open(Event("1-1-2027", "20-1-2027", 7));
  EXPECT_EQ(Current().CurrentDay(), 1);
  Expect({0, 0, true, true, -1, 0, false});
  PressCheckin();
  PressCheckin();
  PressReCheck();
  Expect({1, 1, false, false, -1, 0, false});
  EXPECT_EQ(CheckedIn(), (std::vector<bool>{true, false, false, false, false, false, false}));
}

TEST_F(LoginEventScreenTest, WithEverySlotInNothingPulsesAndBothButtonsRest) {
  Config::IsTest(true);
  At(DateTime(2027, 1, 3, 10, 0, 0));
  Open(Event("1-1-2027", "20-1-2027", 3));
  // Day 3 of a three-slot event: today's check-in and two re-checks fill the three slots.
  PressCheckin();
  PressReCheck();
  PressReCheck();
  Expect({3, -1, false, false, -1, 1, false});
  EXPECT_EQ(CheckedIn(), (std::vector<bool>{true, true, true}));
  // A new day opens neither button, because no free slot is left.
  At(DateTime(2027, 1, 4, 10, 0, 0));
  Reopen();
  Expect({3, -1, false, false, -1, 1, false});
  EXPECT_FALSE(Manager()->IsHaveCheckin());
}

// The device clock moved by the player: no second check-in in a day, none while the count has
// reached the event's days or the clock reads earlier than the last check-in, no slot twice.
TEST_F(LoginEventScreenTest, AMovedDeviceClockNeverGivesASecondCheckin) {
  Config::IsTest(true);
  enum Press { None, Checkin, All };  // All: check-in, then every re-check it allows
  struct Move {
    const char* what;
    DateTime local;
    Press press;
    int count;
    bool checkin;  // the buttons afterwards
    bool recheck;
  };
  // With All pressed, the count climbs to the day number when the clock has moved on: on day 3 one
  // check-in and one re-check take it from 1 to 3, and on day 6 one and two take it to 6. Moving
  // back leaves it as it was. The return to 2 January at 9:00 is an hour before that day's
  // check-in at 10:00.
  const std::vector<Move> moves = {
      {"day 2: today's check-in", DateTime(2027, 1, 2, 10, 0, 0), Checkin, 1, false, true},
      {"later the same day: no second one", DateTime(2027, 1, 2, 18, 0, 0), Checkin, 1, false, true},
      {"back across midnight: the day's flag stays", DateTime(2027, 1, 1, 23, 0, 0), All, 1, false, false},
      {"forward past midnight: today's opens", DateTime(2027, 1, 3, 0, 30, 0), None, 1, true, true},
      {"back before the last check-in: fewer check-ins than days, yet earlier than the last",
       DateTime(2027, 1, 2, 9, 0, 0), All, 1, false, false},
      {"day 3 again", DateTime(2027, 1, 3, 8, 0, 0), All, 3, false, false},
      {"forward three days", DateTime(2027, 1, 6, 8, 0, 0), All, 6, false, false},
      {"back two days", DateTime(2027, 1, 4, 8, 0, 0), All, 6, false, false},
      {"forward to the last check-in's day", DateTime(2027, 1, 6, 20, 0, 0), All, 6, false, false},
      {"the next day", DateTime(2027, 1, 7, 8, 0, 0), All, 7, false, false},
  };
  At(moves.front().local);
  LoginEventData event = Event("1-1-2027", "20-1-2027", 10);
  // In test mode the later clock wins. A test clock left at 2 January 10:00 would hide the move
  // back to 1 January.
  event.timeTest = DateTime::MinValue();  // only the device clock counts, however it moves
  Open(std::move(event));
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    At(m.local);
    // The screen is opened again after the clock moves, so its buttons are worked out for the new
    // time before they are pressed.
    Reopen();
    if (m.press != None) PressCheckin();
    if (m.press == All)
      for (int i = 0; i < 12; ++i) PressReCheck();
    EXPECT_EQ(Current().CheckinCount(), m.count);
    EXPECT_EQ(Active(popup->btnCheckin), m.checkin);
    EXPECT_EQ(Active(popup->btnReCheck), m.recheck);
    // Counts the slots' own flags, stored apart from the event's count. A slot filled twice would
    // raise the count but not this number.
    int in = 0;
    for (bool b : CheckedIn()) in += b;
    EXPECT_EQ(in, m.count) << "each check-in fills one slot";
  }
}

// The countdown reads the time to the event's close, reaches 0 there and stops.
TEST_F(LoginEventScreenTest, TheCountdownEndsWhenTheEventCloses) {
  At(DateTime(2027, 1, 15, 12, 0, 0));
  Open(Event("1-1-2027", "16-1-2027", 7));
  // 12 hours less the clock's quarter second is 11:59:59.75, shown as hours and minutes. In the
  // last hour the text changes to minutes and seconds.
  EXPECT_EQ(popup->txtTimeRemain->text(), "11h 59m");
  EXPECT_TRUE(popup->IsCountingDown());
  At(DateTime(2027, 1, 15, 23, 59, 58));
  // Moving the clock does not touch the text; the countdown has to run a few frames to read it. At
  // 23:59:58.25 there are 1.75 s left, shown as 1.
  ASSERT_TRUE(StepUntil([&] { return popup->txtTimeRemain->text() == "00m 01s"; }));
  At(DateTime(2027, 1, 16, 0, 0, 0));
  ASSERT_TRUE(StepUntil([&] { return !popup->IsCountingDown(); }));
  EXPECT_EQ(popup->txtTimeRemain->text(), "00m 00s");
  EXPECT_FALSE(Manager()->IsHaveEvent());
}

TEST_F(LoginEventScreenTest, ClosingStopsTheCountdownAndACloseThatReopensWorks) {
  At(DateTime(2027, 1, 2, 12, 0, 0));
  Open(Event("1-1-2027", "16-1-2027", 7));
  int reopened = 0;
  // The first close reopens the screen from inside its own callback, so the closing must not hide
  // the screen or stop the countdown afterwards. That Reopen() also puts the usual callback back,
  // so the second close is counted in closes and not here.
  popup->actionClose = [&] {
    if (++reopened == 1) Reopen();
  };
  popup->btnClose->Press();
  EXPECT_EQ(reopened, 1);
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "reopened by its own close callback";
  EXPECT_TRUE(popup->IsCountingDown());
  // Opened twice, wired once: one press is one check-in.
  PressCheckin();
  EXPECT_EQ(Current().CheckinCount(), 1);
  popup->btnClose->Press();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(popup->IsCountingDown());
  EXPECT_EQ(closes, 1);
}

// The screen never reads past its slot views or the event's slots.
TEST_F(LoginEventScreenTest, SlotViewsAndSlotsOfDifferentCounts) {
  Config::IsTest(true);
  // Fetched before the sink is set, so that nothing logged at its first use can enter the count of
  // lines below.
  Manager();
  std::vector<std::pair<engine::LogLevel, std::string>> logged;
  engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) { logged.emplace_back(level, line); });
  // Day 20 is past the 16 slots, so the limit on check-ins comes from the slot views and not from
  // the date.
  At(DateTime(2027, 1, 20, 10, 0, 0));
  // More slots than views: the views take the first 14, the rest are not shown.
  Open(Event("1-1-2027", "1-2-2027", 16));
  EXPECT_EQ(popup->BoundCount(), 14);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].first, engine::LogLevel::Warning);
  PressCheckin();
  // One check-in and 13 re-checks fill the 14 views. The presses beyond that must change nothing,
  // though the event still has two free slots.
  for (int i = 0; i < 20; ++i) PressReCheck();
  EXPECT_EQ(Current().CheckinCount(), 14) << "only the shown slots";
  EXPECT_EQ(popup->itemCurrent.get(), nullptr);
  EXPECT_FALSE(Active(popup->btnCheckin));
  EXPECT_FALSE(Active(popup->btnReCheck));
  // Fewer slots: the views left over hide and stay out of every count.
  Open(Event("1-1-2027", "1-2-2027", 3, "short"));
  EXPECT_EQ(popup->BoundCount(), 3);
  EXPECT_FALSE(View(3)->gameObject()->activeSelf());
  EXPECT_TRUE(View(2)->gameObject()->activeSelf());
  // Slots 1 and 2 lie before the one that today's check-in will fill, so the count stops at 2 and
  // not at the 19 days gone by.
  EXPECT_EQ(popup->recheckCount, 2) << "day 20, yet only the 2 slots before today's";
  PressCheckin();
  PressReCheck();
  PressReCheck();
  // One press more than there are missed slots; the count below stays at 3.
  PressReCheck();
  EXPECT_EQ(Current().CheckinCount(), 3);
  // No event at all: nothing shown, nothing to press, no countdown.
  Manager()->eventDataCurrent.reset();
  // The event is gone while the screen is still open, so closing has to work without one as well.
  popup->btnClose->Press();
  Reopen();
  EXPECT_EQ(popup->BoundCount(), 0);
  EXPECT_FALSE(View(0)->gameObject()->activeSelf());
  // With no event the checks read the popup and its views; Current() must not be used here, as the
  // optional is empty.
  PressCheckin();
  PressReCheck();
  EXPECT_FALSE(popup->IsCountingDown());
  // Covers the whole test. The warning about too many slots is allowed, but opening with few slots
  // or with no event must not log an error.
  for (const auto& [level, line] : logged) EXPECT_NE(level, engine::LogLevel::Error) << line;
}

}  // namespace
