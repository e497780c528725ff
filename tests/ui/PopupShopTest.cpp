// The shop and the chest information screen over the game's own templates and chest catalogue
// (wooden 300, silver 800, golden 2000 coins). Buying: exact coins leave 0, short coins or a closed
// album change nothing, the coins and the waiting chest are stored before the chest-opening screen
// reads them, and a bought chest joins those already waiting. The lock note rises once per rise. Free
// coins come only from a watched ad. The information screen buys without the album check and without
// the purchase event. With NESTWICK_SHOTS naming a folder each screen is drawn there.
#include <cstdlib>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "tests/support/LevelComponents.h"
#include "tests/support/TestAds.h"
#include "core/Catalogue.h"
#include "core/Random.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/CardResource.h"
#include "home/HomeCardDataResources.h"
#include "home/PopupChestOpen.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/ui/Button.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"
#include "services/AdsManager.h"
#include "services/ServiceSettings.h"
#include "ui/ChestItem.h"
#include "ui/CoinDisplay.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/PopupChestInfo.h"
#include "ui/PlayerSkin.h"
#include "ui/PopupShop.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Control::AdsManager;
using Pellar_Tavlin::Control::ServiceSettings;
using Pellar_Tavlin::Data::CardResource;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::DataParam;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::HomeCardDataResources;

namespace {

// Waits are counted in frames at 60 to the second, so 10 * kSecond below is a limit of 600 frames.
constexpr int kSecond = 60;  // frames
// Slot 0 is a filler, so a chest's order (1..3) indexes its price directly. The tests also use
// these values to set the coins to exactly one chest's price.
constexpr int32_t kPrice[] = {0, 300, 800, 2000};  // by chest order, as the catalogue sells them

// The chests the chest-opening screen found waiting when it opened, by order (1..3): the one it
// opened at once plus those left on its stack.
struct Seen {
  // Slot 0 stays unused so that an order is its own index. Total leaves that slot out.
  int32_t chests[4] = {};
  int32_t Total() const { return chests[1] + chests[2] + chests[3]; }
};

// Each test starts with the album open, no coins, one album card and no popup shown. The tests
// press the real buttons, then read the popups' own fields, GameData and the stored coins.
class PopupShopTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;
  // The fixture owns the database while Catalogues is handed only a raw pointer, so TearDown has
  // to clear that pointer before this member is destroyed.
  std::unique_ptr<engine::AssetDatabase> assets;
  // Counts runs of the close callback that ShowShop passes. Openings made through another route
  // leave it alone.
  int backs = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    // The shipped chest catalogue and settings (which name the tutorial level).
    if (!registry.Find("PlayerSkinUI")) Pellar_Tavlin::Data::RegisterOutfitComponents(registry);
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Pellar_Tavlin::Data::Catalogues::UseDatabase(assets.get());
    // The multiplier is a static shared between tests and some of them set it to 2, so it is put
    // back to 1 here and again in TearDown.
    DataParam::coinX2Value = 1;
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupShopPrefab = GameTemplate("popup_shop");
    popups->popupChestInfoPrefab = GameTemplate("popup_chest_info");
    popups->popupChestOpenPrefab = GameTemplate("popup_chest_open");
    HomeCardDataResources::SupplyGameData();
    GameData::NumCardAlbumCurrent(1);
    // The fixed seed makes whatever draws from this generator repeat from run to run.
    Orvek::Common::Rand::ThreadSafe().Reinitialise(5);
    Open(true);
    GameData::CoinCurrent(0);
  }
  void TearDown() override {
    DataParam::coinX2Value = 1;
    Pellar_Tavlin::Data::Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  // Chests on sale from the album level on, or before it.
  static void Open(bool open) {
    // Clearing the separate unlock flag leaves the level alone to decide. A test that wants the
    // flag must therefore set it after calling Open, not before.
    GameData::IsShowAlbumUnlock(false);
    GameData::LevelCurrent(open ? Config::LevelShowAlbum() : Config::LevelShowAlbum() - 1);
  }
  // A scroll of 1 shows the top of the list and 0 the bottom. The shop object is kept between
  // openings, so a pointer returned earlier still serves after the shop is closed and shown again.
  PopupShop* ShowShop(float scroll = 1.0f) {
    popups->ShowPopupShop([this] { ++backs; }, scroll);
    return popups->popupShopHandler.get();
  }
  // Relies on the list running in chest order from 1, so order 3 is element 2. An order outside
  // the list makes at() throw instead of reading past the end.
  static ChestItem* Item(PopupShop* shop, int order) {
    return shop->listChestItems.at(static_cast<size_t>(order - 1)).get();
  }
  // Finds the chest picture through its ChestInfoButton and returns the button on the same object,
  // whose press opens the information screen. The result is null when the item has no such
  // picture.
  static ButtonBase* Picture(PopupShop* shop, int order) {
    auto* picture = Item(shop, order)->gameObject()->GetComponentInChildren<ChestInfoButton>();
    return picture ? picture->gameObject()->GetComponent<ButtonBase>() : nullptr;
  }
  // The sprite on the buy button is how an item shows whether the coins suffice; compare it with
  // the item's _imgActive or _imgNotActive.
  static engine::SpriteRef Look(ChestItem* item) { return item->_btnBuy->gameObject()->GetComponent<engine::Image>()->sprite; }
  // The handler can still point to a screen that has been left, so only an active one counts as
  // open. Null means it was not shown or is hidden again.
  PopupChestOpen* ChestOpen() const {
    PopupChestOpen* p = popups->popupChestOpenHandler.get();
    return p && p->gameObject()->activeSelf() ? p : nullptr;
  }
  // Adds the chest being opened to those left on the stack. With order 1 open and 1 and 2 on the
  // stack, the counts are two of order 1 and one of order 2, Total 3.
  static Seen SeenBy(PopupChestOpen* p) {
    Seen seen;
    seen.chests[p->_orderChestOpen] += 1;
    // The loop pops a copy, so the screen's own stack is left intact for the rest of the test.
    for (std::stack<int32_t> left = p->_stackChest; !left.empty(); left.pop()) seen.chests[left.top()] += 1;
    return seen;
  }
  // Sums the stored counts. Once the opening screen is up, the chest it has taken is no longer
  // among them.
  static int32_t Waiting() { return GameData::NumChest1Open() + GameData::NumChest2Open() + GameData::NumChest3Open(); }
};

