// The daily reward screen over the game's own templates, opened through the registry built from the
// game's popup template: today's claim paying its coins times the coin multiplier once the coin flight
// has landed, and exactly the amounts the screen shows; the ad paying those times the video factor
// only when watched to its end; a screen opened again (also from its own close callback) paying once;
// the last day's pin skin offer (first pin not owned, coins once all are owned, the claimed pin kept on
// show), the claimed pin worn and saved; the test control only in test mode; weeks shorter or longer
// than the day buttons, or missing, showing what they have. With NESTWICK_SHOTS naming a folder the
// screen is drawn there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "live/DailyReward.h"
#include "live/DailyRewardButton.h"
#include "live/PopupDailyReward.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/Button.h"
#include "platform/l10n/Localization.h"
#include "services/AdsManager.h"
#include "tests/support/LevelComponents.h"
#include "tests/support/TestAds.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/SkinPinResources.h"
#include "tests/support/TestClock.h"

using namespace Pellar_Tavlin::Daily;
using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using Pellar_Tavlin::Control::AdsManager;
using Pellar_Tavlin::Other::CoinGeneration;
using Pellar_Tavlin::UI::GamePopup;

namespace {

// Shows the daily reward screen through the popup registry, presses its buttons and steps frames,
// then compares what is on show with the coins held, the coins stored and the events logged. The
// day number and the claimable flag are written straight into the game data before the screen is
// opened, because it is drawn from them. A coin claim settles in two stages: the day is marked at
// the press and the coins are added when the flight lands, so balances are read after waiting for
// the landing. The clock, the asset database and the coin multiplier are global and are put back
// after each test.
constexpr int kSecond = 60;  // frames
// A fixed offset makes local time, and with it the calendar day, the same on every machine.
const engine::TimeSpan kZone(2, 0, 0);
// This is 10:00 UTC at the offset above, so the local and the UTC date agree and midnight is hours
// away in both.
const DateTime kNoon(2026, 6, 15, 12, 0, 0);

class PopupDailyRewardTest : public uitest::ScreenTest {
 protected:
  // The catalogues are given a plain pointer to this database, so TearDown takes it away from them
  // before the fixture frees it.
  std::unique_ptr<engine::AssetDatabase> assets;
  GamePopup* popups = nullptr;
  CoinGeneration* flight = nullptr;
  // Counts calls of the default close callback; an Open that is given its own callback leaves it
  // alone.
  int closes = 0;
  std::vector<bool> updates;  // what OnUpdate was raised with

  // The level components are registered before the database is built on the registry and before
  // the template is instantiated. The fatal checks guard the pointers that the later steps use.
  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    engine::WallClock::SetTimeZoneOffset(kZone);
    ClockAt(kNoon);
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_NE(popups, nullptr);
    flight = AddCoinFlight(root, popups, 3);
    GameData::CoinCurrent(1000);
    // Stores the 1000 as well, so that both the held and the stored coins start from a known
    // amount and a test can expect 1000 plus the pay.
    Pellar_Tavlin::Control::DataController::SaveCoinCurrent();
  }
  void TearDown() override {
    engine::WallClock::Reset();
    // The multiplier is global, so a test that doubled it would otherwise double the pay expected
    // by the next one.
    DataParam::coinX2Value = 1;
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  static void ClockAt(const DateTime& local) { testsupport::ClockAtLocal(local, kZone); }
  // Today is calendar day `day` with its gift claimable; the day check sees no new day.
  static void Today(int32_t day, bool claimable = true) {
    GameData::DayMissionTime(DateTime::Now());
    GameData::DayRewardIndex(day);
    GameData::HasReward(claimable);
  }
  // Without a callback of its own a test gets the one that counts closes. The result is null when
  // the registry holds no screen, which the tests check before using it.
  PopupDailyReward* Open(std::function<void()> close = nullptr) {
    if (!close) close = [this] { ++closes; };
    popups->ShowPopupDailyReward(std::move(close));
    PopupDailyReward* p = popups->popupDailyRewardHandler.get();
    // Hooked after the screen is shown, and by assignment, so opening the same screen again
    // replaces the recorder instead of adding a second one.
    if (p) p->OnUpdate = [this](bool shown) { updates.push_back(shown); };
    return p;
  }
  // Counts from zero, so day 2 is button 1; an index past the list throws rather than reading
  // beyond it.
  static DailyRewardButton* Button(PopupDailyReward* p, int k) { return p->rewardButtons.at(static_cast<size_t>(k)).get(); }
  // Looks at the whole parent chain, so an object that is switched on inside a hidden group counts
  // as not shown.
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
  }
  // Steps until every coin flight has landed (or the bound ends a hang).
  bool Landed() {
    // The bound is 5 x 60 = 300 frames. With no flight in the air the condition already holds, so
    // this also serves after a claim that paid nothing.
    return StepUntil([this] { return flight->FlightsInAir() == 0; }, 5 * kSecond);
  }
  static void OwnDailyPins(int count) {
    int owned = 0;
    // Writes every daily pin, owned or not, so an earlier case leaves nothing behind. With a count
    // of 1 the first pin compares 0 < 1 and is owned, the second 1 < 1 and is not.
    for (SkinPinData* pin : SkinPinResources::Instance().GetSkinDaily()) pin->IsHas(owned++ < count);
  }
};

