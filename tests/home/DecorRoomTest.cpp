// The room view: which room is current and on show as rooms fill with pieces, the first-build wipe
// and its completion, the frozen window and the fireplace, and buying a level with coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AudioManager.h"
#include "data/Config.h"
#include "home/DecorHiter.h"
#include "home/DecorWindow.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/skeleton/AnimationState.h"
#include "tests/home/HomeTestSupport.h"

namespace {

using namespace hometest;

class DecorRoomTest : public HomeTest {};

// Names the animation playing on track 0 of a figure. No entry, or an entry without an animation,
// gives an empty name, so a comparison fails with a readable message and no crash.
std::string Track0(const Data::DecorWindowHeroView* hero) {
  const skeleton::TrackEntry* e = hero->skePlayer->AnimationState()->GetCurrent(0);
  return e && e->Animation() ? e->Animation()->Name() : "";
}

TEST_F(DecorRoomTest, RoomsMoveOnOnceEveryItemHasItsPiecesAndTheLastRoomStays) {
  ASSERT_TRUE(MakeHome());
  Refresh();
  EXPECT_EQ(GameData::IDDecorCurrent(), "hall") << "the window still misses its pieces";
  EXPECT_FALSE(Room("attic")->IsHas());
  EXPECT_TRUE(Room("hall")->gameObject()->activeSelf());
  EXPECT_FALSE(Room("attic")->gameObject()->activeSelf());

  // Only the stored pieces change here. The rooms move on at the next Refresh, which reads that
  // progress again.
  Decor("hall_window").UnlockAllPuzzle();
  Refresh();
  EXPECT_TRUE(Room("attic")->IsHas());
  EXPECT_EQ(GameData::IDDecorCurrent(), "attic");
  EXPECT_EQ(GameData::IDDecorSellectCurrent(), "attic") << "a new room goes on show the first time";
  EXPECT_TRUE(Room("attic")->gameObject()->activeSelf());
  EXPECT_FALSE(Room("hall")->gameObject()->activeSelf());

  // The attic's bed needs no pieces: the last room is complete at once and stays current.
  GameData::IDDecorSellectCurrent("hall");
  Refresh();
  EXPECT_EQ(GameData::IDDecorCurrent(), "attic");
  EXPECT_EQ(GameData::IDDecorSellectCurrent(), "hall") << "a room already presented is not put on show again";
  // There is no room after the attic, so NextDecor gives the last room itself and not null.
  EXPECT_EQ(manager->NextDecor(), Room("attic"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(DecorRoomTest, AFullItemIsRebuiltWithATwoSecondWipeThenReportsFull) {
  ASSERT_TRUE(MakeHome());
  DecorItem* window = ItemView("hall", 0);
  DecorItem* fireplace = ItemView("hall", 1);
  std::vector<std::string> full;
  // Plays the fireplace's first build before the handlers are attached and waited out below, so
  // its wipe does not mix with the window's.
  Refresh();  // the piece-less fireplace is rebuilt at the first refresh
  for (DecorItem* i : {window, fireplace}) i->ActionFull = [&](DecorItem* it) { full.push_back(it->id); };
  ASSERT_TRUE(UntilRevealed());
  EXPECT_EQ(Decor("hall_lamp").Level(), 1);
  EXPECT_TRUE(Decor("hall_lamp").IsSHowed());

  Decor("hall_window").UnlockAllPuzzle();
  // Drops what the fireplace reported, so that the list afterwards holds the window's report
  // alone.
  full.clear();
  // Everything up to the Frames call is checked without a frame passing: Init itself raises the
  // level and starts the wipe.
  window->Init(false);
  EXPECT_EQ(Decor("hall_window").Level(), 1) << "raised at the refresh";
  EXPECT_TRUE(window->IsRevealing());
  ASSERT_TRUE(window->fade.get());
  EXPECT_TRUE(window->fade->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(window->fade->fillAmount, 1.0f);
  // Two pictures overlap during the wipe: the fade image holds the old level 0 picture and shrinks
  // from a fill of 1, and the view ends up with the level 1 picture.
  EXPECT_EQ(window->fade->sprite, Decor("hall_window").upgrades[0].model) << "the broken picture wipes away";
  // At 60 frames a second the two seconds take 120 frames. After 110 the report must still be
  // missing and some of the old picture left.
  Frames(110);  // 1.83 s
  EXPECT_TRUE(full.empty()) << "the wipe lasts two seconds";
  EXPECT_GT(window->fade->fillAmount, 0.0f);
  ASSERT_TRUE(UntilRevealed(60));
  EXPECT_EQ(full, std::vector<std::string>{"hall_window"});
  EXPECT_FALSE(window->fade->gameObject()->activeSelf());
  EXPECT_TRUE(Decor("hall_window").IsSHowed());
  EXPECT_EQ(window->view->sprite, Decor("hall_window").upgrades[1].model);

  // Level 1 was marked as shown when the wipe ended, so this second Init has nothing to play and
  // must not report the item as full again.
  window->Init(false);
  Frames(5);
  EXPECT_FALSE(window->IsRevealing()) << "a shown level plays nothing";
  EXPECT_EQ(full.size(), 1u);
}

TEST_F(DecorRoomTest, TheWindowStaysFrozenAndTheFireOutUntilTheyAreRebuilt) {
  ASSERT_TRUE(MakeHome());
  DecorItem* window = ItemView("hall", 0);
  // The add-ons are separate components on the item's object. They react to what the item does, so
  // the test acts on the DecorItem and reads the effects from them.
  auto* frozen = window->GetComponent<Data::DecorWindow>();
  auto* fire = ItemView("hall", 1)->GetComponent<Data::DecorHiter>();
  ASSERT_TRUE(frozen && fire);
  Refresh();
  EXPECT_TRUE(Active(frozen->fxSnow));
  EXPECT_TRUE(Active(frozen->skeWindow));
  // The old picture is fully transparent while the window is frozen and fully opaque once it is
  // rebuilt, the reverse of the snow effect and the skeleton window.
  EXPECT_FLOAT_EQ(frozen->imageOld->color.a, 0.0f);
  EXPECT_EQ(Track0(frozen->mother.get()), "cold_idlehome");
  EXPECT_EQ(Track0(frozen->daughter.get()), "cold_idlehome");
  EXPECT_TRUE(Active(fire->fxFirePlace)) << "lit as the fireplace's wipe starts";

  Decor("hall_window").UnlockAllPuzzle();
  // No frame runs between this call and the checks, so the change must come with the start of the
  // wipe and not with its end.
  window->Init(false);
  EXPECT_FALSE(Active(frozen->fxSnow)) << "warm from the start of the wipe";
  EXPECT_FALSE(Active(frozen->skeWindow));
  EXPECT_FLOAT_EQ(frozen->imageOld->color.a, 1.0f);
  EXPECT_EQ(Track0(frozen->mother.get()), "idle_home");
  EXPECT_EQ(Track0(frozen->daughter.get()), "idle_home");
  ASSERT_TRUE(UntilRevealed());

  // A later set-up keeps both as they are now.
  Refresh();
  EXPECT_FALSE(Active(frozen->fxSnow));
  EXPECT_TRUE(Active(fire->fxFirePlace));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(DecorRoomTest, TheAddOnsLetGoOfTheItemWhenDisabled) {
  ASSERT_TRUE(MakeHome());
  DecorItem* fireplace = ItemView("hall", 1);
  auto* fire = fireplace->GetComponent<Data::DecorHiter>();
  Refresh();
  ASSERT_TRUE(UntilRevealed());
  fire->enabled(false);
  // The fire was lit by the earlier refresh. It is put out by hand so that the next Init shows
  // whether the add-on still reacts.
  fire->fxFirePlace->SetActive(false);
  fireplace->Init(false);
  EXPECT_FALSE(Active(fire->fxFirePlace)) << "a disabled fireplace no longer listens";
  fire->enabled(true);
  // Enabling an add-on that is already enabled must do no harm: the next Init still lights the
  // fire.
  fire->enabled(true);
  fireplace->Init(false);
  EXPECT_TRUE(Active(fire->fxFirePlace));
}

struct UpgradeCase {
  const char* what;
  int32_t coins;
  bool bought;
};

TEST_F(DecorRoomTest, AnUpgradeChargesThePriceExactlyAndShortCoinsBuyNothing) {
  const UpgradeCase cases[] = {{"exact coins", 100, true}, {"one short", 99, false}, {"plenty", 1000, true}};
  ASSERT_TRUE(MakeHome());
  DecorItem* window = ItemView("hall", 0);
  Decor("hall_window").UnlockAllPuzzle();
  Refresh();
  ASSERT_TRUE(UntilRevealed());
  // The list is shared by all cases and keeps growing, so each case compares its size with the one
  // noted just before the purchase.
  const auto& events = clients::AnalyticsClient::Instance().Events();
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The shown flag is stored per level, so level 2 has to be selected to clear its flag before
    // going back to level 1. A flag left from an earlier case would make the purchase skip its
    // reveal.
    Decor("hall_window").Level(2);
    Decor("hall_window").IsSHowed(false);  // an earlier case showed level 2
    Decor("hall_window").Level(1);
    Decor("hall_window").IsSHowed(true);
    window->Init(false);
    GameData::CoinCurrent(c.coins);
    const size_t logged = events.size();
    int upgrades = 0;
    window->ActionUpgrade = [&](DecorItem*) { ++upgrades; };
    window->Upgrade();
    EXPECT_EQ(Decor("hall_window").Level(), c.bought ? 2 : 1);
    // The price of level 2 is 100: 100 coins leave 0, 1000 leave 900, and 99 stay untouched with
    // no event and no callback.
    EXPECT_EQ(GameData::CoinCurrent(), c.bought ? c.coins - 100 : c.coins);
    EXPECT_EQ(upgrades, c.bought ? 1 : 0);
    ASSERT_EQ(events.size(), logged + (c.bought ? 1 : 0));
    if (c.bought) {
      EXPECT_EQ(events.back().name, "upgrade_decor_level");
      ASSERT_EQ(events.back().parameters.size(), 1u);
      EXPECT_EQ(events.back().parameters[0].name, "decor_level");
      // The event carries the level the item had before the purchase, so going from 1 to 2 logs
      // "lv_1".
      EXPECT_EQ(std::get<std::string>(events.back().parameters[0].value), "lv_1");
      // No second upgrade while the new level's reveal plays.
      window->Upgrade();
      // The exact case has no coins left for another level anyway. Only the case with 900 left can
      // show that the running reveal is what blocks the second call.
      EXPECT_EQ(Decor("hall_window").Level(), 2);
      EXPECT_TRUE(window->IsRevealing());
      ASSERT_TRUE(UntilRevealed(60));
      EXPECT_TRUE(Decor("hall_window").IsSHowed());
      EXPECT_EQ(window->view->sprite, Decor("hall_window").upgrades[2].model);
    }
  }
}

TEST_F(DecorRoomTest, TheButtonGroupShowsWhatTheItemNeedsAndHidesAtTheMaximum) {
  ASSERT_TRUE(MakeHome());
  DecorItem* window = ItemView("hall", 0);
  Refresh();
  Decor("hall_window").puzzles[0].IsHas(true);
  // While pieces are missing, the group offers the view button with the count, here one of two,
  // and keeps the upgrade button hidden.
  window->ActiveView(true);
  EXPECT_TRUE(Active(window->groundButon));
  EXPECT_TRUE(Active(window->groundButonView));
  EXPECT_FALSE(Active(window->groundButonUpgrade));
  EXPECT_EQ(window->txtView->text(), "1/2");

  Decor("hall_window").UnlockAllPuzzle();
  window->Init(false);
  ASSERT_TRUE(UntilRevealed());
  // One coin short of the price of 100: the upgrade part still appears with its price, but with
  // the inactive button in place of the active one.
  GameData::CoinCurrent(99);
  window->ActiveView(true);
  EXPECT_FALSE(Active(window->groundButonView));
  EXPECT_TRUE(Active(window->groundButonUpgrade));
  EXPECT_FALSE(Active(window->btnActive));
  EXPECT_TRUE(Active(window->btnDeactive));
  EXPECT_EQ(window->txtPriceUpgrade->text(), "100");
  EXPECT_EQ(window->iconUpgrade->sprite, Decor("hall_window").upgrades[2].iconUpgrade) << "the next level's picture";

  GameData::CoinCurrent(1000);
  // ActiveView is called again because the coins have changed, and the buttons are set up from the
  // coins held at that moment.
  window->ActiveView(true);
  EXPECT_TRUE(Active(window->btnActive));
  // Upgrading to the maximum: the group stays hidden from the purchase on.
  Decor("hall_window").Level(2);
  // Marks level 2 as shown, since the level was set on the line before; the upgrade to level 3 is
  // then the only reveal to play.
  Decor("hall_window").IsSHowed(true);
  window->Upgrade();
  EXPECT_FALSE(Active(window->groundButon));
  ASSERT_TRUE(UntilRevealed());
  EXPECT_TRUE(Decor("hall_window").IsMax());
  // Asking for the group again must not bring it back, as an item at its maximum has nothing left
  // to offer.
  window->ActiveView(true);
  EXPECT_FALSE(Active(window->groundButon));
}

TEST_F(DecorRoomTest, AClickReportsOnceUntilTheGroupsAreReset) {
  ASSERT_TRUE(MakeHome());
  Refresh();
  DecorItem* window = ItemView("hall", 0);
  int clicks = 0;
  window->ActionClick = [&](DecorItem*) { ++clicks; };
  window->Click();
  window->Click();
  // The first click locks the item, so a double click reports once. The lock is released by
  // resetting the whole room's groups or by resetting the item alone; both ways are tried below.
  EXPECT_EQ(clicks, 1);
  Room("hall")->DeactiveViewDecor();
  window->Click();
  EXPECT_EQ(clicks, 2);
  window->Reset();
  window->Click();
  EXPECT_EQ(clicks, 3);
}

TEST_F(DecorRoomTest, TheTestSwitchStillChargesButPassesNoUpgradeOn) {
  ASSERT_TRUE(MakeHome());
  Decor("hall_window").UnlockAllPuzzle();
  Refresh();
  ASSERT_TRUE(UntilRevealed());
  DecorController* hall = Room("hall");
  int passed = 0;
  hall->actionUpgradeItem = [&](DecorItem*) { ++passed; };
  // Both runs start from level 1 with exactly the price in hand, so the switch is the only
  // difference: the charge and the new level are the same, and only the callback to the room's
  // listener is held back.
  for (bool test : {true, false}) {
    SCOPED_TRACE(test);
    Data::Config::IsTest(test);
    Decor("hall_window").Level(1);
    Decor("hall_window").IsSHowed(true);
    hall->Init();
    hall->ActiveViewDecor(nullptr);
    GameData::CoinCurrent(100);
    ItemView("hall", 0)->Upgrade();
    EXPECT_EQ(GameData::CoinCurrent(), 0);
    EXPECT_EQ(Decor("hall_window").Level(), 2);
    EXPECT_EQ(passed, test ? 0 : 1);
    // After an upgrade the other item's group is on exactly when that item still has a level to
    // gain, whichever way the switch is set.
    EXPECT_TRUE(Active(ItemView("hall", 1)->groundButon) == !Decor("hall_lamp").IsMax());
    ASSERT_TRUE(UntilRevealed());
  }
  // The switch is global, so it is turned off again for the tests that run after this one.
  Data::Config::IsTest(false);
}

TEST_F(DecorRoomTest, ARoomOrItemTheCatalogueLacksIsReportedWithItsPathAndId) {
  // Builds the broken home directly in place of MakeHome, which is why the manager has to be
  // fetched by hand before Refresh.
  engine::SceneObject* home = engine::Instantiate(Fixture("HomeBroken"), menu);
  ASSERT_NE(home, nullptr);
  manager = home->GetComponent<DecorManager>();
  Refresh();
  std::vector<std::string> errors;
  for (const auto& [level, line] : logged)
    if (level == engine::LogLevel::Error) errors.push_back(line);
  // Exactly two lines, the room first and then its item: each fault is reported once, and a broken
  // room does not stop its items from being checked.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Menu/HomeBroken/Room_cellar"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("'cellar'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Room_cellar/Items/Ghost"), std::string::npos) << errors[1];
  EXPECT_NE(errors[1].find("'cellar_ghost'"), std::string::npos) << errors[1];
  EXPECT_EQ(GameData::IDDecorCurrent(), "hall") << "nothing moved on";
}

// Levels 0 and 1 add nothing. In the last case the window at level 3 adds 20 + 30 and the lamp and
// the bed at level 2 add 20 each, 90 in all, so the sum runs over all rooms.
TEST_F(DecorRoomTest, OldProgressCountsTheTableEntriesBelowEachLevel) {
  ASSERT_TRUE(MakeHome());
  struct Case {
    int window, lamp, bed, exp;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 1, 0}, {2, 1, 1, 20}, {3, 2, 2, 20 + 30 + 20 + 20}};
  for (const Case& c : cases) {
    Decor("hall_window").Level(c.window);
    Decor("hall_lamp").Level(c.lamp);
    Decor("attic_bed").Level(c.bed);
    EXPECT_EQ(manager->GetExpOldRoomLevel(), c.exp) << c.window << c.lamp << c.bed;
  }
}

}  // namespace
