// The skin screen on the game's own templates: which button an outfit or pin item offers (a table
// over the ways to get it), rows of three with the last row's unused views hidden, the random coin
// purchase (its draw never takes the last of several candidates, a draw of another category than the
// one shown charges nothing, exact coins leave 0 with the outfit stored as owned before its
// announcement, short coins grant nothing), the free coins by ad (watched, skipped, no ad), and the
// mother/daughter switch ignoring taps until its animation has completed. Also a screenshot of each
// tab when NESTWICK_SHOTS names a folder.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "live/EventManager.h"
#include "live/LoginEventManager.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/ui/Button.h"
#include "platform/l10n/Localization.h"
#include "services/AdsManager.h"
#include "services/ApplovinManager.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/OutfitEventGifts.h"
#include "ui/PlayerSkin.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupSkin.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Common::EClotherType;
using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Control::PinSkinItem;
using Pellar_Tavlin::Control::SkinItem;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::DataParam;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::SkinData;
using Pellar_Tavlin::Data::SkinPinData;
using Pellar_Tavlin::Data::SkinPinResources;
using Pellar_Tavlin::Data::SkinResources;

namespace {

// Builds an unowned record priced in coins, with the id doubling as its name. It sets isBuyCoin,
// so a test about another way to get the outfit has to clear that flag afterwards.
SkinData Outfit(const std::string& id, EClotherType type, int32_t coin) {
  SkinData r;
  r.id = id;
  r.skinName = id;
  r.clotherType = type;
  r.coin = coin;
  r.isBuyCoin = true;
  return r;
}

// The fixture gives each test a bare GamePopup holding the four prefabs used here and the shipped
// catalogues. Catalogues, levels, coins and the coin multiplier are global state, so a test must
// change them before it opens the screen that reads them.
class PopupSkinTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;

  void SetUp() override {
    // The base set-up comes first because the asset database read by Shipped belongs to it.
    ScreenTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupSkinPrefab = GameTemplate("popup_skin");
    popups->popupNewSkinPrefab = GameTemplate("popup_new_skin");
    popups->popupDaughterNewSkinPrefab = GameTemplate("popup_daughter_new_skin");
    popups->popupNewPinSkinPrefab = GameTemplate("popup_new_pin_skin");
    // The shipped outfit and pin catalogues (a test may install its own instead).
    Shipped<SkinResources>();
    Shipped<Pellar_Tavlin::Data::SkinDaughterResources>();
    Shipped<SkinPinResources>();
    // The level sits exactly on the threshold, which is enough for the outfit tab to open. One
    // level less opens the pin tab instead.
    GameData::LevelCurrent(Config::LevelShowSkinCount());
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
  }
  void TearDown() override {
    // The multiplier is a static that the free-coins test raises to 2. Left alone it would double
    // the amounts seen by whatever test runs next.
    DataParam::coinX2Value = 1;
    Config::IsTest(false);
    ScreenTest::TearDown();
  }

  // Loads the asset at T::path and installs a copy of it as the global catalogue. A failed load
  // ends this helper before Set, with the loader's error in the message.
  template <class T>
  void Shipped() {
    auto loaded = db->Load<T>(T::path);
    ASSERT_TRUE(loaded.value) << loaded.error;
    Catalogue<T>::Set(std::make_unique<T>(*loaded.value));
  }
  // A mother catalogue of the given hats and shirts (no shoes).
  static void Mother(std::vector<SkinData> hats, std::vector<SkinData> shirts) {
    // The lists are taken by value and moved in, and the finished catalogue is handed over to
    // replace the installed one. Call it before Open, because the screen's items point at the
    // records of the catalogue that was installed when they were made.
    auto c = std::make_unique<SkinResources>();
    c->skinDefaut = Outfit("mom_default", EClotherType::COLTHER_SHIRT, 0);
    c->listSkinHat = std::move(hats);
    c->listSkinShirt = std::move(shirts);
    Catalogue<SkinResources>::Set(std::move(c));
  }
  // Opens the screen with an empty close callback and returns its handler. The handler is kept
  // between openings, so a second call can return the same screen with its earlier state.
  PopupSkin* Open() {
    popups->ShowPopupSkin([] {});
    return popups->popupSkinHandler.get();
  }
  // Reads the object's own active flag and ignores its parents, so an item under a hidden board
  // still counts as shown. A null reference counts as hidden.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& r) {
    return Shown(r.get());
  }
};