TEST_F(PopupDailyRewardTest, TheClaimPaysTheShownCoinsTimesTheMultiplierOnceTheCoinsHaveLanded) {
  // Two different factors, so that leaving one out or applying one twice changes the expected
  // figures.
  DataParam::coinX2Value = 2;
  Config::Instance().watchVideoValue = 3;
  Today(2);
  PopupDailyReward* p = Open();
  ASSERT_NE(p, nullptr);
  DailyRewardButton* today = Button(p, 1);
  ASSERT_EQ(p->rewardButtonCurrent.get(), today);
  // The shipped week 1 gives 75 coins on day 2: "+" 75 x 2 on the button, 75 x 2 x 3 by ad.
  EXPECT_EQ(today->txtCoin->text(), "+150");
  EXPECT_EQ(p->txtCoinWatchVideo->text(), "450");
  // Days other than today's show the multiplier too: +100 is 50 x 2.
  EXPECT_EQ(Button(p, 0)->txtCoin->text(), "+100");
  EXPECT_EQ(today->txtDay->text(), "Day 2");
  EXPECT_EQ(Button(p, 6)->txtDay->text(), "Day 7");
  EXPECT_TRUE(Shown(today->active));
  EXPECT_TRUE(today->btnClick->interactable());
  EXPECT_FALSE(Button(p, 2)->btnClick->interactable()) << "tomorrow is not claimable";
  EXPECT_TRUE(Shown(p->btnClaim));
  EXPECT_TRUE(Shown(p->btnWatchVideo));
  SettledShot("daily_reward_claimable");

  p->btnClaim->Press();
  // The gift is used up at the press, not at the landing, which is what leaves the presses made
  // during the flight with nothing to claim.
  EXPECT_FALSE(GameData::HasReward());
  EXPECT_TRUE(GameData::LoadValue("2"));
  EXPECT_EQ(updates, std::vector<bool>{false}) << "the opener hears of the claim once";
  EXPECT_EQ(flight->FlightsInAir(), 1);
  EXPECT_EQ(GameData::CoinCurrent(), 1000) << "nothing before the coins land";
  p->btnClaim->Press();  // hidden by now; a stray press pays nothing
  // Calls the method directly, since a hidden button might swallow the press and prove nothing
  // about the claim itself.
  p->Claim();
  today->btnClick->Press();
  ASSERT_TRUE(Landed());
  // 1000 + 75 x 2, in spite of the three further attempts above.
  EXPECT_EQ(GameData::CoinCurrent(), 1150);
  EXPECT_EQ(uitest::StoredCoins(), 1150);
  EXPECT_TRUE(Shown(today->check));
  EXPECT_TRUE(Shown(today->block));
  EXPECT_FALSE(Shown(today->coinGroup));
  EXPECT_FALSE(Shown(today->active));
  EXPECT_FALSE(Shown(p->btnClaim));
  EXPECT_FALSE(Shown(p->btnWatchVideo));
  SettledShot("daily_reward_claimed");
  // Two more seconds give a second payment time to show up, should one be on its way.
  Frames(2 * kSecond);
  EXPECT_EQ(GameData::CoinCurrent(), 1150) << "paid once";
  // The day claimed here is 2, so nothing may be logged under day 1.
  EXPECT_EQ(uitest::LoggedEvents("daily_claim_day_1"), 0);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// The screen over the local ad stand-in.
class PopupDailyRewardAdsTest : public PopupDailyRewardTest {
 protected:
  AdsManager* ads = nullptr;

  // Waits for a loaded ad before the test body runs, so that a press on the video button has one
  // to show.
  void SetUp() override {
    PopupDailyRewardTest::SetUp();
    ads = testsupport::StartQuickAds();
    ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, 10 * kSecond));
  }
};

