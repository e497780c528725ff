// The piggy bank screen over the game's own templates and bank levels, opened through the registry,
// its clock on a loopback web server's Date: the buy face offline and online, buying before and after
// the internet time and without the coins; the claims paying whole coins times the coin multiplier
// (by ad times the video factor too) once the flight lands, the bank empty from the flight's start, a
// claim during a flight paying nothing; the upgrade once per pulse, not at the top level nor without
// the coins; the timer text; the clock's hooks on closing, hiding and reopening from the close
// callback; the full sound. With NESTWICK_SHOTS naming a folder the faces are drawn there.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "live/PigBankData.h"
#include "live/PopupPigBank.h"
#include "live/TimeBank.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/Button.h"
#include "platform/l10n/Localization.h"
#include "platform/net/Http.h"
#include "tests/support/LevelComponents.h"
#include "tests/support/TestAds.h"
#include "tests/support/TestClock.h"
#include "tests/support/TimeServer.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::NetworkReachability;
using Pellar_Tavlin::Control::AdsManager;
using Pellar_Tavlin::Control::TimeBank;
using Pellar_Tavlin::Control::TimeManager;
using Pellar_Tavlin::Other::CoinGeneration;
using Pellar_Tavlin::UI::GamePopup;
using Pellar_Tavlin::UI::PopupPigBank;

namespace {

// Runs the piggy bank screen against two clocks: a pinned device clock and a time fetched over
// real HTTP from a server on the loopback address. The bank's level, claim time and contents are
// global and are written directly, after which the screen is opened and, where a test needs it,
// awaited until the fetched time has arrived. Waits that depend on the server let real time pass,
// while coin flights and pulses need just stepped frames. Coins are compared both as held and as
// stored, and the teardown of every test also requires that no error was logged.
constexpr int kSecond = 60;  // frames
// No offset, so the server's GMT date reads the same as local time.
const engine::TimeSpan kZone(0, 0, 0);
// Decades away from the server's date, so a claim time shows at once which of the two clocks it
// was taken from.
const DateTime kNoon(2026, 6, 15, 12, 0, 0);
// The server's Date ("Tue, 15 Nov 1994 08:12:31 GMT") in the pinned zone.
const DateTime kServerTime(1994, 11, 15, 8, 12, 31);

class PopupPigBankTest : public uitest::ScreenTest {
 protected:
  std::unique_ptr<engine::AssetDatabase> assets;
  GamePopup* popups = nullptr;
  CoinGeneration* flight = nullptr;
  int closes = 0;

