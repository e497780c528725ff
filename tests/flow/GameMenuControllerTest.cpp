// The menu over the real menu scene: the start button's way into the level scene (or the internet
// notice), the brain button's notice or level choice by level, the badges and locks of the start
// order, a repeated start order (after the settings screen) that never doubles a handler, the
// season-end screen half a second after the start order when the season is over with rewards left
// (and only then), and the update notice.
#include "flow/GameMenuController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StartUpRun.h"
#include "brain/PopupBrainChooseLevel.h"
#include "brain/PopupBrainMode.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/DataKey.h"
#include "live/PopupRoyalPassEnd.h"
#include "live/RoyalPassDataResources.h"
#include "ui/GamePopup.h"
#include "ui/PopupBase.h"
#include "live/PopupDailyReward.h"
#include "ui/PopupInternet.h"
#include "ui/PopupSetting.h"
#include "ui/PopupUpdate.h"

using namespace Pellar_Tavlin::Control;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::DataKey;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::RoyalPassDataResources;
using Pellar_Tavlin::UI::GamePopup;

namespace {

// Opens the real menu scene for a player at a chosen level, then presses its buttons or calls its
// methods and checks the active scene, the open popup or the badges. Scene 1 is the menu and scene
// 2 the level scene. What the menu reads as it starts, such as the player's level, has to be in
// place before the scene loads; what a press reads can be set afterwards. Tests that loop over
// cases needing a new start clear the preferences and launch again, so that no case inherits the
// state of the one before. Two smaller fixtures cover the update notice and the daily reward at
// start.
class GameMenuControllerTest : public startup_test::StartUpRun {
 protected:
  GameMenuController* menu = nullptr;

