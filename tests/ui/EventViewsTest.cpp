// The timed events' views on the game's own templates: the event button and the decorations follow
// the running event, the costume figure wears the kind's skin, the event popup makes one cell per
// stage and a marker per stage along its bar, the bar grows at one full bar per second, a reached
// stage bobs until it is claimed, a claim needs the count (a code stage needs its code instead), gives
// the skin and logs the stage's event for the first six stages. With NESTWICK_SHOTS naming a folder
// the popup is drawn there for two kinds.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "live/EventButton.h"
#include "live/EventDisplay.h"
#include "live/EventGift.h"
#include "live/EventManager.h"
#include "live/EventProcess.h"
#include "live/EventResource.h"
#include "live/EventSkeletonUI.h"
#include "live/EventUI.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/l10n/Localization.h"
#include "platform/tweens/Tweens.h"
#include "tests/support/TestEvents.h"
#include "ui/GamePopup.h"
#include "ui/PopupDaughterSkinGiftCode.h"
#include "ui/PopupEvent.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupSkinGiftCode.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::EEventType;
using Pellar_Tavlin::Data::EventData;
using Pellar_Tavlin::Data::EventGiftData;
using Pellar_Tavlin::Data::EventItem;
using Pellar_Tavlin::Data::EventManager;
using Pellar_Tavlin::Data::EventResource;
using Pellar_Tavlin::Data::SkinDaughterData;
using Pellar_Tavlin::Data::SkinDaughterResources;
using Pellar_Tavlin::Data::SkinData;
using Pellar_Tavlin::Data::SkinResources;

namespace {

// Checks what the timed events' views show and change under a fixed clock and small hand-made
// catalogues. A popup test sets the stage list with Stages, then the running event and its count
// with RunEvent, and opens the popup last, because the view is filled from both. The count flows
// from the current event into the bar, its markers and the cells; a claim flows back into the
// stage, the skin catalogue and the logged events. The names here stand in stage order, so index i
// belongs to stage i + 1.
const char* const kStageEvents[] = {"event_first_stage_claim",  "event_second_stage_claim", "event_third_stage_claim",
                                    "event_fourth_stage_claim", "event_fifth_stage_claim",  "event_sixth_stage_claim"};

// Makes a row for either skin catalogue. A non-empty code turns it into a gift-code skin, and
// leaving the code out gives one that can be claimed by count.
template <class R>
R Skin(const std::string& id, const std::string& skinName, const std::string& icon, const std::string& code = "") {
  R s;
  s.id = id;
  s.skinName = skinName;
  s.iconUI = engine::Sprites::Find(icon);
  s.isGiftCode = !code.empty();
  s.code = code;
  return s;
}

// Records the skins it is asked to wear.
class RecordingSkin : public SkinComponent {
 public:
  // Kept in call order, so dressing the figure twice would show as two entries and not pass
  // unnoticed.
  std::vector<std::string> worn;
  int inits = 0;
  // Neither override calls the base class, so the figure can be tested without loading a skeleton.
  void Init() override { ++inits; }
  void UpdateSkin(const std::string& skinName) override { worn.push_back(skinName); }
};

class EventViewsTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;

