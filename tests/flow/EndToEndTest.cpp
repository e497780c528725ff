// The game from a fresh install as a player meets it: the loading scene and the consent, the tutorial
// level (played by its recorded solution), the second loading pass with the intro, the menu's Play
// button, level 1 won by its solution, the win popup's coins landing in the store and level 2 started;
// then a new process over the same stored values finds the level and the coins where they were left.
// The same road is also walked by the runner's autoplay driver, whose table of rows must get through
// it without help.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StartUpRun.h"
#include "app/Autoplay.h"
#include "app/SolutionPlayer.h"
#include "data/Config.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "flow/GameMenuController.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap.h"
#include "flow/LevelSolution.h"
#include "flow/LoadingController.h"
#include "services/PrivacyInitialization.h"
#include "ui/GamePopup.h"
#include "ui/PopupWin.h"

using namespace Pellar_Tavlin::Control;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::DataKey;
using Pellar_Tavlin::Data::GameData;

namespace {

constexpr int kMinute = 60 * 60;

class EndToEndTest : public startup_test::StartUpRun {
 protected:
  // The level map on screen once the game manager lets it be played; null when none is.
  LevelMap* PlayableMap() {
    auto* gm = engine::FindObjectOfType<Gamemanager>();
    auto* map = engine::FindObjectOfType<LevelMap>();
    return gm && map && gm->state == EGameState::GAME_PLAYING && map->gameObject()->activeInHierarchy() ? map : nullptr;
  }

  // Plays the map's recorded solution through the input source until the map reports a win (the
  // tutorial level reports none: its win marks the tutorial done).
  bool PlayToWin(LevelMap* map) {
    const bool tutorial = !GameData::IsShowLevelTutorial();
    bool won = false, lost = false;
    map->ActionLevelWin += engine::Action<Pellar_Tavlin::Common::EWinType>::Keyed(&won, [&won](auto) { won = true; });
    map->ActionLevelLose += engine::Action<>::Keyed(&lost, [&lost] { lost = true; });
    auto* solution = map->GetComponent<LevelSolution>();
    if (!solution) return false;
    app::SolutionPlayer player(solution, solution->steps);
    for (int i = 0; i < kMinute && !won && !lost; ++i) {
      if (tutorial && GameData::IsShowLevelTutorial()) return true;
      player.BeforeFrame(startup_test::kFrame);
      runtime->Frame(startup_test::kFrame);
      if (!player.error().empty()) {
        ADD_FAILURE() << player.error();
        return false;
      }
    }
    return won;
  }

  static int StoredCoins() { return engine::PlayerPrefs::GetInt(std::string(DataKey::KEY_COIN_CURRENT.text), 0); }
  static int StoredLevel() { return engine::PlayerPrefs::GetInt(std::string(DataKey::KEY_LEVEL_CURRENT.text), 0); }
};

TEST_F(EndToEndTest, AFreshInstallPlaysThroughTheTutorialToLevelTwoAndARestartKeepsTheProgress) {
  ASSERT_NE(Config::LevelTut(), nullptr) << "the settings name a tutorial level";
  runtime->LoadScene(0);

  // Scene 0 on its first pass, then the consent.
  ASSERT_TRUE(StepUntil([] { return PrivacyInitialization::Dialog() != nullptr; }, 600));
  EXPECT_EQ(ActiveScene(), 0);
  ASSERT_TRUE(AcceptConsent());

  // The tutorial level, held by the settings, is the first level shown.
  LevelMap* tutorial = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (tutorial = PlayableMap()) != nullptr; }, 600)) << Errors();
  EXPECT_EQ(ActiveScene(), 2);
  EXPECT_FALSE(GameData::IsShowLevelTutorial());
  EXPECT_EQ(tutorial->gameObject()->name(), Config::LevelTut()->Root().name);
  ASSERT_TRUE(PlayToWin(tutorial)) << "the tutorial's one pull wins it";

  // Its win brings the loading scene back for a second pass, which plays the intro and opens the menu.
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == 0; }, 10 * 60));
  EXPECT_TRUE(GameData::IsShowLevelTutorial());
  engine::Button* skip = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* loading = engine::FindObjectOfType<LoadingController>();
        skip = loading ? loading->btnSkipIntro.get() : nullptr;
        return skip && skip->isActiveAndEnabled() && skip->IsInteractable();
      },
      10 * 60));
  EXPECT_TRUE(GameData::IsShowIntro());
  skip->Press();
  GameMenuController* menu = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        menu = engine::FindObjectOfType<GameMenuController>();
        return ActiveScene() == 1 && menu && menu->btnStartGame && menu->btnStartGame->IsInteractable() &&
               menu->btnStartGame->isActiveAndEnabled();
      },
      10 * 60));

  // Play: level 1, won by its recorded solution.
  EXPECT_EQ(GameData::LevelCurrent(), 1);
  const int coinsBefore = GameData::CoinCurrent();
  Frames(30);  // the menu wires its buttons as it starts; a player looks before tapping
  menu->btnStartGame->Press();
  LevelMap* level1 = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (level1 = PlayableMap()) != nullptr; }, 10 * 60)) << Errors();
  EXPECT_EQ(level1->gameObject()->name(), "Level_1");
  ASSERT_TRUE(PlayToWin(level1));
  EXPECT_EQ(GameData::LevelCurrent(), 2) << "the counter moves on as the win is reported";

  // The win popup: what it shows is what the store gains once its next button is pressed.
  Pellar_Tavlin::UI::PopupWin* win = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* popups = engine::FindObjectOfType<Pellar_Tavlin::UI::GamePopup>();
        win = popups ? popups->Get<Pellar_Tavlin::UI::PopupWin>() : nullptr;
        return win && win->btnNextLevel && win->btnNextLevel->isActiveAndEnabled() &&
               win->btnNextLevel->IsInteractable();
      },
      10 * 60));
  const std::string shown = win->txtCoin->text();
  ASSERT_EQ(shown.rfind('+', 0), 0u) << shown;
  const int reward = std::stoi(shown.substr(1));
  EXPECT_GT(reward, 0);
  EXPECT_EQ(StoredCoins(), coinsBefore) << "nothing is credited before the player takes it";
  win->btnNextLevel->Press();

  LevelMap* level2 = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (level2 = PlayableMap()) != nullptr && level2 != level1; }, 10 * 60)) << Errors();
  EXPECT_EQ(level2->gameObject()->name(), "Level_2");
  EXPECT_EQ(GameData::CoinCurrent(), coinsBefore + reward);
  Frames(1);
  EXPECT_EQ(StoredCoins(), coinsBefore + reward) << "the coins shown are the coins stored";
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(Errors(), "");

  // A new process over the same stored values: a returning player at level 2 with those coins, who
  // goes from scene 0 to the menu without the consent, the tutorial or the intro.
  Launch();
  runtime->LoadScene(0);
  bool dialogSeen = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        dialogSeen = dialogSeen || PrivacyInitialization::Dialog() != nullptr;
        return ActiveScene() == 1;
      },
      20 * 60));
  EXPECT_FALSE(dialogSeen);
  EXPECT_EQ(GameData::LevelCurrent(), 2);
  EXPECT_EQ(GameData::CoinCurrent(), coinsBefore + reward);
  EXPECT_TRUE(GameData::IsShowLevelTutorial());
  EXPECT_EQ(Errors(), "");
}