  // One server serves the whole suite, and each SetUp points the time service at it.
  static void SetUpTestSuite() { server_ = new testsupport::TimeServer(); }
  static void TearDownTestSuite() {
    // The network side is shut down before the server it talks to is deleted.
    net::Shutdown();
    delete server_;
  }
  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    engine::WallClock::SetTimeZoneOffset(kZone);
    testsupport::ClockAtLocal(kNoon, kZone);
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    // Sounds are recorded instead of heard. Audio is switched on for that, and plays left from
    // earlier tests are cleared so that counts start at zero.
    engine::Audio::UseNullOutput();
    GameData::AudioStatus(true);
    engine::Audio::ClearRecorded();
    TimeManager* tm = TimeManager::Instance();
    tm->url = server_->Url("/time");
    tm->requestTimeoutSeconds = 5.0;
    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_NE(popups, nullptr);
    flight = AddCoinFlight(root, popups, 3);
    Coins(1000);
    // By the time the network reads as reachable, the time service already has the loopback
    // address and its timeout.
    engine::Network::reachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    // Checked here for all tests, before anything is reset, so a test body need not do it.
    EXPECT_EQ(Errors(), 0) << ErrorLines();
    engine::Network::ResetReachability();
    engine::WallClock::Reset();
    DataParam::coinX2Value = 1;
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  static PigBankData& Bank() { return PigBankData::Instance(); }
  // Sets the held and the stored amount together, so the two can be compared even when a purchase
  // is refused and nothing gets written.
  static void Coins(int32_t coins) {
    GameData::CoinCurrent(coins);
    Pellar_Tavlin::Control::DataController::SaveCoinCurrent();
  }
  PopupPigBank* Open(std::function<void()> close = nullptr) {
    if (!close) close = [this] { ++closes; };
    popups->ShowPopupPigBank(std::move(close));
    return popups->popupPigBankHandler.get();
  }
  // Steps frames until done, leaving the server thread a moment each frame; the bound ends a hang.
  template <class F>
  bool Await(F done) {
    // The server answers in real time while frames are simulated much faster, hence the sleep. The
    // bound therefore lasts at least 30000 x 1 ms, about 30 seconds.
    for (int frames = 0; frames < 30000; ++frames) {
      if (done()) return true;
      runtime.Frame(uitest::kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // A bank at `level` claimed at the server's time, the screen open and its clock online, holding
  // `inside` coins.
  PopupPigBank* OpenOnline(int32_t level, float inside = 0.0f) {
    // Level and claim time are set before opening because the screen works from them. Claiming at
    // the server's own time leaves next to nothing gathered when the clock comes online.
    Bank().Level(level);
    Bank().TimeClaim(kServerTime);
    PopupPigBank* p = Open();
    EXPECT_NE(p, nullptr);
    // A fatal assertion cannot be used in a function that returns a value, so a failure is
    // recorded and null handed back for the caller to assert on.
    if (!p) return nullptr;
    EXPECT_TRUE(Await([p] { return p->timeBank && p->timeBank->IsHasInternet() && !Shown(p->fade); }))
        << "the screen never came online";
    // Written last, so it replaces whatever the bank gathered while the screen was coming online.
    SetInside(p, inside);
    return p;
  }
  static void SetInside(PopupPigBank* p, float inside) {
    // This is a plain field and assigning it redraws nothing, so the texts and the bar are
    // refreshed by hand.
    Bank().CoinCurrent = inside;
    p->UpdateText();
    p->UpdateProcess();
  }
  bool Landed() {
    return StepUntil([this] { return flight->FlightsInAir() == 0; }, 5 * kSecond);
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
  }
  // Judges the look alone, not whether a press works: the active part must be on and the inactive
  // one off. A button without an inactive part passes on the active one.
  static bool ActiveLook(const engine::Ref<Pellar_Tavlin::UI::ButtonActive>& b) {
    return b && b->active && b->active->activeSelf() && !(b->deactive && b->deactive->activeSelf());
  }
  static int Played(const Sound& sound) {
    // A missing clip gives -1, so it cannot pass for a sound that was played zero times.
    if (!sound.audioClip) return -1;
    int n = 0;
    for (const auto& r : engine::Audio::Recorded()) n += r.clip == sound.audioClip->name();
    return n;
  }

  static inline testsupport::TimeServer* server_ = nullptr;
};

TEST_F(PopupPigBankTest, TheBuyFaceIsCoveredOfflineAndOffersTheBankOnceTheTimeComes) {
  engine::Network::reachability(NetworkReachability::NotReachable);
  Coins(600);
  PopupPigBank* p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(Shown(p->fade));
  EXPECT_FALSE(Shown(p->btnBuy)) << "no buying without the internet time";
  EXPECT_TRUE(Shown(p->contentBuy));
  EXPECT_FALSE(Shown(p->contentUpgrade));
  EXPECT_EQ(p->txtPrice->text(), "500");
  // The look follows the coins and not the connection: 600 covers the price of 500 even while the
  // button itself is hidden.
  EXPECT_TRUE(ActiveLook(p->btnBuyActive));
  SettledShot("pig_bank_offline");

  engine::Network::reachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_TRUE(Await([p] { return !Shown(p->fade); }));
  EXPECT_TRUE(Shown(p->btnBuy));
  EXPECT_TRUE(p->timeBank->IsHasInternet());
  SettledShot("pig_bank_buy");

  p->Back();
  // One coin below the price, the nearest amount that must not buy.
  Coins(499);
  p = Open();
  EXPECT_FALSE(ActiveLook(p->btnBuyActive)) << "the inactive look below the price";
  EXPECT_EQ(closes, 1);
}

// A failed fetch covers the owned face and hides the claims and the timer; the screen keeps waiting
// for the time, and a later connection that brings it uncovers them.
TEST_F(PopupPigBankTest, AFailedFetchCoversTheClaimsUntilALaterRequestBringsTheTime) {
  // A loopback port where nothing listens: out of reach, which the time service only warns about.
  TimeManager::Instance()->url = testsupport::ClosedPortUrl();
  Bank().Level(1);
  Bank().TimeClaim(kServerTime);
  PopupPigBank* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(Await([p] { return p->timeBank && p->timeBank->IsError(); }));
  // Gives the screen two frames to take in the error.
  Frames(2);
  EXPECT_TRUE(Shown(p->fade));
  EXPECT_FALSE(Shown(p->groupClaim));
  EXPECT_FALSE(Shown(p->timeUI));
  EXPECT_TRUE(Shown(p->groupUpgrade)) << "the upgrade group keeps its state";

  TimeManager::Instance()->url = server_->Url("/time");
  // The connection is dropped for a frame and then brought back, so that its return is a change
  // that can prompt a new request, now to a server that answers.
  engine::Network::reachability(NetworkReachability::NotReachable);
  Frames(1);
  engine::Network::reachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_TRUE(Await([p] { return !Shown(p->fade); }));
  EXPECT_TRUE(p->timeBank->IsHasInternet());
  EXPECT_TRUE(Shown(p->groupClaim));
  EXPECT_TRUE(Shown(p->timeUI));
}

TEST_F(PopupPigBankTest, BuyingTakesTheFetchedTimeOnceKnownElseTheDeviceTimeAndNeedsThePrice) {
  struct Case {
    const char* what;
    bool online;
    int32_t coins;
    bool bought;
  };
  const std::vector<Case> cases = {
      {"before the internet time", false, 700, true},
      {"after the internet time", true, 700, true},
      {"without the coins", true, 499, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have bought the bank, so ownership is taken back first.
    Bank().Level(0);
    Coins(c.coins);
    engine::Network::reachability(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                           : NetworkReachability::NotReachable);
    PopupPigBank* p = Open();
    ASSERT_NE(p, nullptr);
    if (c.online) {
      ASSERT_TRUE(Await([p] { return p->timeBank->IsHasInternet(); }));
    }
    // The log runs on across the cases, so the count is taken before the purchase and compared
    // with afterwards.
    const int buys = uitest::LoggedEvents("piggy_bank_buy");
    // Called directly because the buy button is hidden while offline, yet a purchase made then
    // still has to be handled.
    p->BuyPig();
    EXPECT_EQ(Bank().Level(), c.bought ? 1 : 0);
    EXPECT_EQ(GameData::CoinCurrent(), c.bought ? c.coins - 500 : c.coins);
    EXPECT_EQ(uitest::StoredCoins(), GameData::CoinCurrent());
    EXPECT_EQ(uitest::LoggedEvents("piggy_bank_buy"), buys + (c.bought ? 1 : 0));
    if (c.bought) {
      // The online purchase is dated in 1994 by the fetched clock, the offline one in 2026 by the
      // pinned device clock.
      EXPECT_EQ(Bank().TimeClaim(), c.online ? p->timeBank->TimeCurrent() : DateTime::Now());
      EXPECT_TRUE(Shown(p->contentUpgrade));
      EXPECT_FALSE(Shown(p->contentBuy));
      EXPECT_EQ(Shown(p->groupClaim), c.online) << "the claims wait for the internet time";
      EXPECT_EQ(Shown(p->fade), !c.online);
    }
    p->Back();
  }
}

TEST_F(PopupPigBankTest, APlainClaimPaysTheWholeCoinsTimesTheMultiplierFromAnEmptiedBank) {
  DataParam::coinX2Value = 2;
  Config::Instance().watchVideoValue = 5;
  PopupPigBank* p = OpenOnline(1, 347.9f);
  ASSERT_NE(p, nullptr);
  // The fraction is dropped before multiplying: 347 x 2 = 694, where 347.9 x 2 would give 695. By
  // ad it is 347 x 2 x 5 = 3470. The bar below keeps the fraction.
  EXPECT_EQ(p->txtCoin->text(), "694");
  EXPECT_EQ(p->txtCoinWatch->text(), "3470");
  EXPECT_EQ(p->txtProcess->text(), "347/1000");
  EXPECT_NEAR(p->processValue->fillAmount, 0.3479f, 1e-4);
  EXPECT_TRUE(Shown(p->groupClaim));
  EXPECT_TRUE(Shown(p->timeUI));

  p->btnClaim->Press();
  EXPECT_EQ(Bank().CoinCurrent, 0.0f) << "empty from the flight's start";
  // The claim also restarts the gathering from the present fetched time.
  EXPECT_EQ(Bank().TimeClaim(), p->timeBank->TimeCurrent());
  EXPECT_EQ(flight->FlightsInAir(), 1);
  EXPECT_EQ(GameData::CoinCurrent(), 1000) << "nothing before the coins land";
  EXPECT_EQ(p->txtCoin->text(), "0");

  // Puts coins back in during the flight, so a second claim would have something to pay and is
  // refused because of the flight alone.
  Bank().CoinCurrent = 100.0f;
  p->btnClaim->Press();
  p->Claim();
  EXPECT_EQ(flight->FlightsInAir(), 1) << "no claim while coins fly";
  // Not an exact comparison, since the bank may go on gathering while the screen is open.
  EXPECT_GE(Bank().CoinCurrent, 100.0f);

  ASSERT_TRUE(Landed());
  EXPECT_EQ(GameData::CoinCurrent(), 1000 + 694);
  EXPECT_EQ(uitest::StoredCoins(), 1000 + 694);
  EXPECT_EQ(uitest::LoggedEvents("piggy_bank_claim"), 1);
  EXPECT_FALSE(p->isCoinMoving);

  // A bank below a whole coin pays nothing and logs no claim.
  SetInside(p, 0.9f);
  p->Claim();
  EXPECT_EQ(flight->FlightsInAir(), 0);
  EXPECT_EQ(uitest::LoggedEvents("piggy_bank_claim"), 1);
}

class PopupPigBankAdsTest : public PopupPigBankTest {
 protected:
  AdsManager* ads = nullptr;
  void SetUp() override {
    PopupPigBankTest::SetUp();
    ads = testsupport::StartQuickAds();
    // Up to 600 frames for the first ad, so that the video button has one to show when the test
    // presses it.
    ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, 10 * kSecond));
  }
};

TEST_F(PopupPigBankAdsTest, AWatchedAdPaysTheVideoFactorTimesMoreAndOneClosedEarlyNothing) {
  DataParam::coinX2Value = 2;
  Config::Instance().watchVideoValue = 5;
  PopupPigBank* p = OpenOnline(1, 347.9f);
  ASSERT_NE(p, nullptr);
  auto& mediation = clients::AdMediationClient::Instance();

  p->btnWatchVideo->Press();
  ASSERT_TRUE(StepUntil([&] { return mediation.Showing() != nullptr; }, kSecond));
  // Closes the ad as soon as it shows. The wait after it lets the next ad load and gives a late
  // reward time to appear.
  mediation.Showing()->CloseButton()->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, 5 * kSecond));
  Frames(kSecond);
  EXPECT_EQ(GameData::CoinCurrent(), 1000);
  EXPECT_GT(Bank().CoinCurrent, 347.0f) << "an ad closed early empties nothing";
  EXPECT_EQ(uitest::LoggedEvents("piggy_bank_collect"), 0);

