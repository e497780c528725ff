// The level flow on a gameplay scene of fixtures: the current level loaded by its key and shown; a
// win (counters, streak, race and weekly counts, the win popup), a loss (streak settlement, the
// lost-streak popup before the lose popup), a loss that follows a reported win, a level key with no
// asset (a message and the menu, no endless wait), the replay from the win popup after the roll-back,
// the skip rules and the menu return that starts once.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <variant>
#include <memory>
#include <string>
#include <vector>

#include "app/Components.h"
#include "brain/PopupUnlockNewBrainLevel.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "flow/GamePlayController.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap.h"
#include "live/RaceResource.h"
#include "live/WinStreakResource.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ModalDialog.h"
#include "platform/rx/MainThread.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/support/TemplateScene.h"
#include "ui/GamePopup.h"
#include "pieces/PinNormal.h"
#include "pieces/Target.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "home/DecorResource.h"
#include "ui/PopupDecorShow.h"
#include "ui/PopupSkin.h"
#include "ui/SkinPinResources.h"
#include "ui/PopupLose.h"
#include "live/PopupLostStreak.h"
#include "live/PopupWinStreak.h"
#include "ui/PopupWin.h"

using namespace Pellar_Tavlin::Control;
using Pellar_Tavlin::Common::EWinType;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::Catalogues;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::RaceResource;
using Pellar_Tavlin::Data::WinStreakItemData;
using Pellar_Tavlin::Data::WinStreakResource;
using Pellar_Tavlin::UI::GamePopup;

