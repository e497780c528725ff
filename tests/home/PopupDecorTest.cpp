// The decor screen over the rooms: the room list, the one-time room-level catch-up, experience and
// stars per upgrade with the queued bar, room chests, closing refused while the bar runs, the move to
// the next room, the album count and the level-switch tutorial with the switch screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/PopupDecor.h"
#include "home/PopupRoomSwitch.h"
#include "platform/clients/AnalyticsClient.h"
#include "tests/home/HomeTestSupport.h"
#include "home/PopupChestOpen.h"

namespace {

using namespace hometest;
using UI::DecorUISellect;
using UI::PopupDecor;

// Drives the decor popup together with the rooms of the home: item upgrades feed experience, stars
// and a queue of bar steps, and the room list chooses the room on show. A test sets the player's
// GameData, builds the home with MakeHome, usually brings the items to a starting level with
// Levels, and then calls Open, which reads that state. Stored experience and room level change
// within the upgrade, while stars and bar run over later frames. Tests therefore check the data at
// once and wait with UntilClosable before they read the bar or close.
class PopupDecorTest : public HomeTest {
 protected:
  int closed = 0;

  // Needs MakeHome first, since the manager is null until then. The manager and the room on show
  // are initialised before the popup opens on them, and the room's item views are activated last.
  PopupDecor* Open() {
    manager->Init();
    DecorController* room = manager->GetDecorSellectCurrent();
    room->Init();
    popups->ShowPopupDecor(manager, [this] { ++closed; });
    PopupDecor* p = popups->popupDecorHandler.get();
    // The text is built only when the check fails; it then prints the log, which may tell why the
    // popup did not open.
    EXPECT_NE(p, nullptr) << [this] {
      std::string all;
      for (const auto& [level, line] : logged) all += line + "\n";
      return all;
    }();
    manager->MovePlayer();
    room->ActiveViewDecor(nullptr);
    return p;
  }
  std::vector<DecorUISellect*> Entries(PopupDecor* p) {
    std::vector<DecorUISellect*> out;
    for (const auto& c : p->contentBroad->gameObject()->children()) {
      auto* e = c->GetComponent<DecorUISellect>();
      // A redrawn list leaves its old entries among the children until their destruction takes
      // effect. Counting them would give more than the five places.
      if (e && !c->IsDestroyPending()) out.push_back(e);
    }
    return out;
  }
  // Stars are found by name directly under the popup. Hidden ones and those about to be destroyed
  // are left out, so a star that has arrived no longer counts.
  int Stars(PopupDecor* p) {
    int n = 0;
    for (const auto& c : p->gameObject()->children()) n += c->name() == "DecorStar" && c->activeSelf() && !c->IsDestroyPending();
    return n;
  }
  bool UntilClosable(PopupDecor* p, int frames = 300) {
    // All three conditions are needed: a bar that stands still may have further steps waiting
    // behind it.
    return StepUntil([p] { return p->isCanClose && !p->IsBarAnimating() && p->PendingBarSteps() == 0; }, frames);
  }
  // The window rebuilt and shown at `level`, the fireplace at `lamp`.
  // The hall is then complete: the attic has been presented already, so the hall stays on show.
  void Levels(int window, int lamp) {
    Data::DecorResource::Instance().decorSources[1].IsShowed(true);
    // The window needs its two pieces before it can count as built. The fireplace has none, so it
    // needs no such call.
    Decor("hall_window").UnlockAllPuzzle();
    for (auto [id, level] : {std::pair{"hall_window", window}, std::pair{"hall_lamp", lamp}}) {
      Decor(id).Level(level);
      Decor(id).IsSHowed(true);
    }
  }
};

TEST_F(PopupDecorTest, TheRoomListNumbersEveryPlaceAndMarksWhatCanBeChosen) {
  // Marks the one-time catch-up as done, so opening the screen leaves the room level and
  // experience as the test set them.
  GameData::IsCheckRoomLevel(true);
  ASSERT_TRUE(MakeHome());
  PopupDecor* p = Open();
  ASSERT_TRUE(p);
  std::vector<DecorUISellect*> entries = Entries(p);
  // The list has five places but the catalogue only two rooms, so the last three are shown as
  // coming soon.
  ASSERT_EQ(entries.size(), 5u);
  const char* numbers[] = {"01", "02", "03", "04", "05"};
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i]->txtRoom->text(), numbers[i]);
  EXPECT_TRUE(Active(entries[0]->goSellect));
  EXPECT_TRUE(Active(entries[1]->goLock));
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_TRUE(Active(entries[i]->goCommingSoon)) << i;
    EXPECT_FALSE(Active(entries[i]->goLock)) << i;
  }
  entries[1]->SellectItem();
  EXPECT_EQ(GameData::IDDecorSellectCurrent(), "hall") << "a locked room cannot be chosen";

  // Once the attic is unlocked it can be put on show from the list.
  Room("attic")->IsHas(true);
  p->Back();
  p = Open();
  // Without this the popup would still hold the hall as its current room when UpdateView is called
  // with it.
  p->decorCurrent = nullptr;  // the list marks are redrawn for the room on show
  p->UpdateView(Room("hall"));
  // The list was drawn again, so the entries must be fetched anew; the earlier pointers belong to
  // the old one.
  entries = Entries(p);
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_TRUE(Active(entries[1]->goUnlock));
  // Choosing swaps the active room and the marks in one go: the attic takes the selected mark, and
  // the hall falls back to unlocked.
  entries[1]->SellectItem();
  EXPECT_EQ(GameData::IDDecorSellectCurrent(), "attic");
  EXPECT_TRUE(Room("attic")->gameObject()->activeSelf());
  EXPECT_FALSE(Room("hall")->gameObject()->activeSelf());
  EXPECT_TRUE(Active(entries[1]->goSellect));
  EXPECT_TRUE(Active(entries[0]->goUnlock));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupDecorTest, TheCatchUpRaisesTheRoomLevelOnceAndKeepsWaitingChests) {
  // The catch-up earns two chests, which are added to those waiting: 0 + 2 = 2 and 1 + 2 = 3.
  struct Case {
    int waiting, chests;
  } cases[] = {{0, 2}, {1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waiting);
    closed = 0;
    // Both cases run on one fixture, so the open popups and the stored values have to be put back
    // before each.
    popups->HideAll();
    GameData::IsCheckRoomLevel(false);
    GameData::RoomLevelCurrent(1);
    GameData::ExpRoomLevelCurrent(0);
    GameData::NumChest1Open(c.waiting);
    // 90 experience: the window at 3 earned 20 + 30, the fireplace and the bed at 2 earned 20 each.
    InstallCatalogue(36, {0, 20, 30, 40, 60, 80});
    // The home is built in the first case and used again in the second. A second MakeHome would
    // put another set of rooms under the menu.
    if (!manager) {
      ASSERT_TRUE(MakeHome());
    }
    Levels(3, 2);
    Decor("attic_bed").Level(2);
    PopupDecor* p = Open();
    ASSERT_TRUE(p);
    EXPECT_TRUE(GameData::IsCheckRoomLevel());
    EXPECT_EQ(GameData::RoomLevelCurrent(), 3);
    EXPECT_EQ(GameData::ExpRoomLevelCurrent(), 18);
    EXPECT_EQ(GameData::NumChest1Open(), c.chests) << "the chests still waiting are kept";
    // The count is still running, so this press must be refused, and the close callback must not
    // run for it.
    p->btnClose->Press();
    EXPECT_TRUE(p->gameObject()->activeSelf()) << "closing waits for the count";
    ASSERT_TRUE(UntilClosable(p));
    EXPECT_EQ(p->txtProcessLevel->text(), "50%");
    EXPECT_FLOAT_EQ(p->imgProcessBar->fillAmount, 0.5f);
    EXPECT_NE(popups->Get<UI::PopupChestOpen>(), nullptr) << "the room chests open";
    p->btnClose->Press();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(closed, 1);
    closed = 0;
    // Only once per player.
    GameData::RoomLevelCurrent(1);
    p = Open();
    EXPECT_EQ(GameData::RoomLevelCurrent(), 1);
    p->btnClose->Press();
  }
}