// The runner's autoplay driver walks the same road by its table alone, pressing what a player presses,
// and stops on level 1's settled win popup.
TEST_F(EndToEndTest, TheAutoplayDriverGetsFromAFreshInstallToLevelOnesWin) {
  runtime->LoadScene(0);
  std::vector<std::string> lines;
  app::Autoplay autoplay(1, [&lines](const std::string& line) { lines.push_back(line); });
  for (int i = 0; i < 10 * kMinute && !autoplay.Done(); ++i) {
    autoplay.BeforeFrame(*runtime, startup_test::kFrame);
    runtime->Frame(startup_test::kFrame);
  }
  ASSERT_TRUE(autoplay.Done());
  EXPECT_EQ(autoplay.ExitCode(), 0) << autoplay.Failure();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("tutorial: won in ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("level 1: won in ", 0), 0u) << lines[1];
  const std::vector<std::string> expected = {"consent dialog", "level", "intro", "menu", "level", "win popup"};
  EXPECT_EQ(autoplay.Actions(), expected);
  auto* popups = engine::FindObjectOfType<Pellar_Tavlin::UI::GamePopup>();
  EXPECT_NE(popups ? popups->Get<Pellar_Tavlin::UI::PopupWin>() : nullptr, nullptr) << "it ends on the win popup";
  EXPECT_EQ(Errors(), "");
}

// The driver stops with the level and the reason, never a hang: a level whose moves lose it, and a
// screen where nothing it knows ever shows (bounded in game seconds).
TEST_F(EndToEndTest, TheAutoplayDriverStopsOnALostLevelAndOnAStall) {
  app::StartAtLevel(1);
  runtime->LoadScene(2);
  LevelMap* map = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (map = PlayableMap()) != nullptr; }, 10 * 60));
  auto* solution = map->GetComponent<LevelSolution>();
  ASSERT_NE(solution, nullptr);
  solution->steps = solution->wrongMove;  // a player who pulls the wrong pin first

  struct Case {
    const char* name;
    int scene;  // -1: the level shown above
    const char* line;
  };
  const Case cases[] = {
      {"lost", -1, "level 1: lost after 1 of its moves"},
      {"stall", 3, "the game: stalled, nothing happened for 5.0 s"},
  };
  engine::Ref<LevelMap> shown(map);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.scene >= 0) runtime->LoadScene(c.scene);
    std::vector<std::string> lines;
    auto autoplay = std::make_unique<app::Autoplay>(3, [&lines](const std::string& line) { lines.push_back(line); });
    autoplay->stallSeconds = 5.0f;
    for (int i = 0; i < 10 * kMinute && !autoplay->Done(); ++i) {
      autoplay->BeforeFrame(*runtime, startup_test::kFrame);
      runtime->Frame(startup_test::kFrame);
    }
    ASSERT_TRUE(autoplay->Done());
    EXPECT_EQ(autoplay->ExitCode(), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
    // Gone, the driver hears nothing more from the map it played.
    autoplay.reset();
    if (LevelMap* m = shown.get()) {
      m->ActionLevelLose();
      m->ActionLevelWin(Pellar_Tavlin::Common::EWinType::WIN_NORMAL);
    }
  }
}

}  // namespace
