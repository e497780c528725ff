// The brain level choice and its three companion screens over the game's own templates, opened
// through the registry built from the game's popup template: each cell's state from the stored
// progress (decorations, pressable or not, caption, the pulse of the current level restarted on each
// redraw), the page the screen opens on and the page steps within the page count, a chosen level
// stored before the play callback (or the no-internet notice and nothing else), the close callback
// after closing (so it may reopen the screen), the end-of-levels text by normal level, and each
// companion button's callback and analytics event. With NESTWICK_SHOTS naming a folder the choice and
// the end-of-levels screen are drawn there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "brain/ButtonLevel.h"
#include "brain/PopupBrainChooseLevel.h"
#include "brain/PopupBrainMode.h"
#include "brain/PopupReachEndBrainLevel.h"
#include "brain/PopupUnlockNewBrainLevel.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "platform/engine/system/Network.h"
#include "platform/l10n/Localization.h"
#include "platform/tweens/Tween.h"
#include "tests/support/LevelComponents.h"
#include "ui/GamePopup.h"
#include "ui/PopupInternet.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Control::DataController;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::Catalogues;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;
using S = EButtonBrainLevelState;

namespace {

// Reads the object's own flag and not its parents', so a decoration is judged by what its cell set
// even if something above it is hidden. A null reference counts as off.
bool On(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
// The same question asked of a component, answered by the object it sits on.
template <class T>
bool On(const engine::Ref<T>& c) {
  return c && c->gameObject()->activeSelf();
}

// A page of cells as letters: L(ock), N(ormal), S(elected), U(nlocked, not played).
char Letter(S s) {
  // There is no default case, so a compiler can warn when a new state is added. A value outside
  // the enum ends as '?', which matches none of the expected strings.
  switch (s) {
    case S::Lock:
      return 'L';
    case S::Normal:
      return 'N';
    case S::Selected:
      return 'S';
    case S::UnlockNotPlay:
      return 'U';
  }
  return '?';
}

// Fixture that instantiates the game's own popup template with the asset database, English texts
// and a set Config in place. Tests set progress with Progress, open the choice with OpenChoice and
// read the cells back; callbacks leave their names in calls, so order and number can both be
// compared.
class BrainChoiceTest : public uitest::ScreenTest {
 protected:
  // The fixture owns the database while the catalogues get only a raw pointer to it, so that
  // pointer has to be cleared in TearDown before this member is destroyed.
  std::unique_ptr<engine::AssetDatabase> assets;
  GamePopup* popups = nullptr;
  std::vector<std::string> calls;

  void SetUp() override {
    ScreenTest::SetUp();
    // Done before the database is built, since the database is given this registry to work with.
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    // The tests compare whole captions such as "LEVEL 1", so the language is fixed.
    l10n::LocalizationManager::SetLanguage("en");
    // The settings' defaults: 100 brain levels, 10 more every 10 normal levels from level 50.
    Settings(100);
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    // A fatal failure here makes the test framework skip the test body, so the tests can use
    // popups without checking it.
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_NE(popups, nullptr);
  }
  void TearDown() override {
    // Reachability is shared by the whole process and some tests switch it off, so it is restored
    // for whatever runs next.
    engine::Network::ResetReachability();
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  // Installs a fresh Config and hands over its ownership, so the fields not set here return to
  // their defaults. A popup that is already open need not follow the change, so tests call this
  // before opening one.
  static void Settings(int32_t levelBrainMax, bool checkInternet = false) {
    auto c = std::make_unique<Config>();
    c->levelBrainMax = levelBrainMax;
    c->isCheckInternet = checkInternet;
    Catalogue<Config>::Set(std::move(c));
  }
  // Sets progress in memory only; a test that depends on the stored value saves it itself. sealed
  // is the number of unlocked levels, while current is a zero-based index, so 4 means the cell
  // captioned "LEVEL 5".
  static void Progress(int32_t sealed, int32_t clear, int32_t current) {
    GameData::LevelBrainSealedMax(sealed);
    GameData::LevelBrainClear(clear);
    GameData::LevelBrainCurrent(current);
  }
  std::function<void()> Call(const std::string& name) {
    // The name is captured by value, as the callback outlives this call. It must not run after the
    // fixture is gone, because it writes to calls.
    return [this, name] { calls.push_back(name); };
  }
  // A null callback is replaced by one that records "close" or "play", so this helper cannot open
  // the screen with a callback left out. Calling it again replaces the callbacks given earlier.
  PopupBrainChooseLevel* OpenChoice(std::function<void()> close = nullptr, std::function<void()> play = nullptr) {
    popups->ShowPopupBrainChooseLevel(close ? std::move(close) : Call("close"), play ? std::move(play) : Call("play"));
    return popups->popupBrainChooseLevelHandler.get();
  }
  // Writes the cells' states as one string, so a failure shows the whole page at once. A missing
  // cell becomes '-' and keeps the later letters in their places.
  static std::string States(const PopupBrainChooseLevel& p) {
    std::string out;
    for (const auto& ref : p.buttonLevels) out += ref ? Letter(ref->state) : '-';
    return out;
  }
  static bool Pulsing(const ButtonLevel& cell) {
    return cell.objSelected && tweens::IsTweening(cell.objSelected->transform(), true);
  }
  static std::string Caption(const engine::Ref<engine::Label>& l) { return l ? l->text() : "(none)"; }
  // The brain level the next start would read from the store.
  static int32_t StoredLevelBrain() {
    // Loading overwrites the value in memory, so that value is kept aside and put back. Without
    // this, asking what is stored would itself change the state under test, and the chosen level
    // could look stored when it was merely reloaded.
    const int32_t inMemory = GameData::LevelBrainCurrent();
    DataController::LoadLevelBrainCurrent();
    const int32_t stored = GameData::LevelBrainCurrent();
    GameData::LevelBrainCurrent(inMemory);
    return stored;
  }
};

TEST_F(BrainChoiceTest, EachCellShowsTheStateTheStoredProgressGivesIt) {
  struct Case {
    const char* name;
    int32_t sealed, clear, current;
    const char* states;  // the first page, level 1 first
  };
  // The lock is decided first: with sealed 10, indexes 10 to 19 are L, and with sealed 0 even the
  // current cell is locked. Among unlocked cells the current one is S, those up to clear + 1 are N
  // and the rest are U. With clear 6 and current 2, indexes 0 to 7 are open with 2 as S, and 8 and
  // 9 are U.
  const Case cases[] = {
      {"nothing unlocked", 0, -1, 0, "LLLLLLLLLLLLLLLLLLLL"},
      {"ten unlocked, three cleared, the fifth current", 10, 3, 4, "NNNNSUUUUULLLLLLLLLL"},
      {"a cleared level chosen again", 10, 6, 2, "NNSNNNNNUULLLLLLLLLL"},
      {"everything on the page cleared, the current level past the last", 20, 19, 100, "NNNNNNNNNNNNNNNNNNNN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popups->HideAll();
    Progress(c.sealed, c.clear, c.current);
    PopupBrainChooseLevel* p = OpenChoice();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->buttonLevels.size(), 20u);
    EXPECT_EQ(States(*p), c.states);
    for (std::size_t i = 0; i < p->buttonLevels.size(); ++i) {
      const ButtonLevel& cell = *p->buttonLevels[i];
      SCOPED_TRACE(i + 1);
      // The cell keeps the zero-based index, and the caption adds one.
      EXPECT_EQ(cell._level, static_cast<int32_t>(i));
      // The caption text is filled in for locked cells too; they merely hide the label, as checked
      // further down.
      EXPECT_EQ(Caption(cell.txtLevel), "LEVEL " + std::to_string(i + 1));
      const S s = cell.state;
      EXPECT_EQ(On(cell.objNormal), s == S::Normal);
      EXPECT_EQ(On(cell.objSelected), s == S::Selected);
      EXPECT_EQ(On(cell.objLock), s == S::Lock);
      // This decoration belongs to two states: a locked cell shows it together with the lock, an
      // unlocked but unplayed cell shows it alone.
      EXPECT_EQ(On(cell.objUnlockNotPLay), s == S::Lock || s == S::UnlockNotPlay);
      // An unlocked level that has not been reached yet is not pressable either, so being unlocked
      // is not enough to start it.
      EXPECT_EQ(cell.btnLevel->interactable(), s == S::Normal || s == S::Selected);
      EXPECT_EQ(On(cell.txtLevel), s != S::Lock);
      EXPECT_EQ(Pulsing(cell), s == S::Selected);
    }
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(BrainChoiceTest, TheCurrentLevelsPulseStartsAgainFromItsRestingScaleOnEachRedraw) {
  Progress(10, 3, 4);
  PopupBrainChooseLevel* p = OpenChoice();
  ButtonLevel& current = *p->buttonLevels[4];
  engine::Transform* glow = current.objSelected->transform();
  Frames(15);  // a quarter of a second into the pulse
  EXPECT_GT(glow->localScale().x, 1.01f);
  // Redraws in the middle of a pulse, when the scale is above 1. No frame passes before the next
  // check, so the scale has to be reset inside Refresh itself and not by the new tween's first
  // step.
  p->Refresh();
  EXPECT_FLOAT_EQ(glow->localScale().x, 1.0f) << "the pulse restarts from the resting scale";
  EXPECT_TRUE(Pulsing(current));
  // Counted from the redraw, not from the opening. Had the old pulse run on, it would be 0.75 s in
  // by now and already past its far end.
  Frames(30);  // the far end of the pulse: 1.05 at 0.5 s
  EXPECT_NEAR(glow->localScale().x, 1.05f, 0.01f);
  // Another level chosen elsewhere: the old cell stops pulsing and rests.
  GameData::LevelBrainCurrent(2);
  p->Refresh();
  EXPECT_FALSE(Pulsing(current));
  // Stopping the tween alone would leave the old cell at whatever size it had reached, here about
  // 1.05, so the scale must be put back as well.
  EXPECT_FLOAT_EQ(glow->localScale().x, 1.0f);
  EXPECT_TRUE(Pulsing(*p->buttonLevels[2]));
}

TEST_F(BrainChoiceTest, TheScreenOpensOnThePageOfTheCurrentLevelAndStepsWithinThePageCount) {
  struct Case {
    int32_t levelBrainMax;
    int32_t current;
    const char* caption;
    bool back, next;
    const char* firstCell;
    int32_t cellsShown;
  };
  // A page holds 20 cells, so the page is the index divided by 20: 45 / 20 = 2 is the third page,
  // starting at level 2 * 20 + 1 = 41. The page count rounds up, so 50 levels make 3 pages with 10
  // cells on the last. Index 100 would fall on a sixth page of five, so the screen falls back to
  // the first.
  const Case cases[] = {
      {100, 0, "1/5", false, true, "LEVEL 1", 20},
      {100, 45, "3/5", true, true, "LEVEL 41", 20},
      {100, 99, "5/5", true, false, "LEVEL 81", 20},
      {100, 100, "1/5", false, true, "LEVEL 1", 20},  // past the last level: the first page
      {50, 45, "3/3", true, false, "LEVEL 41", 10},   // a last page only partly filled
      {20, 5, "1/1", false, false, "LEVEL 1", 20},    // one page: no way forward
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levelBrainMax) + " levels, current index " + std::to_string(c.current));
    popups->HideAll();
    Settings(c.levelBrainMax);
    // Only 10 levels are unlocked here, yet an index of 45 or 99 still decides the page: the
    // opening page follows the current level, locked or not.
    Progress(10, 3, c.current);
    PopupBrainChooseLevel* p = OpenChoice();
    EXPECT_EQ(Caption(p->txtTabInfo), c.caption);
    EXPECT_EQ(On(p->btnBackPage), c.back);
    EXPECT_EQ(On(p->btnNextPage), c.next);
    EXPECT_EQ(Caption(p->buttonLevels[0]->txtLevel), c.firstCell);
    int32_t shown = 0;
    // Counts the cells left visible; those past the last level on a partly filled page must be
    // hidden.
    for (const auto& cell : p->buttonLevels) shown += On(cell);
    EXPECT_EQ(shown, c.cellsShown);
    // Steps never leave the pages: a step past either end changes nothing.
    const std::string before = Caption(p->txtTabInfo);
    // The handlers are called directly because their buttons are hidden at the ends. The limit has
    // to hold in the methods themselves and not depend on the button being out of reach.
    if (!c.next) p->OnClickNextPage();
    if (!c.back) p->OnClickBackPage();
    EXPECT_EQ(Caption(p->txtTabInfo), before);
  }
}

TEST_F(BrainChoiceTest, GoingToTheLastPageAndBackShowsTheForwardButtonAgainWithButtonsBoundOnce) {
  Progress(10, 3, 45);
  // The first of two openings. If each opening added its handlers again, the single press below
  // would go from 3/5 straight to 5/5.
  OpenChoice();
  popups->HideAll();
  PopupBrainChooseLevel* p = OpenChoice();  // a second opening binds nothing twice
  ASSERT_EQ(Caption(p->txtTabInfo), "3/5");
  p->btnNextPage->Press();
  EXPECT_EQ(Caption(p->txtTabInfo), "4/5") << "one press, one page";
  p->btnNextPage->Press();
  EXPECT_EQ(Caption(p->txtTabInfo), "5/5");
  EXPECT_FALSE(On(p->btnNextPage));
  // The last cell of the fifth page: 4 * 20 + 19 + 1 = 100.
  EXPECT_EQ(Caption(p->buttonLevels[19]->txtLevel), "LEVEL 100");
  p->btnBackPage->Press();
  EXPECT_EQ(Caption(p->txtTabInfo), "4/5");
  // The button was hidden on the last page, so stepping back has to switch it on again as well as
  // change the page.
  EXPECT_TRUE(On(p->btnNextPage));
  EXPECT_TRUE(On(p->btnBackPage));
  EXPECT_EQ(Caption(p->buttonLevels[0]->txtLevel), "LEVEL 61");
}

TEST_F(BrainChoiceTest, AChosenLevelIsStoredBeforeThePlayCallbackUnlessTheConnectionCheckStopsIt) {
  struct Case {
    const char* name;
    bool checkInternet;
    engine::NetworkReachability network;
    bool plays;
  };
  const Case cases[] = {
      {"online with the check", true, engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
      {"offline without the check", false, engine::NetworkReachability::NotReachable, true},
      {"offline with the check", true, engine::NetworkReachability::NotReachable, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popups->HideAll();
    calls.clear();
    Settings(100, c.checkInternet);
    engine::Network::reachability(c.network);
    Progress(10, 3, 4);
    // Puts a known 4 into the store, so the later reads can tell a newly stored 2 from an
    // untouched value.
    DataController::SaveLevelBrainCurrent();
    // Stays at -1 if the play callback never runs, which cannot be mistaken for a level index.
    int32_t storedAtPlay = -1;
    auto play = [this, &storedAtPlay] {
      // The store is read inside the callback, because reading it after the press could not show
      // whether the save came before or after the callback.
      storedAtPlay = StoredLevelBrain();
      calls.push_back("play");
    };
    OpenChoice(nullptr, play);
    popups->HideAll();
    PopupBrainChooseLevel* p = OpenChoice(nullptr, play);  // opened twice: the cells' presses are bound once
    // The cell at index 2 is cleared and not current, so choosing it must change the stored level
    // from 4 to 2.
    p->buttonLevels[2]->btnLevel->Press();  // level 3, cleared
    if (c.plays) {
      EXPECT_EQ(calls, std::vector<std::string>{"play"});
      EXPECT_EQ(GameData::LevelBrainCurrent(), 2);
      EXPECT_EQ(storedAtPlay, 2) << "stored before the scene changes";
      EXPECT_EQ(popups->Get<PopupInternet>(), nullptr);
    } else {
      EXPECT_TRUE(calls.empty());
      // Neither memory nor store may have moved: the connection check has to come before the level
      // is set, or a refused press would still change the current level.
      EXPECT_EQ(GameData::LevelBrainCurrent(), 4);
      EXPECT_EQ(StoredLevelBrain(), 4);
      EXPECT_NE(popups->Get<PopupInternet>(), nullptr);
    }
  }
  // A locked cell cannot be pressed.
  popups->HideAll();
  // The last case left the connection check on and the network off. Going online means that only
  // the lock can stop the press below, not the internet notice.
  engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  calls.clear();
  PopupBrainChooseLevel* p = OpenChoice();
  // Index 12 lies beyond the 10 unlocked levels, so this cell is locked.
  p->buttonLevels[12]->btnLevel->Press();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(GameData::LevelBrainCurrent(), 4);
}

TEST_F(BrainChoiceTest, TheCloseCallbackRunsAfterClosingSoItMayOpenTheScreenAgain) {
  Progress(10, 3, 45);
  int closes = 0;
  // The callback reopens the same popup, which replaces the stored callback while this one is
  // still running. It also has to run after the hide, or the hide would close the screen just
  // reopened.
  PopupBrainChooseLevel* p = OpenChoice([this, &closes] {
    ++closes;
    GameData::LevelBrainCurrent(5);
    OpenChoice();
  });
  p->btnClose->Press();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(p->gameObject()->activeSelf()) << "reopened by its own close callback";
  // The level moved from 45 to 5 in the callback, so the caption going from 3/5 to 1/5 shows that
  // the reopening works out its page anew.
  EXPECT_EQ(Caption(p->txtTabInfo), "1/5");
  p->btnClose->Press();
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(closes, 1) << "the reopening replaced the callback";
  // The second close reaches the recording callback that OpenChoice put in place of the null one.
  EXPECT_EQ(calls, std::vector<std::string>{"close"});
}

TEST_F(BrainChoiceTest, TheEndOfLevelsTextNamesTheNextNormalLevelUntilEverythingIsUnlocked) {
  struct Case {
    int32_t levelCurrent;
    const char* description;  // empty: only the coming-soon text
  };
  // With 100 brain levels the steps at 50, 60 and so on end at 50 + (100 / 10 - 1) * 10 = 140.
  // Below 50 the text names 50, and from there the next ten strictly above the level, so 50 itself
  // gives 60. From 140 on there is nothing left to name.
  const Case cases[] = {
      {30, "Reach level 50 to unlock new brain levels!"},  {49, "Reach level 50 to unlock new brain levels!"},
      {50, "Reach level 60 to unlock new brain levels!"},  {57, "Reach level 60 to unlock new brain levels!"},
      {139, "Reach level 140 to unlock new brain levels!"}, {140, ""},
      {300, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelCurrent);
    popups->HideAll();
    GameData::LevelCurrent(c.levelCurrent);
    popups->ShowPopupReachEndBrainLevel(Call("goNow"), Call("goHome"));
    PopupReachEndBrainLevel* p = popups->popupReachEndBrainLevelHandler.get();
    ASSERT_NE(p, nullptr);
    const bool more = *c.description != '\0';
    // Exactly one of the two texts is visible. Both are checked in each case because the popup is
    // reused, and a text left on from an earlier showing would appear beside the other.
    EXPECT_EQ(On(p->txtDescription), more);
    EXPECT_EQ(On(p->txtCommingSoon), !more);
    if (more) {
      EXPECT_EQ(p->txtDescription->GetComponent<engine::Label>()->text(), c.description);
    } else {
      EXPECT_EQ(p->txtCommingSoon->GetComponent<engine::Label>()->text(), "New brain levels are coming soon!");
    }
  }
  // The limit follows the settings: 20 brain levels, 10 per step, end at normal level 60.
  Settings(20);
  // Both functions are static and follow the Config in force, so they are asked without opening a
  // screen. Here 50 + (20 / 10 - 1) * 10 = 60.
  EXPECT_EQ(PopupReachEndBrainLevel::UnlockLimit(), 60);
  EXPECT_EQ(PopupReachEndBrainLevel::DescriptionValue(57), "60");
  // Reaching the limit exactly already counts as having everything unlocked, so the value is empty
  // at 60 and not only above it.
  EXPECT_EQ(PopupReachEndBrainLevel::DescriptionValue(60), "");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(BrainChoiceTest, EachCompanionButtonRunsItsOwnCallbackAndEvent) {
  struct Case {
    const char* name;
    std::function<void()> open;
    // Kept apart from open because the handler is read after the popup has been shown.
    std::function<PopupBase*()> screen;
    std::function<ButtonBase*(PopupBase*)> button;
    std::vector<std::string> calls;
    // The table expects only the plain closing buttons to hide their popup. Those that lead to
    // play or home run their callback and leave the popup open.
    bool staysOpen;
    const char* event;  // logged by the press, or empty
  };
  // Each button function casts to a concrete popup without testing the type, so open, screen and
  // button in one entry must name the same popup. The two callbacks of a popup get different
  // names, so a press wired to the wrong one shows up in calls.
  const Case cases[] = {
      {"brain mode: play", [this] { popups->ShowPopupBrainMode(Call("close"), Call("normal")); },
       [this]() -> PopupBase* { return popups->popupBrainModeHandler.get(); },
       [](PopupBase* p) { return static_cast<PopupBrainMode*>(p)->btnPlayNormal.get(); }, {"normal"}, true, ""},
      {"brain mode: close", [this] { popups->ShowPopupBrainMode(Call("close"), Call("normal")); },
       [this]() -> PopupBase* { return popups->popupBrainModeHandler.get(); },
       [](PopupBase* p) { return static_cast<PopupBrainMode*>(p)->btnClose.get(); }, {"close"}, false, ""},
      {"unlock: go now", [this] { popups->ShowPopupUnlockNewBrainLevel(Call("brain"), Call("win")); },
       [this]() -> PopupBase* { return popups->popupUnlockNewBrainLevelHandler.get(); },
       [](PopupBase* p) { return static_cast<PopupUnlockNewBrainLevel*>(p)->btnGoNow.get(); }, {"brain"}, true,
       "click_play_popup_unlock_new_brain_level"},
      {"unlock: later", [this] { popups->ShowPopupUnlockNewBrainLevel(Call("brain"), Call("win")); },
       [this]() -> PopupBase* { return popups->popupUnlockNewBrainLevelHandler.get(); },
       [](PopupBase* p) { return static_cast<PopupUnlockNewBrainLevel*>(p)->btnClose.get(); }, {"win"}, false, ""},
      {"end: go now", [this] { popups->ShowPopupReachEndBrainLevel(Call("normal"), Call("home")); },
       [this]() -> PopupBase* { return popups->popupReachEndBrainLevelHandler.get(); },
       [](PopupBase* p) { return static_cast<PopupReachEndBrainLevel*>(p)->btnGoNow.get(); }, {"normal"}, true,
       "click_play_popup_reach_new_level_unlock_brain"},
      {"end: home", [this] { popups->ShowPopupReachEndBrainLevel(Call("normal"), Call("home")); },
       [this]() -> PopupBase* { return popups->popupReachEndBrainLevelHandler.get(); },
       [](PopupBase* p) { return static_cast<PopupReachEndBrainLevel*>(p)->btnGoHome.get(); }, {"home"}, true, ""},
  };
  // Both events are counted in each case, so a button that logs the other screen's event is caught
  // as well as one that logs nothing.
  const std::vector<std::string> events = {"click_play_popup_unlock_new_brain_level",
                                           "click_play_popup_reach_new_level_unlock_brain"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popups->HideAll();
    calls.clear();
    c.open();
    c.open();  // a second request while open: nothing is bound twice
    PopupBase* p = c.screen();
    ASSERT_NE(p, nullptr);
    std::vector<int> before;
    // Counts are taken before the press and compared as differences, so events logged earlier do
    // not disturb the result.
    for (const std::string& e : events) before.push_back(uitest::LoggedEvents(e));
    ButtonBase* b = c.button(p);
    ASSERT_NE(b, nullptr);
    b->Press();
    // Compares the whole list, so a callback that ran twice after the double opening fails here,
    // as does a second callback running next to the right one.
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(p->gameObject()->activeSelf(), c.staysOpen);
    for (std::size_t i = 0; i < events.size(); ++i)
      EXPECT_EQ(uitest::LoggedEvents(events[i]) - before[i], events[i] == c.event ? 1 : 0) << events[i];
  }
  // The unlock screen reports each showing.
  popups->HideAll();
  const int shown = uitest::LoggedEvents("brain_mode_unlock_show");
  // Showing the popup without callbacks must work, and the event is logged by the showing itself,
  // with no button pressed.
  popups->ShowPopupUnlockNewBrainLevel(nullptr, nullptr);
  EXPECT_EQ(uitest::LoggedEvents("brain_mode_unlock_show"), shown + 1);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(BrainChoiceTest, Screenshots) {
  Progress(10, 3, 4);
  OpenChoice();
  SettledShot("brain_choose_level");
  popups->HideAll();
  Progress(100, 60, 61);
  // Index 61 opens on the fourth page, since 61 / 20 = 3 counted from zero, and the step forward
  // leads to the last page.
  OpenChoice()->OnClickNextPage();
  SettledShot("brain_choose_level_page4");
  popups->HideAll();
  // Level 57 is below the limit of 140, so this picture has the text naming level 60; level 150
  // further down gives the coming-soon text.
  GameData::LevelCurrent(57);
  // No button is pressed in this test, so the callbacks can be left null.
  popups->ShowPopupReachEndBrainLevel(nullptr, nullptr);
  SettledShot("brain_reach_end");
  popups->HideAll();
  GameData::LevelCurrent(150);
  popups->ShowPopupReachEndBrainLevel(nullptr, nullptr);
  SettledShot("brain_reach_end_coming_soon");
  popups->HideAll();
  popups->ShowPopupUnlockNewBrainLevel(nullptr, nullptr);
  SettledShot("brain_unlock_new_levels");
  popups->HideAll();
  popups->ShowPopupBrainMode(nullptr, nullptr);
  SettledShot("brain_mode");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

}  // namespace