  p->btnWatchVideo->Press();
  // Below one coin rather than exactly zero, as the bank may gather a fraction between the payout
  // and this check.
  ASSERT_TRUE(StepUntil([&] { return Bank().CoinCurrent < 1.0f; }, 5 * kSecond));
  ASSERT_TRUE(Landed());
  EXPECT_EQ(GameData::CoinCurrent(), 1000 + 347 * 5 * 2);
  EXPECT_EQ(uitest::StoredCoins(), 1000 + 347 * 5 * 2);
  EXPECT_EQ(uitest::LoggedEvents("piggy_bank_collect"), 1);
  // The ad claim is logged under its own name and must not count as a plain claim too.
  EXPECT_EQ(uitest::LoggedEvents("piggy_bank_claim"), 0);
}

TEST_F(PopupPigBankTest, AnUpgradePressedTwiceDuringItsPulseUpgradesOnce) {
  Coins(10000);
  PopupPigBank* p = OpenOnline(1, 347.9f);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(Shown(p->groupUpgrade));
  EXPECT_EQ(p->txtPriceUpgrade->text(), "1500");
  EXPECT_TRUE(ActiveLook(p->btnUpgradeActive));
  SettledShot("pig_bank_upgrade");

  p->btnUpgrade->Press();
  // No frame passes between the two presses, so the second falls inside the pulse of the first.
  // Without that guard it would buy level 3 for another 3000.
  p->btnUpgrade->Press();
  EXPECT_EQ(Bank().Level(), 2);
  EXPECT_EQ(GameData::CoinCurrent(), 8500);
  EXPECT_EQ(uitest::StoredCoins(), 8500);
  EXPECT_EQ(p->txtPriceUpgrade->text(), "3000");
  EXPECT_GE(Bank().CoinCurrent, 347.9f) << "the coins inside stay";
  // An upgrade does not count as a claim, so the gathering goes on from the earlier time.
  EXPECT_EQ(Bank().TimeClaim(), kServerTime);
  ASSERT_TRUE(StepUntil([p] { return !p->isUpgrading; }, kSecond));
  p->btnUpgrade->Press();
  EXPECT_EQ(Bank().Level(), 3);
  // With the pulse over the next press counts: 10000 - 1500 - 3000 = 5500.
  EXPECT_EQ(GameData::CoinCurrent(), 5500);
}

TEST_F(PopupPigBankTest, NoUpgradeAtTheTopLevelOrWithoutTheCoins) {
  struct Case {
    const char* what;
    int32_t level;
    int32_t coins;
    bool groupShown;
  };
  const std::vector<Case> cases = {
      {"at the top level", 5, 1000000, false},
      {"below the price", 1, 1499, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Coins(c.coins);
    PopupPigBank* p = OpenOnline(c.level);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Shown(p->groupUpgrade), c.groupShown);
    if (c.groupShown) {
      EXPECT_FALSE(ActiveLook(p->btnUpgradeActive));
    }
    // Called directly, since at the top level the upgrade group and its button are hidden.
    p->Upgrade();
    EXPECT_EQ(Bank().Level(), c.level);
    EXPECT_EQ(GameData::CoinCurrent(), c.coins);
    EXPECT_FALSE(p->isUpgrading);
    p->Back();
  }
}

TEST_F(PopupPigBankTest, TheTimerShowsHoursWithinTheDayMinutesAndSeconds) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Hours wrap at a day, so 26 hours show as 02, and fractions are cut rather than rounded:
  // 21599.4 seconds stay at 05:59:59 instead of becoming 06:00:00.
  for (const Case& c : {Case{26 * 3600.0, "02:00:00"}, Case{59.0, "00:00:59"}, Case{21599.4, "05:59:59"}}) {
    EXPECT_EQ(PopupPigBank::ConvertSecondToTime(c.seconds), c.text) << c.seconds;
  }
  PopupPigBank* p = OpenOnline(1);
  ASSERT_NE(p, nullptr);
  // An empty or zero text would match too easily, so the comparison waits until the timer shows a
  // real remainder.
  ASSERT_TRUE(StepUntil([p] { return !p->txtTime->text().empty() && p->txtTime->text() != "00:00:00"; }, 3 * kSecond));
  EXPECT_EQ(p->txtTime->text(), PopupPigBank::ConvertSecondToTime(p->timeBank->TimeCountRemaind()));
}