  // Opens the menu scene for a returning player at this level, loaded as the loading scene leaves it.
  void OpenMenu(int32_t level) {
    ReturningPlayer(level);
    // Brings the stored level into GameData before the scene loads, since the menu's locks, badges
    // and brain cap are worked out from it.
    Pellar_Tavlin::Control::DataController::LoadLevelCurrent();
    runtime->LoadScene(1);
    Frames(2);
    menu = engine::FindObjectOfType<GameMenuController>();
    ASSERT_NE(menu, nullptr);
  }
  void Click(const std::string& path) {
    engine::SceneObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<engine::Button>()->Press();
  }
  // An unset reference counts as not shown.
  bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
  template <class P>
  bool PopupOpen() {
    return GamePopup::Instance()->Get<P>() != nullptr;
  }
};

TEST_F(GameMenuControllerTest, TheStartButtonOpensTheLevelSceneOrTheInternetNotice) {
  struct Case {
    const char* name;
    bool checkInternet;
    engine::NetworkReachability network;
    // 1 means the press was refused and the menu stays; 2 means the level scene was loaded.
    int sceneAfter;
  };
  const Case cases[] = {
      {"offline without the check", false, engine::NetworkReachability::NotReachable, 2},
      {"offline with the check", true, engine::NetworkReachability::NotReachable, 1},
      {"online with the check", true, engine::NetworkReachability::ReachableViaLocalAreaNetwork, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs->values.clear();
    Launch();
    OpenMenu(3);
    Config::IsCheckInternet(c.checkInternet);
    engine::Network::reachability(c.network);
    // Cleared first, so that finding it true afterwards shows that the press set it.
    GameData::IsPlayNormalGame = false;
    Click("Menu/Bottom/BtnPlay");
    Frames(2);
    EXPECT_EQ(ActiveScene(), c.sceneAfter);
    if (c.sceneAfter == 1) {
      EXPECT_TRUE(PopupOpen<Pellar_Tavlin::UI::PopupInternet>());
      EXPECT_FALSE(GameData::IsPlayNormalGame);
    } else {
      EXPECT_TRUE(GameData::IsPlayNormalGame);
    }
    EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
  }
}

TEST_F(GameMenuControllerTest, TheBrainButtonOffersNormalPlayBelowLevel50AndTheLevelChoiceFrom50) {
  struct Case {
    int32_t level;
    bool notice;
  };
  // The two sides of the limit: 49 still gets the notice, 50 gets the level choice. One of the two
  // popups must open, never both.
  for (const Case c : {Case{49, true}, Case{50, false}}) {
    SCOPED_TRACE(c.level);
    prefs->values.clear();
    Launch();
    OpenMenu(c.level);
    Click("Menu/Right/BtnBrainMode");
    Frames(1);
    EXPECT_EQ(PopupOpen<Pellar_Tavlin::UI::PopupBrainMode>(), c.notice);
    EXPECT_EQ(PopupOpen<Pellar_Tavlin::UI::PopupBrainChooseLevel>(), !c.notice);
    if (c.notice) {
      // The notice's way back to the normal game starts the level.
      auto* notice = GamePopup::Instance()->Get<Pellar_Tavlin::UI::PopupBrainMode>();
      ASSERT_TRUE(notice->_actionToNormalMode);
      // Runs the stored callback directly instead of pressing the notice's own button, so only the
      // way into the level is tested here.
      notice->_actionToNormalMode();
      Frames(2);
      EXPECT_EQ(ActiveScene(), 2);
    }
  }
}

TEST_F(GameMenuControllerTest, TheBrainLevelCapFollowsTheLevelAndNeverGoesBelowZero) {
  OpenMenu(25);
  EXPECT_EQ(GameData::LevelBrainSealedMax(), 0) << "the start order stores the cap, never below 0";
  EXPECT_FALSE(Shown(menu->brainModeNoti));
  EXPECT_TRUE(Shown(menu->fadeUnlockBrain));

  // Settings defaults: a step of 10 levels, 10 brain levels per step, counted from level 40, at most
  // the 100 brain levels there are.
  Pellar_Tavlin::Data::Catalogue<Config>::Set(std::make_unique<Config>());
  struct Case {
    int32_t level;
    int32_t cap;
  };
  // Level 75 is 35 past 40, three whole steps, so 30; 49 is one level short of the first step, so
  // 0. Levels below 40 would count negative and are held at 0, while 500 would count 460 and is
  // cut to 100.
  for (const Case c : {Case{1, 0}, Case{25, 0}, Case{35, 0}, Case{40, 0}, Case{49, 0}, Case{50, 10}, Case{75, 30},
                       Case{140, 100}, Case{500, 100}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(GameMenuController::BrainSealedMaxFor(c.level), c.cap);
  }
  // With fewer brain levels than the formula counts, the cap is the last of them.
  auto few = std::make_unique<Config>();
  few->levelBrainMax = 2;
  Pellar_Tavlin::Data::Catalogue<Config>::Set(std::move(few));
  // The steps alone would give 30 here.
  EXPECT_EQ(GameMenuController::BrainSealedMaxFor(75), 2);
}

TEST_F(GameMenuControllerTest, TheMissionBadgeAndItsTimeLeftAreNeverBothShown) {
  struct Case {
    int32_t level;
    bool received;
    bool badge;
    bool timeLeft;
    bool lock;
  };
  // At level 10 the mission is locked and neither sign shows, whether or not the gift was
  // received. At level 50 the badge shows until the gift is received, and then the time left takes
  // its place.
  const Case cases[] = {
      {10, false, false, false, true},
      {10, true, false, false, true},
      {50, false, true, false, false},
      {50, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.received ? " received" : " not received"));
    prefs->values.clear();
    Launch();
    // Set after the launch and before the menu loads, because the start order chooses between
    // badge and time left by this flag.
    GameData::IsReceiveGiftDailyMission(c.received);
    OpenMenu(c.level);
    EXPECT_EQ(Shown(menu->notiMission), c.badge);
    EXPECT_EQ(menu->txtTimeRemaind->gameObject()->activeSelf(), c.timeLeft);
    EXPECT_EQ(Shown(menu->fadeUnlockMission), c.lock);
    EXPECT_FALSE(Shown(menu->notiMission) && menu->txtTimeRemaind->gameObject()->activeSelf());
  }
}

TEST_F(GameMenuControllerTest, ClosingTheSettingsRunsTheStartOrderAgainWithoutDoublingAnything) {
  OpenMenu(60);
  // Counts are compared because a handler added twice would run its action twice on a single
  // press.
  auto listeners = [this] {
    return std::vector<int>{menu->btnStartGame->onClick.GetListenerCount(),
                            menu->btnSetting->onClick.GetListenerCount(), menu->btnShop->onClick.GetListenerCount(),
                            menu->btnDaily->onClick.GetListenerCount()};
  };
  const std::vector<int> before = listeners();
  // The rank badge shows for a player without a name.
  EXPECT_TRUE(Shown(menu->rankNoti));
  Click("Menu/Top/BtnSetting");
  Frames(2);
  ASSERT_TRUE(PopupOpen<Pellar_Tavlin::UI::PopupSetting>());
  GamePopup::Instance()->Get<Pellar_Tavlin::UI::PopupSetting>()->Back();
  Frames(2);
  // Runs the start order once more directly. If it added handlers without dropping the old ones,
  // the counts below would grow.
  menu->Init();
  EXPECT_EQ(listeners(), before);
  EXPECT_EQ(ActiveScene(), 1);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

TEST_F(GameMenuControllerTest, TheSeasonEndScreenOpensHalfASecondAfterTheMenuOnlyWhenRewardsAreLeft) {
  // The clock stands at noon on 1 June 2025; a season ending that day is over.
  struct Case {
    const char* name;
    const char* timeEnd;
    bool claimed;
    bool setting;
    bool opens;
  };
  // Dates are written day-month-year, so 2-6-2025 is the day after the test clock's. Each of the
  // last three cases changes one condition of the first, and that alone must keep the screen
  // closed.
  const Case cases[] = {
      {"over with a reward left", "1-6-2025", false, true, true},
      {"over, the settings without the screen", "1-6-2025", false, false, false},
      {"over with everything claimed", "1-6-2025", true, true, false},
      {"still running", "2-6-2025", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs->values.clear();
    Launch();
    auto pass = std::make_unique<RoyalPassDataResources>();
    pass->timeStart = "1-5-2025";
    pass->timeEnd = c.timeEnd;
    pass->listData.resize(1);
    pass->listData[0].id = "L0";
    pass->listData[0].rewardFree = std::make_unique<Pellar_Tavlin::Data::RoyalPassCoinRewardData>();
    pass->listData[0].rewardFree->id = "coins";
    Pellar_Tavlin::Data::Catalogue<RoyalPassDataResources>::Set(std::move(pass));
    // The level is completed so that its free reward can be collected; whether a reward is left
    // then depends on the claimed flag alone.
    RoyalPassDataResources::Instance().listData[0].Complete();
    RoyalPassDataResources::Instance().listData[0].rewardFree->IsClaimed(c.claimed);
    Config::Instance().isHaveHomePass = c.setting;
    OpenMenu(3);
    // The menu refreshed its pass button as it started; nothing shows before half a second.
    Frames(24);
    EXPECT_FALSE(PopupOpen<Pellar_Tavlin::UI::PopupRoyalPassEnd>());
    // Ten more frames reach 0.6 s, enough for the screen that must open. The other cases are
    // watched for a further second, so that a late opening is caught too.
    const bool opened = StepUntil([&] { return PopupOpen<Pellar_Tavlin::UI::PopupRoyalPassEnd>(); }, c.opens ? 10 : 60);
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
  }
}

}  // namespace

namespace {

// One start per case: each case launches the game afresh.
struct UpdateNoticeCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* published;
  int32_t level;
  float declinedFor;  // 0: never declined
  bool notice;
};

class UpdateNoticeTest : public startup_test::StartUpRun, public ::testing::WithParamInterface<UpdateNoticeCase> {};

TEST_P(UpdateNoticeTest, TheNoticeShowsForANewerVersionNotDeclinedPastItsLevel) {
  const UpdateNoticeCase& c = GetParam();
  Launch();
  // The running version that the published one is compared with.
  engine::Application::SetIdentity("1.0", "test.nestwick");
  ReturningPlayer(c.level);
  Pellar_Tavlin::Control::DataController::LoadLevelCurrent();
  if (c.declinedFor > 0) {
    GameData::IsDontShowUpdate = true;
    GameData::VersionDontUpdate = c.declinedFor;
    Pellar_Tavlin::Control::DataController::SaveStatusUpdate();
    Pellar_Tavlin::Control::DataController::SaveVersionDontUpdate();
  }
  // Clears only the flag in memory; the status saved above stays in the preferences, as it would
  // after a restart.
  GameData::IsDontShowUpdate = false;
  runtime->LoadScene(1);
  Frames(2);
  auto* menu = engine::FindObjectOfType<GameMenuController>();
  ASSERT_NE(menu, nullptr);
  // Set after the menu has started, so that the result comes from the explicit check below, whose
  // continuation is counted.
  GameData::VersionApp(c.published);
  int closes = 0;
  menu->CheckNewUpdate([&closes] { ++closes; });
  Frames(1);
  const bool shown = GamePopup::Instance()->Get<Pellar_Tavlin::UI::PopupUpdate>() != nullptr;
  EXPECT_EQ(shown, c.notice);
  // With the notice open the continuation has to wait, so it has not run yet.
  EXPECT_EQ(closes, c.notice ? 0 : 1) << "without a notice the continuation runs at once";
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

// The same newer version shows at level 10 but not at level 5. Declining 1.2 silences 1.2, while
// having declined only 1.1 does not.
INSTANTIATE_TEST_SUITE_P(Cases, UpdateNoticeTest,
                         ::testing::Values(UpdateNoticeCase{"nothing_published", "", 10, 0, false},
                                           UpdateNoticeCase{"same_version", "1.0", 10, 0, false},
                                           UpdateNoticeCase{"newer_version", "1.2", 10, 0, true},
                                           UpdateNoticeCase{"newer_version_too_early", "1.2", 5, 0, false},
                                           UpdateNoticeCase{"newer_version_declined", "1.2", 10, 1.2f, false},
                                           UpdateNoticeCase{"declined_an_older_one", "1.2", 10, 1.1f, true}),
                         [](const ::testing::TestParamInfo<UpdateNoticeCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class DailyRewardAtStartTest : public startup_test::StartUpRun {};

TEST_F(DailyRewardAtStartTest, ADeclinedNoticeStillLetsTheDailyRewardOpenAfterItsDelay) {
  engine::Application::SetIdentity("1.0", "test.nestwick");
  ReturningPlayer(10);
  Pellar_Tavlin::Control::DataController::LoadLevelCurrent();
  GameData::HasReward(true);
  GameData::IsDontShowUpdate = true;
  // The declined version equals the one published below, so the notice stays away and the start
  // order has to go on to the daily reward by itself.
  GameData::VersionDontUpdate = 1.2f;
  Pellar_Tavlin::Control::DataController::SaveStatusUpdate();
  Pellar_Tavlin::Control::DataController::SaveVersionDontUpdate();
  // Set before the scene loads, because here the menu's own start order makes the check.
  GameData::VersionApp("1.2");
  Config::IsAutoShowDailyReward(true);
  runtime->LoadScene(1);
  auto open = [] { return GamePopup::Instance()->Get<Pellar_Tavlin::Daily::PopupDailyReward>() != nullptr; };
  Frames(18);  // 0.3 s
  EXPECT_FALSE(open());
  // 24 frames since the load in all, 0.4 s.
  Frames(6);  // past 0.35 s
  EXPECT_TRUE(open());
  EXPECT_EQ(GamePopup::Instance()->Get<Pellar_Tavlin::UI::PopupUpdate>(), nullptr);
  // Claiming there hides the menu's badge at once.
  auto* menu = engine::FindObjectOfType<GameMenuController>();
  ASSERT_NE(menu, nullptr);
  // The badge must be showing before the claim, or finding it hidden afterwards would prove
  // nothing.
  ASSERT_TRUE(menu->dailyNoti && menu->dailyNoti->activeSelf());
  auto* calendar = GamePopup::Instance()->Get<Pellar_Tavlin::Daily::PopupDailyReward>();
  ASSERT_TRUE(calendar->btnClaim && calendar->btnClaim->gameObject()->activeSelf());
  calendar->btnClaim->Press();
  // No frame is stepped after the press, so the badge has to be hidden within the press itself.
  EXPECT_FALSE(menu->dailyNoti->activeSelf());
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

}  // namespace