  void SetUp() override {
    ScreenTest::SetUp();
    // 29 December 2026, 21:54:51: the Christmas event of 2026 (bonus days included) has 02:05:09 left.
    engine::WallClock::SetTimeZoneOffset(engine::TimeSpan(0, 0, 0));
    // The source returns the same instant on every call, so stepping frames does not move the
    // countdown. 21:54:51 plus 02:05:09 is 24:00:00, so the event ends at midnight, and the zero
    // offset keeps local time equal to UTC.
    engine::WallClock::SetUtcNowSource([] { return engine::DateTime(2026, 12, 29, 21, 54, 51).Ticks(); });
    // Opening popups and claiming may play sounds, and the null output lets that run without an
    // audio device.
    engine::Audio::UseNullOutput();
    Config::IsHaveEvent(true);
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupEventPrefab = GameTemplate("popup_event");
    popups->popupNewSkinPrefab = GameTemplate("popup_new_skin");
    popups->popupDaughterNewSkinPrefab = GameTemplate("popup_daughter_new_skin");
    popups->popupSkinGiftCodePrefab = GameTemplate("popup_skin_gift_code");
    popups->popupDaughterSkinGiftCodePrefab = GameTemplate("popup_daughter_skin_gift_code");

    auto mother = std::make_unique<SkinResources>();
    // IDs and names differ on purpose: stages refer to a skin by its name, such as mother-hat-3,
    // while the claim test looks it up by its ID, mom_hat_3.
    for (int i = 1; i <= 7; ++i) {
      const std::string n = std::to_string(i);
      mother->listSkinHat.push_back(Skin<SkinData>("mom_hat_" + n, "mother-hat-" + n, "skin_icon_mom_hat_" + n));
    }
    mother->listSkinShirt = {Skin<SkinData>("mom_code", "mother-shirt-7", "skin_icon_mom_shirt_7", "MOMCODE1")};
    Catalogue<SkinResources>::Set(std::move(mother));
    auto daughter = std::make_unique<SkinDaughterResources>();
    daughter->listSkinShirt = {Skin<SkinDaughterData>("girl_shirt_1", "daughter-shirt-1", "skin_icon_girl_shirt_1"),
                               Skin<SkinDaughterData>("girl_code", "daughter-shirt-7", "skin_icon_girl_shirt_7", "GIRLCODE1")};
    Catalogue<SkinDaughterResources>::Set(std::move(daughter));
  }
  void TearDown() override {
    // The clock source is static and would go on giving the fixed date to tests that run after
    // this fixture.
    engine::WallClock::Reset();
    ScreenTest::TearDown();
  }