// ---- Item buttons -------------------------------------------------------------------------------

TEST_F(PopupSkinTest, AnOutfitItemOffersTheFirstWayToGetItThatApplies) {
  // Names the one button a row expects; None means that every button checked below must be hidden.
  enum Button { None, Coin, Watch, Daily, Code, GitBox, Level, Pass, Event };
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(SkinData&);
    bool eventGift;  // the running event gives this outfit away
    Button shown;
  };
  // Most rows set two neighbouring ways at once and expect the earlier one, so together they pin
  // down the order. The level rows run at player level 5: a requirement of 4 is passed and turns
  // into a coin offer, while 5 and 9 still show the level button, so the player must be strictly
  // above the requirement.
  const Case cases[] = {
      {"owned", [](SkinData& r) { r.isHas = true, r.isBuyCoin = true; }, true, None},
      {"event gift over coins", [](SkinData& r) { r.isBuyCoin = true; }, true, Event},
      {"coins before an ad", [](SkinData& r) { r.isBuyCoin = true, r.isWatchVideo = true; }, false, Coin},
      {"ad before daily", [](SkinData& r) { r.isWatchVideo = true, r.isDailyReward = true; }, false, Watch},
      {"daily before code", [](SkinData& r) { r.isDailyReward = true, r.isGiftCode = true; }, false, Daily},
      {"code before gift box", [](SkinData& r) { r.isGiftCode = true, r.isGitBox = true; }, false, Code},
      {"gift box before level", [](SkinData& r) { r.isGitBox = true, r.isLevel = true; }, false, GitBox},
      {"level passed: coins", [](SkinData& r) { r.isLevel = true, r.level = 4; }, false, Coin},
      {"level reached: still gated", [](SkinData& r) { r.isLevel = true, r.level = 5; }, false, Level},
      {"level ahead before pass", [](SkinData& r) { r.isLevel = true, r.level = 9, r.isRoyalPass = true; }, false, Level},
      {"season pass", [](SkinData& r) { r.isRoyalPass = true; }, false, Pass},
      {"no way", [](SkinData&) {}, false, None},
  };
  // An event is current for the whole table. Rows differ only in whether its gift list names the
  // outfit, so a row without the gift also shows that a current event alone does not bring up the
  // event button.
  Config::IsHaveEvent(true);
  Pellar_Tavlin::Data::EventManager::Instance()->eventCurrent.emplace();
  engine::SceneObject* row = engine::Instantiate(GameTemplate("group_skin_item"), nullptr);
  ASSERT_NE(row, nullptr);
  // The template holds a row of item views. The first is enough here, and passing true finds it
  // even if it is inactive.
  SkinItem* item = row->GetComponentsInChildren<SkinItem>(true).at(0);
  // 100 coins against a price of 150 keeps the coin button in its locked look.
  GameData::CoinCurrent(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::LevelCurrent(5);
    SkinData record = Outfit("gift_hat", EClotherType::COLTHER_HAT, 150);
    // Outfit() turned the coin offer on; clearing it leaves the flags set by the row as the only
    // ways to get the record.
    record.isBuyCoin = false;
    c.set(record);
    // The source is kept and called later, so it captures the flag by value and does not depend on
    // the loop variable. Each row replaces the source of the one before.
    Pellar_Tavlin::Data::OutfitEventGifts::SetRunningSource([gift = c.eventGift] {
      return gift ? std::vector<Pellar_Tavlin::Data::OutfitEventGift>{{EPeopleType::PEOPLE_MOTHER, "gift_hat"}}
                  : std::vector<Pellar_Tavlin::Data::OutfitEventGift>{};
    });
    item->Init(&record);
    item->UpdateDisplay();
    EXPECT_EQ(Shown(item->btnCoin), c.shown == Coin);
    EXPECT_EQ(Shown(item->btnWatchVideo), c.shown == Watch);
    EXPECT_EQ(Shown(item->btnDailyReward), c.shown == Daily);
    EXPECT_EQ(Shown(item->btnGiftCode), c.shown == Code);
    EXPECT_EQ(Shown(item->btnGitBox), c.shown == GitBox);
    EXPECT_EQ(Shown(item->btnLevel), c.shown == Level);
    EXPECT_EQ(Shown(item->btnRoyalPass), c.shown == Pass);
    EXPECT_EQ(Shown(item->btnEvent), c.shown == Event);
    // The special and mission buttons belong to no row of the table and must stay hidden
    // throughout.
    EXPECT_FALSE(Shown(item->btnSpecial));
    EXPECT_FALSE(Shown(item->btnMission));
    if (c.shown == Coin) {
      EXPECT_EQ(item->txtCoin->text(), "150");
      EXPECT_FALSE(Shown(item->coinActive)) << "100 coins do not cover 150";
      EXPECT_TRUE(Shown(item->coinLock));
    } else {
      EXPECT_FALSE(Shown(item->coinLock));
    }
    if (c.shown == Level) {
      EXPECT_EQ(item->txtLevel->text(), "Level " + std::to_string(record.level));
    }
    // The item holds a pointer to the record, which dies at the end of this pass, so the item has
    // to let go of it first.
    item->Init(nullptr);
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupSkinTest, APinItemOffersItsWayAndTheLoginCalendarWins) {
  enum Button { None, Watch, Daily, Code, GitBox, Rent, Pass, Login };
  struct Case {
    const char* name;
    void (*set)(SkinPinData&);
    bool calendarDay;  // a running login calendar gives this pin skin
    Button shown;
    // Whether the dimming object is expected. It goes with the coin and ad rows and is off for the
    // rest, including the calendar gift that also has an ad.
    bool fade;
  };
  // Ownership beats the calendar, and the calendar beats the ad. A pin sold for coins shows no
  // button of its own even when an ad is possible, yet it is dimmed. A rental replaces the gift
  // box button with the rent one.
  const Case cases[] = {
      {"owned", [](SkinPinData& r) { r.isHas = true; }, true, None, false},
      {"calendar gift", [](SkinPinData& r) { r.isWatchVideo = true; }, true, Login, false},
      {"coins: bought by the screen", [](SkinPinData& r) { r.isBuyCoin = true, r.isWatchVideo = true; }, false, None, true},
      {"ad", [](SkinPinData& r) { r.isWatchVideo = true; }, false, Watch, true},
      {"daily", [](SkinPinData& r) { r.isDailyReward = true; }, false, Daily, false},
      {"code", [](SkinPinData& r) { r.isGiftCode = true; }, false, Code, false},
      {"gift box", [](SkinPinData& r) { r.isGiftBox = true; }, false, GitBox, false},
      {"gift box rented", [](SkinPinData& r) { r.isGiftBox = true, r.Rent(90); }, false, Rent, false},
      {"season pass", [](SkinPinData& r) { r.isRoyalPass = true; }, false, Pass, false},
  };
  auto* calendar = Pellar_Tavlin::Control::LoginEventManager::Instance();
  engine::SceneObject* row = engine::Instantiate(GameTemplate("group_skin_pin_item"), nullptr);
  ASSERT_NE(row, nullptr);
  PinSkinItem* item = row->GetComponentsInChildren<PinSkinItem>(true).at(0);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkinPinData record;
    // Each row gets its own id, pin_case_1, pin_case_2 and so on, so nothing tied to an earlier
    // row's id can match this one.
    record.id = "pin_case_" + std::to_string(++n);
    c.set(record);
    // The calendar is a singleton, so the previous row's days are removed before this row decides
    // whether it wants any.
    calendar->eventDataCurrent.reset();
    if (c.calendarDay) {
      Pellar_Tavlin::Data::LoginEventData days;
      // The period runs from yesterday to tomorrow, which keeps the present inside it at whatever
      // hour the test runs. The dates use the day-month-year text form without leading zeros.
      days.timeStart = engine::DateTime::Now().AddDays(-1).ToString("d-M-yyyy");
      days.timeEnd = engine::DateTime::Now().AddDays(1).ToString("d-M-yyyy");
      auto pinGift = std::make_unique<Pellar_Tavlin::Data::LoginEventPinReward>();
      // The gift refers to the pin by id, and that is the link that makes this record today's
      // calendar gift.
      pinGift->pinData = record.id;
      days.listLoginEventItemdata.emplace_back("day1", std::move(pinGift));
      calendar->eventDataCurrent = days;
    }
    item->Init(&record);
    item->UpdateDisplay();
    EXPECT_EQ(Shown(item->btnWatchVideo), c.shown == Watch);
    EXPECT_EQ(Shown(item->btnDailyReward), c.shown == Daily);
    EXPECT_EQ(Shown(item->btnGiftCode), c.shown == Code);
    EXPECT_EQ(Shown(item->btnGitBox), c.shown == GitBox);
    EXPECT_EQ(Shown(item->btnRent), c.shown == Rent);
    EXPECT_EQ(Shown(item->btnRoyalPass), c.shown == Pass);
    EXPECT_EQ(Shown(item->btnLoginEvent), c.shown == Login);
    // No row expects a coin button on the item, not even the one whose pin is sold for coins.
    EXPECT_FALSE(Shown(item->btnCoin));
    EXPECT_EQ(Shown(item->fade), c.fade);
    if (c.shown == Rent) {
      // The countdown text needs a frame to be written. By then a little of the 90 has passed, so
      // it starts with 01:29 and not 01:30; the rest of the text is left out because it depends on
      // timing.
      Frames(1);
      EXPECT_EQ(item->txtRent->text().substr(0, 5), "01:29") << item->txtRent->text();
    }
    item->Init(nullptr);
  }
  // Leaves the shared calendar empty for the tests that follow.
  calendar->eventDataCurrent.reset();
}

