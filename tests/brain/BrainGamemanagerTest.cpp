// The brain level flow on the shipped brain scene: which level is played and stored after a first
// entry, wins, skips and losses; the interstitial pacing on the brain index; reports that come twice;
// leaving during the win delay; a level that cannot be loaded; the replay from the win popup.
#include <gtest/gtest.h>

#include "BrainSceneRun.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/ModalDialog.h"
#include "services/AdsManager.h"
#include "tests/support/TestAds.h"

namespace {

using namespace brain_test;
using Pellar_Tavlin::UI::PopupLose;
using Pellar_Tavlin::UI::PopupReachEndBrainLevel;
using Pellar_Tavlin::UI::PopupWinBrain;

class BrainGamemanagerTest : public BrainSceneRun {};

TEST_F(BrainGamemanagerTest, TheIndexFollowsEntriesWinsSkipsAndLosses) {
  enum class Act { None, Win, Skip, Lose };
  struct Case {
    const char* name;
    int clear, current;  // five levels unlocked
    Act act;
    int currentAfter, clearAfter;
    const char* next;  // the level shown afterwards (after Next for a win or a loss), or "end"
  };
  const Case cases[] = {
      {"first entry", -1, 0, Act::None, 0, -1, "LevelBrain_1"},
      {"a win below the sealed maximum", 1, 2, Act::Win, 3, 2, "LevelBrain_4"},
      {"a win of the last unlocked level", 3, 4, Act::Win, 5, 4, "end"},
      {"a lower cleared level won", 3, 1, Act::Win, 2, 3, "LevelBrain_3"},
      {"a skip", 0, 1, Act::Skip, 2, 1, "LevelBrain_3"},
      {"a skip of the last unlocked level", 3, 4, Act::Skip, 4, 4, "LevelBrain_5"},
      {"a loss, then Next", 1, 2, Act::Lose, 2, 1, "LevelBrain_3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::UseInMemory();
    Progress(5, c.clear, c.current);
    const int firstStarts = Logged("level_brain_first_start");
    const int firstModeStarts = Logged("first_level_play_brain_mode");
    StartScene();
    EXPECT_EQ(LiveLevel(), "LevelBrain_" + std::to_string(c.current + 1));
    EXPECT_EQ(HudLevel(), std::to_string(c.current + 1));
    EXPECT_EQ(LastValue("level_brain_start"), "levelBrain_" + std::to_string(c.current));
    EXPECT_EQ(Logged("level_brain_first_start") - firstStarts, 1);
    EXPECT_EQ(Logged("first_level_play_brain_mode") - firstModeStarts, c.current == 0 ? 1 : 0);

    switch (c.act) {
      case Act::None:
        // A second start of the same level is no first start.
        gm->ShowLevelMap();
        ASSERT_TRUE(StepUntil([this] { return Playing(); }, kBound));
        EXPECT_EQ(Logged("level_brain_first_start") - firstStarts, 1);
        EXPECT_EQ(Logged("first_level_play_brain_mode") - firstModeStarts, 1);
        break;
      case Act::Win:
        WinLevel();
        EXPECT_EQ(gm->State(), EGameState::GAME_ENDING);
        ASSERT_TRUE(StepUntil([] { return Open<PopupWinBrain>() != nullptr; }, kBound));
        EXPECT_EQ(gm->State(), EGameState::GAME_WIN);
        EXPECT_EQ(LastValue("level_brain_complete"), "levelBrain_" + std::to_string(c.current));
        Open<PopupWinBrain>()->_actionNextLevel();
        break;
      case Act::Skip:
        Config::IsTest(true);  // the rewarded ad counts as watched
        Hud()->SkipLevel();
        EXPECT_EQ(LastValue("level_brain_skip"), "levelBrain_" + std::to_string(c.current));
        Config::IsTest(false);
        break;
      case Act::Lose:
        LoseLevel();
        ASSERT_TRUE(StepUntil([] { return Open<PopupLose>() != nullptr; }, kBound));
        EXPECT_EQ(LastValue("level_brain_failed"), "levelBrain_" + std::to_string(c.current));
        Popups()->Hide();
        gm->GameNextLevel();
        break;
    }
    EXPECT_EQ(Stored(kKeyCurrent, -99), c.currentAfter);
    EXPECT_EQ(Stored(kKeyClear, -99), c.clearAfter);
    if (std::string(c.next) == "end") {
      EXPECT_NE(Open<PopupReachEndBrainLevel>(), nullptr) << "no further unlocked level";
      EXPECT_NE(gm->State(), EGameState::GAME_PLAYING);
    } else {
      ASSERT_TRUE(StepUntil([this] { return Playing(); }, kBound));
      EXPECT_EQ(LiveLevel(), c.next);
      EXPECT_EQ(HudLevel(), std::to_string(GameData::LevelBrainCurrent() + 1));
    }
    Popups()->HideAll();
  }
  EXPECT_EQ(ErrorLines(), "");
}

// The pacing rule of the interstitial is the ads front's; the manager hands it the brain index (not
// the normal level) and whether the level before was won.
TEST_F(BrainGamemanagerTest, TheInterstitialPacingReadsTheBrainIndexAndTheLastOutcome) {
  int64_t ticks = engine::DateTime(2025, 6, 1, 12, 0, 0).Ticks();
  engine::WallClock::SetUtcNowSource([&ticks] { return ticks; });
  engine::WallClock::SetTimeZoneOffset(0);
  engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  auto* ads = testsupport::StartQuickAds();
  ASSERT_TRUE(StepUntil([ads] { return ads->IsInterLoaded(); }, kBound));
  auto* manager = engine::SceneObject::Create("Brain")->AddComponent<BrainGamemanager>();
  struct Case {
    const char* name;
    bool showAds;  // a rewarded ad was just watched
    bool lose;     // Config.IsShowInterAdsLose
    bool won;      // the level before was won
    int index;     // the brain index about to start
    double sinceShow, sinceLose;
    bool answer;
  };
  const Case cases[] = {
      {"a rewarded ad just watched", true, false, true, 5, 100, 100, false},
      {"below the first-show count", false, false, true, 2, 100, 100, false},
      {"at the first-show count", false, false, true, 3, 30, 0, true},
      {"after a win: the win stamp", false, true, true, 5, 30, 0, true},
      {"after a win, too soon", false, true, true, 5, 10, 100, false},
      {"after a loss: the lose stamp", false, true, false, 5, 0, 30, true},
      {"after a loss, too soon", false, true, false, 5, 100, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::LevelCurrent(50);  // the normal level is far past the first-show count
    GameData::LevelBrainCurrent(c.index);
    GameData::IsShowAds(c.showAds);
    Config::IsShowInterAdsLose(c.lose);
    Config::InterstitialAdCountCurrent(5);
    const engine::DateTime now = engine::DateTime::Now();
    Config::TimeAtInterstitialAdShow(now.AddSeconds(-c.sinceShow));
    Config::TimeAtInterstitialAdLoseShow(now.AddSeconds(-c.sinceLose));
    manager->_isPreLevelWin = c.won;
    EXPECT_EQ(manager->IsShowInter(), c.answer);
    EXPECT_FALSE(GameData::IsShowAds()) << "the watched flag is used up";
    EXPECT_EQ(Config::InterstitialAdCountCurrent(), c.answer ? 1 : 5);
  }
  engine::WallClock::Reset();
}

TEST_F(BrainGamemanagerTest, AWinAndALossCountOnceWhenReportedTwice) {
  Progress(5, 0, 1);
  StartScene();
  WinLevel();
  gm->GameWin();  // the same win again, inside the delay
  ASSERT_TRUE(StepUntil([] { return Open<PopupWinBrain>() != nullptr; }, kBound));
  EXPECT_EQ(GameData::NumRaceCurrent(), 1);
  EXPECT_EQ(GameData::LevelWeekly(), 1);
  gm->GameWin();  // and once more over the popup
  Frames(300);
  EXPECT_EQ(GameData::NumRaceCurrent(), 1);
  EXPECT_EQ(GameData::LevelWeekly(), 1);
  EXPECT_EQ(gm->State(), EGameState::GAME_WIN);

  Open<PopupWinBrain>()->_actionNextLevel();
  Popups()->HideAll();
  ASSERT_TRUE(StepUntil([this] { return Playing(); }, kBound));
  LoseLevel();
  LoseLevel();
  EXPECT_EQ(Logged("level_brain_failed"), 1);
  EXPECT_EQ(gm->State(), EGameState::GAME_LOSE);
  ASSERT_TRUE(StepUntil([] { return Open<PopupLose>() != nullptr; }, kBound));
  EXPECT_EQ(GameData::NumRaceCurrent(), 1);
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(BrainGamemanagerTest, ALossAfterAReportedWinEndsThatWin) {
  Progress(5, 0, 1);
  StartScene();
  WinLevel();
  Frames(30);  // inside the win delay
  LoseLevel();
  ASSERT_TRUE(StepUntil([] { return Open<PopupLose>() != nullptr; }, kBound));
  Frames(300);
  EXPECT_EQ(Open<PopupWinBrain>(), nullptr);
  EXPECT_EQ(GameData::NumRaceCurrent(), 0);
  EXPECT_EQ(GameData::LevelWeekly(), 0);
}

TEST_F(BrainGamemanagerTest, LeavingDuringTheWinDelayCountsNothingAndOpensNoPopup) {
  Progress(5, 0, 1);
  StartScene();
  WinLevel();
  Frames(30);
  // Home is refused while the win is being recorded...
  Hud()->BackToHome();
  EXPECT_FALSE(gm->isBackHome);
  Frames(1);
  EXPECT_EQ(menuLoads, 0);
  // ...and a scene that goes meanwhile takes the rest of the win with it.
  runtime.LoadScene(1);
  Frames(300);
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(GameData::NumRaceCurrent(), 0);
  EXPECT_EQ(GameData::LevelWeekly(), 0);
  EXPECT_EQ(engine::FindObjectOfType<PopupWinBrain>(), nullptr);
  EXPECT_EQ(Stored(kKeyCurrent, -99), 2) << "the solved level itself stays recorded";
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(BrainGamemanagerTest, ALevelThatCannotBeLoadedShowsAMessageAndReturnsToTheMenu) {
  Progress(10, kLevels - 1, kLevels);  // LevelBrain_7 has no file
  runtime.LoadScene(3);
  // The missing file is looked for on a worker thread: wait for its answer, then step frames.
  bool home = false;
  for (int i = 0; i < kBound && !home; ++i) {
    auto* manager = engine::FindObjectOfType<BrainGamemanager>();
    for (int spin = 0; spin < 2000 && manager && !manager->IsLoadFailed() && rx::MainThread::Pending() == 0; ++spin)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runtime.Frame(gametest::kFrame);
    home = menuLoads > 0;
  }
  EXPECT_TRUE(home);
  EXPECT_EQ(menuLoads, 1);
  ASSERT_NE(engine::Toast::Current(), nullptr);  // the message stays over the menu
  EXPECT_EQ(engine::Toast::Current()->message(), "This level could not be loaded.");
  EXPECT_EQ(ErrorLines(), "") << "a missing level is no fault of the run";
  EXPECT_EQ(Stored(kKeyCurrent, -99), kLevels);
}

TEST_F(BrainGamemanagerTest, AReplayFromTheWinPopupShowsTheLevelThatWasWonAgain) {
  Progress(5, 1, 2);
  StartScene();
  WinLevel();
  ASSERT_TRUE(StepUntil([] { return Open<PopupWinBrain>() != nullptr; }, kBound));
  ASSERT_EQ(Stored(kKeyCurrent, -99), 3);
  Open<PopupWinBrain>()->_actionReplayLevel();
  Popups()->HideAll();
  EXPECT_EQ(Stored(kKeyCurrent, -99), 2);
  EXPECT_EQ(LastValue("level_brain_replay"), "levelBrain_2-levelBrain_2");
  ASSERT_TRUE(StepUntil([this] { return Playing(); }, kBound));
  EXPECT_EQ(LiveLevel(), "LevelBrain_3");
  EXPECT_EQ(HudLevel(), "3");
  EXPECT_EQ(ErrorLines(), "");
}

}  // namespace