namespace {

const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/fixtures";
constexpr int kBound = 600;  // frames: ten seconds of play, far past every delay of the flow

class GamemanagerTest : public ::testing::Test, protected gametest::TemplateScene {
 protected:
  std::unique_ptr<engine::AssetDatabase> levels;
  std::vector<std::pair<engine::LogLevel, std::string>> logged;
  std::filesystem::path dataDir;
  int menuLoads = 0;
  Gamemanager* gm = nullptr;
  GamePlayController* controller = nullptr;
  engine::Ref<GamePopup> popups;  // goes with the scene when the menu replaces it

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-flow-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    engine::Application::SetPaths(dataDir.string(), "");
    engine::PlayerPrefs::UseInMemory();
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
    app::Components();
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) { logged.emplace_back(level, line); });
    // No network: the race popup is never due, and nothing is asked of a server.
    engine::Network::reachability(engine::NetworkReachability::NotReachable);
    runtime.RegisterScene(1, "Menu", [](engine::SceneData&) {});
    runtime.sceneLoaded.push_back([this](const engine::Scene& s) { menuLoads += s.name() == "Menu"; });

    Catalogue<Config>::Set(std::make_unique<Config>());
    Catalogue<WinStreakResource>::Set(std::make_unique<WinStreakResource>());
    auto race = std::make_unique<RaceResource>();
    race->_goalLevel = 5;
    Catalogue<RaceResource>::Set(std::move(race));

    // The popups come from the game's own templates, the levels from the fixtures.
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupWinPrefab = GameTemplate("popup_win");
    popups->popupLosePrefab = GameTemplate("popup_lose");
    popups->popupLostStreakPrefab = GameTemplate("popup_lost_streak");
    popups->popupWinStreakPrefab = GameTemplate("popup_win_streak");
    levels = std::make_unique<engine::AssetDatabase>(kFixtures, registry);
    Catalogues::UseDatabase(levels.get());
    // Loaded once here, so the flow's loads by key answer within the frame.
    for (const char* key : {"Level_1", "Level_2", "Level_3", "LevelMission_1"}) ASSERT_TRUE(levels->LoadLevel(key)) << key;

    // A fresh install at level 1 with the tutorial behind it.
    DataController::LoadLevelList(false);
    DataController::LoadLevelCollectionList(false);
    DataController::LoadLevelOtherList(false);
    GameData::LevelCurrent(1);
    GameData::IsShowLevelTutorial(true);
    GameData::DayWeeklyStart(engine::DateTime::Now());
  }
  void TearDown() override {
    Catalogues::UseDatabase(nullptr);
    engine::Log::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  void StartScene(const char* name = "gameplay") {
    auto scene = levels->LoadTemplate(name);
    ASSERT_TRUE(scene) << scene.error;
    engine::SceneObject* obj = engine::Instantiate(scene.value);
    gm = obj->Find("Gamemanager")->GetComponent<Gamemanager>();
    controller = obj->Find("Controller")->GetComponent<GamePlayController>();
    ASSERT_TRUE(StepUntil([this] { return gm->State() == EGameState::GAME_PLAYING; }, kBound));
  }
  std::string LiveLevel() const {
    LevelMap* map = gm->LevelMapCurrent();
    return map ? map->gameObject()->name() : std::string("(none)");
  }
  // What the classic map does when it is won: it records the win, then reports it.
  void WinLevel() {
    LevelMap* map = gm->LevelMapCurrent();
    ASSERT_NE(map, nullptr);
    map->isCheckWin = true;
    gm->UpdateLevelCurrent();
    map->ActionLevelWin(EWinType::WIN_NORMAL);
  }
  // What the classic map does when it is lost: a recorded win is rolled back, then the loss reported.
  void LoseLevel() {
    LevelMap* map = gm->LevelMapCurrent();
    ASSERT_NE(map, nullptr);
    map->UpdateLevel();
    map->ActionLevelLose();
  }
  static bool Shown(const engine::Ref<Pellar_Tavlin::UI::PopupWin>& p) { return p && p->gameObject()->activeSelf(); }
  static bool Shown(const engine::Ref<Pellar_Tavlin::UI::PopupLose>& p) { return p && p->gameObject()->activeSelf(); }
  bool WinShown() const { return popups && Shown(popups->popupWinHandler); }
  bool LoseShown() const { return popups && Shown(popups->popupLoseHandler); }
  static int StoredLevel() {
    GameData::LevelCurrent(-1);
    DataController::LoadLevelCurrent();
    return GameData::LevelCurrent();
  }
  static int StoredLevelIndex() {
    GameData::LevelIndexCurrent(-1);
    DataController::LoadLevelIndexCurrent();
    return GameData::LevelIndexCurrent();
  }
  static int Logged(const std::string& name) {
    int n = 0;
    for (const auto& e : clients::AnalyticsClient::Instance().Events()) n += e.name == name;
    return n;
  }
  static std::string LastValue(const std::string& name) {
    std::string value;
    for (const auto& e : clients::AnalyticsClient::Instance().Events())
      if (e.name == name && !e.parameters.empty())
        if (const auto* text = std::get_if<std::string>(&e.parameters.front().value)) value = *text;
    return value;
  }
  int Errors() const {
    int n = 0;
    for (const auto& [level, _] : logged) n += level == engine::LogLevel::Error;
    return n;
  }
  // A ladder of n uncollected rungs.
  static void Ladder(int n) {
    auto ladder = std::make_unique<WinStreakResource>();
    for (int i = 0; i < n; ++i) {
      WinStreakItemData rung;
      rung.id = "rung" + std::to_string(i);
      rung.Reset();
      ladder->datas.push_back(rung);
    }
    Catalogue<WinStreakResource>::Set(std::move(ladder));
  }
};

TEST_F(GamemanagerTest, TheCurrentLevelIsLoadedByItsKeyAndShown) {
  StartScene();
  EXPECT_EQ(LiveLevel(), "Level_1");
  EXPECT_EQ(Logged("level_start"), 1);
  EXPECT_EQ(LastValue("level_start"), "level_1-level_1");
  EXPECT_EQ(Logged("level_first_start"), 1);
  EXPECT_EQ(LastValue("level_first_start"), "level_1");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GamemanagerTest, AWinStoresTheNextLevelCountsTheWeekAndShowsTheWinPopup) {
  StartScene();
  WinLevel();
  EXPECT_EQ(gm->State(), EGameState::GAME_ENDING);
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(StoredLevelIndex(), 1);
  EXPECT_EQ(LastValue("level_complete"), "level_1-level_1");
  ASSERT_TRUE(StepUntil([this] { return WinShown(); }, kBound));
  EXPECT_EQ(gm->State(), EGameState::GAME_WIN);
  EXPECT_EQ(GameData::LevelWeekly(), 1);
  EXPECT_EQ(GameData::WinStreak(), 0);  // levels 1 to 4 start no streak
  EXPECT_EQ(GameData::NumRaceCurrent(), 0);
  EXPECT_EQ(Logged("level_complete_1"), 1);

  controller->NextLevel();
  ASSERT_TRUE(StepUntil([this] { return gm->State() == EGameState::GAME_PLAYING; }, kBound));
  EXPECT_EQ(LiveLevel(), "Level_2");
  EXPECT_EQ(LastValue("level_start"), "level_2-level_2");
  EXPECT_EQ(Errors(), 0);
}