// ---- Rows ---------------------------------------------------------------------------------------

TEST_F(PopupSkinTest, ListsAreRowsOfThreeWithTheLastRowsUnusedViewsHidden) {
  struct Case {
    int records, rows, hidden;
  };
  // Rows are the record count divided by three, rounded up, and the hidden views fill the
  // remainder: 7 records need 3 rows with 9 views, so 2 are hidden. An empty list makes no row at
  // all. Going from more rows to fewer also shows that the old rows are removed.
  const Case cases[] = {{7, 3, 2}, {6, 2, 0}, {1, 1, 2}, {0, 0, 0}};
  PopupSkin* screen = Open();
  ASSERT_NE(screen, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    std::vector<SkinData> records;
    // All records are added before any address is taken, since a growing vector may move its
    // elements and leave the pointers dangling.
    for (int i = 0; i < c.records; ++i) records.push_back(Outfit("hat_" + std::to_string(i), EClotherType::COLTHER_HAT, 10));
    std::vector<SkinData*> list;
    for (SkinData& r : records) list.push_back(&r);
    screen->CreateSkinItem(list);
    engine::SceneObject* board = screen->contentSkinBoard->gameObject();
    // No frame runs between the rebuild and this count, so the rows of the previous list must
    // already have left the board.
    EXPECT_EQ(board->childCount(), c.rows);
    ASSERT_EQ(screen->listSkinItems.size(), static_cast<size_t>(c.records));
    int hidden = 0;
    for (int r = 0; r < board->childCount(); ++r)
      for (SkinItem* view : board->GetChild(r)->GetComponentsInChildren<SkinItem>(true)) hidden += !view->gameObject()->activeSelf();
    EXPECT_EQ(hidden, c.hidden);
    // The items keep the order of the list and point at the very records passed in, not at copies.
    for (int i = 0; i < c.records; ++i) EXPECT_EQ(screen->listSkinItems[static_cast<size_t>(i)]->SkinData(), list[static_cast<size_t>(i)]);
  }
  screen->CreateSkinItem({});  // no item may keep a record of the vector going out of scope
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// ---- Random purchase ----------------------------------------------------------------------------

TEST_F(PopupSkinTest, TheRandomDrawNeverTakesTheLastOfSeveralCandidates) {
  // Both hats cost the same, so the coin total at the end does not depend on which one was drawn,
  // and the empty shirt list adds no further candidate.
  Mother({Outfit("hat_a", EClotherType::COLTHER_HAT, 10), Outfit("hat_b", EClotherType::COLTHER_HAT, 10)}, {});
  GameData::CoinCurrent(1000);
  PopupSkin* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->tapType, TapType::Tap_SKIN);
  // Both hats must be candidates here, otherwise the first draw would not be a choice between
  // several.
  ASSERT_EQ(screen->skinsNotHas.size(), 2u);
  screen->BuySkinCoin();
  auto& mother = SkinResources::Instance();
  EXPECT_TRUE(mother.GetSkinByID("hat_a")->isHas) << "with two candidates the first is taken";
  EXPECT_FALSE(mother.GetSkinByID("hat_b")->isHas);
  // Closes the announcement of the first purchase, then the refresh rebuilds the candidate list
  // without the hat that is now owned.
  popups->HideAll();
  screen->UpdateDisplay();
  ASSERT_EQ(screen->skinsNotHas.size(), 1u);
  screen->BuySkinCoin();
  EXPECT_TRUE(mother.GetSkinByID("hat_b")->isHas) << "the only candidate is taken";
  // Two purchases at 10 each: 1000 - 20 = 980.
  EXPECT_EQ(GameData::CoinCurrent(), 980);
}