TEST_F(PopupDecorTest, EachUpgradeSendsLevelMinusOneStarsAndFillsTheBarBeforeClosingIsAllowed) {
  GameData::IsCheckRoomLevel(true);
  ASSERT_TRUE(MakeHome());
  Levels(1, 1);
  GameData::CoinCurrent(1000);
  PopupDecor* p = Open();
  DecorItem* window = ItemView("hall", 0);
  ASSERT_EQ(p->decorCurrent.get(), Room("hall"));
  ASSERT_TRUE(p->gameObject()->activeSelf());
  // A reference to the live list, so events logged later show up in its size.
  const auto& events = clients::AnalyticsClient::Instance().Events();
  // Reaching level 2 earns 20 and sends one star; level 3 earns 30 more, 50 in all, and sends two.
  // With 100 experience to a room level, the percentage equals the experience.
  struct Step {
    int level, exp, stars;
    const char* percent;
  } steps[] = {{2, 20, 1, "20%"}, {3, 50, 2, "50%"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.level);
    const size_t logged = events.size();
    window->Upgrade();
    EXPECT_EQ(Decor("hall_window").Level(), s.level);
    EXPECT_EQ(GameData::ExpRoomLevelCurrent(), s.exp);
    EXPECT_EQ(Stars(p), s.stars);
    p->btnClose->Press();
    EXPECT_TRUE(p->gameObject()->activeSelf()) << "closing waits for the bar";
    ASSERT_TRUE(UntilClosable(p));
    EXPECT_EQ(Stars(p), 0) << "stars vanish on arrival";
    EXPECT_EQ(p->txtProcessLevel->text(), s.percent);
    EXPECT_EQ(p->expCurrent, s.exp);
    EXPECT_EQ(GameData::RoomLevelCurrent(), 1);
    // The room level stays at 1, so no chest opens and no chest event may follow the purchase.
    EXPECT_EQ(events.size(), logged + 1) << "the purchase only; no chest";
  }
  p->btnClose->Press();
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(closed, 1);
}

