// The brain win popup on the game's own template: the gift bar's steps over ProcessCount brain wins
// with the box opening and a gift pin skin on the full bar, the coin reward with the level's bonus
// and the spin's multiplier, one payment per showing credited and stored when the coins land, the
// rewarded ad (watched and not), the offline refusal, the popup hidden mid-flight, the gift draw, and
// the settings check of the bar's step count.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "app/Components.h"
#include "app/Game.h"
#include "brain/BrainGamemanager.h"
#include "brain/PopupWinBrain.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/ConfigCheck.h"
#include "data/GameData.h"
#include "flow/LevelMap3.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/engine/assets/AssetChecker.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/system/Network.h"
#include "platform/l10n/Localization.h"
#include "ui/LuckySpin.h"
#include "ui/PopupInternet.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/SkinPinResources.h"
#include "tests/support/LevelComponents.h"
#include "tests/support/TestAds.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Control::BrainGamemanager;
using Pellar_Tavlin::Control::LevelMap3;
using Pellar_Tavlin::Data::Catalogues;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::SkinPinData;
using Pellar_Tavlin::Data::SkinPinResources;
namespace fs = std::filesystem;

namespace {

// Step limit for waits that should end much sooner. The StepUntil calls using it are asserted, so
// a condition that never comes true fails the test instead of hanging it.
constexpr int kBound = 2000;

// Gives each test a fresh popup root, a bar of seven steps at zero progress, and counters for the
// popup's four callbacks. The settings behind it are static, so SetUp writes them again before
// each test instead of relying on what the last one left.
class PopupWinBrainTest : public uitest::ScreenTest {
 protected:
  // Owned here, while Catalogues gets only a raw pointer to it. TearDown therefore clears that
  // pointer before this member is destroyed.
  std::unique_ptr<engine::AssetDatabase> assets;
  GamePopup* popups = nullptr;
  int nexts = 0, closes = 0, replays = 0, homes = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    l10n::LocalizationManager::SetLanguage("en");
    Config::ProcessCount(7);
    // Off by default so the payment tests do not depend on reachability; the offline test turns it
    // back on.
    Config::IsCheckInternet(false);
    GameData::ProcessBrainCount(0);
    GameData::LevelBrainCurrent(3);
    GameData::CoinCurrent(0);
    GameData::IsShowPopupInternet(false);
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupWinBrainPrefab = GameTemplate("popup_win_brain");
    popups->popupUnlockSkinPrefab = GameTemplate("popup_unlock_skin");
    popups->popupInternetPrefab = GameTemplate("popup_internet");
    // Rewards are credited when the coins land, so the popup root needs a coin flight for the
    // payment tests to finish.
    AddCoinFlight(root, popups, 5, 20);
  }
  void TearDown() override {
    // The offline test overrides reachability globally; without this reset the override would
    // carry over into the next test.
    engine::Network::ResetReachability();
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  // Stands for one brain win: a call moves the bar's count on by one as well as showing the popup.
  // Later calls reuse the same popup object, so a pointer from an earlier call stays usable.
  PopupWinBrain* ShowWin() {
    popups->ShowPopupWinBrain([this] { ++closes; }, [this] { ++nexts; }, [this] { ++replays; }, [this] { ++homes; });
    return popups->popupWinBrainHandler.get();
  }
  // A brain manager whose current level carries this coin bonus. It stays disabled: only its level
  // is read here.
  void LevelWithBonus(int32_t bonus) {
    auto* manager = engine::SceneObject::Create("Brain")->AddComponent<BrainGamemanager>();
    manager->enabled(false);
    auto* map = engine::SceneObject::Create("LevelBrain")->AddComponent<LevelMap3>();
    map->_coinBonus = bonus;
    // Must be in place before ShowWin, because the reward text checked right after showing already
    // includes the bonus.
    manager->_levelMapCurrent = map;
  }
  // A null reference counts as not shown, and so does a button whose parent is inactive.
  static bool Shown(const engine::Ref<ButtonBase>& b) { return b && b->gameObject()->activeInHierarchy(); }
  // Returns an empty string when the track has no entry or the entry has no animation, so
  // comparing with a name needs no null check. The graphic itself must exist.
  static std::string Animation(const engine::Ref<skeleton::SkeletonGraphic>& g, int track) {
    skeleton::TrackEntry* e = g->AnimationState()->GetCurrent(track);
    return e && e->Animation() ? e->Animation()->Name() : "";
  }
};

TEST_F(PopupWinBrainTest, SevenWinsFillTheBarInStepsAndTheSeventhOpensTheBoxWithAGift) {
  // Eight wins cover a whole round of seven and the first step of the next one, which shows that
  // the bar starts again from empty.
  for (int win = 1; win <= 8; ++win) {
    SCOPED_TRACE("win " + std::to_string(win));
    const bool full = win % 7 == 0;
    // A copy taken before the popup draws its gift, so the result is compared with the list as it
    // stood at the draw.
    std::vector<SkinPinData*> offered(SkinPinResources::Instance().GetSkinGitBox());
    ASSERT_GE(offered.size(), 2u) << "the shipped gift list";
    nexts = 0;
    PopupWinBrain* p = ShowWin();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtLevel->text(), "LEVEL 3");
    // The bar starts where the last showing left it; a full bar was emptied on leaving.
    EXPECT_NEAR(p->imgProcess->fillAmount, static_cast<float>((win - 1) % 7) / 7.0f, 1e-4f);
    // The count moves on and is stored as soon as the popup shows, before the bar has finished
    // filling. It does not wrap: after the eighth win it is 8, and only the fill is taken modulo
    // 7.
    EXPECT_EQ(GameData::ProcessBrainCount(), win);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PELLAR.COM.GAME_BASE_KEY_PROCESS_BRAIN_COUNT", -1), win);
    EXPECT_EQ(Animation(p->skeBox, 1), full ? "Open" : "Idle");
    // Win 3 runs the bar from 2/7 to 3/7. Win 7 needs its own case because 7 % 7 would give 0
    // instead of a full bar; win 8 ends at 1/7.
    const float expected = full ? 1.0f : static_cast<float>(win % 7) / 7.0f;
    ASSERT_TRUE(StepUntil([&] { return std::abs(p->imgProcess->fillAmount - expected) < 1e-5f; }, kBound));
    Frames(2);
    EXPECT_EQ(GameData::IsProcessBrainFull(), full);
    // The flag is stored as text. The empty default makes a missing key fail in both cases.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PELLAR.COM.GAME_BASE_KEY_IS_PROCESS_BRAIN_FULL", ""),
              full ? "True" : "False");
    if (win == 1) {
      // One step of seven: 100 / 7 = 14.285714.
      EXPECT_EQ(p->txtProcess->text(), "14.285714%");
    }
    if (win == 8) SettledShot("brain_win_after_win");
    if (full) {
      EXPECT_EQ(p->txtProcess->text(), "100%");
      PopupUnlockSkin* unlock = popups->Get<PopupUnlockSkin>();
      ASSERT_NE(unlock, nullptr);
      ASSERT_NE(unlock->SkinGift(), nullptr);
      // The search range stops before the last skin, so find returns end() - 1 both for an unknown
      // skin and for the last one. Either result fails the check.
      EXPECT_NE(std::find(offered.begin(), offered.end() - 1, unlock->SkinGift()), offered.end() - 1)
          << "a gift skin, never the last of the list";
      SettledShot("brain_win_full_bar_gift");
      EXPECT_FALSE(Shown(p->btnWatchVideo) && Shown(p->btnNextLevel)) << "the choices wait for the gift";
      unlock->Back();
      SettledShot("brain_win_full_bar");
      EXPECT_TRUE(Shown(p->btnWatchVideo));
      EXPECT_TRUE(Shown(p->btnNextLevel));
    } else {
      EXPECT_EQ(popups->Get<PopupUnlockSkin>(), nullptr);
    }
    // Leaving by Next empties a full bar.
    ASSERT_TRUE(StepUntil([&] { return Shown(p->btnNextLevel); }, kBound));
    // Next runs its callback only after the coin flight, so the emptied bar is read once nexts has
    // reached 1.
    p->btnNextLevel->Press();
    ASSERT_TRUE(StepUntil([&] { return nexts == 1; }, kBound));
    if (full) {
      EXPECT_FLOAT_EQ(p->imgProcess->fillAmount, 0.0f);
      EXPECT_EQ(p->txtProcess->text(), "0%");
    }
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupWinBrainTest, TheCharactersAreDressedAndTheMotherGivesThenKeepsGiving) {
  PopupWinBrain* p = ShowWin();
  ASSERT_NE(p, nullptr);
  struct Case {
    skeleton::SkeletonGraphic* who;
    const char* skin;
    float hatWidth;  // the width of the named hat skin's hat
  };
  // The hat widths differ, 104 against 60, so they prove that each character wears the hat meant
  // for it and not merely some hat.
  for (const Case& c : {Case{p->mother.get(), "skin-mother", 104.0f}, Case{p->daughter.get(), "skin-daughter", 60.0f}}) {
    ASSERT_TRUE(c.who && c.who->IsValid());
    const skeleton::Skin* worn = c.who->Skeleton()->Skin();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Name(), c.skin);
    const auto* hat = worn->GetAttachment("hat");
    ASSERT_NE(hat, nullptr) << c.skin;
    EXPECT_TRUE(hat->visible) << c.skin;
    EXPECT_FLOAT_EQ(hat->size.x, c.hatWidth) << c.skin;
    EXPECT_NE(worn->GetAttachment("dress"), nullptr) << c.skin << ": the clothes are worn too";
  }
  // Nothing before 1.5 s; then "Give" once; 1.6 s later "Give2" for good. The next showing starts over.
  for (int showing = 0; showing < 2; ++showing) {
    if (showing == 1) {
      p->Hide();
      // The same object comes back, so p stays valid and the second round checks that its timing
      // was restarted.
      ASSERT_EQ(ShowWin(), p);
    }
    Frames(80);
    EXPECT_NE(Animation(p->mother, 0), "Give");
    // Together with the 80 frames before it, this bounds the start from both sides: not yet at
    // frame 80, but reached within 60 more.
    ASSERT_TRUE(StepUntil([&] { return Animation(p->mother, 0) == "Give"; }, 60)) << "showing " << showing;
    EXPECT_FALSE(p->mother->AnimationState()->GetCurrent(0)->Loop());
    Frames(80);
    EXPECT_EQ(Animation(p->mother, 0), "Give");
    ASSERT_TRUE(StepUntil([&] { return Animation(p->mother, 0) == "Give2"; }, 60));
    // "Give" plays once and "Give2" loops, so the mother keeps moving however long the popup stays
    // open.
    EXPECT_TRUE(p->mother->AnimationState()->GetCurrent(0)->Loop());
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupWinBrainTest, ThePlainRewardAddsTheLevelBonusAndIsPaidOnceWhenTheCoinsLand) {
  LevelWithBonus(20);
  GameData::CoinCurrent(1000);
  PopupWinBrain* p = ShowWin();
  ASSERT_NE(p, nullptr);
  // The plain reward is 100, and the level's bonus of 20 makes it 120.
  EXPECT_EQ(p->txtCoin->text(), "+120");
  // The multiplier applies to the reward with the bonus included: (100 + 20) * 3 = 360, not 100 *
  // 3 + 20.
  p->OnUpdateMoney(3);
  EXPECT_EQ(p->txtCoinWatch->text(), "+360");
  EXPECT_EQ(p->coinWinWatchValue, 360);
  SettledShot("brain_win_bonus");

  p->NextLevel();
  // The second call arrives while the first flight is under way and must change nothing; a second
  // payment would end at 1240 instead of 1120.
  p->NextLevel();
  EXPECT_FALSE(Shown(p->btnNextLevel));
  EXPECT_FALSE(Shown(p->btnWatchVideo)) << "no ad once the plain reward is taken";
  EXPECT_FALSE(Shown(p->btnHome));
  EXPECT_EQ(GameData::CoinCurrent(), 1000) << "nothing before the coins land";
  // Setting the coins to 1000 above changed only the value in memory, so the store still reads 0
  // until the payment writes it.
  EXPECT_EQ(uitest::StoredCoins(), 0);
  // Waits for any change rather than for 1120, so a wrong amount shows up in the next check
  // instead of as a timeout.
  ASSERT_TRUE(StepUntil([&] { return GameData::CoinCurrent() != 1000; }, kBound));
  EXPECT_EQ(GameData::CoinCurrent(), 1120);
  EXPECT_EQ(uitest::StoredCoins(), 1120);
  EXPECT_TRUE(Shown(p->btnHome));
  ASSERT_TRUE(StepUntil([&] { return nexts > 0; }, kBound));
  // The delayed pop-in of Next must not bring the choice back either.
  Frames(200);
  EXPECT_EQ(nexts, 1);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(GameData::CoinCurrent(), 1120);
  EXPECT_FALSE(p->gameObject()->activeSelf()) << "the popup closes itself before the next level";
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupWinBrainTest, TheWatchedRewardPaysTheSpinValueAndAnUnwatchedAdPaysNothing) {
  auto* ads = testsupport::StartQuickAds();
  ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, kBound));
  // Starts as false so that the true checked at the end can only come from the watched reward.
  GameData::IsShowAds(false);
  PopupWinBrain* p = ShowWin();
  ASSERT_NE(p, nullptr);
  auto& client = clients::AdMediationClient::Instance();

  // Closed early: nothing paid, the pointer runs again.
  p->WatchVideo();
  ASSERT_TRUE(StepUntil([&] { return client.Showing() != nullptr; }, kBound));
  // The pointer stands still while the ad is up, which keeps the multiplier fixed for the payment.
  EXPECT_FALSE(p->luckySpin->isRun);
  client.Showing()->CloseButton()->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(StepUntil([&] { return p->luckySpin->isRun; }, kBound));
  // The closed ad is used up; another must be loaded before the second WatchVideo can show one.
  ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, kBound));
  Frames(60);
  EXPECT_EQ(GameData::CoinCurrent(), 0);
  EXPECT_EQ(uitest::LoggedEvents("level_reward_bonus"), 0);
  EXPECT_TRUE(Shown(p->btnWatchVideo));

  // Watched: the spin's multiplier times the reward, once; the next interstitial is dropped.
  p->WatchVideo();
  ASSERT_TRUE(StepUntil([&] { return client.Showing() != nullptr; }, kBound));
  // Read while the ad is showing and the pointer is stopped, so it is the amount that will be
  // paid.
  const int32_t reward = p->coinWinWatchValue;
  // No level with a bonus exists in this test, so the plain reward is 100 and the bound means a
  // multiplier of at least 2.
  EXPECT_GE(reward, 200);
  ASSERT_TRUE(StepUntil([&] { return nexts > 0; }, kBound));
  EXPECT_EQ(GameData::CoinCurrent(), reward);
  EXPECT_EQ(uitest::StoredCoins(), reward);
  EXPECT_EQ(uitest::LoggedEvents("level_reward_bonus"), 1);
  EXPECT_TRUE(GameData::IsShowAds());
  // Both choices are tried again after the payment; neither may pay or lead on a second time.
  p->NextLevel();
  p->WatchVideo();
  Frames(120);
  EXPECT_EQ(GameData::CoinCurrent(), reward) << "one reward per showing";
  EXPECT_EQ(nexts, 1);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupWinBrainTest, OfflineTheRewardIsRefusedAndTheNextPressStartsTheAdsFirst) {
  Config::IsCheckInternet(true);
  engine::Network::reachability(engine::NetworkReachability::NotReachable);
  PopupWinBrain* p = ShowWin();
  ASSERT_NE(p, nullptr);
  p->NextLevel();
  EXPECT_NE(popups->Get<PopupInternet>(), nullptr);
  EXPECT_TRUE(GameData::IsShowPopupInternet());
  // A refusal must leave the choice open, otherwise the press after reconnecting would be ignored.
  EXPECT_FALSE(p->isSellect);
  Frames(120);
  EXPECT_EQ(GameData::CoinCurrent(), 0);

  engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  p->NextLevel();
  EXPECT_FALSE(GameData::IsShowPopupInternet());
  EXPECT_TRUE(p->isSellect);
  ASSERT_TRUE(StepUntil([&] { return nexts == 1; }, kBound));
  EXPECT_EQ(GameData::CoinCurrent(), 100);
}