TEST_F(PopupSkinTest, ADrawOfAnotherCategoryThanTheOneShownChargesNothing) {
  SkinData shirt = Outfit("shirt_owned", EClotherType::COLTHER_SHIRT, 10);
  // Owning the shirt keeps it out of the candidates, so the hat is the only thing the draw can
  // give.
  shirt.isHas = true;
  Mother({Outfit("hat_only", EClotherType::COLTHER_HAT, 10)}, {shirt});
  GameData::CoinCurrent(500);
  PopupSkin* screen = Open();
  ASSERT_NE(screen, nullptr);
  // Index 1 is the shirt category, which lists the single owned shirt.
  screen->OnTapClotheSkin(1);
  ASSERT_EQ(screen->listSkinItems.size(), 1u);
  screen->UpdateDisplay();
  // The candidate list covers more than the category on display: the hat is in it while shirts are
  // shown. That makes the mismatch certain and not a matter of chance.
  ASSERT_EQ(screen->skinsNotHas.size(), 1u);
  screen->BuySkinCoin();
  EXPECT_EQ(GameData::CoinCurrent(), 500);
  // Setting CoinCurrent changes the value in memory without saving it, so the store still reads 0
  // unless the purchase wrote to it.
  EXPECT_EQ(uitest::StoredCoins(), 0) << "nothing was stored";
  EXPECT_FALSE(SkinResources::Instance().GetSkinByID("hat_only")->isHas);
  EXPECT_FALSE(popups->popupNewSkinHandler) << "no announcement";
}