TEST_F(PopupShopTest, TheShopBuysAChestOnlyWhenTheAlbumIsOpenAndTheCoinsCoverThePrice) {
  struct Case {
    const char* name;
    int order;
    int32_t coins;
    bool levelOpen;
    bool unlockedOtherwise;
    bool bought;
  };
  // Each refusal has a single cause: 799 against 800, 0 against 300, or 5000 coins with the album
  // closed. The last case is below the album level and buys only through the unlock flag.
  const Case cases[] = {
      {"exact coins", 1, 300, true, false, true},
      {"more than enough", 3, 2500, true, false, true},
      {"one coin short", 2, 799, true, false, false},
      {"no coins", 1, 0, true, false, false},
      {"album closed", 1, 5000, false, false, false},
      {"album unlocked before its level", 2, 800, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.levelOpen);
    // Has to follow Open, which resets this flag to false.
    GameData::IsShowAlbumUnlock(c.unlockedOtherwise);
    GameData::CoinCurrent(c.coins);
    // Stores the starting coins, so that after a refused purchase the stored value can be compared
    // with this case's coins and not with what an earlier case left.
    Pellar_Tavlin::Control::DataController::SaveCoinCurrent();
    // The log keeps growing over the cases, so the purchase is judged by the difference from this
    // count.
    const int purchases = uitest::LoggedEvents("chest_purchase");
    PopupShop* shop = ShowShop();
    ASSERT_NE(shop, nullptr);
    ChestItem* item = Item(shop, c.order);
    ASSERT_EQ(item->_data._coin, kPrice[c.order]);
    EXPECT_EQ(item->_txtCoin->text(), std::to_string(kPrice[c.order]));
    // The look follows the coins alone: with the album closed and 5000 coins the button still
    // shows its active sprite, although the press is refused.
    EXPECT_EQ(Look(item), c.coins >= kPrice[c.order] ? item->_imgActive : item->_imgNotActive);

    item->_btnBuy->Press();
    // 300 - 300 leaves 0 and 2500 - 2000 leaves 500; a refusal keeps the coins whole.
    const int32_t left = c.bought ? c.coins - kPrice[c.order] : c.coins;
    EXPECT_EQ(GameData::CoinCurrent(), left);
    EXPECT_EQ(uitest::StoredCoins(), left) << "stored with the purchase";
    EXPECT_EQ(uitest::LoggedEvents("chest_purchase") - purchases, c.bought ? 1 : 0);
    PopupChestOpen* opening = ChestOpen();
    // Must stop the test on a mismatch, because the block below reads through this pointer.
    ASSERT_EQ(opening != nullptr, c.bought);
    // Only a closed album raises the note. Being short of coins leaves it hidden.
    EXPECT_EQ(shop->_lockChestDescreption->activeSelf(), !c.levelOpen && !c.unlockedOtherwise);
    if (c.bought) {
      Seen seen = SeenBy(opening);
      EXPECT_EQ(seen.chests[c.order], 1) << "the chest was waiting when the opening screen read the counts";
      EXPECT_EQ(seen.Total(), 1);
      // Leaving the opening screen refreshes the shop against the coins left.
      ASSERT_TRUE(StepUntil([&] { return opening->btnClose->gameObject()->activeInHierarchy(); }, 10 * kSecond));
      // Puts the coins back to exactly the price while the opening screen is still up. In the
      // first case they go 300, 0, 300, and since 300 covers 300 the refreshed item must show its
      // active sprite.
      GameData::CoinCurrent(kPrice[c.order]);
      opening->btnClose->Press();
      EXPECT_EQ(Look(item), item->_imgActive);
    } else {
      EXPECT_EQ(Waiting(), 0);
    }
    popups->HideAll();
    Frames(kSecond);
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupShopTest, ABoughtChestJoinsThoseAlreadyWaiting) {
  struct Case {
    int order;
    // Indexed by order like Seen::chests, with slot 0 unused.
    int32_t before[4];  // waiting by order before the purchase
  };
  // In the first case a wooden chest joins two wooden and one silver, so the screen sees three and
  // one, and three of those four stay stored. The last case starts with none and leaves none.
  const Case cases[] = {{1, {0, 2, 1, 0}}, {2, {0, 0, 1, 0}}, {3, {0, 1, 0, 1}}, {1, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("order " + std::to_string(c.order));
    GameData::NumChest1Open(c.before[1]);
    GameData::NumChest2Open(c.before[2]);
    GameData::NumChest3Open(c.before[3]);
    // Exactly the price, with the album left open by SetUp, so each of these purchases goes
    // through.
    GameData::CoinCurrent(kPrice[c.order]);
    PopupShop* shop = ShowShop();
    ASSERT_NE(shop, nullptr);
    Item(shop, c.order)->_btnBuy->Press();
    PopupChestOpen* opening = ChestOpen();
    ASSERT_NE(opening, nullptr);
    // The sum does not depend on which chest the screen chose to open first, so the expected
    // counts hold for any choice.
    const Seen seen = SeenBy(opening);
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(seen.chests[k], c.before[k] + (k == c.order ? 1 : 0)) << "chests of order " << k;
    // The screen opened one at once; the rest stay stored for later.
    EXPECT_EQ(Waiting(), seen.Total() - 1);
    popups->HideAll();
    // The chests left unopened are still stored, three of them after the first case, and have to
    // be cleared by hand.
    GameData::NumChest1Open(0);
    GameData::NumChest2Open(0);
    GameData::NumChest3Open(0);
    Frames(kSecond);
  }
}

TEST_F(PopupShopTest, TheLockNoteRisesOncePerRise) {
  Open(false);
  // Enough for the dearest chest, so the closed album is the only reason for a refusal.
  GameData::CoinCurrent(5000);
  PopupShop* shop = ShowShop();
  ASSERT_NE(shop, nullptr);
  engine::SceneObject* note = shop->_lockChestDescreption.get();
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->activeSelf()) << "hidden until a locked chest is tapped";
  // Taken before the first tap, because the later positions are measured from it: the rise starts
  // at rest - 0.15 and ends at rest + 50.
  const float rest = shop->_posLockDescreptionChestDefault.y;

  Item(shop, 1)->_btnBuy->Press();
  EXPECT_TRUE(note->activeSelf());
  EXPECT_TRUE(shop->_isMoveLockChestDescreption);
  EXPECT_NEAR(note->transform()->localPosition().y, rest - 0.15f, 1e-4f) << "starts just below its rest place";
  Frames(10);
  const float risen = note->transform()->localPosition().y;
  EXPECT_GT(risen, rest);
  // Taps while it rises, on any chest, change nothing.
  Item(shop, 1)->_btnBuy->Press();
  Item(shop, 3)->_btnBuy->Press();
  // No frame runs between the taps and this check, so the height must be unchanged. A restarted
  // rise would have put the note back at rest - 0.15.
  EXPECT_FLOAT_EQ(note->transform()->localPosition().y, risen);

  // Starts at 10 to count the frames already run above. The limit of 120 ends the loop if the note
  // stays up, and the check after it then fails.
  int frames = 10;
  while (note->activeSelf() && frames < 2 * kSecond) {
    const float y = note->transform()->localPosition().y;
    runtime.Frame(uitest::kFrame);
    ++frames;
    // Heights are compared only while the note is still up, so the frame that hides it is left
    // out.
    if (note->activeSelf()) {
      ASSERT_GE(note->transform()->localPosition().y, y) << "frame " << frames;
    }
  }
  EXPECT_FALSE(note->activeSelf());
  EXPECT_FALSE(shop->_isMoveLockChestDescreption);
  // 45 frames at 60 a second make 0.75 s, with two frames of tolerance either way.
  EXPECT_NEAR(frames, 45, 2) << "0.75 s";
  // The note is left at the top of its rise when it hides, so the next tap has to set the starting
  // height again.
  EXPECT_NEAR(note->transform()->localPosition().y, rest + 50.0f, 1e-3f);

  // A tap after it hid raises it again from the start.
  Item(shop, 2)->_btnBuy->Press();
  EXPECT_TRUE(note->activeSelf());
  EXPECT_NEAR(note->transform()->localPosition().y, rest - 0.15f, 1e-4f);
  EXPECT_EQ(GameData::CoinCurrent(), 5000);
  EXPECT_EQ(Waiting(), 0);
  EXPECT_EQ(uitest::LoggedEvents("chest_purchase"), 0);
}

TEST_F(PopupShopTest, EachOpeningBindsOnceShowsTheFreeCoinsAndScrollsWhereAsked) {
  // Set before the shop is shown, because the amount is written at the opening: 1000 * 2 gives
  // "+2000".
  DataParam::coinX2Value = 2;
  PopupShop* shop = ShowShop(0.0f);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->textFreCoin->text(), "+2000");
  auto* scroll = shop->_scrollView->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f) << "the album screens open the chests";
  shop->btnClose->Press();
  EXPECT_EQ(backs, 1);

  DataParam::coinX2Value = 1;
  // The second opening with the fixture's callback, which brings backs to 2.
  ShowShop(0.0f)->btnClose->Press();
  // From the coin counter: the top.
  engine::SceneObject* counterObj = engine::SceneObject::CreateUI("Counter");
  auto* counter = counterObj->AddComponent<Pellar_Tavlin::Other::CoinDisplay>();
  int counterBacks = 0;
  // This callback goes to the shop through the counter's own ShowPopupShop, in place of the one
  // ShowShop passes.
  counter->ActionClose([&] { ++counterBacks; });
  counter->ShowPopupShop();
  ASSERT_TRUE(shop->gameObject()->activeSelf());
  EXPECT_EQ(shop->textFreCoin->text(), "+1000");
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);
  // The same shop object served all three openings. A listener added at each one would run the
  // close callback three times for one press.
  EXPECT_EQ(shop->btnClose->onClick.GetListenerCount(), 1) << "three openings, one binding";
  EXPECT_EQ(shop->btnFreeCoin->onClick.GetListenerCount(), 1);
  shop->btnClose->Press();
  EXPECT_EQ(counterBacks, 1);
  // Still 2, because the third opening replaced the fixture's callback with the counter's.
  EXPECT_EQ(backs, 2);
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// The shop over the local ad stand-in.
class PopupShopAdsTest : public PopupShopTest {
 protected:
  // Null until StartAds is called, so a test has to start the ads before using it.
  AdsManager* ads = nullptr;