  // The stage list of one kind, as the catalogue holds it.
  static void Stages(EEventType kind, std::vector<EventGiftData> stages) {
    // The new catalogue holds this one kind and replaces the whole stage list, so it has to be set
    // before the popup is opened.
    auto catalogue = std::make_unique<EventResource>();
    catalogue->listEventData = {EventData{kind, std::move(stages)}};
    Catalogue<EventResource>::Set(std::move(catalogue));
  }
  // Seven mother hats at 5, 10, 15 .. 35.
  static std::vector<EventGiftData> SevenHats() {
    std::vector<EventGiftData> out;
    // The count is five times the stage number, from 5 for stage 1 to 35 for stage 7, and the skin
    // names match the hats made in SetUp.
    for (int i = 1; i <= 7; ++i)
      out.push_back({"stage" + std::to_string(i), 5 * i, "mother-hat-" + std::to_string(i), EPeopleType::PEOPLE_MOTHER});
    return out;
  }
  // A fresh manager whose current event is this year's event of that kind (none: no event runs).
  static EventManager* RunEvent(std::optional<EEventType> kind, int32_t count = 0) {
    // The old manager is destroyed at once, so a later FindObjectOfType in the same frame cannot
    // find the manager of the case before.
    if (auto* old = engine::FindObjectOfType<EventManager>()) engine::DestroyImmediate(old->gameObject());
    auto* events = engine::SceneObject::Create("EventManager")->AddComponent<EventManager>();
    if (kind) {
      EventItem item = testsupport::NoelEvent(2026);
      item.type = *kind;
      events->eventCurrent = item;
      // The count is set on the local item after it was copied into the manager. The popup tests
      // read it back through the manager, so they rely on copies of one event sharing their count.
      item.CountCurrent(count);
    }
    return events;
  }
  EventUI* OpenPopup() {
    popups->ShowPopupEvent(nullptr);
    PopupEvent* p = popups->popupEventHandler.get();
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. A
    // missing popup gives null, which callers check before using the view.
    EXPECT_NE(p, nullptr);
    return p ? p->eventUICurrent.get() : nullptr;
  }
  // Steps until every tween of the bar has ended.
  static bool BarSettled(const EventUI* view) {
    const EventProcess* bar = view->eventProcess.get();
    // A view without a bar counts as not settled, so waiting on it fails the test and does not
    // pass at once.
    return bar && !tweens::IsTweening(bar->process.get());
  }
  // Null counts as not shown, and a hidden parent hides its children. EXPECT_FALSE(Shown(x))
  // therefore also passes when x does not exist.
  static bool Shown(const engine::SceneObject* o) { return o && o->activeInHierarchy(); }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST_F(EventViewsTest, TheButtonShowsOnlyWhileAnEventRunsWithTheEventsPictures) {
  struct Case {
    const char* name;
    std::optional<EEventType> kind;
    bool switchedOn;
    bool inGame;
    bool shown;
  };
  // The button needs both a running event and the switch turned on. The last two cases differ in
  // inGame, which picks between the level's picture and the menu's.
  const Case cases[] = {{"no event", std::nullopt, true, false, false},
                        {"events switched off", EEventType::EVENT_NOEL, false, false, false},
                        {"menu", EEventType::EVENT_NOEL, true, false, true},
                        {"level", EEventType::EVENT_HALLOWEEN, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config::IsHaveEvent(c.switchedOn);
    EventManager* events = RunEvent(c.kind);
    if (events->eventCurrent) {
      events->eventCurrent->iconButtonInGame = engine::Sprites::Find("announce_icon_pumpkin");
      events->eventCurrent->iconButtonInHome = engine::Sprites::Find("announce_icon_tree");
      events->eventCurrent->iconModelExtend = engine::Sprites::Find("ev_marker_on");
      events->eventCurrent->bonusValue = 3;
    }
    engine::SceneObject* obj = engine::SceneObject::CreateUI("BtnEvent");
    // Kept inactive while the components and fields are filled in, so the button first becomes
    // active with everything in place.
    obj->SetActive(false);
    auto* picture = obj->AddComponent<engine::Image>();
    engine::SceneObject* iconObj = engine::SceneObject::CreateUI("Icon");
    iconObj->SetParent(obj);
    auto* icon = iconObj->AddComponent<engine::Image>();
    engine::SceneObject* labelObj = engine::SceneObject::CreateUI("Target");
    labelObj->SetParent(obj);
    // Hidden at the start, so finding it active later shows that the button itself turned it on.
    labelObj->SetActive(false);
    auto* target = labelObj->AddComponent<engine::Label>();
    auto* button = obj->AddComponent<EventButton>();
    button->model = picture;
    button->icon = icon;
    button->txtTarget = target;
    button->inGame = c.inGame;
    obj->SetActive(true);
    // The object was just set active, so in the cases without a button it must have switched
    // itself off again.
    EXPECT_EQ(obj->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(target->text(), "X3");
      EXPECT_TRUE(labelObj->activeSelf());
      EXPECT_EQ((picture->sprite ? picture->sprite->name : ""), c.inGame ? "announce_icon_pumpkin" : "announce_icon_tree");
      EXPECT_EQ((icon->sprite ? icon->sprite->name : ""), "ev_marker_on");
      EXPECT_EQ(obj->GetComponent<engine::RectTransform>()->sizeDelta().x, 180.0f) << "at native size";
      EXPECT_EQ(iconObj->GetComponent<engine::RectTransform>()->sizeDelta().x, 52.0f) << "at native size";
      ASSERT_TRUE(button->eventCurrent);
      EXPECT_EQ(button->eventCurrent->Type(), *c.kind);
    }
    // Removed before the next case, so one button and one manager exist at a time.
    engine::DestroyImmediate(obj);
  }
  // The switch is static and the second case turned it off, so it is turned on again for whatever
  // runs next.
  Config::IsHaveEvent(true);
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(EventViewsTest, TheButtonPulsesItsIconBeforeTheCountGoesOn) {
  RunEvent(EEventType::EVENT_NOEL);
  engine::SceneObject* obj = engine::SceneObject::CreateUI("BtnEvent");
  engine::SceneObject* iconObj = engine::SceneObject::CreateUI("Icon");
  iconObj->SetParent(obj);
  auto* icon = iconObj->AddComponent<engine::Image>();
  auto* button = obj->AddComponent<EventButton>();
  int done = 0;
  button->Receive([&] { ++done; });
  EXPECT_EQ(done, 1) << "without an icon the action runs at once";

  button->icon = icon;
  // Starts at the resting scale and keeps the highest value seen, because the pulse is over by the
  // time the action runs.
  float largest = 1.0f;
  button->Receive([&] { ++done; });
  // With an icon the action must wait for the pulse, so the number of runs has not changed yet.
  EXPECT_EQ(done, 1);
  ASSERT_TRUE(StepUntil(
      [&] {
        largest = std::max(largest, iconObj->transform()->localScale().x);
        return done == 2;
      },
      600));
  // Frames sample the pulse at intervals and may step past the exact peak, so 0.02 is allowed
  // around 1.25.
  EXPECT_NEAR(largest, 1.25f, 0.02f);
  EXPECT_NEAR(iconObj->transform()->localScale().x, 1.0f, 1e-4f) << "back to its own scale";
}

TEST_F(EventViewsTest, DecorationsFollowTheCurrentKindOnceAndFallBackToTheNoneOnes) {
  struct Case {
    const char* name;
    std::optional<EEventType> kind;
    bool switchedOn;
    std::vector<bool> shown;  // none, Christmas, Halloween
  };
  // The third case differs from the event button: decorations go by the current event's kind even
  // while events are switched off.
  const Case cases[] = {{"no event", std::nullopt, true, {true, false, false}},
                        {"Christmas", EEventType::EVENT_NOEL, true, {false, true, false}},
                        {"Christmas, events switched off", EEventType::EVENT_NOEL, false, {false, true, false}},
                        {"a kind without decorations", EEventType::EVENT_VALETINE, true, {true, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config::IsHaveEvent(c.switchedOn);
    RunEvent(c.kind);
    engine::SceneObject* obj = engine::SceneObject::CreateUI("EventDecor");
    obj->SetActive(false);
    auto* display = obj->AddComponent<EventDisplay>();
    std::vector<EventDisplayItem*> items;
    // The items are made in the same order as the columns of shown, so index i means the same
    // decoration in both.
    for (EEventType kind : {EEventType::EVENT_NONE, EEventType::EVENT_NOEL, EEventType::EVENT_HALLOWEEN}) {
      engine::SceneObject* child = engine::SceneObject::CreateUI("Decor");
      child->SetParent(obj);
      items.push_back(child->AddComponent<EventDisplayItem>());
      items.back()->eventType = kind;
      display->listEventDisplayItem.emplace_back(items.back());
    }
    obj->SetActive(true);
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->gameObject()->activeSelf(), c.shown[i]) << i;
    // Decided once: a later enabling leaves the decorations as they are.
    items[0]->gameObject()->SetActive(!c.shown[0]);
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_EQ(items[0]->gameObject()->activeSelf(), !c.shown[0]);
    engine::DestroyImmediate(obj);
  }
  Config::IsHaveEvent(true);
}

TEST_F(EventViewsTest, TheMenuHoldsOneDecorationPerKindAndTheNoneOne) {
  // The scene tests load the menu; here its decorations are read from the file.
  std::ifstream in(std::string(NESTWICK_ASSETS_DIR) + "/scenes/1_Menu.json");
  const nlohmann::json scene = nlohmann::json::parse(in);
  std::vector<std::string> kinds;
  // Visits every value of the scene at any depth. The is_object test comes first because value()
  // throws on JSON that is not an object.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
    if (n.is_object() && n.value("type", "") == "EventDisplayItem") kinds.push_back(n.value("eventType", ""));
    if (n.is_structured())
      for (const auto& child : n) walk(child);
  };
  walk(scene);
  // Sorted so that the order in the scene does not matter. A kind used twice would leave an extra
  // entry, so the comparison also catches duplicates.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<std::string>{"EVENT_EASTER", "EVENT_FATHER_DAY", "EVENT_HALLOWEEN", "EVENT_LUNA_NEW_YEAR",
                                             "EVENT_NOEL", "EVENT_NONE", "EVENT_THANKS_GIVING", "EVENT_VALETINE"}));
}