TEST_F(PopupSkinTest, ACoinPurchaseStoresCoinsAndOutfitBeforeItsAnnouncementAndShortCoinsGrantNothing) {
  struct Case {
    int32_t coins;
    bool bought;
  };
  // One coin short of the price and exactly the price. The failing case has to come first, because
  // the second leaves the hat owned in the catalogue both share.
  const Case cases[] = {{299, false}, {300, true}};
  // Installed once: the screen is kept between openings and lists the catalogue's own records.
  Mother({Outfit("hat_300", EClotherType::COLTHER_HAT, 300)}, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    GameData::CoinCurrent(c.coins);
    // Saves the starting amount, so a refused purchase can be told from one that wrote to the
    // store.
    Pellar_Tavlin::Control::DataController::SaveCoinCurrent();
    PopupSkin* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->listSkinItems.size(), 1u);
    SkinItem* item = screen->listSkinItems[0].get();
    EXPECT_EQ(Shown(item->coinActive), c.bought);
    // What the store holds when the announcement opens.
    int32_t storedAtAnnouncement = -1;
    bool ownedAtAnnouncement = false;
    popups->popupNewSkinPrefab = GameTemplate("popup_new_skin");
    item->BuyCoin();
    // The handler may exist while its popup is closed, so it must also be active to count as an
    // announcement.
    if (PopupNewSkin* shown = popups->popupNewSkinHandler.get(); shown && shown->gameObject()->activeSelf()) {
      storedAtAnnouncement = uitest::StoredCoins();
      // The stored state is loaded into a copy, which leaves the live catalogue that the screen
      // points into untouched.
      auto fresh = std::make_unique<SkinResources>(SkinResources::Instance());
      fresh->LoadDataAsset();
      ownedAtAnnouncement = fresh->GetSkinByID("hat_300")->isHas;
    }
    if (c.bought) {
      EXPECT_EQ(GameData::CoinCurrent(), 0);
      EXPECT_EQ(storedAtAnnouncement, 0);
      EXPECT_TRUE(ownedAtAnnouncement);
      // Closing through Back is what puts the new hat on; the purchase itself is checked before
      // this step.
      popups->popupNewSkinHandler->Back();
      EXPECT_EQ(GameData::HatSkinID(), "hat_300") << "closing the announcement puts it on";
      EXPECT_FALSE(Shown(item->btnCoin));
    } else {
      EXPECT_EQ(storedAtAnnouncement, -1) << "no announcement";
      EXPECT_EQ(GameData::CoinCurrent(), c.coins);
      EXPECT_EQ(uitest::StoredCoins(), c.coins);
      EXPECT_FALSE(SkinResources::Instance().GetSkinByID("hat_300")->isHas);
    }
    popups->HideAll();
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// ---- Free coins ---------------------------------------------------------------------------------

TEST_F(PopupSkinTest, FreeCoinsPayOnlyForAWatchedAdAndLogEveryClosedOne) {
  struct Case {
    const char* name;
    bool adReady;
    bool skip;
    // How many times the bonus event is expected in the log. A skipped ad is logged but pays
    // nothing, and without an ad neither happens.
    int logged;
    int32_t paid;
  };
  // coinFree 1000 times the multiplier 2.
  const Case cases[] = {{"watched", true, false, 1, 2000}, {"skipped", true, true, 1, 0}, {"no ad", false, false, 0, 0}};
  // Short load, start and show times let the ad cycle finish within the frame limits of the waits
  // below.
  clients::ClientSettings settings;
  settings.ads.loadSeconds = 0.1f;
  settings.ads.initSeconds = 0.05f;
  settings.ads.showSeconds = 1.0f;
  clients::ClientSettings::Set(settings);
  // Set before opening, so the label already shows the multiplied amount, 1000 x 2.
  DataParam::coinX2Value = 2;
  PopupSkin* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->txtCoinFree->text(), "+ 2000");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row gets its own ads manager. In the last row it has no client attached, which is how
    // the no-ad case comes about.
    engine::SceneObject* adsObj = engine::SceneObject::Create("Ads");
    auto* ads = adsObj->AddComponent<Pellar_Tavlin::Control::AdsManager>();
    if (c.adReady) {
      auto* client = adsObj->AddComponent<Pellar_Tavlin::Control::ApplovinManager>();
      ads->applovinManager = client;
      ads->InitAds();
      ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, 600));
    }
    GameData::CoinCurrent(100);
    // The event log keeps growing over the rows, so each row compares against the count it started
    // from.
    const int before = uitest::LoggedEvents("bonus_money_outfit");
    screen->BuyFreeCoin();
    if (c.skip) {
      // The close button exists only once the ad is on screen. The few frames after that let it
      // play a little before it is cut short.
      ASSERT_TRUE(StepUntil([] { return clients::AdMediationClient::Instance().Showing() != nullptr; }, 600));
      Frames(10);
      clients::AdMediationClient::Instance().Showing()->CloseButton()->GetComponent<engine::Button>()->Press();
    }
    if (c.adReady) {
      ASSERT_TRUE(StepUntil([&] { return uitest::LoggedEvents("bonus_money_outfit") > before; }, 600));
    }
    // Extra frames give a late or repeated payment the time to show up before the totals are
    // compared.
    Frames(30);
    EXPECT_EQ(uitest::LoggedEvents("bonus_money_outfit") - before, c.logged);
    EXPECT_EQ(GameData::CoinCurrent(), 100 + c.paid);
    EXPECT_EQ(uitest::StoredCoins(), c.paid ? 100 + c.paid : uitest::StoredCoins());
    // Removed at once, so this row's manager and client are gone before the next row creates its
    // own.
    engine::DestroyImmediate(adsObj);
  }
  // The settings are global; the defaults go back in so later tests do not inherit the shortened
  // ad.
  clients::ClientSettings::Set(clients::ClientSettings{});
}