// A classic win pays the level's own bonus, and 100 more when its target is a bag.
TEST_F(GamemanagerTest, AClassicWinPaysTheLevelsBonusAndABagsHundred) {
  StartScene();
  LevelMap* map = gm->LevelMapCurrent();
  ASSERT_NE(map, nullptr);
  map->coinBonus = 7;
  map->target = engine::SceneObject::Create("Bag")->AddComponent<Bag>();
  WinLevel();
  ASSERT_TRUE(StepUntil([this] { return WinShown(); }, kBound));
  EXPECT_EQ(popups->popupWinHandler->coinBonus, 107);
}

TEST_F(GamemanagerTest, ALaterWinRaisesTheStreakAndTheRaceUpToItsGoal) {
  StartScene();
  GameData::LevelCurrent(9);  // the win makes it 10
  GameData::NumRaceCurrent(4);
  GameData::WinStreak(9);
  WinLevel();
  ASSERT_TRUE(StepUntil([this] { return WinShown(); }, kBound));
  EXPECT_EQ(GameData::WinStreak(), 10);
  EXPECT_EQ(GameData::NumRaceCurrent(), 5);
  EXPECT_EQ(Logged("win_streak_10"), 1);
  EXPECT_EQ(Logged("level_complete_9"), 1);
}

TEST_F(GamemanagerTest, ALossKeepsTheLevelAndShowsTheLosePopup) {
  StartScene();
  LoseLevel();
  EXPECT_EQ(gm->State(), EGameState::GAME_LOSE);
  EXPECT_EQ(LastValue("level_failed"), "level_1-level_1");
  ASSERT_TRUE(StepUntil([this] { return LoseShown(); }, kBound));
  EXPECT_EQ(StoredLevel(), 1);
  EXPECT_FALSE(WinShown());

  // A second report of the same loss changes nothing.
  gm->GameLose();
  EXPECT_EQ(Logged("level_failed"), 1);
  controller->ReplayLevel();
  ASSERT_TRUE(StepUntil([this] { return gm->State() == EGameState::GAME_PLAYING; }, kBound));
  EXPECT_EQ(LiveLevel(), "Level_1");
  EXPECT_EQ(Logged("level_replay"), 1);
}

TEST_F(GamemanagerTest, ALostStreakIsResetAndItsPopupComesBeforeTheLosePopup) {
  struct Case {
    int streak;
    bool lostStreakPopup;
    int streakAfter;
  };
  // A streak of 1 is reset without the popup, one of 2 offers it; one at the ladder's length is kept.
  const Case cases[] = {{3, true, 0}, {2, true, 0}, {1, false, 0}, {5, false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.streak);
    Ladder(5);
    StartScene();
    GameData::WinStreak(c.streak);
    GameData::WinStreakCache = 0;
    LoseLevel();
    EXPECT_EQ(GameData::WinStreak(), c.streakAfter);
    auto lostStreak = [this] {
      auto* p = popups->popupLostStreakHandler.get();
      return p && p->gameObject()->activeSelf();
    };
    ASSERT_TRUE(StepUntil([&] { return lostStreak() || LoseShown(); }, kBound));
    EXPECT_EQ(lostStreak(), c.lostStreakPopup);
    if (c.lostStreakPopup) {
      EXPECT_FALSE(LoseShown());
      popups->popupLostStreakHandler->Back();
      EXPECT_TRUE(LoseShown());
    }
    popups->HideAll();
    engine::Destroy(gm->transform()->parent()->gameObject());
    Frames(1);
  }
}

