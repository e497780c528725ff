// The album screens and home cards over their real templates: the collection grid (rows of three,
// locked covers with their room level and deaf to taps, a completed album rewarded once), the token
// catch-up on opening, the home-card count following its notification, the album book's page flips
// (wrap-around, a flip during a flip ignored, buttons only with several albums), the new marks
// acknowledged on close, the token rates, and the home-card picker (closing at once when nothing
// can be picked; pulsing places then empty ones; the last pick closing it).
#include <memory>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "home/CardResource.h"
#include "home/HomeCardDataResources.h"
#include "home/PopupCardAlbum.h"
#include "home/PopupCardCollection.h"
#include "home/PopupCardToken.h"
#include "home/PopupWinCard.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/l10n/Localize.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/GamePopup.h"
#include "ui/PopupCardReward.h"

using namespace Pellar_Tavlin::UI;
using namespace Pellar_Tavlin::Data;

namespace {

class CardCollectionTest : public uitest::ScreenTest {
 protected:
  // Opens the screens and keeps a handler to each. The tests read a screen through its handler,
  // which stays null until that screen is first shown.
  GamePopup* registryPopup = nullptr;
  // Names of the close callbacks in the order they ran, so a comparison with the whole list also
  // catches a callback that runs twice.
  std::vector<std::string> calls;