// ---- The switch ---------------------------------------------------------------------------------

TEST_F(PopupSkinTest, TheSwitchIgnoresTapsUntilItsAnimationHasCompleted) {
  PopupSkin* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->tapType, TapType::Tap_SKIN);
  // Two taps without a frame between them. Had the second one counted, the player type would have
  // gone back to the mother.
  screen->OnChangePlayer();
  screen->OnChangePlayer();  // ignored: the animation still plays
  EXPECT_EQ(screen->playerChangeType, PlayerChangeType::PLAYER_CHANGE_DAUGHTER);
  EXPECT_FALSE(screen->canChangePlayer);
  EXPECT_EQ(screen->tapType, TapType::Tap_SKIN) << "the tab changes only when the animation ends";
  // canChangePlayer turning true again marks the end of the animation, and by then the tab, the
  // visible figure and the daughter's list must all have changed.
  ASSERT_TRUE(StepUntil([&] { return screen->canChangePlayer; }, 300));
  EXPECT_EQ(screen->tapType, TapType::Tap_DAUGHTERS_SKIN);
  EXPECT_TRUE(Shown(screen->playerDaughterSkin));
  EXPECT_FALSE(Shown(screen->playerSkin));
  EXPECT_FALSE(screen->listDaughterSkinItems.empty());
  // A tap after the end is accepted and leads back to the mother's outfits.
  screen->OnChangePlayer();
  ASSERT_TRUE(StepUntil([&] { return screen->canChangePlayer; }, 300));
  EXPECT_EQ(screen->tapType, TapType::Tap_SKIN);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupSkinTest, BelowTheOutfitLevelOnlyThePinTabOpensWithTheLockShowingTheLevel) {
  // One level under the threshold, the highest level at which outfits are still locked.
  GameData::LevelCurrent(Config::LevelShowSkinCount() - 1);
  PopupSkin* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->tapType, TapType::Tap_PIN_SKIN);
  EXPECT_TRUE(Shown(screen->btnLock));
  EXPECT_EQ(screen->txtUnlock->text(), "Level " + std::to_string(Config::LevelShowSkinCount()));
  EXPECT_TRUE(Shown(screen->contentSkinPinBoard));
  EXPECT_FALSE(Shown(screen->btnFreeCoin));
  // The pin tab lists the whole shipped catalogue, owned or not.
  EXPECT_EQ(screen->listSkinPinItems.size(), SkinPinResources::Instance().GetAllSkin().size());
}

