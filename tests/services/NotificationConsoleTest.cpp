// The reminders on the notification stand-in, driven by the application's pause and focus: leaving
// schedules the daily kind (and the piggy-bank reminder), returning removes everything, nothing is
// scheduled before the channels are registered, and the manual forms pick minutes and texts as asked.
#include "services/NotificationConsole.h"

#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "core/Exceptions.h"
#include "live/PigBankData.h"
#include "live/TimeBank.h"
#include "platform/clients/LocalNotificationsClient.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/math/Random.h"
#include "services/NotificationByTime.h"
#include "services/ServiceComponents.h"

using namespace Bramble::Notification;
using clients::LocalNotificationsClient;

namespace {

// One minute in DateTime ticks of 100 nanoseconds: 60 × 10,000,000.
constexpr int64_t kMinute = 600000000LL;

// The console and its manager come from a template in the test fixtures, and tests then pause,
// unfocus or call the console and read what the notification client holds. Make has to come first,
// as it fills both pointers; with ready it also waits for the channels, without which nothing can
// be scheduled. Time is the test's own clock, so delivery times can be compared exactly.
class NotificationConsoleTest : public services_test::ServiceFixture {
 protected:
  // Maps the component names in the templates to types, so it must be filled before a template is
  // loaded.
  engine::ComponentRegistry registry;
  NotificationConsole* console = nullptr;
  GameNotificationsManager* manager = nullptr;