  void SetUp() override {
    ScreenTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    registryPopup = root->AddComponent<GamePopup>();
    registryPopup->popupCardCollectionPrefab = GameTemplate("popup_card_collection");
    registryPopup->popupCardAlbumPrefab = GameTemplate("popup_card_album");
    registryPopup->popupCardRewardPrefab = GameTemplate("popup_card_reward");
    registryPopup->popupWinCardPrefab = GameTemplate("popup_win_card");
    registryPopup->popupNewCardPrefab = GameTemplate("popup_new_card");
    registryPopup->popupCardTokenPrefab = GameTemplate("popup_card_token");
    auto rates = std::make_unique<HomeCardDataResources>();
    // A card of class s is worth 5 * s tokens: 5 for class 1, up to 25 for class 5.
    for (int32_t s = 1; s <= 5; ++s) rates->listCardReward.push_back({s, 5 * s});
    Catalogue<HomeCardDataResources>::Set(std::move(rates));
    HomeCardDataResources::SupplyGameData();
  }
  // `albums` albums of `cards` one-star cards each, unlocking at room levels 1, 2, 3, ...
  void Install(int albums, int cards) {
    // Album ids count from 1 and card ids from 0, so the first card of the second album is
    // "album2_card0". Call this before taking references through Album(), which point into the
    // installed catalogue.
    auto c = std::make_unique<CardResource>();
    for (int a = 0; a < albums; ++a) {
      CardAlbum album;
      album._id = "album" + std::to_string(a + 1);
      album._name = "Garden";
      album._order = a + 1;
      album._levelRoom = a + 1;
      album._coinValue = 100;
      album._image = engine::Sprites::Find("card_cover_garden");
      for (int i = 0; i < cards; ++i) {
        CardData d;
        d._id = album._id + "_card" + std::to_string(i);
        // There are nine picture names in use, so the tenth card (i = 9) takes the first one
        // again.
        d._image = engine::Sprites::Find("card_garden_0" + std::to_string(1 + i % 9));
        album.listCardData.push_back(d);
      }
      c->listCardAlbum.push_back(album);
    }
    c->listRatioCardNoHave = {0, 0, 0, 0, 0};
    Catalogue<CardResource>::Set(std::move(c));
  }
  const CardAlbum& Album(int i) { return CardResource::Instance().listCardAlbum[static_cast<size_t>(i)]; }
  std::function<void()> Called(const char* name) {
    return [this, name] { calls.push_back(name); };
  }
  // Both overloads also answer false for null, so EXPECT_FALSE(OnScreen(...)) holds for a screen
  // that was never created as well as for a hidden one.
  static bool OnScreen(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool OnScreen(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  PopupCardCollection* OpenCollection() {
    registryPopup->ShowPopupCardCollection(Called("collection closed"));
    return registryPopup->popupCardCollectionHandler.get();
  }
  // The album is chosen through the stored selection, not through an argument, so the id has to be
  // written before the screen is shown.
  PopupCardAlbum* OpenAlbum(const std::string& id) {
    GameData::IdCardAlbumSelect(id);
    registryPopup->ShowPopupCardAlbum(Called("album closed"));
    return registryPopup->popupCardAlbumHandler.get();
  }
};

TEST_F(CardCollectionTest, TheGridShowsEachCoverAsLockedInProgressOrCompleteAndRewardsOnce) {
  Install(7, 3);
  GameData::NumCardAlbumCurrent(2);
  Album(1).listCardData[0].NumCurrent(1);
  // The counts are set before the collection opens, because completion and the reward are decided
  // while the covers are being shown.
  for (const CardData& c : Album(0).listCardData) c.NumCurrent(1);  // album 1 all owned
  PopupCardCollection* p = OpenCollection();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->_containBoard->childCount(), 3) << "seven albums make three rows";
  ASSERT_EQ(p->_listAlbumItem.size(), 7u);
  // Seven albums fill 3 + 3 + 1 places. The last row still has three items, and passing true also
  // returns the two hidden ones, which _listAlbumItem leaves out.
  std::vector<AlbumItem*> lastRow = p->_containBoard->GetChild(2)->gameObject()->GetComponentsInChildren<AlbumItem>(true);
  ASSERT_EQ(lastRow.size(), 3u);
  EXPECT_TRUE(lastRow[0]->gameObject()->activeSelf());
  EXPECT_FALSE(lastRow[1]->gameObject()->activeSelf());
  EXPECT_FALSE(lastRow[2]->gameObject()->activeSelf());

  AlbumItem* done = p->_listAlbumItem[0].get();
  EXPECT_TRUE(Album(0).IsComplete()) << "a full album is completed when its cover shows";
  PopupCardReward* reward = registryPopup->popupCardRewardHandler.get();
  ASSERT_TRUE(OnScreen(reward));
  EXPECT_EQ(reward->_imgAlbum->sprite, Album(0)._image);
  EXPECT_EQ(reward->_coinReward, 100) << "the album's prize";
  // The cover keeps its progress display during the opening that completes the album; the complete
  // look is checked on the next opening.
  EXPECT_TRUE(OnScreen(done->_processObj));

  AlbumItem* progress = p->_listAlbumItem[1].get();
  EXPECT_TRUE(OnScreen(progress->_processObj));
  EXPECT_EQ(progress->_txtProcess->text(), "1/3");
  EXPECT_NEAR(progress->_imgProcessBar->fillAmount, 1.0f / 3.0f, 1e-5f);

  // Only two albums are open, so index 4 is locked. Its label gives the room level set by Install,
  // 4 + 1 = 5.
  AlbumItem* locked = p->_listAlbumItem[4].get();
  EXPECT_TRUE(OnScreen(locked->_lockObj));
  EXPECT_EQ(locked->_txtLevelLock->GetParameterValue("Value"), std::optional<std::string>("5"));
  locked->_btnClick->Press();
  EXPECT_EQ(registryPopup->popupCardAlbumHandler.get(), nullptr) << "a locked cover ignores taps";

  // The completion stored by the first opening must now give the complete cover and no second
  // reward.
  registryPopup->HideAll();
  p = OpenCollection();
  EXPECT_TRUE(OnScreen(p->_listAlbumItem[0]->_completeObj));
  EXPECT_FALSE(OnScreen(registryPopup->popupCardRewardHandler.get())) << "rewarded once";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(CardCollectionTest, OpeningTurnsExtraCopiesIntoTokensAndTheCountFollowsHomeCards) {
  Install(1, 3);
  Album(0).listCardData[1].NumCurrent(4);
  GameData::IsNewAlbumUnlock(true);
  // Opening does the conversion by itself: of four copies one stays and three are exchanged. It
  // also clears the flag for a newly unlocked album.
  PopupCardCollection* p = OpenCollection();
  EXPECT_EQ(GameData::CardTokenCount(), 15) << "three extra copies at 5 a copy";
  EXPECT_EQ(Album(0).listCardData[1].NumCurrent(), 1);
  EXPECT_FALSE(GameData::IsNewAlbumUnlock());
  EXPECT_EQ(p->txtHomeCardCount->text(), "0");
  GameData::HomeCardCount(3);
  EXPECT_EQ(p->txtHomeCardCount->text(), "3");
  p->btnClose->Press();
  EXPECT_EQ(calls, std::vector<std::string>{"collection closed"});
  // The count changes again after closing, and the label must keep its old value. This shows that
  // closing ends the subscription that updated it from 0 to 3 above.
  GameData::HomeCardCount(5);
  EXPECT_EQ(p->txtHomeCardCount->text(), "3") << "a closed collection no longer listens";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(CardCollectionTest, PagesFlipWithWrapAroundAndASecondFlipDuringOneIsIgnored) {
  Install(3, 10);
  GameData::NumCardAlbumCurrent(3);
  // The album is opened directly here. Going through the collection first would turn the second
  // copy into tokens, and the label would no longer read X2.
  Album(2).listCardData[0].NumCurrent(2);
  PopupCardAlbum* p = OpenAlbum("album3");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(OnScreen(p->_btnNext));
  EXPECT_EQ(p->_orderCurrent, 3);
  EXPECT_EQ(p->_listCardItem.size(), 10u);
  EXPECT_EQ(p->_listCardItem[0]->_txtNum->text(), "X2");
  Frames(40);  // past the entrance
  uitest::Shot("card_album");

  // The order number changes as soon as the flip starts, before any frame runs. If the second call
  // were accepted, it would already read 2.
  p->ShowNextAlbum();
  EXPECT_EQ(p->_orderCurrent, 1) << "the next page after the last is the first";
  p->ShowNextAlbum();
  EXPECT_EQ(p->_orderCurrent, 1) << "tapped during the flip: ignored";
  // Despite its name, this flag is true when the page can be flipped again, so waiting for it
  // means waiting for the end of the flip. The stored selection is checked only after that.
  ASSERT_TRUE(StepUntil([&] { return p->_cantClickFlipPage; }, 120));
  EXPECT_EQ(GameData::IdCardAlbumSelect(), "album1");

  p->ShowPreviouAlbum();
  ASSERT_TRUE(StepUntil([&] { return p->_cantClickFlipPage; }, 120));
  EXPECT_EQ(p->_orderCurrent, 3) << "the previous page before the first is the last";
  EXPECT_EQ(Errors(), 0);

  registryPopup->HideAll();
  // The catalogue still holds three albums; the page buttons depend on how many are open, which is
  // now one.
  GameData::NumCardAlbumCurrent(1);
  p = OpenAlbum("album1");
  EXPECT_FALSE(OnScreen(p->_btnNext)) << "one album: no page buttons";
  EXPECT_FALSE(OnScreen(p->_btnPrev));
}

TEST_F(CardCollectionTest, NewMarksShowUntilTheCollectionClosesAfterShowingThem) {
  Install(1, 3);
  const CardData& card = Album(0).listCardData[0];
  card.NumCurrent(1);
  // The album is opened over the collection, and the two are closed in turn to show which of them
  // acknowledges the marks. Closing the album alone leaves the card new.
  PopupCardCollection* collection = OpenCollection();
  PopupCardAlbum* album = OpenAlbum("album1");
  EXPECT_TRUE(album->_listCardItem[0]->_imgNew->activeSelf());
  EXPECT_FALSE(album->_listCardItem[1]->_imgNew->activeSelf()) << "a missing card has no mark";
  album->btnClose->Press();
  EXPECT_FALSE(card.IsCheckedNew()) << "acknowledged only when the collection closes";
  collection->btnClose->Press();
  EXPECT_TRUE(card.IsCheckedNew());
  // A missing card is not acknowledged, so its mark is still to come when the first copy arrives.
  EXPECT_FALSE(Album(0).listCardData[1].IsCheckedNew());
  album = OpenAlbum("album1");
  EXPECT_FALSE(album->_listCardItem[0]->_imgNew->activeSelf());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(CardCollectionTest, TheTokenScreenShowsEachClassRate) {
  registryPopup->ShowPopupCardToken(nullptr);
  PopupCardToken* p = registryPopup->popupCardTokenHandler.get();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->listItem.size(), 5u);
  // Classes count from 1 and the list from 0, so class 3 is read at index 2 and shows "x15".
  for (int32_t s = 1; s <= 5; ++s) EXPECT_EQ(p->listItem[static_cast<size_t>(s - 1)]->txtCardToken->text(), "x" + std::to_string(5 * s));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(CardCollectionTest, ThePickerClosesAtOnceWhenNothingCanBePicked) {
  Install(1, 3);
  struct Case {
    const char* what;
    int32_t homeCards;
    bool complete;
  };
  // Each case fails just one condition: the first has missing cards but no home card to spend, the
  // second has two home cards but no missing card.
  for (const Case& c : {Case{"no home card", 0, false}, Case{"nothing missing", 2, true}}) {
    SCOPED_TRACE(c.what);
    // The list is shared by both rounds; without clearing it the second would also see the first
    // one's callback.
    calls.clear();
    GameData::HomeCardCount(c.homeCards);
    for (const CardData& card : Album(0).listCardData) card.NumCurrent(c.complete ? 1 : 0);
    GameData::IdCardAlbumSelect("album1");
    registryPopup->ShowPopupWinCard(Called("picker closed"));
    PopupWinCard* p = registryPopup->popupWinCardHandler.get();
    ASSERT_NE(p, nullptr);
    // No frame is stepped in between, so the picker is created, closes itself and runs its
    // callback before the show call returns.
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"picker closed"});
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(CardCollectionTest, ThePickerPulsesTheMissingCardsAndTheLastPickClosesIt) {
  Install(1, 10);
  // Cards 2, 5 and 9 stay missing, and the single home card can fill just one of them.
  for (int i = 0; i < 10; ++i)
    if (i != 2 && i != 5 && i != 9) Album(0).listCardData[static_cast<size_t>(i)].NumCurrent(1);
  GameData::HomeCardCount(1);
  GameData::IdCardAlbumSelect("album1");
  registryPopup->ShowPopupWinCard(Called("picker closed"));
  PopupWinCard* p = registryPopup->popupWinCardHandler.get();
  ASSERT_TRUE(OnScreen(p));
  ASSERT_EQ(p->_listCardItem.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    WinCardItem* place = p->_listCardItem[i].get();
    // Places are filled from the front and do not match card numbers: places 0, 1 and 2 offer
    // cards 2, 5 and 9, and the other seven stay in their default look.
    EXPECT_EQ(OnScreen(place->btnSellect), i < 3);
    EXPECT_EQ(OnScreen(place->modeDefault), i >= 3);
  }
  EXPECT_EQ(p->_listCardItem[0]->cardData, "album1_card2") << "missing cards in album order";

  // Choosing a place only opens the detail. The home card is spent and the copy added by the
  // button there, so place 1 ends up giving card 5.
  p->_listCardItem[1]->Sellect();
  WinCardDetail* detail = p->_objCardDetail.get();
  ASSERT_TRUE(OnScreen(detail));
  detail->btnBuy->Press();
  EXPECT_FALSE(OnScreen(detail));
  EXPECT_EQ(GameData::HomeCardCount(), 0);
  EXPECT_EQ(Album(0).listCardData[5].NumCurrent(), 1);
  PopupNewCard* announce = registryPopup->popupNewCardHandler.get();
  ASSERT_TRUE(OnScreen(announce));
  EXPECT_EQ(announce->_cardId, "album1_card5");
  // With the last home card already spent, the picker still waits for the announcement to be
  // closed.
  EXPECT_TRUE(calls.empty());
  // Cards 2 and 9 are still missing at this point, so it is the empty home-card count that closes
  // the picker.
  announce->btnClose->Press();
  EXPECT_FALSE(OnScreen(p)) << "no home card left: the picker closes";
  EXPECT_EQ(calls, std::vector<std::string>{"picker closed"});
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