TEST_F(PopupDailyRewardAdsTest, AWatchedAdPaysTheBaseTimesTheVideoFactorAndOneClosedEarlyNothing) {
  Config::Instance().watchVideoValue = 3;
  Today(3);  // 100 coins in the shipped week 1
  PopupDailyReward* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->txtCoinWatchVideo->text(), "300");
  auto& mediation = clients::AdMediationClient::Instance();

  p->btnWatchVideo->Press();
  ASSERT_TRUE(StepUntil([&] { return mediation.Showing() != nullptr; }, kSecond));
  // Pressed as soon as the ad is on screen, which is the early close that must not count as
  // watched.
  mediation.Showing()->CloseButton()->GetComponent<engine::Button>()->Press();
  // The next attempt needs a fresh ad, so loading is awaited first; the extra second after it
  // would let a late reward show.
  ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, 5 * kSecond));
  Frames(kSecond);
  EXPECT_EQ(GameData::CoinCurrent(), 1000);
  EXPECT_TRUE(GameData::HasReward()) << "the gift is still claimable";
  EXPECT_FALSE(GameData::LoadValue("3"));
  EXPECT_TRUE(Shown(p->btnWatchVideo));
  EXPECT_TRUE(Shown(p->btnClaim));
  EXPECT_EQ(uitest::LoggedEvents("daily_reward_claim_by_ads"), 0);

  p->btnWatchVideo->Press();
  // Nobody closes the ad this time. The claimable flag going down is the sign that it ran to its
  // end and the reward was granted.
  ASSERT_TRUE(StepUntil([&] { return !GameData::HasReward(); }, 5 * kSecond));
  ASSERT_TRUE(Landed());
  // 1000 + 100 x 3, the coin multiplier being 1 here.
  EXPECT_EQ(GameData::CoinCurrent(), 1300);
  EXPECT_EQ(uitest::StoredCoins(), 1300);
  EXPECT_TRUE(GameData::LoadValue("3"));
  EXPECT_EQ(uitest::LoggedEvents("daily_reward_claim_by_ads"), 1);
  EXPECT_EQ(uitest::LoggedEvents("daily_claim_day_3"), 1) << "the first cycle's third day";
  EXPECT_FALSE(Shown(p->btnWatchVideo));
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyRewardTest, AScreenOpenedAgainPaysOnceHoweverItWasReopened) {
  struct Case {
    const char* how;
    std::function<PopupDailyReward*()> reopen;
  };
  // Each way of reopening risks hooking the claim to today's button a second time, which would pay
  // the 125 coins twice.
  const std::vector<Case> cases = {
      {"closed and opened",
       [this] {
         Open()->btnClose->Press();
         return Open();
       }},
      {"opened again from its own close callback",
       [this] {
         // The inner Open runs while the first screen is still closing, so the screen is fetched
         // from the registry afterwards rather than taken from the first call.
         PopupDailyReward* first = Open([this] { Open(); });
         first->btnClose->Press();
         return popups->popupDailyRewardHandler.get();
       }},
      {"opened again without a close in between",
       [this] {
         PopupDailyReward* p = Open();
         // Initializes a screen that is still open, so hooks from the first round have to be
         // replaced without any close to remove them.
         p->Initialize([this] { ++closes; });
         return p;
       }},
      {"dropped from the stack and opened",
       [this] {
         Open();
         // Empties the stack without pressing the screen's own close button.
         popups->HideAll();
         return Open();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    GameData::CoinCurrent(1000);
    Today(4);  // 125 coins
    PopupDailyReward* p = c.reopen();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->gameObject()->activeSelf());
    DailyRewardButton* today = Button(p, 3);
    // The number of hooked handlers is checked before the press, so a double hook is reported as
    // such and not just as a wrong balance.
    EXPECT_EQ(today->actionClick.size(), 1u) << "the claim is on today's button once";
    EXPECT_EQ(today->actionUpdateStatus.size(), 1u);
    today->btnClick->Press();
    EXPECT_EQ(flight->FlightsInAir(), 1) << "one flight";
    ASSERT_TRUE(Landed());
    EXPECT_EQ(GameData::CoinCurrent(), 1125);
    p->Back();
    EXPECT_EQ(today->actionClick.size(), 0u) << "a closed screen's button pays nothing";
    EXPECT_EQ(today->actionUpdateStatus.size(), 0u);
    popups->HideAll();
    // Clears the claim mark of day 4, which would otherwise carry over into the next case.
    GameData::SaveValue("4", false);
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyRewardTest, TheLastDayOffersTheFirstPinNotOwnedOrItsCoinsOnceAllAreOwned) {
  Config::Instance().watchVideoValue = 3;
  struct Case {
    int owned;        // daily pins owned, in list order
    const char* pin;  // the offer's pin; "" for coins
  };
  // The cases give away the list order: none owned offers pin_08, one owned pin_11, three owned
  // pin_13. With all four owned the offer falls back to 300 coins, or 300 x 3 = 900 by ad.
  for (const Case c : {Case{0, "pin_08"}, Case{1, "pin_11"}, Case{3, "pin_13"}, Case{4, ""}}) {
    SCOPED_TRACE(c.owned);
    OwnDailyPins(c.owned);
    Today(7);
    PopupDailyReward* p = Open();
    ASSERT_NE(p, nullptr);
    DailyRewardButton* last = Button(p, 6);
    ASSERT_EQ(p->rewardButtonCurrent.get(), last);
    ASSERT_TRUE(last->reward && p->reward);
    const bool skin = *c.pin != '\0';
    // The offer is held both by the screen, which pays it, and by the last button, which shows it,
    // so the two have to agree.
    EXPECT_EQ(p->reward->isRewardSkin, skin);
    EXPECT_EQ(last->reward->isRewardSkin, skin);
    EXPECT_EQ(Shown(last->skinGroup), skin);
    EXPECT_EQ(Shown(last->coinGroup), !skin);
    EXPECT_EQ(Shown(p->btnWatchVideo), !skin) << "coins may be taken by ad, a pin may not";
    EXPECT_TRUE(Shown(p->btnClaim));
    if (skin) {
      EXPECT_EQ(last->reward->skinPin, c.pin);
      EXPECT_EQ(last->skin->sprite, SkinPinResources::Instance().GetSkinByID(c.pin)->IconUI());
    } else {
      EXPECT_EQ(last->txtCoin->text(), "+300");
      EXPECT_EQ(p->txtCoinWatchVideo->text(), "900");
    }
    if (c.owned == 0) SettledShot("daily_reward_pin_day");
    p->Back();
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyRewardTest, AClaimedPinIsWornSavedAnnouncedAndStaysOnShowThatDay) {
  // Owning the first daily pin makes pin_11 the offer.
  OwnDailyPins(1);
  Today(7);
  PopupDailyReward* p = Open();
  ASSERT_NE(p, nullptr);
  p->btnClaim->Press();
  SkinPinData* pin = SkinPinResources::Instance().GetSkinByID("pin_11");
  ASSERT_NE(pin, nullptr);
  EXPECT_TRUE(pin->IsHas());
  EXPECT_EQ(GameData::IDPinSkinCurrent(), "pin_11");
  EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(DataKey::KEY_ID_PIN_SKIN_CURRENT.text), ""), "pin_11");
  // The claimed pin's id is remembered apart from the worn one; the reopening below expects that
  // same pin on the last day.
  EXPECT_EQ(GameData::IDPinDayRewardClaim(), "pin_11");
  EXPECT_TRUE(popups->popupNewPinSkinHandler && popups->popupNewPinSkinHandler->gameObject()->activeSelf());
  EXPECT_EQ(flight->FlightsInAir(), 0) << "a pin flies no coins";
  Frames(2 * kSecond);
  EXPECT_EQ(GameData::CoinCurrent(), 1000);

  // Reopened the same day: the pin just claimed stays on the last day, under its check mark, though
  // the first pin not owned is now pin_12.
  popups->HideAll();
  // Today is not called again, so the screen opens on the state the claim left behind.
  p = Open();
  DailyRewardButton* last = Button(p, 6);
  ASSERT_TRUE(last->reward);
  EXPECT_EQ(last->reward->skinPin, "pin_11");
  EXPECT_TRUE(last->reward->isRewardSkin);
  EXPECT_EQ(last->skin->sprite, pin->IconUI());
  EXPECT_TRUE(Shown(last->check));
  EXPECT_FALSE(last->btnClick->interactable());
  EXPECT_FALSE(Shown(p->btnClaim));
  SettledShot("daily_reward_pin_claimed");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyRewardTest, TheNextDayControlIsShownAndWorksOnlyInTestMode) {
  Today(2);
  Config::Instance().isTest = false;
  PopupDailyReward* p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(Shown(p->btnDebugNextDay));
  // The button is hidden, so the method is called directly to show that it checks the mode itself.
  p->DebugNextDay();
  EXPECT_EQ(GameData::DayRewardIndex(), 2);
  p->Back();

  Config::Instance().isTest = true;
  p = Open();
  ASSERT_TRUE(Shown(p->btnDebugNextDay));
  // Takes the gift away first, so that finding it claimable afterwards proves the next day brought
  // it.
  GameData::HasReward(false);
  p->btnDebugNextDay->Press();
  EXPECT_EQ(GameData::DayRewardIndex(), 3);
  EXPECT_TRUE(GameData::HasReward());
  EXPECT_EQ(p->rewardButtonCurrent.get(), Button(p, 2)) << "today's button moved on";
  EXPECT_TRUE(Button(p, 2)->btnClick->interactable());
  EXPECT_FALSE(Button(p, 1)->btnClick->interactable());
  SettledShot("daily_reward_test_mode");
  p->btnClose->Press();
  // One close came from Back in the first half and one from this button.
  EXPECT_EQ(closes, 2) << "the opener's callback survives the next day";
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupDailyRewardTest, WeeksThatDoNotMatchTheButtonsShowWhatTheyHaveAndNeverPayPastThem) {
  struct Case {
    const char* what;
    int32_t day;
    std::function<void(std::vector<WeekRewardData>&)> damage;
    int shown;       // buttons shown
    int today;       // today's button, -1 for none
    bool claimable;  // the claim button shows
    int32_t paid;    // coins a claim pays
  };
  // A button needs a reward behind it. Six rewards leave day 7 without a button, while an eighth
  // reward has no button to appear on. Day 10 falls in the second week, which the resize to one
  // week removes.
  const std::vector<Case> cases = {
      {"a week one reward short", 7, [](auto& w) { w[0].rewards.pop_back(); }, 6, -1, false, 0},
      {"a week one reward long", 2, [](auto& w) { w[0].rewards.push_back(w[0].rewards.back()); }, 7, 1, true, 75},
      {"a missing week", 10, [](auto& w) { w.resize(1); }, 0, -1, false, 0},
      {"no weeks at all", 1, [](auto& w) { w.clear(); }, 0, -1, false, 0},
      {"before the first day", 0, [](auto&) {}, 7, -1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    popups->HideAll();
    // Destroys the old screen so that the next one is built anew with undamaged weeks; it is taken
    // off the stack first.
    if (PopupDailyReward* old = popups->popupDailyRewardHandler.get()) engine::DestroyImmediate(old->gameObject());
    Today(c.day);
    popups->ShowPopupDailyReward(nullptr);
    PopupDailyReward* p = popups->popupDailyRewardHandler.get();
    ASSERT_NE(p, nullptr);
    c.damage(p->weekRewardData);
    // The weeks were changed after the screen had been drawn, so it is initialized again to work
    // from them.
    p->Initialize(nullptr);
    int shown = 0;
    for (int k = 0; k < 7; ++k) shown += Button(p, k)->gameObject()->activeSelf();
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(p->rewardButtonCurrent.get(), c.today < 0 ? nullptr : Button(p, c.today));
    EXPECT_EQ(Shown(p->btnClaim), c.claimable);
    // Called even where the claim button is hidden, to show that a day without a button pays
    // nothing by this route either.
    p->Claim();
    ASSERT_TRUE(Landed());
    EXPECT_EQ(GameData::HasReward(), !c.claimable) << "only a shown day is claimed";
    EXPECT_EQ(GameData::CoinCurrent(), 1000 + c.paid);
    GameData::CoinCurrent(1000);
  }
  // Only the missing weeks were worth a warning; nothing failed.
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

}  // namespace
