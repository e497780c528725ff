// The race and album reward popups on the game's own templates: the race prize by position (below 1,
// first, last, past the list), one payout per opening however often claim or continue is tapped, the
// coins stored in the claim's own frame while the counter holds them back until 1 s, a prize without
// coins paying nothing even after a coin opening, and a popup taken down mid-payout leaving the coins
// stored and the counters showing them. The album prize: complete flag and coins stored as it opens,
// its analytics event, closing refused during the payout, an album without coins closing at once.
// Also the two information popups, and a screenshot of each popup when NESTWICK_SHOTS names a folder.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/CardData.h"
#include "live/RaceResource.h"
#include "ui/CoinDisplay.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/PopupCardInfo.h"
#include "ui/PopupCardReward.h"
#include "ui/PopupRaceInfo.h"
#include "ui/PopupRaceReward.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Data::CardAlbum;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::DataParam;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::RaceResource;
using Pellar_Tavlin::Data::RaceRewardData;
using Pellar_Tavlin::Other::CoinDisplay;
using Pellar_Tavlin::Other::CoinGeneration;

namespace {

constexpr int kSecond = 60;  // frames

// Each test gets a GamePopup on its own canvas with four templates, 1000 coins and a race of three
// prizes. A test opens a popup with ShowRace or ShowAlbum, presses its buttons or calls its
// methods, steps frames, then compares the balance, the stored coins, the counter's text and the
// closes count.
class RewardPopupsTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;
  CoinGeneration* flight = nullptr;
  // Counts the runs of the callback that ShowRace and ShowAlbum pass in. It grows across openings
  // within a test, so a second popup's close makes it 2 unless the test sets it back to 0.
  int closes = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    // The multiplier and the balance are static, so a value left by an earlier test would change
    // the sums below.
    DataParam::coinX2Value = 1;
    GameData::CoinCurrent(1000);
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupRaceRewardPrefab = GameTemplate("popup_race_reward");
    popups->popupCardRewardPrefab = GameTemplate("popup_card_reward");
    popups->popupRaceInfoPrefab = GameTemplate("popup_race_info");
    popups->popupCardInfoPrefab = GameTemplate("popup_card_info");
    flight = AddCoinFlight(root, popups, 5, 20);
    Prizes({{true, 500}, {true, 300}, {true, 100}});
  }
  void TearDown() override {
    // Two tests raise the multiplier to 2. Left there, it would double the prizes of tests that
    // run later.
    DataParam::coinX2Value = 1;
    ScreenTest::TearDown();
  }

  // Replaces the whole race entry in the catalogue, which takes ownership of the new one. List
  // order is finishing order, so entry 0 belongs to position 1. The bool says whether the prize
  // has coins: {false, 200} pays 0. Call it before ShowRace.
  static void Prizes(std::vector<RaceRewardData> list) {
    auto race = std::make_unique<RaceResource>();
    race->ListRewardData = std::move(list);
    Catalogue<RaceResource>::Set(std::move(race));
  }
  // The pointer is borrowed from the registry's handler, so it must not be used after the
  // registry's object is destroyed.
  PopupRaceReward* ShowRace(int32_t rank) {
    popups->ShowPopupRaceReward([this] { ++closes; }, rank);
    return popups->popupRaceRewardHandler.get();
  }
  // An album pays as it opens, before any button or frame, so the starting balance and multiplier
  // must be set before this call.
  PopupCardReward* ShowAlbum(CardAlbum* album) {
    popups->ShowPopupCardReward([this] { ++closes; }, album);
    return popups->popupCardRewardHandler.get();
  }
  // Asks for the state in the hierarchy, so an object under a hidden parent counts as hidden. A
  // null reference gives false.
  static bool OnScreen(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool OnScreen(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  static CoinDisplay* Counter(PopupBase* p) { return p->gameObject()->GetComponentInChildren<CoinDisplay>(); }
  // Reads the counter's label rather than the balance, since the two differ while coins are held
  // back. The fallback text makes a missing counter readable in a failed comparison.
  static std::string Shown(PopupBase* p) {
    CoinDisplay* c = Counter(p);
    return c && c->txtCoin ? c->txtCoin->text() : "(no counter)";
  }
  // Steps the frames of an entrance and a counter's first count.
  void Settle() { Frames(30); }
};

TEST_F(RewardPopupsTest, TheRacePrizeFollowsThePositionAndEitherButtonRecordsItTaken) {
  struct Case {
    int32_t rank;
    const char* shownRank;
    int32_t coins;  // -1: no prize
    int mark;       // index into ListTxtTopRank, -1 for none
  };
  // Three prizes: 500, 300, 100.
  const Case cases[] = {{-1, "0", -1, -1}, {0, "0", -1, -1}, {1, "1", 500, 0}, {3, "3", 100, 2}, {4, "4", -1, -1}};
  // Position 3 takes 100, lights only mark 2 and ends on 1100. Position 4 is past the list, so the
  // balance stays 1000, yet continue still records the reward as taken.
  for (const Case& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.rank));
    // The previous pass left this flag true, which would make the check after closing pass without
    // proving anything.
    GameData::IsGetRewardRace(false);
    GameData::CoinCurrent(1000);
    closes = 0;
    // Logged events add up over the loop, so this pass is judged by the difference from this
    // baseline.
    const int wins = uitest::LoggedEvents("race_event_win");
    PopupRaceReward* p = ShowRace(c.rank);
    ASSERT_NE(p, nullptr);
    // An assertion, because the loop further down indexes three marks.
    ASSERT_EQ(p->ListTxtTopRank.size(), 3u);
    EXPECT_EQ(p->_txtRank->text(), c.shownRank);
    const bool prize = c.coins >= 0;
    EXPECT_EQ(OnScreen(p->coinReward), prize);
    EXPECT_EQ(OnScreen(p->txtNoCoinReward), !prize);
    EXPECT_EQ(OnScreen(p->btnClaim.get()), prize);
    EXPECT_EQ(OnScreen(p->btnContinue.get()), !prize);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(OnScreen(p->ListTxtTopRank[static_cast<size_t>(i)]), i == c.mark) << "mark " << i;
    EXPECT_EQ(uitest::LoggedEvents("race_event_win") - wins, prize ? 1 : 0);
    if (prize) {
      EXPECT_EQ(p->_txtReward->text(), std::to_string(c.coins));
      p->btnClaim->Press();
      // A claimed prize closes the popup only after its payout, while continue without a prize
      // closes within the press.
      ASSERT_TRUE(StepUntil([&] { return closes > 0; }, 2 * kSecond));
    } else {
      p->btnContinue->Press();
      EXPECT_EQ(closes, 1) << "continue closes at once";
    }
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_TRUE(GameData::IsGetRewardRace());
    EXPECT_EQ(GameData::CoinCurrent(), 1000 + (prize ? c.coins : 0));
    // One more second would reveal a late second close.
    Frames(kSecond);
    EXPECT_EQ(closes, 1);
    popups->HideAll();
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(RewardPopupsTest, ClaimingTwiceOrContinuingAfterTheClaimPaysOnceAndClosesOnce) {
  // Must come before the opening, which already shows the multiplied prize: 500 * 2 = 1000, so the
  // balance ends on 1000 + 1000 = 2000.
  DataParam::coinX2Value = 2;
  PopupRaceReward* p = ShowRace(1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->_txtReward->text(), "1000") << "the prize times the coin multiplier";
  // The methods are called directly because the claim button hides after the first claim. The
  // guard against a second payout has to hold in the popup itself, not just through the hidden
  // button.
  p->Claim();
  p->Claim();
  p->Back();
  EXPECT_TRUE(p->gameObject()->activeSelf()) << "continue after the claim does nothing";
  EXPECT_FALSE(OnScreen(p->btnClaim.get()));
  EXPECT_EQ(GameData::CoinCurrent(), 2000);
  ASSERT_TRUE(StepUntil([&] { return closes > 0; }, 2 * kSecond));
  Frames(kSecond);
  EXPECT_EQ(GameData::CoinCurrent(), 2000);
  EXPECT_EQ(uitest::StoredCoins(), 2000);
  EXPECT_EQ(closes, 1);
}

TEST_F(RewardPopupsTest, TheClaimStoresTheCoinsAtOnceAndTheCounterShowsThemAtOneSecond) {
  PopupRaceReward* p = ShowRace(1);
  ASSERT_NE(p, nullptr);
  // The counter's first count must be over, or a text other than 1000 could come from the entrance
  // and not from the claim.
  Settle();
  ASSERT_EQ(Shown(p), "1000");
  p->Claim();
  EXPECT_EQ(GameData::CoinCurrent(), 1500);
  EXPECT_EQ(uitest::StoredCoins(), 1500) << "stored in the claim's own frame";
  // The balance is 1500 and the 500 just claimed are held back, which leaves 1000 to show.
  EXPECT_EQ(CoinDisplay::ShownCoins(), 1000);
  int frames = 0;
  bool flew = false;
  // Steps 59 frames one by one, one short of the second, so an early count fails on its exact
  // frame. The flew flag keeps a sighting from any frame, as the coins may have landed when the
  // loop ends.
  while (frames < kSecond - 1) {
    runtime.Frame(uitest::kFrame);
    ++frames;
    flew = flew || flight->FlightsInAir() > 0;
    ASSERT_EQ(Shown(p), "1000") << "frame " << frames << ": the counter waits for the coins";
  }
  EXPECT_TRUE(flew) << "the coins fly before the count";
  ASSERT_TRUE(StepUntil([&] { return Shown(p) == "1500"; }, kSecond / 2));
  EXPECT_EQ(CoinDisplay::ShownCoins(), 1500);
  ASSERT_TRUE(StepUntil([&] { return closes > 0; }, kSecond));
  EXPECT_EQ(GameData::CoinCurrent(), 1500);
}

TEST_F(RewardPopupsTest, APopupTakenDownMidPayoutLeavesTheCoinsStoredAndShown) {
  PopupRaceReward* p = ShowRace(2);
  ASSERT_NE(p, nullptr);
  p->Claim();
  // Ten frames is well inside the one-second hold, so the 300 coins are stored but not yet shown.
  Frames(10);
  EXPECT_EQ(CoinDisplay::HeldBack(), 300);
  // Leaving the screen destroys the popups with the scene.
  engine::DestroyImmediate(popups->gameObject());
  // The held amount is static and outlives the popup. If 300 stayed in it, later counters would
  // show 1000 for a balance of 1300.
  EXPECT_EQ(CoinDisplay::HeldBack(), 0) << "no coins stay hidden from the counters";
  EXPECT_EQ(uitest::StoredCoins(), 1300) << "the next start reads the prize from the store";
  EXPECT_TRUE(GameData::IsGetRewardRace());
  // Two seconds cover the rest of the payout, and the close callback must not run for a destroyed
  // popup. The popup pointers dangle from here on, so only static state and the fixture's own
  // count are read.
  Frames(2 * kSecond);
  EXPECT_EQ(closes, 0);
}

TEST_F(RewardPopupsTest, APrizeWithoutCoinsPaysNothingEvenAfterACoinOpening) {
  Prizes({{true, 500}, {false, 200}});
  PopupRaceReward* p = ShowRace(1);
  ASSERT_NE(p, nullptr);
  // This first payout of 500 leaves an amount in the popup that the second opening has to clear.
  p->Claim();
  ASSERT_TRUE(StepUntil([&] { return closes == 1; }, 2 * kSecond));
  ASSERT_EQ(GameData::CoinCurrent(), 1500);

  GameData::IsGetRewardRace(false);
  p = ShowRace(2);
  // The false flag wins over the 200 beside it, and the 500 of the opening before must not remain.
  EXPECT_EQ(p->_coinReward, 0);
  EXPECT_FALSE(OnScreen(p->coinReward)) << "no coin row without coins";
  EXPECT_TRUE(OnScreen(p->txtNoCoinReward));
  EXPECT_TRUE(OnScreen(p->btnClaim.get())) << "the place still has its entry to take";
  p->Claim();
  EXPECT_TRUE(GameData::IsGetRewardRace());
  Frames(kSecond);
  EXPECT_EQ(flight->FlightsInAir(), 0) << "no coins fly for nothing";
  ASSERT_TRUE(StepUntil([&] { return closes == 2; }, kSecond));
  EXPECT_EQ(GameData::CoinCurrent(), 1500);
  EXPECT_EQ(uitest::StoredCoins(), 1500);
}

TEST_F(RewardPopupsTest, TheAlbumPrizeIsStoredWithTheCompleteFlagAndClosingWaitsForThePayout) {
  DataParam::coinX2Value = 2;
  CardAlbum album;
  album._id = "album_test";
  album._name = "Garden";
  album._image = engine::Sprites::Find("card_cover_garden");
  album._coinValue = 300;
  PopupCardReward* p = ShowAlbum(&album);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(album.IsComplete());
  // 300 coins times the multiplier 2 make 600, added to 1000 before any frame is stepped.
  EXPECT_EQ(GameData::CoinCurrent(), 1600);
  EXPECT_EQ(uitest::StoredCoins(), 1600) << "the coins are stored with the flag";
  // The event name is built from the album's _name, not its _id.
  EXPECT_EQ(uitest::LoggedEvents("album_Garden_complete"), 1);
  EXPECT_EQ(p->_txtReward->text(), "+600");
  EXPECT_TRUE(OnScreen(p->objReward));
  EXPECT_EQ(p->_imgAlbum->sprite, album._image);
  EXPECT_TRUE(p->_soundAlbumComplete.audioClip) << "the template names its sound";
  EXPECT_TRUE(p->_isClaimCoin);

  int frames = 0;
  // Both buttons are pressed before each step, so a single frame that lets the popup close is
  // caught. The bound of 120 frames ends the loop if the payout never finishes.
  while (p->_isClaimCoin && frames < 2 * kSecond) {
    p->btnClose->Press();
    p->btnClaim->Press();
    ASSERT_TRUE(p->gameObject()->activeSelf()) << "frame " << frames << ": closing refused during the payout";
    ASSERT_EQ(Shown(p), "1000");
    runtime.Frame(uitest::kFrame);
    ++frames;
  }
  // The payout should last 60 frames, with one frame allowed on either side.
  EXPECT_GE(frames, kSecond - 1);
  EXPECT_LE(frames, kSecond + 1);
  ASSERT_TRUE(StepUntil([&] { return Shown(p) == "1600"; }, kSecond / 2));
  // Unlike the race popup, this one does not close itself after the payout; it waits for a press.
  EXPECT_EQ(closes, 0);
  p->btnClaim->Press();
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(GameData::CoinCurrent(), 1600);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(RewardPopupsTest, AnAlbumWithoutCoinsPaysNothingAndClosesAtOnce) {
  CardAlbum paying;
  paying._id = "album_paying";
  paying._name = "Kitchen";
  paying._coinValue = 500;
  PopupCardReward* p = ShowAlbum(&paying);
  ASSERT_NE(p, nullptr);
  // Closing is refused while the payout runs, so Back has to wait for it to end.
  ASSERT_TRUE(StepUntil([&] { return !p->_isClaimCoin; }, 2 * kSecond));
  p->Back();
  ASSERT_EQ(GameData::CoinCurrent(), 1500);

  CardAlbum album;
  album._id = "album_free";
  album._name = "Toys";
  // The flag decides, not the amount: 400 is set but must not be paid, and the balance stays on
  // the first album's 1500.
  album._isCoin = false;
  album._coinValue = 400;
  p = ShowAlbum(&album);
  EXPECT_TRUE(album.IsComplete());
  EXPECT_EQ(uitest::LoggedEvents("album_Toys_complete"), 1);
  EXPECT_FALSE(p->_isClaimCoin);
  EXPECT_FALSE(OnScreen(p->objReward));
  p->btnClose->Press();
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(GameData::CoinCurrent(), 1500) << "nothing paid, not even the earlier album's prize";
}

TEST_F(RewardPopupsTest, TheInformationPopupsCloseFromTheirButton) {
  popups->ShowPopupRaceInfo();
  PopupRaceInfo* race = popups->popupRaceInfoHandler.get();
  ASSERT_NE(race, nullptr);
  // Checks that the template really binds the button before it is pressed.
  ASSERT_TRUE(race->btnClose);
  race->btnClose->Press();
  EXPECT_FALSE(race->gameObject()->activeSelf());
  popups->ShowPopupCardInfo();
  PopupCardInfo* card = popups->popupCardInfoHandler.get();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->btnClose);
  card->btnClose->Press();
  EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(RewardPopupsTest, Screenshots) {
  if (!std::getenv("NESTWICK_SHOTS")) GTEST_SKIP() << "NESTWICK_SHOTS names no folder";
  PopupRaceReward* race = ShowRace(1);
  ASSERT_NE(race, nullptr);
  Settle();
  uitest::Shot("popup_race_reward");
  popups->HideAll();
  // Position 5 is past the three prizes, which brings up the face without a prize.
  ShowRace(5);
  Settle();
  uitest::Shot("popup_race_reward_no_prize");
  popups->HideAll();
  CardAlbum album;
  album._id = "album_shot";
  album._name = "Garden";
  album._image = engine::Sprites::Find("card_cover_garden");
  album._coinValue = 300;
  PopupCardReward* card = ShowAlbum(&album);
  ASSERT_NE(card, nullptr);
  Settle();
  uitest::Shot("popup_card_reward");
  // Lets the album's payout finish before the popup is hidden for the next picture.
  Frames(2 * kSecond);
  popups->HideAll();
  popups->ShowPopupRaceInfo();
  Settle();
  uitest::Shot("popup_race_info");
  popups->HideAll();
  popups->ShowPopupCardInfo();
  Settle();
  uitest::Shot("popup_card_info");
}

}  // namespace
