// The test popup on the game's own template: it opens locked, a wrong or missing access code shows
// the notice and opens nothing, the right code opens the editors, and saving applies the entries
// that parse (and the three switches) once.
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "live/EventManager.h"
#include "tests/support/TestEvents.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "ui/GamePopup.h"
#include "ui/PopupDebug.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;

namespace {

// Opens the test popup from a bare registry that is given just its one template, types into its
// fields and raises its button clicks. The access code comes from a settings object that each test
// replaces, so what opens the editors is under the test's control. Entering the code has to come
// before saving, because a locked save is refused. The tests that need the editors skip themselves
// in builds without the debug tools. What a save did is read back from the global coins, level,
// settings and running event.
class PopupDebugTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;
  int closed = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    UseCode("73915");
    GameData::CoinCurrent(100);
    GameData::LevelCurrent(3);
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupDebugPrefab = GameTemplate("popup_debug");
  }
  static void UseCode(const std::string& code) {
    auto config = std::make_unique<Config>();
    config->debugAccessCode = code;
    // The catalogue takes over the new settings, so flags set on the earlier object, such as the
    // test switch, do not carry on.
    Catalogue<Config>::Set(std::move(config));
  }
  PopupDebug* Open() {
    popups->ShowPopupDebug([this] { ++closed; });
    // Two frames pass before the popup is handed to the test, so the checks see it after it has
    // been stepped.
    Frames(2);
    return popups->popupDebugHandler.get();
  }
  static void Type(const engine::Ref<engine::InputField>& f, const std::string& text) { f->text(text); }
  static bool Active(const engine::Ref<engine::Label>& l) { return l && l->gameObject()->activeInHierarchy(); }
  static bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
};

TEST_F(PopupDebugTest, OnlyTheAccessCodeOfTheSettingsOpensTheEditors) {
  if (!PopupDebug::Enabled()) GTEST_SKIP() << "built without the debug tools";
  struct Case {
    const char* setting;
    const char* typed;
    bool opens;
  };
  // The last case matters most: with no code in the settings, an empty entry equals the setting
  // and must still open nothing.
  const Case cases[] = {{"73915", "73915", true}, {"73915", "73916", false}, {"73915", "", false},
                        {"", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " / " + c.typed);
    UseCode(c.setting);
    PopupDebug* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Active(p->panelEdit));
    EXPECT_FALSE(Active(p->txtNotiPass));
    Type(p->ifEnterPass, c.typed);
    p->btnEnterPass->onClick.Invoke();
    EXPECT_EQ(p->IsUnlocked(), c.opens);
    EXPECT_EQ(Active(p->panelEdit), c.opens);
    EXPECT_EQ(Active(p->txtNotiPass), !c.opens);
    p->Back();
  }
  EXPECT_EQ(Errors(), 0);
}

// Has no skip, so the refusal is checked in builds without the debug tools too.
TEST_F(PopupDebugTest, LockedSavingChangesNothing) {
  PopupDebug* p = Open();
  ASSERT_NE(p, nullptr);
  Type(p->ifEnterScore, "50");
  p->toggleIsTest->isOn(true);
  p->SaveData();
  EXPECT_EQ(GameData::CoinCurrent(), 100);
  EXPECT_FALSE(Config::IsTest());
  EXPECT_TRUE(Active(p->txtNotiPass));
  // A refused save also leaves the popup open, so its close callback has not run.
  EXPECT_EQ(closed, 0);
}

TEST_F(PopupDebugTest, SavingAppliesWhatParsesAndTheSwitchesThenCloses) {
  if (!PopupDebug::Enabled()) GTEST_SKIP() << "built without the debug tools";
  struct Case {
    const char* score;
    const char* level;
    const char* event;
    bool isTest;
    int coins, levelAfter, eventAfter;
  };
  // Empty entries and ones that are no integer are skipped (the entries take digits and a sign
  // only); the test switch always follows its toggle. The event entry adds to the running event's
  // count as typed, without the event's bonus.
  const Case cases[] = {{"", "", "", true, 100, 3, 5},
                        {"50", "12", "3", false, 150, 12, 8},
                        {"x", "-", "x", true, 100, 3, 5}};
  auto* events = engine::SceneObject::Create("EventManager")->AddComponent<Pellar_Tavlin::Data::EventManager>();
  events->eventCurrent = testsupport::NoelEvent(2026);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.score) + " / " + c.level + " / " + c.event);
    GameData::CoinCurrent(100);
    GameData::LevelCurrent(3);
    // Coins, level and count are put back for each case, since they are global and the second case
    // changes all three.
    events->EventCurrent()->CountCurrent(5);
    closed = 0;
    PopupDebug* p = Open();
    ASSERT_NE(p, nullptr);
    Type(p->ifEnterPass, "73915");
    ASSERT_TRUE(p->EnterPass());
    Type(p->ifEnterScore, c.score);
    Type(p->ifEnterLevel, c.level);
    Type(p->ifEnterEvent, c.event);
    p->toggleIsTest->isOn(c.isTest);
    p->btnSave->onClick.Invoke();
    EXPECT_EQ(GameData::CoinCurrent(), c.coins);
    EXPECT_EQ(GameData::LevelCurrent(), c.levelAfter);
    EXPECT_EQ(events->EventCurrent()->CountCurrent(), c.eventAfter);
    EXPECT_EQ(Config::IsTest(), c.isTest);
    EXPECT_EQ(GameData::IsDebugLevel(), c.isTest);
    // One click on save must run the close callback exactly once.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
  }
}

}  // namespace
