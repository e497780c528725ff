// The announcement popups on the game's own templates: each profile announcement plays the new-skin
// sound, shows its record in its view and turns its light; the event popup chooses its view once per
// popup and its back button runs the callback before it closes; the coin gift pays its coins times the
// multiplier only once they have landed, stores them, closes half a second later and pays once
// however often it is opened. With NESTWICK_SHOTS naming a folder each popup is drawn there.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "data/AudioManager.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "live/EventManager.h"
#include "live/EventUI.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/system/WallClock.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/PopupEvent.h"
#include "ui/PopupGit.h"
#include "ui/PopupGitBox.h"
#include "ui/PopupNewAvatar.h"
#include "ui/PopupNewFrame.h"
#include "ui/PopupNewText.h"
#include "ui/PopupNewTheme.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Data::DataKey;
using Pellar_Tavlin::Data::DataParam;
using Pellar_Tavlin::Data::EEventType;
using Pellar_Tavlin::Data::EventItem;
using Pellar_Tavlin::Data::EventManager;
using Pellar_Tavlin::Data::GameData;

namespace {

// Fixture that builds a GamePopup by hand, giving it just the templates these tests open, under a
// fixed clock and a silent audio output. A test opens a popup through the registry, takes the
// instance from the matching handler, then steps frames or presses buttons and reads the views
// directly.
class AnnouncementPopupsTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;
  Pellar_Tavlin::Other::CoinGeneration* flight = nullptr;

  void SetUp() override {
    ScreenTest::SetUp();
    // With a zero offset the local time equals the fixed UTC time below, so the countdown text
    // does not depend on the machine's time zone.
    engine::WallClock::SetTimeZoneOffset(engine::TimeSpan(0, 0, 0));
    // This instant leaves 24:00:00 - 21:54:51 = 02:05:09 of 29 December, the countdown the event
    // test expects.
    engine::WallClock::SetUtcNowSource([] { return engine::DateTime(2026, 12, 29, 21, 54, 51).Ticks(); });
    engine::Audio::UseNullOutput();
    // The clip's name is what NewSkinSounds matches in the recorded sounds, so the two strings
    // must stay equal.
    Pellar_Tavlin::Control::AudioManager::Instance()->audioResoures.audioNewSkin =
        Pellar_Tavlin::Data::Sound{engine::AudioClip::Create("new_skin", 200, 1, 1000), 1.0f};
    engine::Audio::ClearRecorded();

    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupNewAvatarPrefab = GameTemplate("popup_new_avatar");
    popups->popupNewFramePrefab = GameTemplate("popup_new_frame");
    popups->popupNewTextPrefab = GameTemplate("popup_new_text");
    popups->popupNewThemePrefab = GameTemplate("popup_new_theme");
    popups->popupEventPrefab = GameTemplate("popup_event");
    popups->popupGitPrefab = GameTemplate("popup_git");
    popups->popupGitBoxPrefab = GameTemplate("popup_git_box");
    flight = AddCoinFlight(root, popups, 3);
  }
  void TearDown() override {
    // The multiplier is static and one test sets it to 2. Without this reset a later test in the
    // same process would be paid double.
    DataParam::coinX2Value = 1;
    engine::WallClock::Reset();
    ScreenTest::TearDown();
  }

  // Counts the recorded plays of the new-skin clip since the last ClearRecorded; the comparison
  // adds 1 or 0 for each record.
  static int NewSkinSounds() {
    int n = 0;
    for (const auto& r : engine::Audio::Recorded()) n += r.clip == "new_skin";
    return n;
  }
  // Looks at the whole parent chain, so an active object under a hidden parent counts as not
  // shown. A null object also counts as not shown.
  static bool Shown(const engine::SceneObject* o) { return o && o->activeInHierarchy(); }

  // Makes the given event the current one. The start is fixed at 1 January of the given year, and
  // the end is written day-month-year, as in "26-12-2026".
  EventManager* RunEvent(const std::string& kind, int32_t year, const std::string& timeEnd) {
    // An existing manager is reused, so a second call within a test swaps the running event
    // instead of adding a second manager.
    auto* events = engine::FindObjectOfType<EventManager>();
    if (!events) events = engine::SceneObject::Create("EventManager")->AddComponent<EventManager>();
    EventItem item;
    item.type = Pellar_Tavlin::Data::EventTypeFromName(kind);
    item.timeStart = "1-1-" + std::to_string(year);
    item.timeEnd = timeEnd;
    events->eventCurrent = item;
    return events;
  }
};