TEST_F(EventViewsTest, TheCostumeFigureWearsTheKindsSkin) {
  struct Case {
    std::optional<EEventType> kind;
    bool switchedOn;
    const char* worn;
  };
  // Plain is worn in four cases: no event, events switched off, and the two kinds for which the
  // figure has no skin field.
  const Case cases[] = {{std::nullopt, true, "plain"},
                        {EEventType::EVENT_NOEL, false, "plain"},
                        {EEventType::EVENT_THANKS_GIVING, true, "turkey"},
                        {EEventType::EVENT_NOEL, true, "santa"},
                        {EEventType::EVENT_LUNA_NEW_YEAR, true, "lantern"},
                        {EEventType::EVENT_EASTER, true, "bunny"},
                        {EEventType::EVENT_HALLOWEEN, true, "witch"},
                        {EEventType::EVENT_VALETINE, true, "plain"},
                        {EEventType::EVENT_FATHER_DAY, true, "plain"}};
  for (const Case& c : cases) {
    // Several cases wear plain, so the kind is added to the trace to tell them apart.
    SCOPED_TRACE(c.worn + std::string(c.kind ? " " + std::string(Pellar_Tavlin::Data::EventTypeName(*c.kind)) : " no event"));
    Config::IsHaveEvent(c.switchedOn);
    RunEvent(c.kind);
    engine::SceneObject* obj = engine::SceneObject::CreateUI("Figure");
    obj->SetActive(false);
    // Stands in for the skeleton's skin component, so the test sees which name was asked for and
    // how often.
    auto* skin = obj->AddComponent<RecordingSkin>();
    auto* figure = obj->AddComponent<EventSkeletonUI>();
    figure->skin = skin;
    figure->skinDefault = "plain";
    figure->skinNoel = "santa";
    figure->skinThankGiVing = "turkey";
    figure->skinEaster = "bunny";
    figure->skinHaloween = "witch";
    figure->skinLunaNewYear = "lantern";
    obj->SetActive(true);
    EXPECT_EQ(skin->inits, 1);
    // Comparing the whole list demands one single call with this name, not just that the last one
    // was right.
    EXPECT_EQ(skin->worn, std::vector<std::string>{c.worn});
    engine::DestroyImmediate(obj);
  }
  Config::IsHaveEvent(true);
}