  void SetUp() override {
    PopupShopTest::SetUp();
    clients::ClientSettings::Set(testsupport::QuickAdSettings());
    testsupport::InstallAdIds();
  }
  // An ads front with its client; with fill 0 no ad ever loads.
  void StartAds(float fill) {
    // Starts from the settings SetUp installed and changes only the fill. The result must be set
    // before the ads start.
    clients::ClientSettings s = clients::ClientSettings::Current();
    s.ads.fill = fill;
    clients::ClientSettings::Set(s);
    ads = testsupport::StartAds();
    // With a fill the helper waits until an ad is ready, for at most 600 frames. With none it lets
    // a second pass, so an ad loading by mistake would have time to show.
    if (fill > 0) ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, 10 * kSecond));
    else Frames(kSecond);
    ASSERT_EQ(ads->IsLoaded(), fill > 0);
  }
};

TEST_F(PopupShopAdsTest, FreeCoinsComeOnlyFromAWatchedAd) {
  DataParam::coinX2Value = 2;
  StartAds(1);
  ASSERT_EQ(AdsManager::Instance(), ads);
  PopupShop* shop = ShowShop();
  ASSERT_NE(shop, nullptr);
  ChestItem* wooden = Item(shop, 1);
  // With no coins the wooden chest starts out unaffordable, so the active sprite seen later can
  // only come from a refresh.
  ASSERT_EQ(Look(wooden), wooden->_imgNotActive);
  auto& mediation = clients::AdMediationClient::Instance();

  // Closed before the end: nothing, though the ad's close reached the shop (the next ad loads after).
  shop->btnFreeCoin->Press();
  // The ad takes some frames to appear, and its close button can be reached only once Showing
  // returns it.
  ASSERT_TRUE(StepUntil([&] { return mediation.Showing() != nullptr; }, kSecond));
  mediation.Showing()->CloseButton()->GetComponent<engine::Button>()->Press();
  // The drop to not loaded followed by loaded again shows that the first ad was used up and a
  // second is ready. The coins are checked after that, and the next press needs the new ad.
  ASSERT_TRUE(StepUntil([&] { return !ads->IsLoaded(); }, kSecond));
  ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, 3 * kSecond));
  EXPECT_EQ(GameData::CoinCurrent(), 0);
  EXPECT_EQ(uitest::StoredCoins(), 0);

  // Watched to the end: 1000 times the multiplier, stored, and the chest views follow.
  shop->btnFreeCoin->Press();
  // Nobody closes this ad; the coins arrive when it has run to its end.
  ASSERT_TRUE(StepUntil([&] { return GameData::CoinCurrent() > 0; }, 3 * kSecond));
  EXPECT_EQ(GameData::CoinCurrent(), 2000);
  EXPECT_EQ(uitest::StoredCoins(), 2000);
  EXPECT_EQ(Look(wooden), wooden->_imgActive) << "the chest views follow the new coins";
  // Two more seconds give a second payment time to show up.
  Frames(2 * kSecond);
  EXPECT_EQ(GameData::CoinCurrent(), 2000) << "paid once";
  EXPECT_EQ(Waiting(), 0);
  EXPECT_EQ(uitest::LoggedEvents("chest_purchase"), 0);
}