  void SetUp() override {
    ServiceFixture::SetUp();
    // Leaves a short stretch after the start in which the channels are not registered yet; one
    // test works inside it.
    settings.notifications.initSeconds = 0.1f;
    clients::ClientSettings::Set(settings);
    engine::RegisterEngineComponents(registry);
    RegisterServiceComponents(registry);
    Pellar_Tavlin::Control::TimeBank::InstallReminderSource();
  }
  // Makes the reminders object; with ready, steps until the channels are registered.
  void Make(bool ready = true) {
    engine::AssetDatabase db(std::string(NESTWICK_TEST_DIR) + "/fixtures/notifications", registry);
    auto t = db.LoadTemplate("Reminders");
    // On failure this leaves only Make, and console and manager stay as they were.
    ASSERT_TRUE(t) << t.error;
    engine::SceneObject* root = engine::Instantiate(*t.value);
    console = root->GetComponent<NotificationConsole>();
    manager = root->GetComponent<GameNotificationsManager>();
    if (ready) {
      ASSERT_TRUE(StepUntil([&] { return manager->Initialized(); }));
    }
  }
  // This is the client's own list, not a copy: it changes as soon as something is scheduled or
  // cancelled.
  static const std::vector<clients::LocalNotification>& Pending() { return LocalNotificationsClient::Instance().Pending(); }
  // The last one scheduled: pending, or shown at once when it was due at once.
  static const clients::LocalNotification* Last() {
    // Pending goes first; the shown list matters for a delivery in zero minutes, which never stays
    // pending.
    if (!Pending().empty()) return &Pending().back();
    const auto& shown = LocalNotificationsClient::Instance().Shown();
    return shown.empty() ? nullptr : &shown.back();
  }
  // Minutes from now to the notification's delivery.
  int64_t MinutesAhead(const clients::LocalNotification& n) const {
    // Whole-number division drops the rest: 150 seconds ahead count as 2 minutes, 630 seconds as
    // 10.
    return (n.DeliveryTime.Ticks() - engine::DateTime::Now().Ticks()) / kMinute;
  }
  void OwnBank(double secondsLeft, bool internet) {
    auto bank = std::make_unique<Pellar_Tavlin::Data::PigBankData>();
    // A single upgrade with an 8-hour filling time, so a full bank takes 480 minutes from the
    // claim.
    bank->pigBankUpgrades = {{"pig_1", 1000, 8.0f, 500}};
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::PigBankData>::Set(std::move(bank));
    Pellar_Tavlin::Data::PigBankData::Instance().Level(1);
    auto* timeBank = Pellar_Tavlin::Control::TimeBank::Instance();
    // Decides the source of the estimate: with internet time the seconds below count, without it
    // the claim time does.
    timeBank->isHasInternet = internet;
    timeBank->timeCountRemaind = secondsLeft;
  }
};

TEST_F(NotificationConsoleTest, LeavingSchedulesTheDailyOneAndReturningLeavesNothing) {
  Make();
  EXPECT_EQ(console->Channels().size(), 4u);
  EXPECT_EQ(console->Channels()[0].Name, "Nova");
  EXPECT_EQ(console->Channels()[0].Description, "Daily Newsletter");
  EXPECT_EQ(console->Channels()[1].Name, "Cygnus");
  EXPECT_EQ(console->Channels()[1].Description, "Newsletter Announcement");
  runtime->SetPaused(true);
  ASSERT_EQ(Pending().size(), 1u) << "only the automatic kind, and no piggy bank is owned";
  // A copy, because returning to the game empties the list.
  const clients::LocalNotification daily = Pending()[0];
  EXPECT_EQ(daily.Group, "channel_repeat");
  EXPECT_EQ(MinutesAhead(daily), 1440);
  EXPECT_EQ(daily.DeliveryTime.Ticks() % 10000000, 0) << "whole seconds";
  // The interval is in seconds while the delay is in minutes: 1440 minutes make 86,400 seconds,
  // one day.
  EXPECT_EQ(daily.RepeatIntervalSeconds, 1440 * 60);
  EXPECT_EQ(daily.SmallIcon, "icon_0");
  EXPECT_EQ(daily.LargeIcon, "icon_1");
  EXPECT_FALSE(daily.BadgeNumber);
  EXPECT_NE(daily.Title, "Daily C") << "the last text is never drawn while there are others";
  runtime->Frame(services_test::kFrame);
  runtime->SetPaused(false);
  EXPECT_TRUE(Pending().empty());

  // Focus works the same way, and a reminder that was shown meanwhile is dismissed on return.
  runtime->SetFocused(false);
  ASSERT_EQ(Pending().size(), 1u);
  // One minute past the delivery at 1440, so the reminder has moved from pending to shown.
  clockTicks += 1441 * kMinute;
  EXPECT_EQ(LocalNotificationsClient::Instance().Shown().size(), 1u);
  runtime->SetFocused(true);
  EXPECT_TRUE(Pending().empty());
  EXPECT_TRUE(LocalNotificationsClient::Instance().Shown().empty());
  // A few more frames give a late error the chance to reach the log.
  for (int i = 0; i < 3; ++i) runtime->Frame(services_test::kFrame);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Log();
}

TEST_F(NotificationConsoleTest, NothingIsScheduledBeforeTheChannelsAreRegistered) {
  Make(false);
  runtime->Frame(services_test::kFrame);  // Start asks for the channels
  // Leaving, returning and leaving again must neither schedule nor fail while the registration is
  // open.
  runtime->SetPaused(true);
  runtime->SetPaused(false);
  runtime->SetPaused(true);
  EXPECT_TRUE(Pending().empty());
  // Caught by hand so that the message is checked as well as the type.
  try {
    manager->ScheduleNotification(GameNotification{});
    ADD_FAILURE() << "scheduling before the registration must fail";
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Must call Initialize() first.");
  }
  ASSERT_TRUE(StepUntil([&] { return manager->Initialized(); }));
  // The application is still paused from before, and that leaving is not made up for. It has to
  // return first so that the next pause counts as a new one.
  runtime->SetPaused(false);
  runtime->SetPaused(true);
  EXPECT_EQ(Pending().size(), 1u);
}

TEST_F(NotificationConsoleTest, WhatAnEarlierRunLeftIsClearedAtStart) {
  Make();
  runtime->SetPaused(true);
  ASSERT_EQ(Pending().size(), 1u);
  Launch();  // the game was killed in the background; the next run starts
  // Launch starts a new run, so the test's settings are handed over again before the reminders are
  // made.
  clients::ClientSettings::Set(settings);
  EXPECT_EQ(Pending().size(), 1u) << "kept by the device";
  Make();
  EXPECT_TRUE(Pending().empty());
}

TEST_F(NotificationConsoleTest, ManualSchedulingPicksMinutesAndTexts) {
  Make();
  struct Case {
    const char* what;
    std::function<void()> ask;
    const char* title;  // nullptr: nothing scheduled
    int64_t minutes;
  };
  // Minutes of -1 mean the kind's own delay (120 for channel_event, 30 for channel_silent); zero
  // and above are taken as given. A kind is named by its channel or its index, 1 being
  // channel_event and 2 channel_noti. With two texts, the text index may be 0 or 1; anything else
  // schedules nothing.
  const Case cases[] = {
      {"own minutes", [&] { console->UpdateDeliveryTimeBy("channel_event", -1); }, "Event only", 120},
      {"zero is taken as minutes", [&] { console->UpdateDeliveryTimeBy("channel_event", 0); }, "Event only", 0},
      {"one text always", [&] { console->UpdateDeliveryTimeBy(1, 45); }, "Event only", 45},
      {"two texts: always the first", [&] { console->UpdateDeliveryTimeBy("channel_noti", 5); }, "Bank first", 5},
      {"no texts: empty", [&] { console->UpdateDeliveryTimeBy("channel_silent", -1); }, "", 30},
      {"chosen text", [&] { console->UpdateDeliveryTimeByIncremental("channel_noti", 1, -1); }, "Bank second", 120},
      {"chosen text by index", [&] { console->UpdateDeliveryTimeByIncremental(2, 0, 7); }, "Bank first", 7},
      {"text out of range", [&] { console->UpdateDeliveryTimeByIncremental("channel_noti", 2, -1); }, nullptr, 0},
      {"negative text", [&] { console->UpdateDeliveryTimeByIncremental(2, -1, -1); }, nullptr, 0},
      {"kind out of range", [&] { console->UpdateDeliveryTimeBy(9, -1); }, nullptr, 0},
      {"automatic kinds are skipped", [&] { console->UpdateDeliveryTimeBy("channel_repeat", 5); }, nullptr, 0},
      {"unknown channel", [&] { console->UpdateDeliveryTimeBy("channel_x", 5); }, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalNotificationsClient::Instance().CancelAll();
    // Last falls back on shown notifications, so one from the zero-minute case would otherwise
    // pass for the next case's result.
    LocalNotificationsClient::Instance().DismissAll();
    // Eight different seeds show that the text does not depend on a random draw; a case that
    // schedules nothing is asked once.
    for (int draw = 0; draw < (c.title ? 8 : 1); ++draw) {
      engine::Random::InitState(draw);
      c.ask();
      if (!c.title) continue;
      const clients::LocalNotification* last = Last();
      ASSERT_NE(last, nullptr);
      EXPECT_EQ(last->Title, c.title);
      EXPECT_EQ(MinutesAhead(*last), c.minutes);
      EXPECT_FALSE(last->RepeatIntervalSeconds);
    }
    if (!c.title) {
      EXPECT_EQ(Last(), nullptr);
    }
  }
  EXPECT_TRUE(LoggedLine("id: channel_x not exist! please check again!"));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
  // Several scheduled at one instant keep their own ids.
  LocalNotificationsClient::Instance().CancelAll();
  console->UpdateDeliveryTimeBy("channel_event", 1);
  console->UpdateDeliveryTimeBy("channel_noti", 1);
  console->UpdateDeliveryTime();
  // Two manual reminders and one from UpdateDeliveryTime. With a shared id, a later one would have
  // replaced an earlier one and fewer would be left.
  EXPECT_EQ(Pending().size(), 3u);
}

TEST_F(NotificationConsoleTest, ThePiggyBankReminderComesWhenTheBankIsFull) {
  Make();
  struct Case {
    // Two meanings: online it is the time left on the bank, otherwise the time since the claim.
    double secondsLeft;
    bool internet;
    // Never under 2: both 0 and -500 seconds left give 2. Above that the fraction is dropped, so
    // 200 seconds give 3. From the claim time, 28,170 of 28,800 seconds have passed, 630 are left
    // and the result is 10.
    int64_t minutes;
  };
  // Without the internet time the estimate from the claim time counts: a claim 7 h 58 min ago on
  // an 8-hour bank leaves 2 minutes, one 7 h 49 min 30 s ago leaves 10 and a half.
  for (const Case& c : {Case{150, true, 2}, Case{200, true, 3}, Case{0, true, 2}, Case{-500, true, 2},
                        Case{3600.5, true, 60}, Case{478 * 60, false, 2}, Case{470 * 60 - 30, false, 10}}) {
    SCOPED_TRACE(std::to_string(c.secondsLeft) + (c.internet ? " online" : " from the claim time"));
    OwnBank(c.secondsLeft, c.internet);
    if (!c.internet)
      Pellar_Tavlin::Data::PigBankData::Instance().TimeClaim(engine::DateTime::Now().AddSeconds(-c.secondsLeft));
    runtime->SetPaused(true);
    ASSERT_EQ(Pending().size(), 2u);
    // Refers into the pending list, so it may be used only until the return below clears it.
    const clients::LocalNotification& bank = Pending().back();
    EXPECT_EQ(bank.Group, "channel_noti");
    EXPECT_EQ(MinutesAhead(bank), c.minutes);
    runtime->SetPaused(false);
    EXPECT_TRUE(Pending().empty());
  }
  // Unhooked while disabled, hooked once when enabled again.
  NotificationByTime* byTime = console->GetComponent<NotificationByTime>();
  byTime->enabled(false);
  runtime->SetPaused(true);
  // Just the daily reminder is left.
  EXPECT_EQ(Pending().size(), 1u);
  runtime->SetPaused(false);
  byTime->enabled(true);
  // Switched on, off and on again: a hook that was added twice would schedule the bank reminder
  // twice and give 3 instead of 2.
  byTime->enabled(false);
  byTime->enabled(true);
  runtime->SetPaused(true);
  EXPECT_EQ(Pending().size(), 2u);
}

TEST_F(NotificationConsoleTest, AnUnknownKindFailsTheTemplateWithItsPlace) {
  engine::AssetDatabase db(std::string(NESTWICK_TEST_DIR) + "/fixtures/notifications/broken", registry);
  auto t = db.LoadTemplate("BadReminders");
  // A bad template comes back as an empty result with an error text, which must name both the
  // template and the unknown value so that the place can be found.
  ASSERT_FALSE(t);
  EXPECT_NE(t.error.find("BadReminders"), std::string::npos) << t.error;
  EXPECT_NE(t.error.find("Sometimes"), std::string::npos) << t.error;
}

}  // namespace