TEST_F(PopupDecorTest, ALevelGainedRefillsTheBarAndOpensARoomChest) {
  GameData::IsCheckRoomLevel(true);
  // The upgrade to level 2 earns 20: 90 + 20 = 110 passes the 100 needed, so the room reaches
  // level 2 with 10 left and one chest.
  GameData::ExpRoomLevelCurrent(90);
  ASSERT_TRUE(MakeHome());
  Levels(1, 1);
  GameData::CoinCurrent(1000);
  PopupDecor* p = Open();
  const auto& events = clients::AnalyticsClient::Instance().Events();
  ItemView("hall", 0)->Upgrade();
  EXPECT_EQ(GameData::ExpRoomLevelCurrent(), 10);
  EXPECT_EQ(GameData::RoomLevelCurrent(), 2);
  EXPECT_EQ(GameData::NumChest1Open(), 1);
  ASSERT_TRUE(UntilClosable(p));
  EXPECT_EQ(p->txtProcessLevel->text(), "10%");
  EXPECT_EQ(p->expCurrent, 10);
  EXPECT_NE(popups->Get<UI::PopupChestOpen>(), nullptr);
  ASSERT_FALSE(events.empty());
  // The chest opens once the bar is done, so its event comes after that of the purchase.
  EXPECT_EQ(events.back().name, "open_room_chest");
}