// Closing unhooks the tick, any hiding the full announcement; a close callback that opens the screen
// again leaves it hooked and keeps its own callback.
TEST_F(PopupPigBankTest, ClosingUnhooksTheTickAndHidingTheFullAnnouncement) {
  PopupPigBank* p = OpenOnline(1);
  ASSERT_NE(p, nullptr);
  // Kept apart from the screen, so its hooks can still be looked at after the screen has closed.
  TimeBank* bank = p->timeBank.get();
  EXPECT_TRUE(bank->ActionUpdate);
  EXPECT_TRUE(bank->ActionFullBank);
  p->Back();
  EXPECT_FALSE(bank->ActionUpdate);
  EXPECT_FALSE(bank->ActionFullBank);
  EXPECT_EQ(closes, 1);

  int reopened = 0;
  // The callback opens the screen again while its closing is still running. Cleaning up after the
  // callback would strip the hooks and the new callback from the reopened screen.
  p = Open([&] {
    ++reopened;
    Open([&] { ++reopened; });
  });
  p->btnClose->Press();
  EXPECT_EQ(reopened, 1);
  ASSERT_TRUE(p->gameObject()->activeInHierarchy()) << "the callback's opening stays";
  EXPECT_TRUE(bank->ActionUpdate);
  EXPECT_TRUE(bank->ActionFullBank);
  p->btnClose->Press();
  EXPECT_EQ(reopened, 2);

  // Hidden by other means than its close button.
  p = Open();
  EXPECT_TRUE(bank->ActionFullBank);
  p->Close();
  EXPECT_FALSE(bank->ActionFullBank);

  // Another listener (the menu's badge) keeps hearing a filling through the screen's showing and
  // hiding: the screen removes only its own handlers.
  int menuHeard = 0;
  // Handlers are matched by key, here the address of the counter, which is why the removals at the
  // end can pass empty functions.
  bank->ActionFullBank += engine::Action<>::Keyed(&menuHeard, [&] { ++menuHeard; });
  bank->ActionUpdate += engine::Action<>::Keyed(&menuHeard, [] {});
  p = Open();
  p->btnClose->Press();
  p = Open();
  p->Close();
  EXPECT_TRUE(bank->ActionUpdate) << "the other tick listener stays";
  // Raised by hand after the screen has gone; a count of one shows that the other listener is
  // still hooked, and hooked once.
  bank->ActionFullBank();
  EXPECT_EQ(menuHeard, 1);
  // The handler refers to a local counter, so it has to be removed before the test returns.
  bank->ActionFullBank -= engine::Action<>::Keyed(&menuHeard, [] {});
  bank->ActionUpdate -= engine::Action<>::Keyed(&menuHeard, [] {});
}