// Every record the random purchase can draw from the shipped catalogues has a price of its own.
TEST_F(PopupSkinTest, EveryShippedCandidateOfTheRandomPurchaseHasAPrice) {
  // An empty catalogue would let the loops below pass without checking a single record.
  ASSERT_FALSE(SkinResources::Instance().GetAllSkin().empty());
  ASSERT_FALSE(SkinPinResources::Instance().GetAllSkin().empty());
  // Records gained by daily reward, gift code or ad are not part of the random purchase and may
  // have no price. The lambda is generic so that it serves both outfit and pin records; pins
  // additionally leave out those from the gift box.
  auto candidate = [](const auto* r) { return !r->isDailyReward && !r->isGiftCode && !r->isWatchVideo; };
  for (const SkinData* r : SkinResources::Instance().GetAllSkin())
    if (candidate(r)) {
      EXPECT_GT(r->coin, 0) << r->id;
    }
  for (const SkinData* r : Pellar_Tavlin::Data::SkinDaughterResources::Instance().GetAllSkin())
    if (candidate(r)) {
      EXPECT_GT(r->coin, 0) << r->id;
    }
  for (const SkinPinData* r : SkinPinResources::Instance().GetAllSkin())
    if (candidate(r) && !r->isGiftBox) {
      EXPECT_GT(r->coin, 0) << r->id;
    }
}

TEST_F(PopupSkinTest, Screenshots) {
  // Without the variable the test is reported as skipped, so an ordinary run writes no pictures.
  if (!std::getenv("NESTWICK_SHOTS")) GTEST_SKIP() << "NESTWICK_SHOTS names no folder";
  GameData::CoinCurrent(700);
  // A few owned and worn pieces, as a player has them.
  SkinResources::Instance().SetIsHasSkin("mom_hat_1");
  GameData::HatSkinID("mom_hat_1");
  SkinResources::Instance().SetIsHasSkin("mom_shirt_2");
  GameData::ShirtSkinID("mom_shirt_2");
  Pellar_Tavlin::Data::SkinDaughterResources::Instance().SetIsHasSkin("girl_hat_1");
  GameData::HatDaughterSkinID("girl_hat_1");
  SkinPinResources::Instance().SetIsHasSkin("pin_01");
  GameData::IDPinSkinCurrent("pin_01");
  PopupSkin* screen = Open();
  ASSERT_NE(screen, nullptr);
  Frames(30);
  uitest::Shot("popup_skin_outfits");
  screen->OnTapClotheSkin(1);
  Frames(5);
  uitest::Shot("popup_skin_shirts");
  screen->OnTabPinSkin();
  Frames(5);
  uitest::Shot("popup_skin_pins");
  screen->OnChangePlayer();
  // The picture waits for the switch to finish, since the daughter's tab is not shown before that.
  ASSERT_TRUE(StepUntil([&] { return screen->canChangePlayer; }, 300));
  Frames(5);
  uitest::Shot("popup_skin_daughter");
}

}  // namespace