TEST_F(AnnouncementPopupsTest, EachProfileAnnouncementSoundsAndShowsItsRecord) {
  // The records differ in their effect flag on purpose of coverage: the avatar must show its shine
  // and the frame must not, so a view that ignores the flag fails one of the two.
  Pellar_Tavlin::Data::AvatarData avatar;
  avatar._iconUI = engine::Sprites::Find("popup_sad");
  avatar._isEffect = true;
  Pellar_Tavlin::Data::FrameData frame;
  frame._iconUI = engine::Sprites::Find("announce_frame_gold");
  frame._isEffect = false;
  Pellar_Tavlin::Data::TextData style;
  style.color = engine::Color(0.9f, 0.2f, 0.3f, 1.0f);
  style.isEffect = true;
  Pellar_Tavlin::Data::ThemeData theme;
  // The theme gets two different pictures, so a view that reads the list icon instead of the
  // announcement one is caught.
  theme._icon = engine::Sprites::Find("theme_icon_meadow");
  theme._iconUI = engine::Sprites::Find("theme_icon_night");
  // Missing sprites must stop the test here, because two null sprites would compare equal further
  // down and the checks would pass without proving anything.
  ASSERT_TRUE(avatar._iconUI && frame._iconUI && theme._icon && theme._iconUI);

  struct Case {
    const char* name;
    // Opens the popup and returns it as its base type. The handler is read after the show call,
    // since the instance is looked up only once the popup has been asked for.
    std::function<PopupBase*()> open;
    // Returns void because the ASSERT macros leave the enclosing function with a bare return. A
    // failed assert inside it therefore ends only this check, and the loop carries on with the
    // sound, light and close checks.
    std::function<void(PopupBase*)> check;
  };
  // Each check casts back to the concrete popup without testing the type, so an entry's open and
  // check must name the same popup class.
  const Case cases[] = {
      {"avatar",
       [&]() -> PopupBase* {
         popups->ShowPopupNewAvatar(&avatar);
         return popups->popupNewAvatarHandler.get();
       },
       [&](PopupBase* p) {
         AvatarUI* view = static_cast<PopupNewAvatar*>(p)->avatarUI.get();
         ASSERT_NE(view, nullptr);
         EXPECT_EQ(view->model->sprite, avatar._iconUI);
         EXPECT_FLOAT_EQ(view->model->rectTransform()->sizeDelta().x, avatar._iconUI->rect.width()) << "native size";
         EXPECT_TRUE(Shown(view->shine.get())) << "the avatar asks for the shine";
       }},
      {"frame",
       [&]() -> PopupBase* {
         popups->ShowPopupNewFrame(&frame);
         return popups->popupNewFrameHandler.get();
       },
       [&](PopupBase* p) {
         FrameUI* view = static_cast<PopupNewFrame*>(p)->frameUI.get();
         ASSERT_NE(view, nullptr);
         EXPECT_EQ(view->model->sprite, frame._iconUI);
         EXPECT_FALSE(Shown(view->shine.get()));
       }},
      {"text",
       [&]() -> PopupBase* {
         popups->ShowPopupNewText(&style);
         return popups->popupNewTextHandler.get();
       },
       [&](PopupBase* p) {
         TextUI* view = static_cast<PopupNewText*>(p)->textUI.get();
         ASSERT_NE(view, nullptr);
         EXPECT_EQ(view->txtModel->color, style.color);
         EXPECT_EQ(view->effect->color, style.color);
         EXPECT_TRUE(Shown(view->effect->gameObject()));
       }},
      {"theme",
       [&]() -> PopupBase* {
         popups->ShowPopupNewTheme(&theme);
         return popups->popupNewThemeHandler.get();
       },
       [&](PopupBase* p) {
         ThemeUI* view = static_cast<PopupNewTheme*>(p)->themeUI.get();
         ASSERT_NE(view, nullptr);
         EXPECT_EQ(view->model->sprite, theme._iconUI) << "the announcement picture, not the list one";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied per case, so the count of 1 below means this popup played the sound exactly once.
    engine::Audio::ClearRecorded();
    PopupBase* p = c.open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(NewSkinSounds(), 1);
    c.check(p);
    SettledShot(std::string("announce_") + c.name);

    // The light behind the record turns at a steady 180 degrees a second, on and on.
    engine::SceneObject* flare = nullptr;
    // The light is reached through the concrete class, so the casts are tried in turn and the one
    // that matches supplies it. A new popup type in the table needs a line here and one in the
    // close button block, or the asserts after them fail.
    if (auto* a = dynamic_cast<PopupNewAvatar*>(p)) flare = a->flare.get();
    if (auto* f = dynamic_cast<PopupNewFrame*>(p)) flare = f->flare.get();
    if (auto* t = dynamic_cast<PopupNewText*>(p)) flare = t->flare.get();
    if (auto* t = dynamic_cast<PopupNewTheme*>(p)) flare = t->flare.get();
    ASSERT_NE(flare, nullptr);
    const float before = flare->transform()->localEulerAngles().z;
    // Frames run at 60 a second, so 15 frames are 0.25 s and the light should turn 180 * 0.25 = 45
    // degrees.
    Frames(15);
    // Adding 360 before the remainder handles a wrap past the full circle: from 350 to 35 gives 35
    // - 350 + 360 = 45. A turn the other way would give 315, so the direction is checked too.
    const float turned = std::fmod(flare->transform()->localEulerAngles().z - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 45.0f, 1.0f);

    ButtonBase* close = nullptr;
    if (auto* a = dynamic_cast<PopupNewAvatar*>(p)) close = a->btnClose.get();
    if (auto* f = dynamic_cast<PopupNewFrame*>(p)) close = f->btnClose.get();
    if (auto* t = dynamic_cast<PopupNewText*>(p)) close = t->btnClose.get();
    if (auto* t = dynamic_cast<PopupNewTheme*>(p)) close = t->btnClose.get();
    ASSERT_NE(close, nullptr);
    close->Press();
    // No frame is stepped after the press, so the popup has to be inactive as soon as Press
    // returns.
    EXPECT_FALSE(p->gameObject()->activeSelf());
    popups->HideAll();
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(AnnouncementPopupsTest, TheEventPopupChoosesItsViewOnceAndBackCallsBackBeforeClosing) {
  RunEvent("EVENT_NOEL", 2026, "26-12-2026");
  // The key joins "EVENT_", the event's type name and its year, which is why EVENT appears twice.
  // The view reads its count from here.
  engine::PlayerPrefs::SetInt("EVENT_EVENT_NOEL2026", 7);
  std::vector<std::string> calls;
  PopupEvent* p = nullptr;
  // p is captured by reference because it is still null while the popup is being shown; it is
  // filled on the next line, before Back can run the callback. "open" is recorded only if the
  // popup is still active at that moment.
  popups->ShowPopupEvent([&] { calls.push_back(p && p->gameObject()->activeSelf() ? "open" : "closed"); });
  p = popups->popupEventHandler.get();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->eventUis.size(), 7u) << "one view per kind of event";
  EventUI* noel = p->eventUICurrent.get();
  ASSERT_NE(noel, nullptr);
  EXPECT_EQ(noel->EventType(), EEventType::EVENT_NOEL);
  // Checks the views one by one, so exactly the chosen view is visible and the others are hidden.
  for (const auto& v : p->eventUis) EXPECT_EQ(Shown(v->gameObject()), v.get() == noel) << static_cast<int>(v->eventType);
  // Three bonus days after the 26th: the last day is the 29th, and 02:05:09 of it are left.
  EXPECT_EQ(noel->txtTimeEvent->text(), "02:05:09");
  // The date goes in as a localisation parameter instead of plain text. It is the extended end, 26
  // + 3 = 29 December, not the stored end date.
  EXPECT_EQ(noel->txtTime->GetComponent<l10n::LocalizationParamsManager>()->GetParameterValue("VALUE"), "29/12");
  EXPECT_EQ(noel->txtCount->text(), "7");
  SettledShot("announce_event");

  // Called directly, in place of a press on the back button.
  p->Back();
  EXPECT_EQ(calls, std::vector<std::string>{"open"}) << "the callback runs while the popup is still open";
  EXPECT_FALSE(p->gameObject()->activeSelf());

  // Another event later in the same popup keeps the first choice; the count is refreshed.
  RunEvent("EVENT_HALLOWEEN", 2026, "31-10-2026");
  // The count is changed under the Noel key although Halloween is now current. The text turning to
  // 9 shows that the kept view still reads its own event's count at each opening.
  engine::PlayerPrefs::SetInt("EVENT_EVENT_NOEL2026", 9);
  popups->ShowPopupEvent(nullptr);
  EXPECT_EQ(p->eventUICurrent.get(), noel);
  for (const auto& v : p->eventUis) EXPECT_EQ(Shown(v->gameObject()), v.get() == noel) << static_cast<int>(v->eventType);
  EXPECT_EQ(noel->txtCount->text(), "9");
  p->Back();
  // Passing null must also drop the callback from the first opening; if the old one were kept,
  // this Back would add a second entry.
  EXPECT_EQ(calls.size(), 1u) << "a popup opened without a callback calls nothing back";
  EXPECT_EQ(Errors(), 0);
}

// An opening that finds no event must not use up the one choice. The same popup instance is opened
// twice, and the second opening, with Easter running, still picks a view.
TEST_F(AnnouncementPopupsTest, WithoutARunningEventNoViewIsChosenUntilOneRuns) {
  popups->ShowPopupEvent(nullptr);
  PopupEvent* p = popups->popupEventHandler.get();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->eventUICurrent.get(), nullptr);
  for (const auto& v : p->eventUis) EXPECT_FALSE(Shown(v->gameObject()));
  p->Back();

  RunEvent("EVENT_EASTER", 2027, "");
  popups->ShowPopupEvent(nullptr);
  ASSERT_NE(p->eventUICurrent.get(), nullptr);
  EXPECT_EQ(p->eventUICurrent->EventType(), EEventType::EVENT_EASTER);
  EXPECT_EQ(p->eventUICurrent->txtTimeEvent->text(), "00:00:00") << "an event without an end date";
}

TEST_F(AnnouncementPopupsTest, TheCoinGiftPaysOnceAfterTheFlightAndClosesHalfASecondLater) {
  DataParam::coinX2Value = 2;
  // With an argument CoinCurrent sets the balance, without one it reads it. Starting at 10 instead
  // of 0 shows that the gift is added to the balance and does not replace it.
  GameData::CoinCurrent(10);
  popups->ShowPopupGit(300);
  PopupGit* git = popups->popupGitHandler.get();
  ASSERT_NE(git, nullptr);
  // The label shows the plain gift, before the multiplier of 2 is applied to the payment.
  EXPECT_EQ(git->txtCoin->text(), "+300");
  EXPECT_TRUE(Shown(git->btnOpen->gameObject()));
  SettledShot("announce_git");

  git->btnOpen->Press();
  // Called directly because the button is already hidden by the first press, so Open itself has to
  // refuse a second run.
  git->Open();  // a second press of the same opening
  EXPECT_FALSE(Shown(git->btnOpen->gameObject()));
  EXPECT_EQ(flight->FlightsInAir(), 1) << "one flight for one gift";
  EXPECT_EQ(GameData::CoinCurrent(), 10) << "nothing is paid before the coins land";

  // Waits at most 600 frames, 10 seconds, so a flight that never lands fails the test instead of
  // hanging it.
  ASSERT_TRUE(StepUntil([&] { return flight->FlightsInAir() == 0; }, 600));
  EXPECT_EQ(GameData::CoinCurrent(), 10 + 300 * 2);
  // Reads the stored value under the key itself; the default of 0 shows up if nothing was written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(DataKey::KEY_COIN_CURRENT.text), 0), 610) << "stored";
  EXPECT_TRUE(git->gameObject()->activeSelf()) << "the popup stays a moment after the coins land";
  Frames(27);  // 0.45 s
  EXPECT_TRUE(git->gameObject()->activeSelf());
  // The close is bracketed: still open after 27 frames and closed within 6 more, so it falls
  // between 0.45 and 0.55 s after the landing.
  ASSERT_TRUE(StepUntil([&] { return !git->gameObject()->activeSelf(); }, 6));
  EXPECT_EQ(GameData::CoinCurrent(), 610) << "paid once";

  // Opened again, the gift is offered afresh.
  popups->ShowPopupGit(50);
  EXPECT_TRUE(Shown(git->btnOpen->gameObject()));
  // The refusal of a second press lasts for one opening. Here Open must work again, adding 50 * 2
  // to 610 for a balance of 710.
  git->Open();
  ASSERT_TRUE(StepUntil([&] { return !git->gameObject()->activeSelf(); }, 600));
  EXPECT_EQ(GameData::CoinCurrent(), 710);
  EXPECT_EQ(Errors(), 0);
}

// Two gifts overlap on one popup instance. The first is opened and hidden in flight, the second is
// shown but never opened, so only the first 100 may be paid and the 40 must stay out of the
// balance.
TEST_F(AnnouncementPopupsTest, ACoinGiftHiddenMidFlightIsStillPaidAndAReopeningIsNotClosedByIt) {
  GameData::CoinCurrent(0);
  popups->ShowPopupGit(100);
  PopupGit* git = popups->popupGitHandler.get();
  ASSERT_NE(git, nullptr);
  git->Open();
  popups->HideAll();
  popups->ShowPopupGit(40);  // opened afresh while the first gift's coins are still flying
  ASSERT_TRUE(StepUntil([&] { return flight->FlightsInAir() == 0; }, 600));
  EXPECT_EQ(GameData::CoinCurrent(), 100);
  // 60 frames are a full second, twice the delay between landing and closing, so a close left over
  // from the first gift would have happened by now.
  Frames(60);
  EXPECT_TRUE(git->gameObject()->activeSelf()) << "the earlier gift's landing does not close this one";
  // The second gift can still be taken: the first landing has not marked it as opened.
  EXPECT_TRUE(Shown(git->btnOpen->gameObject()));
}

TEST_F(AnnouncementPopupsTest, TheGiftBoxPageClosesWithItsButton) {
  popups->ShowPopupGixBox();
  PopupGitBox* box = popups->popupGitBoxHandler.get();
  ASSERT_NE(box, nullptr);
  SettledShot("announce_git_box");
  // The popup must be inactive as soon as the press returns; no frame is stepped in between.
  box->btnClose->Press();
  EXPECT_FALSE(box->gameObject()->activeSelf());
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