TEST_F(PopupShopAdsTest, NoAdReadyGivesNothing) {
  StartAds(0);
  PopupShop* shop = ShowShop();
  ASSERT_NE(shop, nullptr);
  shop->btnFreeCoin->Press();
  // As long as the watched ad was given to pay out, so a late payment would be noticed.
  Frames(3 * kSecond);
  EXPECT_EQ(GameData::CoinCurrent(), 0);
  EXPECT_EQ(uitest::StoredCoins(), 0);
  EXPECT_TRUE(shop->gameObject()->activeSelf());
}

TEST_F(PopupShopTest, TheInformationScreenShowsTheChestAndItsSampleCards) {
  struct Case {
    int order;
    const char* term;
    const char* cards;
    const char* first;   // sprite of the first sample card
    const char* second;
  };
  const Case cases[] = {{1, "Txt_Card_Wood", "2", "card_class_1", "card_class_2"},
                        {2, "Txt_Card_Silver", "4", "card_class_2", "card_class_3"},
                        {3, "Txt_Card_Gold", "8", "card_class_4", "card_class_5"}};
  // 800 covers the wooden chest and exactly covers the silver one, but not the golden at 2000, so
  // both button looks occur in the loop.
  GameData::CoinCurrent(800);
  PopupShop* shop = ShowShop();
  ASSERT_NE(shop, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE("order " + std::to_string(c.order));
    ButtonBase* picture = Picture(shop, c.order);
    ASSERT_NE(picture, nullptr);
    picture->Press();
    PopupChestInfo* info = popups->popupChestInfoHandler.get();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->_chestData._order, c.order);
    EXPECT_EQ(info->_txtNameLocalize->Term(), c.term);
    EXPECT_EQ(info->_imgChest->sprite, CardResource::Instance().GetChestByOrder(c.order)->_image);
    EXPECT_EQ(info->_txtNumCard->text(), c.cards);
    EXPECT_EQ(info->_imgCard1->sprite, engine::Sprites::Find(c.first));
    EXPECT_EQ(info->_imgCard2->sprite, engine::Sprites::Find(c.second));
    EXPECT_EQ(info->_txtCoin->text(), std::to_string(kPrice[c.order]));
    EXPECT_EQ(info->_imgBtnBuyCoin->sprite, 800 >= kPrice[c.order] ? info->_spriteActive : info->_spriteNotActive);
    // Holds for the golden chest too, which 800 coins cannot buy: short coins change the sprite
    // but do not disable the button.
    EXPECT_TRUE(info->btnBuyCoin->interactable());
    info->btnClose->Press();
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_EQ(GameData::CoinCurrent(), 800) << "looking buys nothing";
  }
  // A chest of another order leaves the sample cards as they were.
  Pellar_Tavlin::Data::CardChestData odd = *CardResource::Instance().GetChestByOrder(3);
  // The record was copied by value, so changing its order leaves the catalogue's own entry as it
  // was.
  odd._order = 4;
  popups->ShowPopupChestInfo(&odd);
  PopupChestInfo* info = popups->popupChestInfoHandler.get();
  // These are the golden chest's sample cards, still in place from the last round of the loop.
  EXPECT_EQ(info->_imgCard1->sprite, engine::Sprites::Find("card_class_4"));
  EXPECT_EQ(info->_imgCard2->sprite, engine::Sprites::Find("card_class_5"));
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupShopTest, TheInformationScreenBuysWithoutTheAlbumCheckOrThePurchaseEvent) {
  Open(false);
  GameData::NumChest2Open(1);
  // 1599 - 800 leaves 799, one coin short of a second silver chest, which the reopened screen
  // below depends on.
  GameData::CoinCurrent(1599);
  Pellar_Tavlin::Control::DataController::SaveCoinCurrent();
  PopupShop* shop = ShowShop();
  ASSERT_NE(shop, nullptr);
  Picture(shop, 2)->Press();
  PopupChestInfo* info = popups->popupChestInfoHandler.get();
  ASSERT_NE(info, nullptr);

  info->btnBuyCoin->Press();
  EXPECT_EQ(GameData::CoinCurrent(), 799);
  EXPECT_EQ(uitest::StoredCoins(), 799);
  EXPECT_EQ(uitest::LoggedEvents("chest_purchase"), 0);
  EXPECT_FALSE(shop->_lockChestDescreption->activeSelf()) << "no album check here";
  PopupChestOpen* opening = ChestOpen();
  ASSERT_NE(opening, nullptr);
  // One waiting plus one bought. SeenBy counts both the chest being opened and the one left on the
  // stack.
  EXPECT_EQ(SeenBy(opening).chests[2], 2) << "joined the silver chest already waiting";
  EXPECT_FALSE(info->btnBuyCoin->interactable()) << "one purchase per opening";
  info->btnBuyCoin->Press();
  EXPECT_EQ(GameData::CoinCurrent(), 799);

  // Leaving the chest-opening screen takes the information screen down with it.
  ASSERT_TRUE(StepUntil([&] { return opening->_btnTapNext->gameObject()->activeInHierarchy() ||
                                     opening->btnClose->gameObject()->activeInHierarchy(); },
                        10 * kSecond));
  // Called directly because it serves both states the wait accepts: cards still to be tapped
  // through, or the close button already showing.
  opening->Back();
  EXPECT_FALSE(info->gameObject()->activeSelf());
  EXPECT_EQ(GameData::NumChest2Open(), 1) << "the chest not opened stays waiting";

  // Opened again with short coins: the button is back on, and pressing it changes nothing.
  Picture(shop, 2)->Press();
  ASSERT_TRUE(info->gameObject()->activeSelf());
  // Each opening enables the button again. The short coins show only in the sprite checked next.
  EXPECT_TRUE(info->btnBuyCoin->interactable());
  EXPECT_EQ(info->_imgBtnBuyCoin->sprite, info->_spriteNotActive);
  info->btnBuyCoin->Press();
  EXPECT_EQ(GameData::CoinCurrent(), 799);
  EXPECT_EQ(GameData::NumChest2Open(), 1);
  EXPECT_EQ(ChestOpen(), nullptr);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupShopTest, Screenshots) {
  if (!std::getenv("NESTWICK_SHOTS")) GTEST_SKIP() << "NESTWICK_SHOTS names no folder";
  l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
  if (const char* language = std::getenv("NESTWICK_SHOTS_LANGUAGE")) l10n::LocalizationManager::SetLanguage(language);
  // Covers the wooden and silver chests but not the golden, so both button looks are in the
  // picture.
  GameData::CoinCurrent(1200);
  PopupShop* shop = ShowShop(1.0f);
  ASSERT_NE(shop, nullptr);
  Frames(30);
  uitest::Shot("popup_shop");
  // Initialising the open shop again with scroll 0 moves it to the bottom. No callback is needed,
  // as the shop is not closed after this.
  shop->Initialize(nullptr, 0.0f);
  Open(false);
  Item(shop, 2)->_btnBuy->Press();
  // 20 frames into a rise of about 45, so the note is still visible when the picture is taken.
  Frames(20);
  uitest::Shot("popup_shop_bottom_locked");
  // Longer than the rest of the rise, so the note is hidden before the information screen is
  // drawn.
  Frames(kSecond);
  Picture(shop, 2)->Press();
  Frames(30);
  uitest::Shot("popup_chest_info");
}

}  // namespace