TEST(EventTimeLeftTest, ShowsTheHoursOfTheDayMinutesAndSeconds) {
  struct Case {
    double seconds;
    const char* shown;
  };
  // The first value is 86400 + 7200 + 300 + 9 seconds, of which the whole day is dropped. In the
  // second the 0.9 second is cut off; rounding it up would roll over to the next day.
  const Case cases[] = {{86400 + 2 * 3600 + 5 * 60 + 9, "02:05:09"},  // whole days are not shown
                        {23 * 3600 + 59 * 60 + 59.9, "23:59:59"},
                        {59, "00:00:59"},
                        {0, "00:00:00"},
                        {-30, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(EventUI::ConvertSecondToTime(c.seconds), c.shown) << c.seconds;
}

TEST_F(EventViewsTest, ThePopupMakesOneCellAndOneMarkerPerStage) {
  struct Case {
    EEventType kind;
    std::vector<int32_t> counts;  // of the stages, first to last
    int32_t count;
    const char* language;
    const char* shot;
  };
  // Seven, five and eight stages with uneven steps, so neither the number of cells nor the spacing
  // can be built into the view.
  const Case cases[] = {{EEventType::EVENT_NOEL, {5, 10, 15, 20, 25, 30, 35}, 17, "en", "event_popup_noel"},
                        {EEventType::EVENT_HALLOWEEN, {5, 10, 15, 20, 25}, 0, "en", "event_popup_halloween"},
                        {EEventType::EVENT_EASTER, {4, 10, 18, 28, 40, 54, 70, 88}, 23, "es", "event_popup_easter_es"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    l10n::LocalizationManager::SetLanguage(c.language);
    std::vector<EventGiftData> stages = SevenHats();
    // Five stages cut the list short and eight add one blank entry at the end. The resize has to
    // come before back() is replaced, so that the daughter's skin lands in the true last stage and
    // no blank is left.
    stages.resize(c.counts.size());
    stages.back() = {"girl", 0, "daughter-shirt-1", EPeopleType::PEOPLE_DAUGHTER};
    stages.front() = {"code", 0, "mother-shirt-7", EPeopleType::PEOPLE_MOTHER};
    // Written last, over the zeros of the two replaced stages and the fives of SevenHats, so the
    // case's own counts apply throughout.
    for (size_t i = 0; i < stages.size(); ++i) stages[i].count = c.counts[i];
    const int n = static_cast<int>(stages.size());
    // Stages takes its list by value, so the local one stays whole for the comparisons with the
    // cells below.
    Stages(c.kind, stages);
    RunEvent(c.kind, c.count);
    EventUI* view = OpenPopup();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->EventType(), c.kind);
    EXPECT_EQ(view->txtTimeEvent->text(), "02:05:09");
    ASSERT_EQ(view->listEventGift.size(), stages.size());
    for (int i = 0; i < n; ++i) {
      EventGift* cell = view->listEventGift[i].get();
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->data.ID(), stages[i].ID()) << "in stage order";
      EXPECT_TRUE(Shown(cell));
      EXPECT_EQ(cell->txtCountUnlock->text(), std::to_string(stages[i].Count()));
      EXPECT_TRUE(cell->model->sprite) << "the skin's picture";
    }
    EXPECT_FALSE(Shown(view->giftPrefab.get())) << "the cell the others copy stays hidden";
    EventProcess* bar = view->eventProcess.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->dic.size(), stages.size());
    EXPECT_EQ(view->txtCount->text(), std::to_string(c.count));
    // The fill is animated from the moment the popup opens, so its final value can be read once
    // the tween has ended.
    ASSERT_TRUE(StepUntil([&] { return BarSettled(view); }, 600));
    // The bar is full at the last stage's count: 17 of 35 gives about 0.486, 0 of 25 gives 0, and
    // 23 of 88 gives about 0.261.
    EXPECT_NEAR(bar->process->fillAmount, static_cast<float>(c.count) / static_cast<float>(c.counts.back()), 1e-4f);
    SettledShot(c.shot);
    popups->HideAll();
    // Cells and markers belong to the view, and the next case has another kind and another number
    // of stages, so the hidden popup is destroyed and the next opening builds a new one.
    engine::DestroyImmediate(popups->popupEventHandler->gameObject());
  }
  // The language is a static setting and the last case left it on Spanish.
  l10n::LocalizationManager::SetLanguage("en");
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(EventViewsTest, MarkersSitAlongTheBarAndTheFillGrowsAFullBarPerSecond) {
  Stages(EEventType::EVENT_NOEL, {{"hat", 5, "mother-hat-1", EPeopleType::PEOPLE_MOTHER},
                                  {"scarf", 10, "mother-hat-2", EPeopleType::PEOPLE_MOTHER},
                                  {"boots", 20, "mother-hat-3", EPeopleType::PEOPLE_MOTHER}});
  RunEvent(EEventType::EVENT_NOEL, 10);
  EventManager* events = engine::FindObjectOfType<EventManager>();
  events->EventCurrent()->CountCurrent(10);
  // Claimed before the popup opens, so the first cell must take up the claimed state when it is
  // built.
  EventResource::Instance().EventDataCurrent()->ListEventGiftData()[0].IsClaimed(true);
  EventUI* view = OpenPopup();
  ASSERT_NE(view, nullptr);
  EventProcess* bar = view->eventProcess.get();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->dic.size(), 3u);
  const float w = bar->process->GetComponent<engine::RectTransform>()->rect().width();
  const float h = bar->process->GetComponent<engine::RectTransform>()->rect().height();
  // A marker stands at its share of the last count, measured from the bar's centre: w * count / 20
  // - w / 2. For a bar 400 wide, the counts 5, 10 and 20 give -100, 0 and 200.
  const float xs[] = {-w / 4, 0, w / 2};
  for (int i = 0; i < 3; ++i) {
    EventProcessIcon* icon = bar->dic[i].second.get();
    ASSERT_NE(icon, nullptr);
    // Each entry pairs a marker with its cell, and the pairs must follow the order of the cells,
    // since later checks use one index for both.
    EXPECT_EQ(bar->dic[i].first.get(), view->listEventGift[i].get());
    EXPECT_NEAR(icon->posDefaut.x, xs[i], 1e-3f) << i;
    EXPECT_NEAR(icon->posDefaut.y, h + 30, 1e-3f) << i;
    EXPECT_EQ(icon->txtCount->text(), std::to_string(view->listEventGift[i]->Count()));
    EXPECT_EQ(icon->transform()->parent(), bar->process->transform()->parent()) << "beside the bar";
  }
  ASSERT_TRUE(StepUntil([&] { return BarSettled(view); }, 600));
  EXPECT_NEAR(bar->process->fillAmount, 0.5f, 1e-4f);

  // Ten more: from half to full in half a second.
  events->EventCurrent()->CountCurrent(20);
  popups->HideAll();
  ASSERT_EQ(OpenPopup(), view) << "the same view, refreshed";
  // Read before a frame has run: the fill goes on from where it stood and does not start again
  // from zero.
  EXPECT_NEAR(bar->process->fillAmount, 0.5f, 1e-4f);
  int frames = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (BarSettled(view)) return true;
        // Counts the checks at which the tween was still running, which is the length of the
        // growth in frames: half a bar at one bar per second is 0.5 s, or 30 frames.
        ++frames;
        return false;
      },
      600));
  EXPECT_NEAR(frames, 30, 1) << "0.5 s at 60 frames a second";
  EXPECT_NEAR(bar->process->fillAmount, 1.0f, 1e-4f);
  EXPECT_EQ(bar->dic.size(), 3u) << "markers are made once per view";

  // Every stage reached: the claimed one shows the reached look and rests, the others bob.
  struct Look {
    bool claimed;
  };
  const Look looks[] = {{true}, {false}, {false}};
  // Seeded beyond any real position, so the first sample replaces both values.
  std::vector<float> lowest(3, 1e9f), highest(3, -1e9f);
  // Forty frames, two thirds of a second, must be long enough for a bobbing marker to cover more
  // than 15 of its 20 units.
  for (int f = 0; f < 40; ++f) {
    Frames(1);
    for (int i = 0; i < 3; ++i) {
      const float y = bar->dic[i].second->thisRectTransform->anchoredPosition().y;
      lowest[i] = std::min(lowest[i], y);
      highest[i] = std::max(highest[i], y);
    }
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EventProcessIcon* icon = bar->dic[i].second.get();
    EventGift* cell = view->listEventGift[i].get();
    EXPECT_TRUE(Shown(icon->active.get()));
    EXPECT_FALSE(Shown(icon->deactive.get()));
    EXPECT_EQ(Shown(cell->claimed.get()), looks[i].claimed);
    // The claim button and the claimed mark exclude each other, so a reached stage shows exactly
    // one of the two.
    EXPECT_EQ(Shown(cell->btnClaim.get()), !looks[i].claimed);
    if (looks[i].claimed) {
      // Compared without tolerance, because a resting marker is not to be moved at all, while a
      // bobbing one is allowed a small rounding error.
      EXPECT_EQ(lowest[i], icon->posDefaut.y);
      EXPECT_EQ(highest[i], icon->posDefaut.y) << "a claimed stage does not bob";
    } else {
      EXPECT_TRUE(Shown(cell->btnClaim->active.get())) << "the claim button's active look";
      EXPECT_GE(lowest[i], icon->posDefaut.y - 1e-3f);
      EXPECT_LE(highest[i], icon->posDefaut.y + 20 + 1e-3f);
      EXPECT_GT(highest[i] - lowest[i], 15.0f) << "a reached stage bobs";
    }
  }
  // Claiming one stops its bob, back at rest.
  view->listEventGift[1]->ClaimGift();
  EXPECT_EQ(bar->dic[1].second->thisRectTransform->anchoredPosition().y, bar->dic[1].second->posDefaut.y);
  Frames(10);
  // The first check shows that the marker went back at once, this one that no tween is left to
  // move it again.
  EXPECT_EQ(bar->dic[1].second->thisRectTransform->anchoredPosition().y, bar->dic[1].second->posDefaut.y);
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(EventViewsTest, ClaimsNeedTheCountGiveTheSkinAndLogTheFirstSixStages) {
  Stages(EEventType::EVENT_NOEL, SevenHats());
  // One short of the first stage's 5, the nearest count at which a claim must still be refused.
  RunEvent(EEventType::EVENT_NOEL, 4);
  EventUI* view = OpenPopup();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->listEventGift.size(), 7u);
  ASSERT_TRUE(StepUntil([&] { return BarSettled(view); }, 600));
  EventGift* first = view->listEventGift[0].get();
  EXPECT_FALSE(Shown(first->btnClaim->active.get())) << "not reached: the inactive look";

  // Below the stage's count the claim button does nothing, whatever its look.
  first->Claim();
  EXPECT_FALSE(first->IsClaimed());
  EXPECT_FALSE(SkinResources::Instance().GetSkinByID("mom_hat_1")->IsHas());
  EXPECT_EQ(uitest::LoggedEvents(kStageEvents[0]), 0);

  // Raised while the popup stays open, so the claims that follow must go by the current count and
  // not by the one shown at opening.
  engine::FindObjectOfType<EventManager>()->EventCurrent()->CountCurrent(35);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    EventGift* cell = view->listEventGift[i].get();
    // Hides the announcement of the stage before, so the later check that the new-skin popup is
    // shown can be met by this claim alone.
    popups->HideAll();
    ButtonBase* claim = cell->btnClaim->GetComponent<ButtonBase>();
    ASSERT_NE(claim, nullptr);
    // Goes through the button's click event, so the wiring from button to claim is tested and not
    // just the method.
    claim->onClick.Invoke();
    cell->Claim();  // a second tap gives nothing more
    EXPECT_TRUE(cell->IsClaimed());
    EXPECT_TRUE(cell->claimed->activeSelf());
    EXPECT_FALSE(cell->btnClaim->gameObject()->activeSelf());
    const SkinData* skin = SkinResources::Instance().GetSkinByID("mom_hat_" + std::to_string(i + 1));
    EXPECT_TRUE(skin->IsHas());
    ASSERT_TRUE(popups->popupNewSkinHandler);
    EXPECT_TRUE(Shown(popups->popupNewSkinHandler->gameObject())) << "the skin is announced";
    // After stage 3 (i = 2) the first three names have one entry each and the others none. Stage 7
    // leaves all six at one, so it logs none of them, and the second tap adds no entry.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(uitest::LoggedEvents(kStageEvents[k]), k <= i ? 1 : 0) << kStageEvents[k];
  }
  // The key joins a prefix, the stage's ID stage7 and the event's year 2026. Players' claims are
  // stored under it, so changing its form would make claimed stages look unclaimed.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EventGift_Claimedstage72026"), 1);
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(EventViewsTest, ACodeStageIsGivenOnlyThroughItsCodePopup) {
  struct Case {
    const char* name;
    EPeopleType people;
    const char* skinName;
    const char* code;
  };
  const Case cases[] = {{"mother", EPeopleType::PEOPLE_MOTHER, "mother-shirt-7", "MOMCODE1"},
                        {"daughter", EPeopleType::PEOPLE_DAUGHTER, "daughter-shirt-7", "GIRLCODE1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stage needs 30 and the event has 40, so when the claim is refused the count cannot be
    // the reason.
    Stages(EEventType::EVENT_NOEL, {{std::string("code_") + c.name, 30, c.skinName, c.people}});
    RunEvent(EEventType::EVENT_NOEL, 40);
    EventUI* view = OpenPopup();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([&] { return BarSettled(view); }, 600));
    // at() throws when there is no cell, where an index would read past the end of an empty list.
    EventGift* cell = view->listEventGift.at(0).get();
    EXPECT_TRUE(cell->isGiftCode);
    EXPECT_FALSE(Shown(cell->btnClaim.get())) << "reached, yet no claim button";
    EXPECT_TRUE(Shown(cell->btnGiftCode.get()));
    cell->Claim();
    EXPECT_FALSE(cell->IsClaimed()) << "the claim button cannot give a code skin";

    // Below the count, through the code popup: a wrong code gives nothing, the right one the skin.
    engine::FindObjectOfType<EventManager>()->EventCurrent()->CountCurrent(0);
    cell->btnGiftCode->onClick.Invoke();
    // The two handlers have different types, so both are cast to their shared base to give the
    // conditional one type.
    SkinGiftCodePopup* popup = c.people == EPeopleType::PEOPLE_MOTHER
                                   ? static_cast<SkinGiftCodePopup*>(popups->popupSkinGiftCodeHandler.get())
                                   : static_cast<SkinGiftCodePopup*>(popups->popupDaughterSkinGiftCodeHandler.get());
    ASSERT_NE(popup, nullptr);
    // The wrong code has to come first: once the right one has claimed the stage, it stays claimed
    // and a wrong code could no longer be seen to fail.
    for (const std::string& typed : {std::string("WRONG"), std::string(c.code)}) {
      // Cleared so that the second code does not join on to the first, then activated again so
      // that the field takes the typed text.
      popup->ifName->text("");
      popup->ifName->ActivateInputField();
      engine::Input::source().Text(typed);
      Frames(2);
      popup->Enter();
      // One comparison serves both rounds: false expected for the wrong code, true for the right
      // one.
      EXPECT_EQ(cell->IsClaimed(), typed == c.code) << typed;
    }
    const bool owned = c.people == EPeopleType::PEOPLE_MOTHER
                           ? SkinResources::Instance().GetSkinByName(c.skinName)->IsHas()
                           : SkinDaughterResources::Instance().GetSkinByName(c.skinName)->IsHas();
    EXPECT_TRUE(owned);
    EXPECT_TRUE(Shown(cell->claimed.get()));
    // Both cases claim a first stage and the log is not emptied between them, so the same name
    // stands at 1 after the mother's case and 2 after the daughter's. The order of the cases
    // matters here.
    EXPECT_EQ(uitest::LoggedEvents(kStageEvents[0]), c.people == EPeopleType::PEOPLE_MOTHER ? 1 : 2);
    popups->HideAll();
    // The view was built for this case's stage list, so it is destroyed and the next case gets
    // cells for its own.
    engine::DestroyImmediate(popups->popupEventHandler->gameObject());
  }
  EXPECT_EQ(ErrorLines(), "");
}

}  // namespace