TEST_F(GamemanagerTest, OnlyANormalWinPastLevelFiveCountsAndOpensTheStreakScreenBeforeTheWinPopup) {
  struct Case {
    const char* name;
    int levelBefore;  // the win makes it one more
    bool normal;
    int streakAfter;
  };
  const Case cases[] = {{"a win that leaves the level at 5", 4, true, 0},
                        {"a win that makes it 6", 5, true, 1},
                        {"a later win", 9, true, 1},
                        {"a mission level", 9, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ladder(20);
    if (!c.normal) {
      GameData::IsPlayNormalGame = false;
      GameData::LevelMissionList(std::vector<int32_t>(20, 1));
      GameData::LevelMisstionIndexCurrent(0);
      GameData::LevelMissionCurrent(1);
    }
    StartScene();
    GameData::LevelCurrent(c.levelBefore);
    GameData::LevelList(std::vector<int32_t>(30, 2));  // whichever level comes next is a loaded one
    GameData::WinStreak(0);
    WinLevel();
    auto streakScreen = [this] {
      auto* p = popups->popupWinStreakHandler.get();
      return p && p->gameObject()->activeSelf();
    };
    ASSERT_TRUE(StepUntil([&] { return streakScreen() || WinShown() || menuLoads > 0; }, kBound));
    EXPECT_EQ(GameData::WinStreak(), c.streakAfter);
    EXPECT_EQ(streakScreen(), c.streakAfter > 0);
    if (c.streakAfter > 0) {
      EXPECT_FALSE(WinShown()) << "the win popup waits for the streak screen";
      popups->popupWinStreakHandler->Back();
      ASSERT_TRUE(StepUntil([this] { return WinShown(); }, kBound));
    }
    popups->HideAll();
    engine::Destroy(gm->transform()->parent()->gameObject());
    Frames(1);
    GameData::IsPlayNormalGame = true;
  }
  for (const auto& [level, line] : logged) EXPECT_NE(level, engine::LogLevel::Error) << line;
}

TEST_F(GamemanagerTest, WithEveryRungCollectedNeitherStreakScreenOpensAndALossKeepsTheStreak) {
  Ladder(20);
  for (WinStreakItemData& rung : WinStreakResource::Instance().datas) rung.Collect();
  StartScene();
  GameData::LevelCurrent(9);
  GameData::WinStreak(6);
  WinLevel();
  ASSERT_TRUE(StepUntil([this] { return WinShown(); }, kBound));
  EXPECT_EQ(GameData::WinStreak(), 7);
  EXPECT_FALSE(popups->popupWinStreakHandler) << "no streak screen without a rung to collect";
  popups->HideAll();
  engine::Destroy(gm->transform()->parent()->gameObject());
  Frames(1);

  StartScene();
  GameData::WinStreakCache = 0;
  LoseLevel();
  ASSERT_TRUE(StepUntil([this] { return LoseShown(); }, kBound));
  EXPECT_EQ(GameData::WinStreak(), 7);
  EXPECT_EQ(GameData::WinStreakCache, 0);
  EXPECT_FALSE(popups->popupLostStreakHandler);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GamemanagerTest, ALossAfterAReportedWinEndsThatWin) {
  StartScene();
  GameData::LevelCurrent(9);
  GameData::WinStreak(3);
  WinLevel();
  Frames(30);  // inside the win delay
  LoseLevel();
  EXPECT_EQ(StoredLevel(), 9);  // the map rolled the win back
  ASSERT_TRUE(StepUntil([this] { return LoseShown(); }, kBound));
  Frames(300);  // long past the win delay
  EXPECT_FALSE(WinShown());
  EXPECT_EQ(gm->State(), EGameState::GAME_LOSE);
  EXPECT_EQ(GameData::LevelWeekly(), 0);
  EXPECT_EQ(Logged("level_complete_9"), 0);
  EXPECT_EQ(GameData::WinStreak(), 3);  // no ladder to settle against: kept, and not raised
}

TEST_F(GamemanagerTest, ALevelKeyWithoutAnAssetShowsAMessageAndReturnsToTheMenu) {
  GameData::LevelList({77});
  GameData::LevelIndexCurrent(0);
  auto scene = levels->LoadTemplate("gameplay");
  ASSERT_TRUE(scene) << scene.error;
  engine::Instantiate(scene.value);
  // The missing file is looked for on a worker thread: wait for its answer, then step frames.
  Frames(2);
  bool home = false;
  for (int i = 0; i < kBound && !home; ++i) {
    for (int spin = 0; spin < 2000 && engine::Toast::Current() == nullptr && rx::MainThread::Pending() == 0; ++spin)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runtime.Frame(gametest::kFrame);
    home = menuLoads > 0;
  }
  EXPECT_TRUE(home);
  EXPECT_EQ(menuLoads, 1);
  ASSERT_NE(engine::Toast::Current(), nullptr);  // the message stays over the menu
  EXPECT_EQ(engine::Toast::Current()->message(), "This level could not be loaded.");
  EXPECT_EQ(Errors(), 1);
  bool named = false;
  for (const auto& [level, line] : logged) named = named || line.find("level 77") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(GamemanagerTest, ABrokenLevelTemplateShowsAMessageAndReturnsToTheMenu) {
  GameData::LevelList({9});
  GameData::LevelIndexCurrent(0);
  EXPECT_FALSE(levels->LoadLevel("Level_9"));  // broken: cached as a failed load
  logged.clear();
  auto scene = levels->LoadTemplate("gameplay");
  ASSERT_TRUE(scene) << scene.error;
  engine::Instantiate(scene.value);
  ASSERT_TRUE(StepUntil([this] { return menuLoads > 0; }, kBound));
  ASSERT_NE(engine::Toast::Current(), nullptr);
  EXPECT_EQ(engine::Toast::Current()->message(), "This level could not be loaded.");
  EXPECT_EQ(Errors(), 1);
}

TEST_F(GamemanagerTest, AReplayFromTheWinPopupShowsTheLevelThatWasWonAgain) {
  StartScene();
  WinLevel();
  ASSERT_TRUE(StepUntil([this] { return WinShown(); }, kBound));
  ASSERT_EQ(StoredLevel(), 2);
  controller->ReplayLevel();
  EXPECT_EQ(StoredLevel(), 1);
  EXPECT_EQ(StoredLevelIndex(), 0);
  ASSERT_TRUE(StepUntil([this] { return gm->State() == EGameState::GAME_PLAYING; }, kBound));
  EXPECT_EQ(LiveLevel(), "Level_1");
  EXPECT_EQ(Logged("level_replay"), 1);
  // The rolled-back win is not rolled back twice.
  gm->LevelMapCurrent()->UpdateLevel();
  EXPECT_EQ(StoredLevel(), 1);
}

TEST_F(GamemanagerTest, AMapOnItsWayOutReportsNothing) {
  StartScene();
  engine::Ref<LevelMap> old = gm->LevelMapCurrent();
  gm->DestroyLevelMap();
  ASSERT_TRUE(old);  // destroyed at the end of the frame
  old->ActionLevelLose();
  old->ActionLevelWin(EWinType::WIN_NORMAL);
  EXPECT_EQ(gm->State(), EGameState::GAME_PLAYING);
  EXPECT_EQ(Logged("level_failed"), 0);
  Frames(1);
  EXPECT_FALSE(old);
}

TEST_F(GamemanagerTest, AReplayWhileAWinIsRecordedDoesNothing) {
  StartScene();
  WinLevel();
  controller->ReplayLevel();
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(Logged("level_replay"), 0);
}

TEST_F(GamemanagerTest, SkipsFollowTheStateInEveryRun) {
  struct Case {
    bool mission;
    EGameState state;
    bool skipped;
  };
  const Case cases[] = {
      {false, EGameState::GAME_PLAYING, true}, {false, EGameState::GAME_LOSE, true},
      {false, EGameState::GAME_ENDING, false}, {false, EGameState::GAME_TUTORIAL, false},
      {true, EGameState::GAME_PLAYING, true},  {true, EGameState::GAME_LOSE, true},
      {true, EGameState::GAME_ENDING, false},  {true, EGameState::GAME_TUTORIAL, false},
  };
  StartScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mission ? "mission " : "normal ") + std::to_string(static_cast<int>(c.state)));
    GameData::IsPlayNormalGame = !c.mission;
    GameData::LevelMissionList({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    GameData::LevelMisstionIndexCurrent(0);
    GameData::LevelMissionCurrent(1);
    GameData::LevelCurrent(1);
    GameData::LevelIndexCurrent(0);
    const int skips = Logged("level_skip");
    gm->State(c.state);
    gm->GameSkipLevel();
    EXPECT_EQ(Logged("level_skip") - skips, c.skipped ? 1 : 0);
    const int moved = c.mission ? GameData::LevelMissionCurrent() : GameData::LevelCurrent();
    EXPECT_EQ(moved, c.skipped ? 2 : 1);
    if (c.skipped) {
      ASSERT_TRUE(StepUntil([this] { return gm->State() == EGameState::GAME_PLAYING; }, kBound));
    }
  }
  GameData::IsPlayNormalGame = true;
}

TEST_F(GamemanagerTest, ADailyMissionRunEndsAtTheMenuOnceItsLevelsAreDone) {
  struct Case {
    const char* name;
    int missionLevel;  // the mission level when the request comes
    bool skip;         // a watched skip, else the next-level button
    int missionAfter;
  };
  // 15 missions a day: the next level after the 15th, or a skip of the 15th, ends the run.
  const Case cases[] = {{"next after the last", 16, false, 16}, {"skip of the last", 15, true, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menuLoads = 0;
    GameData::IsPlayNormalGame = false;
    GameData::LevelMissionList(std::vector<int32_t>(20, 1));
    GameData::LevelMisstionIndexCurrent(0);
    GameData::LevelMissionCurrent(c.missionLevel);
    StartScene();
    EXPECT_EQ(LastValue("level_start"), "levelMission_1");
    Config::IsTest(c.skip);
    if (c.skip) controller->SkipLevel(nullptr, nullptr);
    else controller->NextLevel();
    EXPECT_EQ(GameData::LevelMissionCurrent(), c.missionAfter);
    EXPECT_EQ(Logged("level_skip"), 0);
    ASSERT_TRUE(StepUntil([this] { return menuLoads > 0; }, kBound));
    Config::IsTest(false);
  }
  GameData::IsPlayNormalGame = true;
}

TEST_F(GamemanagerTest, TheHudSkipCountsARaceStepEvenWithoutAnAd) {
  StartScene();
  controller->Skip();
  EXPECT_EQ(GameData::NumRaceCurrent(), 1);
  EXPECT_EQ(GameData::LevelCurrent(), 1);  // no ad to watch: the level stays
  EXPECT_EQ(Logged("level_skip"), 0);

  Config::IsTest(true);  // test mode skips at once, with no interstitial after it
  controller->Skip();
  EXPECT_EQ(GameData::NumRaceCurrent(), 2);
  EXPECT_EQ(GameData::LevelCurrent(), 2);
  EXPECT_EQ(Logged("level_skip"), 1);
}

TEST_F(GamemanagerTest, TheInterstitialPacingRunsAtEveryLevelStart) {
  // With the interstitial before the win popup, the level start plays no ad, but the pacing test
  // still runs there: it consumes the flag a rewarded skip leaves.
  for (const bool beforeWin : {false, true}) {
    SCOPED_TRACE(beforeWin);
    Config::IsShowInterAdsBeforeWin(beforeWin);
    Config::SetInterReadySource([] { return true; });
    ASSERT_EQ(Config::IsShowInterAdsBeforeWin(), beforeWin);
    GameData::IsShowAds(true);
    StartScene();
    EXPECT_FALSE(GameData::IsShowAds());
    EXPECT_EQ(LiveLevel(), "Level_1");
    engine::Destroy(gm->transform()->parent()->gameObject());
    Frames(1);
  }
  Config::SetInterReadySource(nullptr);
}

TEST_F(GamemanagerTest, TheRoomCutSceneAndTheDecorPopupComeOnceBeforeTheLevel) {
  popups->popupDecorShowPrefab = GameTemplate("popup_decor_show");
  // The room reveal shows the home's own rooms.
  {
    engine::AssetDatabase game(NESTWICK_ASSETS_DIR, registry);
    auto rooms = game.Load<Pellar_Tavlin::Data::DecorResource>(Pellar_Tavlin::Data::DecorResource::path);
    ASSERT_TRUE(rooms) << rooms.error;
    Catalogue<Pellar_Tavlin::Data::DecorResource>::Set(std::make_unique<Pellar_Tavlin::Data::DecorResource>(*rooms.value));
  }
  GameData::LevelCurrent(5);
  auto scene = levels->LoadTemplate("gameplay_cutscene");
  ASSERT_TRUE(scene) << scene.error;
  engine::SceneObject* obj = engine::Instantiate(scene.value);
  gm = obj->Find("Gamemanager")->GetComponent<Gamemanager>();
  engine::SceneObject* cut = obj->Find("CutScene");
  auto decor = [this] {
    auto* p = popups->popupDecorShowHandler.get();
    return p && p->gameObject()->activeSelf() ? p : nullptr;
  };
  Frames(2);
  EXPECT_TRUE(cut->activeSelf());
  EXPECT_EQ(Logged("level_start"), 0);
  ASSERT_TRUE(StepUntil([&] { return decor() != nullptr; }, kBound));
  EXPECT_TRUE(GameData::IsShowCutScene());
  EXPECT_EQ(Logged("room_" + std::to_string(GameData::RoomIndexCurrent()) + "_unlock"), 1);
  EXPECT_NE(gm->State(), EGameState::GAME_PLAYING);
  decor()->btnContinue->Press();  // the player goes on from the room reveal
  ASSERT_TRUE(StepUntil([this] { return gm->State() == EGameState::GAME_PLAYING; }, kBound));
  EXPECT_FALSE(cut->activeSelf());
  EXPECT_EQ(LiveLevel(), "Level_1");
  EXPECT_EQ(Logged("level_start"), 1);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GamemanagerTest, TheSkinPopupOpensOnlyInPlayAndReskinsTheLevelsPinsOnClose) {
  // A fresh database over the game's assets, so the screen's row templates resolve there.
  db.reset();
  popups->popupSkinPrefab = GameTemplate("popup_skin");
  auto skins = std::make_unique<Pellar_Tavlin::Data::SkinPinResources>();
  Pellar_Tavlin::Data::SkinPinData gold;
  gold.id = "pin_gold";
  gold.icon = std::make_shared<const engine::Sprite>();
  skins->skins.push_back(gold);
  Catalogue<Pellar_Tavlin::Data::SkinPinResources>::Set(std::move(skins));
  GameData::IDPinSkinCurrent("");
  GameData::LevelIndexCurrent(2);  // Level_3 holds a pin
  StartScene();
  ASSERT_EQ(LiveLevel(), "Level_3");
  auto skinPopup = [this] {
    auto* p = popups->popupSkinHandler.get();
    return p && p->gameObject()->activeSelf() ? p : nullptr;
  };
  gm->State(EGameState::GAME_LOSE);
  controller->ShowPopupSkin();
  EXPECT_EQ(skinPopup(), nullptr);
  gm->State(EGameState::GAME_PLAYING);
  controller->ShowPopupSkin();
  ASSERT_NE(skinPopup(), nullptr);
  auto* pin = gm->LevelMapCurrent()->GetComponentInChildren<PinNormal>(true);
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
  GameData::IDPinSkinCurrent("pin_gold");  // chosen in the popup
  skinPopup()->Hide();
  EXPECT_EQ(pin->GetComponent<engine::SpriteRenderer>()->sprite,
            Pellar_Tavlin::Data::SkinPinResources::Instance().GetSkinCurrent()->icon);
}

TEST_F(GamemanagerTest, TheMenuIsLoadedOnceHoweverOftenHomeIsPressed) {
  StartScene();
  controller->BackToHome();
  controller->BackToHome();
  ASSERT_TRUE(StepUntil([this] { return menuLoads > 0; }, kBound));
  Frames(30);
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(GameData::LevelCurrentObj(), nullptr);
}

TEST_F(GamemanagerTest, HomeIsRefusedWhileAWinIsRecorded) {
  StartScene();
  WinLevel();
  controller->BackToHome();
  EXPECT_FALSE(controller->isBackHome);
  ASSERT_TRUE(StepUntil([this] { return WinShown(); }, kBound));
  controller->BackToHome();
  EXPECT_TRUE(controller->isBackHome);
  EXPECT_FALSE(WinShown());
  ASSERT_TRUE(StepUntil([this] { return menuLoads > 0; }, kBound));
}

}  // namespace

namespace {

// A classic level with a husband plays his story once, after the room cut scene was seen: the level
// shows when the clip ends (4 s without one) and the flag is stored; the next showing plays nothing.
TEST_F(GamemanagerTest, AHusbandsFirstLevelPlaysHisStoryOnceBeforeTheLevel) {
  GameData::IsShowCutScene(true);
  GameData::LevelIndexCurrent(1);  // Level_2 holds a husband
  auto scene = levels->LoadTemplate("gameplay_story");
  ASSERT_TRUE(scene) << scene.error;
  engine::SceneObject* obj = engine::Instantiate(scene.value);
  gm = obj->Find("Gamemanager")->GetComponent<Gamemanager>();
  engine::SceneObject* cut = obj->Find("CutScene8");
  ASSERT_TRUE(StepUntil([&] { return cut->activeSelf(); }, kBound));
  EXPECT_NE(gm->State(), EGameState::GAME_PLAYING);
  EXPECT_FALSE(GameData::IsShowCutScene8());
  ASSERT_TRUE(StepUntil([this] { return gm->State() == EGameState::GAME_PLAYING; }, kBound));
  EXPECT_TRUE(GameData::IsShowCutScene8());
  EXPECT_FALSE(cut->activeSelf());
  EXPECT_EQ(LiveLevel(), "Level_2");
  gm->ShowLevelMap();
  bool playedAgain = false;
  for (int frame = 0; frame < 60; ++frame) {  // a second's steps: the level is shown again in a few
    Frames(1);
    playedAgain = playedAgain || cut->activeSelf();
  }
  EXPECT_FALSE(playedAgain);
  EXPECT_EQ(gm->State(), EGameState::GAME_PLAYING);
  EXPECT_EQ(LiveLevel(), "Level_2");
  EXPECT_EQ(Errors(), 0);
}

}  // namespace

namespace {

// A travel cut scene plays over the level: the level hides while it runs (4 s without a clip), then
// it comes back and the caller goes on; an index with no scene goes on at once.
TEST_F(GamemanagerTest, ATravelCutScenePlaysOverTheLevelThenHandsBack) {
  GameData::IsShowCutScene(true);
  auto scene = levels->LoadTemplate("gameplay_travel");
  ASSERT_TRUE(scene) << scene.error;
  engine::SceneObject* obj = engine::Instantiate(scene.value);
  gm = obj->Find("Gamemanager")->GetComponent<Gamemanager>();
  engine::SceneObject* travel = obj->Find("Travel0");
  ASSERT_TRUE(StepUntil([this] { return gm->State() == EGameState::GAME_PLAYING; }, kBound));
  engine::SceneObject* level = gm->LevelMapCurrent()->gameObject();
  int done = 0;
  gm->ShowCutSceneTravel(0, [&] { ++done; });
  EXPECT_TRUE(travel->activeSelf());
  EXPECT_FALSE(level->activeSelf());
  Frames(60);
  EXPECT_EQ(done, 0);
  ASSERT_TRUE(StepUntil([&] { return done == 1; }, kBound));
  EXPECT_FALSE(travel->activeSelf());
  EXPECT_TRUE(level->activeSelf());
  gm->ShowCutSceneTravel(3, [&] { ++done; });
  EXPECT_EQ(done, 2);
  Frames(10);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(Errors(), 0);
}

// The normal win offers new brain levels only when the win raises their count, counted as the menu
// counts them; the screen's other button goes on with the win.
TEST_F(GamemanagerTest, ANormalWinOffersNewBrainLevelsOnlyWhenItRaisesTheirCount) {
  StartScene();
  popups->popupUnlockNewBrainLevelPrefab = GameTemplate("popup_unlock_new_brain_level");
  struct Case {
    const char* name;
    int32_t levelShowBrainMode;
    int32_t level;
    int32_t sealedBefore;
    bool offered;
    int32_t sealedAfter;
  };
  const Case cases[] = {
      {"level 50 opens the first ten", 50, 50, 0, true, 10},
      {"a win within the same ten", 50, 55, 10, false, 10},
      {"level 60 opens ten more", 50, 60, 10, true, 20},
      {"the mode shown early: nothing below level 50 to open", 20, 30, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popups->HideAll();
    auto settings = std::make_unique<Config>();
    settings->levelShowBrainMode = c.levelShowBrainMode;
    Catalogue<Config>::Set(std::move(settings));
    GameData::LevelCurrent(c.level);
    GameData::LevelBrainSealedMax(c.sealedBefore);
    int wins = 0;
    gm->CheckShowBrainToShowWin([&wins] { ++wins; });
    EXPECT_EQ(GameData::LevelBrainSealedMax(), c.sealedAfter);
    auto* offer = popups->Get<Pellar_Tavlin::UI::PopupUnlockNewBrainLevel>();
    EXPECT_EQ(offer != nullptr, c.offered);
    EXPECT_EQ(wins, c.offered ? 0 : 1);
    if (offer) {
      offer->btnClose->Press();
      EXPECT_EQ(wins, 1);
    }
  }
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