TEST_F(PopupWinBrainTest, APopupLeftMidFlightKeepsTheCoinsButLeadsNowhere) {
  PopupWinBrain* p = ShowWin();
  ASSERT_NE(p, nullptr);
  p->NextLevel();
  // The close callback opens the popup again at once, as a manager might.
  p->_actionClose = [this] {
    ++closes;
    ShowWin();
  };
  // Hide runs the close callback, which shows the popup again before Hide returns. The new showing
  // must not be undone by the rest of the hiding.
  p->Hide();
  EXPECT_EQ(closes, 1);
  ASSERT_EQ(popups->popupWinBrainHandler.get(), p) << "the popup is reused";
  EXPECT_TRUE(p->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(p->btnWatchVideo)) << "the new showing offers its choices again";
  // The first showing's coins are still credited after it was left; only its step to the next
  // level is dropped.
  ASSERT_TRUE(StepUntil([&] { return GameData::CoinCurrent() == 100; }, kBound));
  Frames(120);
  EXPECT_EQ(nexts, 0) << "the earlier showing's flight does not start a level";
  EXPECT_TRUE(p->gameObject()->activeSelf());

  p->NextLevel();
  ASSERT_TRUE(StepUntil([&] { return nexts == 1; }, kBound));
  Frames(120);
  EXPECT_EQ(nexts, 1);
  // Two showings, each paid once: 100 + 100.
  EXPECT_EQ(GameData::CoinCurrent(), 200);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupWinBrainTest, ReplayAndHomeRunTheirCallbacks) {
  PopupWinBrain* p = ShowWin();
  ASSERT_NE(p, nullptr);
  p->btnHome->Press();
  EXPECT_EQ(homes, 1);
  // Set by hand, since one win of seven does not fill the bar; Replay then has a full flag to
  // clear.
  GameData::IsProcessBrainFull(true);
  p->btnReplay->Press();
  EXPECT_EQ(replays, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(GameData::IsProcessBrainFull());
  EXPECT_FALSE(p->gameObject()->activeSelf());
  // Showing again binds each button once.
  p = ShowWin();
  p->btnHome->Press();
  // Buttons that kept their old binding would run the callback twice on this press and give 3.
  EXPECT_EQ(homes, 2);
}

TEST(PopupWinBrainGiftTest, TheDrawNeverPicksTheLastSkin) {
  // A fixed seed makes the draws the same on each run.
  engine::Random::InitState(5);
  struct Case {
    int32_t count;
    std::set<int32_t> seen;
  };
  // With one skin, index 0 is drawn although it is also the last. From two skins on the last is
  // left out: 2 gives only 0, and 5 gives 0 to 3. Comparing whole sets also proves that each
  // allowed index does come up.
  for (Case c : {Case{1, {0}}, Case{2, {0}}, Case{5, {0, 1, 2, 3}}}) {
    std::set<int32_t> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(PopupWinBrain::GiftIndex(c.count));
    EXPECT_EQ(drawn, c.seen) << c.count << " skins";
  }
}

TEST(PopupWinBrainStepsTest, ABarOfNoStepsFailsTheSettingsCheck) {
  // The process id keeps test runs going on at the same time out of each other's folders.
  const fs::path tree = fs::temp_directory_path() / ("nestwick-brain-steps-" + std::to_string(::getpid()));
  fs::remove_all(tree);
  fs::create_directories(tree / "resources");
  nlohmann::json shipped;
  std::ifstream(std::string(NESTWICK_ASSETS_DIR) + "/resources/Config.json") >> shipped;
  struct Case {
    nlohmann::json value;  // null: the key left out
    const char* expected;  // "": sound
  };
  // A missing key is accepted, while a number written as text is refused even though its digits
  // would be valid.
  const Case cases[] = {{7, ""}, {1, ""}, {nullptr, ""}, {0, "processCount is 0; the brain win bar needs at least 1 step"},
                        {-3, "processCount is -3"}, {"7", "processCount is \"7\"; it must be a whole number"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    // Starts from the shipped settings for each case, so a key erased for one case is not missing
    // in the next.
    nlohmann::json config = shipped;
    if (c.value.is_null()) config.erase("processCount");
    else config["processCount"] = c.value;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // check reads it.
    std::ofstream(tree / "resources" / "Config.json", std::ios::trunc) << config.dump(1);
    const std::string error = Pellar_Tavlin::Data::CheckProcessCount(tree.string());
    if (*c.expected == '\0') {
      EXPECT_EQ(error, "");
    } else {
      // Searching backwards from position 0 can match only at the start, so this requires the
      // message to begin with the file's path.
      EXPECT_EQ(error.rfind((tree / "resources" / "Config.json").string() + ": ", 0), 0u) << error;
      EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
  }
  // The recursive copy below has no overwrite option and would fail on a Config.json left here by
  // the loop.
  fs::remove_all(tree);

  // The game's checker runs it over the whole tree.
  fs::copy(NESTWICK_ASSETS_DIR, tree, fs::copy_options::recursive);
  nlohmann::json broken = shipped;
  broken["processCount"] = 0;
  std::ofstream(tree / "resources" / "Config.json", std::ios::trunc) << broken.dump(1);
  // Drops what was already loaded from the shipped assets before the roots move to the copied
  // tree.
  engine::Sprites::Clear();
  engine::Materials::Clear();
  skeleton::SkeletonDataAssets::Clear();
  app::SetAssetRoots(tree.string());
  const auto r = engine::CheckAssets(tree.string(), app::Components(), app::AssetCheckSetup(tree.string()));
  // The roots go back and the tree is removed before the result is checked, so a failure here
  // leaves nothing behind for later tests.
  app::SetAssetRoots(NESTWICK_ASSETS_DIR);
  fs::remove_all(tree);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("Config.json: processCount is 0"), std::string::npos) << r.message;
}

TEST_F(PopupWinBrainTest, ABarOfNoStepsCountsAsOneAtRunTime) {
  Config::ProcessCount(0);
  PopupWinBrain* p = ShowWin();
  ASSERT_NE(p, nullptr);
  // With the step count raised to 1, the first win is 1 of 1, so the bar is full at once and there
  // is no division by zero.
  EXPECT_EQ(GameData::IsProcessBrainFull(), true) << "every win fills a one-step bar";
  ASSERT_TRUE(StepUntil([&] { return p->imgProcess->fillAmount == 1.0f; }, kBound));
}

}  // namespace