TEST_F(PopupDecorTest, AnUpgradeRaisesTheRoomLevelByOneHoweverFarItPassesTheThreshold) {
  // Reaching level 2 now earns 250, two and a half room levels at 100 each.
  InstallCatalogue(100, {0, 250, 30, 40, 60, 80});
  GameData::IsCheckRoomLevel(true);
  ASSERT_TRUE(MakeHome());
  Levels(2, 1);
  PopupDecor* p = Open();
  // The popup is called directly, so nothing is paid. The window already stands at level 2, and
  // the popup credits the level just reached.
  p->UpGradeItem(ItemView("hall", 0));
  EXPECT_EQ(GameData::RoomLevelCurrent(), 2);
  // One level costs 100 and the other 150 stay stored, although they are above the threshold. The
  // catch-up differs here: it raises as many levels as the experience allows.
  EXPECT_EQ(GameData::ExpRoomLevelCurrent(), 150);
  EXPECT_EQ(GameData::NumChest1Open(), 1);
  ASSERT_TRUE(UntilClosable(p));
}

TEST_F(PopupDecorTest, QuickUpgradesQueueTheirBarsInOrder) {
  GameData::IsCheckRoomLevel(true);
  ASSERT_TRUE(MakeHome());
  Levels(1, 1);
  GameData::CoinCurrent(1000);
  PopupDecor* p = Open();
  ItemView("hall", 0)->Upgrade();  // +20
  ItemView("hall", 1)->Upgrade();  // +20
  // No frame has passed since the two upgrades. The queue holds both, so the first step is not
  // taken out when its bar starts.
  EXPECT_EQ(p->_queueUpgrade.size(), 2u);
  ASSERT_TRUE(UntilClosable(p));
  EXPECT_TRUE(p->_queueUpgrade.empty());
  EXPECT_EQ(p->expCurrent, 40);
  EXPECT_EQ(p->txtProcessLevel->text(), "40%");
}

TEST_F(PopupDecorTest, TheCloseActionMayOpenTheScreenAgain) {
  GameData::IsCheckRoomLevel(true);
  ASSERT_TRUE(MakeHome());
  PopupDecor* p = Open();
  int reopened = 0;
  // Replaces the callback that Open passed in. It shows the popup again while the press is still
  // being handled, so hiding the popup after this action would undo the reopening.
  p->actionClose = [&] {
    ++reopened;
    popups->ShowPopupDecor(manager, nullptr);
  };
  p->btnClose->Press();
  EXPECT_EQ(reopened, 1);
  EXPECT_EQ(popups->popupDecorHandler.get(), p);
  EXPECT_TRUE(p->gameObject()->activeSelf()) << "shown again from inside its close";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupDecorTest, TheRoomLevelCountsTheAlbumsItUnlocks) {
  GameData::IsCheckRoomLevel(true);
  GameData::RoomLevelCurrent(2);
  // An album counts once the room level reaches its number: level 2 reaches 1 and 2, and level 4
  // reaches all three. The source is static and outlives the test, so it is cleared at the end.
  PopupDecor::SetAlbumLevelSource([] { return std::vector<int32_t>{1, 2, 4}; });
  ASSERT_TRUE(MakeHome());
  PopupDecor* p = Open();
  EXPECT_EQ(GameData::NumCardAlbumCurrent(), 2);
  EXPECT_TRUE(GameData::IsNewAlbumUnlock());
  // Cleared by hand to see whether the next call raises it again. It may do so only when the count
  // of albums grows.
  GameData::IsNewAlbumUnlock(false);
  p->SetupRoomLevel();
  EXPECT_FALSE(GameData::IsNewAlbumUnlock()) << "no new album at the same level";
  GameData::RoomLevelCurrent(4);
  p->SetupRoomLevel();
  EXPECT_EQ(GameData::NumCardAlbumCurrent(), 3);
  EXPECT_TRUE(GameData::IsNewAlbumUnlock());
  PopupDecor::SetAlbumLevelSource(nullptr);
}

