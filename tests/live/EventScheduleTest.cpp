// The timed events' schedule on the device clock: which event is current and for how long, the
// stored count and claim flags per event year, what the outfit catalogues and the menu music read of
// the running event, the token's move into a container, and the asset check over the shipped and
// broken schedules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Components.h"
#include "core/Catalogue.h"
#include "data/AudioManager.h"
#include "data/Config.h"
#include "live/EventCheck.h"
#include "live/EventManager.h"
#include "live/EventModel.h"
#include "live/EventResource.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "tests/live/LiveTestSupport.h"
#include "tests/support/TestClock.h"
#include "tests/support/TestEvents.h"
#include "ui/OutfitEventGifts.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using Pellar_Tavlin::Common::EPeopleType;

namespace {

const engine::TimeSpan kZone(2, 0, 0);

EventItem Scheduled(EEventType type, const std::string& start, const std::string& end) {
  EventItem e;
  e.type = type;
  e.name = std::string(EventTypeName(type));
  e.timeStart = start;
  e.timeEnd = end;
  return e;
}

class EventScheduleTest : public livetest::LiveTest {
 protected:
  void SetUp() override {
    engine::WallClock::SetTimeZoneOffset(kZone);
    Config::IsHaveEvent(true);
  }
  void TearDown() override {
    engine::WallClock::Reset();
    LiveTest::TearDown();
  }
  static void ClockAt(const DateTime& local) { testsupport::ClockAtLocal(local, kZone); }
  // A manager over the schedule, as a fresh start of the game would make it.
  static EventManager* Manager(std::vector<EventItem> schedule) {
    auto* m = engine::SceneObject::Create("EventManager")->AddComponent<EventManager>();
    m->listEvent = std::move(schedule);
    return m;
  }
  // Ends the running manager as the process's end would, so the next one chooses afresh.
  void Restart(EventManager* m) { engine::DestroyImmediate(m->gameObject()); }
  static void UseStages(std::vector<EventData> data) {
    auto catalogue = std::make_unique<EventResource>();
    catalogue->listEventData = std::move(data);
    Catalogue<EventResource>::Set(std::move(catalogue));
  }
};

// An event runs from 00:00 of its first day to 00:00 of the day after its last bonus day included.
TEST_F(EventScheduleTest, TheCurrentEventFollowsTheDeviceClockToTheEndOfItsBonusDays) {
  const struct {
    DateTime now;
    bool current;
  } cases[] = {
      {DateTime(2023, 12, 19, 23, 59, 59), false}, {DateTime(2023, 12, 20, 0, 0, 0), true},
      {DateTime(2023, 12, 26, 23, 0, 0), true},  // the last regular day
      {DateTime(2023, 12, 29, 18, 0, 0), true},  // a bonus day
      {DateTime(2023, 12, 30, 0, 0, 0), true},     {DateTime(2023, 12, 30, 0, 0, 1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now.ToString());
    ClockAt(c.now);
    EventManager* m = Manager({testsupport::NoelEvent(2023)});
    EXPECT_EQ(m->EventCurrent() != nullptr, c.current);
    EXPECT_EQ(m->IsHaveEvent(), c.current);
    Restart(m);
  }
}

TEST_F(EventScheduleTest, OverlappingEventsGoToTheFirstAndTheChoiceIsHeldForTheProcess) {
  ClockAt(DateTime(2026, 12, 24, 10, 0, 0));
  EventManager* m =
      Manager({Scheduled(EEventType::EVENT_HALLOWEEN, "1-12-2026", "24-12-2026"), testsupport::NoelEvent(2026)});
  ASSERT_NE(m->EventCurrent(), nullptr);
  EXPECT_EQ(m->EventCurrent()->Type(), EEventType::EVENT_HALLOWEEN);
  ClockAt(DateTime(2027, 3, 1, 10, 0, 0));  // long after both: the running game keeps its choice
  ASSERT_NE(m->EventCurrent(), nullptr);
  EXPECT_EQ(m->EventCurrent()->Type(), EEventType::EVENT_HALLOWEEN);
  // Switched off in the settings: still chosen, but nothing runs and nothing can be claimed.
  UseStages({EventData{EEventType::EVENT_HALLOWEEN, {{"pumpkin", 0}}}});
  Config::IsHaveEvent(false);
  EXPECT_NE(m->EventCurrent(), nullptr);
  EXPECT_FALSE(m->IsHaveEvent());
  EXPECT_FALSE(EventResource::Instance().CanClaimGift());
}

TEST_F(EventScheduleTest, EachCollectedTokenCountsTheBonusTimesUnderTheYearsKey) {
  const EventItem noel = testsupport::NoelEvent(2023);
  noel.CountCurrent(5);
  noel.AddCount(1);
  EXPECT_EQ(noel.CountCurrent(), 7);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT_EVENT_NOEL2023"), 7);
  EventItem triple = testsupport::NoelEvent(2024);
  triple.bonusValue = 3;
  triple.AddCount(2);
  EXPECT_EQ(triple.CountCurrent(), 6);
  EXPECT_EQ(noel.CountCurrent(), 7);
}

// The clock moved to next year's event and back: each year keeps its own count and claims, and a
// stage claimed in one year is never claimable there again.
TEST_F(EventScheduleTest, EachYearOfAKindKeepsItsOwnCountAndClaims) {
  UseStages({EventData{EEventType::EVENT_NOEL, {{"noel_hat", 10}, {"noel_scarf", 20}}}});
  const std::vector<EventItem> schedule = {testsupport::NoelEvent(2026), testsupport::NoelEvent(2027)};
  auto play = [&](int year, int wins, bool claimFirst) {
    ClockAt(DateTime(year, 12, 22, 9, 0, 0));
    EventManager* m = Manager(schedule);
    EventResource& stages = EventResource::Instance();
    const EventItem* e = m->EventCurrent();
    EXPECT_EQ(e ? e->YearStart() : 0, year);
    if (e)
      for (int i = 0; i < wins; ++i) e->AddCount(1);
    if (claimFirst && stages.CanClaimGift()) stages.EventDataCurrent()->listEventGiftData[0].IsClaimed(true);
    const int count = e ? e->CountCurrent() : -1;
    const bool claimable = stages.CanClaimGift();
    Restart(m);
    return std::make_pair(count, claimable);
  };
  EXPECT_EQ(play(2026, 5, false), std::make_pair(10, true));  // stage 10 reached, not claimed
  EXPECT_EQ(play(2026, 0, true), std::make_pair(10, false));  // claimed; the next stage is at 20
  EXPECT_EQ(play(2027, 0, false), std::make_pair(0, false));  // a new year starts from nothing
  EXPECT_EQ(play(2027, 6, true), std::make_pair(12, false));
  EXPECT_EQ(play(2026, 5, false), std::make_pair(20, true));  // back: 2026's count and claim kept
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EventGift_Claimednoel_hat2026"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EventGift_Claimednoel_hat2027"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EventGift_Claimednoel_scarf2026"), 0);
}

// What the outfit catalogues and the menu music read of the schedule.
TEST_F(EventScheduleTest, TheSourcesReadTheRunningAndTheComingEvents) {
  EventManager::InstallSources();
  UseStages({EventData{EEventType::EVENT_HALLOWEEN, {{"h1", 4, "mother-hat-8", EPeopleType::PEOPLE_MOTHER}}},
             EventData{EEventType::EVENT_NOEL,
                       {{"n1", 4, "daughter-hat-6", EPeopleType::PEOPLE_DAUGHTER},
                        {"n2", 10, "mother-shoes-6", EPeopleType::PEOPLE_MOTHER}}}});
  auto names = [](const std::vector<OutfitEventGift>& gifts) {
    std::vector<std::string> out;
    for (const OutfitEventGift& g : gifts) out.push_back(g.skinName);
    return out;
  };
  using Names = std::vector<std::string>;
  const auto& music = Pellar_Tavlin::Control::AudioManager::MenuMusic().runningEventSound;
  ASSERT_TRUE(music);
  // No manager in the scene: no event at all.
  EXPECT_TRUE(OutfitEventGifts::Upcoming().empty());
  EXPECT_TRUE(OutfitEventGifts::Running().empty());
  EXPECT_EQ(music(), nullptr);

  ClockAt(DateTime(2026, 11, 2, 12, 0, 0));  // Halloween's bonus days
  EventManager* m =
      Manager({Scheduled(EEventType::EVENT_HALLOWEEN, "25-10-2026", "31-10-2026"), testsupport::NoelEvent(2026)});
  EXPECT_EQ(names(OutfitEventGifts::Upcoming()), (Names{"daughter-hat-6", "mother-shoes-6"}));
  EXPECT_EQ(names(OutfitEventGifts::Running()), Names{"mother-hat-8"});
  EXPECT_EQ(OutfitEventGifts::Upcoming()[0].peopleType, EPeopleType::PEOPLE_DAUGHTER);
  EXPECT_EQ(music(), &m->EventCurrent()->SoundEvent());
  Config::IsHaveEvent(false);
  EXPECT_TRUE(OutfitEventGifts::Running().empty());
  EXPECT_EQ(music(), nullptr);
  EXPECT_EQ(OutfitEventGifts::Upcoming().size(), 2u);  // still reserved until they begin
  Restart(m);

  ClockAt(DateTime(2026, 12, 20, 0, 0, 0));  // Christmas's first instant still counts as ahead
  m = Manager({testsupport::NoelEvent(2026)});
  EXPECT_EQ(OutfitEventGifts::Upcoming().size(), 2u);
  ClockAt(DateTime(2026, 12, 20, 0, 0, 1));
  EXPECT_TRUE(OutfitEventGifts::Upcoming().empty());
}

// The token falling into a container keeps its own speed when above the least speed (15 units a
// second); the time counts the whole distance, z included. Frames, not the wall clock, measure it.
TEST_F(EventScheduleTest, TheTokensMoveIntoAContainerKeepsItsSpeed) {
  const struct {
    float speed;
    engine::Vector3 to;
    float seconds;
  } cases[] = {
      {20.0f, {10.0f, 0.0f, 0.0f}, 0.5f},
      {5.0f, {7.5f, 0.0f, 0.0f}, 0.5f},  // below 15: 15
      {20.0f, {6.0f, 0.0f, 8.0f}, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    engine::SceneObject* obj = engine::SceneObject::Create("Token");
    auto* body = obj->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0.0f;
    auto* col = obj->AddComponent<engine::CircleCollider2D>();
    auto* token = obj->AddComponent<EventModel>();
    token->rig = body;
    token->col = col;
    runtime.Frame(1.0f / 60.0f);
    body->velocity(engine::Vector2(c.speed, 0.0f));
    int frames = 0;
    bool done = false;
    token->MoveToTargetByRig(c.to, [&] { done = true; });
    EXPECT_FALSE(col->enabled());
    while (!done && frames < 600) {
      runtime.Frame(1.0f / 60.0f);
      ++frames;
    }
    ASSERT_TRUE(done);
    EXPECT_NEAR(frames / 60.0f, c.seconds, 2.0f / 60.0f);
    EXPECT_NEAR(body->position().x, c.to.x, 1e-3f);
    engine::DestroyImmediate(obj);
  }
}

TEST_F(EventScheduleTest, TheShippedScheduleAndStagesPassTheCheck) {
  engine::AssetDatabase db(NESTWICK_ASSETS_DIR, app::Components());
  engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
  engine::Application::SetPaths(std::filesystem::temp_directory_path().string(), NESTWICK_ASSETS_DIR);  // the sounds
  EXPECT_EQ(CheckEventAssets(db), "");
  std::vector<EventSchedule> schedules;
  ASSERT_EQ(LoadEventSchedules(db, schedules), "");
  ASSERT_EQ(schedules.size(), 2u) << "the loading and the menu scenes";
  auto stages = db.Load<EventResource>(EventResource::path);
  ASSERT_TRUE(stages) << stages.error;
  for (const EventSchedule& s : schedules) {
    SCOPED_TRACE(s.where);
    // Every kind in this year and the next, with its pictures and music.
    std::map<EEventType, std::set<int32_t>> years;
    for (const EventItem& e : s.listEvent) {
      years[e.Type()].insert(e.YearStart());
      EXPECT_TRUE(e.IconModel() && e.IconButtonInGame() && e.IconButtonInHome()) << e.Name();
      EXPECT_TRUE(e.SoundEvent().audioClip) << e.Name();
    }
    EXPECT_EQ(years.size(), 7u);
    for (const auto& [type, ys] : years) EXPECT_EQ(ys, (std::set<int32_t>{2026, 2027})) << EventTypeName(type);
    EXPECT_EQ(s.listEvent.size(), schedules[0].listEvent.size());
    // No event hides behind an earlier one: each is the current one an hour into its first day.
    for (const EventItem& e : s.listEvent)
      EXPECT_EQ(EventManager::Choose(s.listEvent, e.TimeStart()->AddHours(1)), &e) << e.Name() << " " << e.timeStart;
  }
  engine::Application::SetPaths("", "");
  // The collectible every level copies: a body, a sprite and a collider on the layer containers watch.
  auto model = db.LoadTemplate("event_model");
  ASSERT_TRUE(model) << model.error;
  engine::SceneObject* token = engine::Instantiate(model.value);
  ASSERT_NE(token, nullptr);
  auto* m = token->GetComponent<EventModel>();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->rig && m->sr && m->col);
  EXPECT_EQ(token->layer(), engine::LayerMask::NameToLayer("Event"));
  for (const EventData& d : stages.value->listEventData) {
    SCOPED_TRACE(std::string(EventTypeName(d.eventType)));
    EXPECT_GE(d.listEventGiftData.size(), 5u);
    EXPECT_LE(d.listEventGiftData.size(), 8u);
    for (std::size_t i = 1; i < d.listEventGiftData.size(); ++i)
      EXPECT_LT(d.listEventGiftData[i - 1].count, d.listEventGiftData[i].count);
  }
}

// Each fault names the file and the entry.
TEST_F(EventScheduleTest, TheCheckRefusesBrokenSchedulesAndStages) {
  const EventSkinNames skins{{"mother-hat-1"}, {"daughter-hat-1"}};
  const std::vector<EventData> good = {
      EventData{EEventType::EVENT_NOEL, {{"n1", 4, "mother-hat-1", EPeopleType::PEOPLE_MOTHER}}},
      EventData{EEventType::EVENT_EASTER, {{"e1", 4, "daughter-hat-1", EPeopleType::PEOPLE_DAUGHTER}}}};
  const EventItem noel = testsupport::NoelEvent(2027);
  const struct {
    const char* what;
    std::vector<EventItem> schedule;
    std::vector<EventData> stages;
    std::string fault;  // empty: sound
  } cases[] = {
      {"sound", {noel, Scheduled(EEventType::EVENT_EASTER, "22-3-2027", "28-3-2027")}, good, ""},
      {"no month 13",
       {noel, Scheduled(EEventType::EVENT_EASTER, "1-13-2027", "28-3-2027")},
       good,
       "S.json: EventManager.listEvent[1] ('EVENT_EASTER'): timeStart '1-13-2027' is not a day-month-year date"},
      {"not a number",
       {Scheduled(EEventType::EVENT_NOEL, "x-1-2027", "3-1-2027")},
       good,
       "S.json: EventManager.listEvent[0] ('EVENT_NOEL'): timeStart 'x-1-2027'"},
      {"two parts",
       {Scheduled(EEventType::EVENT_NOEL, "1-1-2027", "1-1")},
       good,
       "S.json: EventManager.listEvent[0] ('EVENT_NOEL'): timeEnd '1-1'"},
      {"a kind without stages",
       {Scheduled(EEventType::EVENT_HALLOWEEN, "25-10-2027", "31-10-2027")},
       good,
       "S.json: EventManager.listEvent[0] ('EVENT_HALLOWEEN'): EVENT_HALLOWEEN has no stages in G.json"},
      {"an empty stage list",
       {noel},
       {EventData{EEventType::EVENT_NOEL, {}}},
       "S.json: EventManager.listEvent[0] ('Christmas'): EVENT_NOEL has no stages in G.json"},
      {"a mother skin not in her catalogue",
       {noel},
       {EventData{EEventType::EVENT_NOEL, {{"n1", 4, "daughter-hat-1", EPeopleType::PEOPLE_MOTHER}}}},
       "G.json: listEventData[0] (EVENT_NOEL).listEventGiftData[0] ('n1'): skinName 'daughter-hat-1' is not in "
       "SkinResources"},
      {"a daughter skin not in hers",
       {noel},
       {EventData{EEventType::EVENT_NOEL,
                  {{"n1", 4, "mother-hat-1", EPeopleType::PEOPLE_MOTHER},
                   {"n2", 8, "mother-hat-1", EPeopleType::PEOPLE_DAUGHTER}}}},
       "G.json: listEventData[0] (EVENT_NOEL).listEventGiftData[1] ('n2'): skinName 'mother-hat-1' is not in "
       "SkinDaughterResources"},
      {"a stage id twice in a kind",
       {noel},
       {EventData{EEventType::EVENT_NOEL,
                  {{"n1", 4, "mother-hat-1", EPeopleType::PEOPLE_MOTHER},
                   {"n1", 8, "daughter-hat-1", EPeopleType::PEOPLE_DAUGHTER}}}},
       "G.json: listEventData[0] (EVENT_NOEL).listEventGiftData[1].id 'n1' is used twice"},
      {"a stage id shared by two kinds (same claim key)",
       {noel},
       {EventData{EEventType::EVENT_NOEL, {{"s1", 4, "mother-hat-1", EPeopleType::PEOPLE_MOTHER}}},
        EventData{EEventType::EVENT_EASTER, {{"s1", 4, "mother-hat-1", EPeopleType::PEOPLE_MOTHER}}}},
       "G.json: listEventData[1] (EVENT_EASTER).listEventGiftData[0].id 's1' is used twice"},
      {"a person with no skins",
       {noel},
       {EventData{EEventType::EVENT_NOEL, {{"n1", 4, "mother-hat-1", EPeopleType::PEOPLE_DOG}}}},
       "G.json: listEventData[0] (EVENT_NOEL).listEventGiftData[0] ('n1'): peopleType gives no skin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EventResource stages;
    stages.listEventData = c.stages;
    const std::string fault = CheckEventSchedule(c.schedule, "S.json", stages, "G.json", skins);
    if (c.fault.empty())
      EXPECT_EQ(fault, "");
    else
      EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << fault;
  }
}

// A broken asset folder fails the whole check, naming the scene file and the entry.
TEST_F(EventScheduleTest, ABrokenFixtureFailsTheAssetCheckLoudly) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(NESTWICK_TEST_DIR) / "fixtures" / "events_broken";
  engine::AssetDatabase db(from.string(), app::Components());
  const std::string fault = CheckEventAssets(db);
  EXPECT_NE(fault.find("0_Loading.json: Managers: EventManager.listEvent[1] ('Easter'): timeStart '31-2-2027'"),
            std::string::npos)
      << fault;
}

}  // namespace