TEST_F(PopupPigBankTest, AFullBankSoundsOnceOnOpeningAndABankFillingWhileOpenOnThatTick) {
  Bank().Level(1);
  // The sum further down takes 28800 seconds, or 8 hours, to gather 1000 coins, so 30 hours are
  // more than enough to fill the bank.
  Bank().TimeClaim(kServerTime.AddHours(-30));
  TimeBank* bank = TimeBank::Instance();
  // The time is fetched before the screen opens, so the bank is already full at the opening and
  // the sound belongs to that moment.
  ASSERT_TRUE(Await([bank] { return bank->IsHasInternet(); }));
  ASSERT_TRUE(Bank().IsFull());
  PopupPigBank* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->soundFull.audioClip) << "the template names its sound";
  EXPECT_EQ(Played(p->soundFull), 1);
  Frames(3 * kSecond);
  EXPECT_EQ(Played(p->soundFull), 1) << "once";
  EXPECT_EQ(p->txtProcess->text(), "1000/1000");
  SettledShot("pig_bank_full");
  p->Back();

  // Starts a second and a half of gathering short of full: 1000 / 28800 is about 0.035 coins a
  // second, so about 0.052 are missing. Opening must stay silent, and the sound comes when the
  // bank fills.
  Bank().CoinCurrent = 1000.0f - 1000.0f / 28800.0f * 1.5f;
  p = Open();
  EXPECT_EQ(Played(p->soundFull), 1);
  ASSERT_TRUE(StepUntil([] { return Bank().IsFull(); }, 5 * kSecond));
  EXPECT_EQ(Played(p->soundFull), 2) << "on the tick that filled it";
}

}  // namespace