TEST_F(PopupDecorTest, ACompletedRoomMovesTheScreenToTheNextRoomAfterTheWipe) {
  GameData::IsCheckRoomLevel(true);
  ASSERT_TRUE(MakeHome());
  PopupDecor* p = Open();
  // Lets the reveals started by opening finish, so that the later wait covers just the window's
  // build.
  ASSERT_TRUE(UntilRevealed());
  // The window's pieces are the last thing the hall lacks, since the fireplace needs none.
  // Building the window completes the room.
  Decor("hall_window").UnlockAllPuzzle();
  ItemView("hall", 0)->Init(false);  // the window's first build while the screen is open
  ASSERT_TRUE(UntilRevealed());
  EXPECT_EQ(GameData::IDDecorCurrent(), "attic");
  // Both ids move on: the room being built and the room on show.
  EXPECT_EQ(GameData::IDDecorSellectCurrent(), "attic");
  EXPECT_TRUE(Room("attic")->gameObject()->activeSelf());
  EXPECT_EQ(p->decorCurrent.get(), Room("attic"));
  std::vector<DecorUISellect*> entries = Entries(p);
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_TRUE(Active(entries[1]->goSellect));
  EXPECT_TRUE(Active(ItemView("attic", 0)->groundButon)) << "the new room's groups are shown";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupDecorTest, TheSwitchTutorialShowsOnceOnAFinishedRoomAndTheSwitchScreenPicksALevel) {
  GameData::IsCheckRoomLevel(true);
  ASSERT_TRUE(MakeHome());
  // The window has four upgrade entries, 0 to 3, and the fireplace three, 0 to 2, so both stand at
  // their top level and the room is finished.
  Levels(3, 2);
  PopupDecor* p = Open();
  DecorItem* lamp = ItemView("hall", 1);
  engine::SceneObject* items = Room("hall")->gameObject()->Find("Items");
  ASSERT_NE(items, nullptr);
  ASSERT_TRUE(p->isShowTutorial);
  EXPECT_TRUE(Active(p->_fadeTutorial));
  // For the tutorial the item is taken out of its room and hung under the popup, with the hand as
  // its child.
  EXPECT_EQ(lamp->gameObject()->parent(), p->gameObject()) << "the last item sits above the shade";
  EXPECT_EQ(p->_handTutorial->parent(), lamp->gameObject());

  // This click both ends the tutorial and opens the switch screen.
  lamp->Click();
  auto* sw = popups->Get<UI::PopupRoomSwitch>();
  ASSERT_NE(sw, nullptr);
  EXPECT_FALSE(p->isShowTutorial);
  EXPECT_TRUE(GameData::IsShowTutorialSwitchDecor());
  EXPECT_EQ(lamp->gameObject()->parent(), items);
  // The item must return to its old parent and also to its old place there, second after the
  // window.
  EXPECT_EQ(lamp->gameObject()->GetSiblingIndex(), 1);
  EXPECT_FALSE(Active(p->_fadeTutorial));

  ASSERT_EQ(sw->ListDecorLevelItems.size(), 2u) << "levels 1 and 2";
  // The list starts at level 1, so entry 0 leads to upgrades[1], not upgrades[0].
  sw->ListDecorLevelItems[0]->Click();
  EXPECT_EQ(Decor("hall_lamp").LevelCurrent(), 1);
  EXPECT_EQ(lamp->view->sprite, Decor("hall_lamp").upgrades[1].model);
  EXPECT_EQ(sw->ListDecorLevelItems[0]->_imgBackground->sprite, sw->ListDecorLevelItems[0]->_spriteBackgroundSelect);
  EXPECT_EQ(sw->ListDecorLevelItems[1]->_imgBackground->sprite, sw->ListDecorLevelItems[1]->_spriteBackgroundNotSelect);

  // A click on another finished item refreshes the open switch screen for it.
  ItemView("hall", 0)->Click();
  EXPECT_EQ(popups->Get<UI::PopupRoomSwitch>(), sw);
  // Gives the old entries a frame to go before the new list is counted: the window offers levels 1
  // to 3.
  Frames(1);
  EXPECT_EQ(sw->ListDecorLevelItems.size(), 3u);

  p->btnClose->Press();
  p = Open();
  EXPECT_FALSE(p->isShowTutorial) << "once";
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
