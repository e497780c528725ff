// The brain-teaser mode as a player past normal level 50 meets it, from a fresh data directory: the
// menu's brain button opens the level choice, brain level 1 is chosen and won by its recorded solution,
// the win popup's coins land in the store, Next shows level 2 and the HUD's home button returns to the
// menu; then a new process over the same stored values finds the brain progress and the coins where
// they were left. Every step is a press on a shown button or a touch through the input source.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/SolutionPlayer.h"
#include "brain/BrainGameUIHandle.h"
#include "brain/BrainGamemanager.h"
#include "brain/ButtonLevel.h"
#include "brain/PopupBrainChooseLevel.h"
#include "brain/PopupWinBrain.h"
#include "data/Config.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "flow/GameMenuController.h"
#include "flow/LevelMap3.h"
#include "flow/LevelSolution.h"
#include "platform/l10n/Localize.h"
#include "tests/flow/StartUpRun.h"
#include "tests/support/Shots.h"
#include "ui/GamePopup.h"

namespace {

using Pellar_Tavlin::Common::ELevelState;
using Pellar_Tavlin::Control::BrainGamemanager;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::GameMenuController;
using Pellar_Tavlin::Control::LevelMap3;
using Pellar_Tavlin::Control::LevelSolution;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::DataKey;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::UI::ButtonBase;
using Pellar_Tavlin::UI::ButtonLevel;
using Pellar_Tavlin::UI::GamePopup;
using Pellar_Tavlin::UI::PopupBrainChooseLevel;
using Pellar_Tavlin::UI::PopupWinBrain;

constexpr int kMinute = 60 * 60;
// A normal level well inside the unlock range: it unlocks more brain levels than the run plays.
constexpr int32_t kNormalLevel = 60;

class BrainEndToEndTest : public startup_test::StartUpRun {
 protected:
  void SetUp() override {
    StartUpRun::SetUp();
    Installed();
  }
  // The installed game is the version the runner names (the remote settings publish the same by
  // default, so the menu asks nobody to update).
  static void Installed() { engine::Application::SetIdentity(app::kGameVersion, "test.nestwick"); }

  template <class P>
  static P* Open() {
    GamePopup* popups = engine::FindObjectOfType<GamePopup>();
    return popups ? popups->Get<P>() : nullptr;
  }
  static bool Pressable(const ButtonBase* b) { return b && b->isActiveAndEnabled() && b->IsInteractable(); }

  // The menu scene with its brain button ready for a touch; null before.
  GameMenuController* MenuReady() {
    auto* menu = engine::FindObjectOfType<GameMenuController>();
    return ActiveScene() == 1 && menu && Pressable(menu->btnBrainMode.get()) ? menu : nullptr;
  }
  // The brain manager once it lets its level be played; null before.
  BrainGamemanager* PlayingBrain() {
    auto* gm = engine::FindObjectOfType<BrainGamemanager>();
    LevelMap3* map = gm ? gm->LevelMapCurrent() : nullptr;
    return ActiveScene() == 3 && gm && gm->State() == EGameState::GAME_PLAYING && map &&
                   map->gameObject()->activeInHierarchy()
               ? gm
               : nullptr;
  }
  // The choice popup's cell that reads `caption` and can be pressed; null when none does.
  static ButtonLevel* Cell(PopupBrainChooseLevel* choice, const std::string& caption) {
    for (const auto& ref : choice->buttonLevels) {
      ButtonLevel* cell = ref.get();
      if (cell && cell->isActiveAndEnabled() && cell->txtLevel && cell->txtLevel->isActiveAndEnabled() &&
          cell->txtLevel->text() == caption && Pressable(cell->btnLevel.get()))
        return cell;
    }
    return nullptr;
  }
  static std::string QuestionTerm(BrainGamemanager* gm) {
    engine::Label* label = gm->TxtLevelTarget();
    auto* localize = label ? label->GetComponent<l10n::Localize>() : nullptr;
    return localize ? localize->Term() : std::string("(none)");
  }

  // Plays the shown level's recorded solution through the input source until the level is solved.
  bool PlayToWin(LevelMap3* map) {
    auto* solution = map->GetComponent<LevelSolution>();
    if (!solution) {
      ADD_FAILURE() << map->gameObject()->name() << " carries no solution";
      return false;
    }
    engine::Ref<LevelMap3> held(map);
    app::SolutionPlayer player(solution, solution->steps);
    bool won = false;
    for (int i = 0; i < kMinute && held && !won; ++i) {
      player.BeforeFrame(startup_test::kFrame);
      runtime->Frame(startup_test::kFrame);
      won = held && held->state == ELevelState::LEVEL_WIN;
      if (!player.error().empty()) {
        ADD_FAILURE() << player.error();
        break;
      }
    }
    // A win before the last move leaves nothing pressed for the screens that follow.
    player.Stop();
    return won;
  }

  static int StoredInt(const std::string& key, int fallback) { return engine::PlayerPrefs::GetInt(key, fallback); }
  static std::string Key(const Pellar_Tavlin::Data::KeyInfo& key) { return std::string(key.text); }
  // The stored keys that begin with `prefix`, as written to the backing store.
  std::vector<std::string> StoredKeys(const std::string& prefix) {
    engine::PlayerPrefs::Save();
    std::vector<std::string> keys;
    for (const auto& [key, _] : prefs->values)
      if (key.rfind(prefix, 0) == 0) keys.push_back(key);
    return keys;
  }
};

TEST_F(BrainEndToEndTest, BrainLevelOneIsChosenWonAndPaidNextShowsLevelTwoAndARestartKeepsTheProgress) {
  ReturningPlayer(kNormalLevel);
  runtime->LoadScene(0);
  GameMenuController* menu = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (menu = MenuReady()) != nullptr; }, 20 * 60)) << Errors();
  Frames(30);  // the menu sets itself up as it starts; a player looks before tapping
  ASSERT_GE(GameData::LevelCurrent(), Config::LevelShowBrainMode());
  // The win popup's Next refuses offline when the game asks for a connection; this run is offline.
  Config::IsCheckInternet(false);
  ASSERT_GE(GameData::LevelBrainSealedMax(), 2) << "the menu unlocks the brain levels of normal level 60";
  EXPECT_EQ(GameData::LevelBrainCurrent(), 0);
  EXPECT_EQ(GameData::LevelBrainClear(), -1);
  const int coinsBefore = GameData::CoinCurrent();

  // The brain button, on a menu no screen covers: the level choice, level 1 the current one and
  // playable, level 2 not yet.
  EXPECT_EQ(Open<Pellar_Tavlin::UI::PopupBase>(), nullptr) << "a screen covers the menu";
  ASSERT_NE(menu = MenuReady(), nullptr);
  menu->btnBrainMode->Press();
  PopupBrainChooseLevel* choice = nullptr;
  ButtonLevel* cell = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        choice = Open<PopupBrainChooseLevel>();
        cell = choice ? Cell(choice, "LEVEL 1") : nullptr;
        return cell != nullptr;
      },
      5 * 60));
  EXPECT_EQ(cell->state, Pellar_Tavlin::UI::EButtonBrainLevelState::Selected);
  EXPECT_EQ(Cell(choice, "LEVEL 2"), nullptr) << "level 2 opens once level 1 is cleared";
  Frames(30);  // the popup's entrance
  gametest::Shot("brain_e2e_1_choice");
  choice = Open<PopupBrainChooseLevel>();
  ASSERT_NE(choice, nullptr);
  ASSERT_NE(cell = Cell(choice, "LEVEL 1"), nullptr);
  cell->btnLevel->Press();

  // Brain level 1 with its question.
  BrainGamemanager* gm = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (gm = PlayingBrain()) != nullptr; }, 10 * 60)) << Errors();
  LevelMap3* level1 = gm->LevelMapCurrent();
  const engine::Ref<LevelMap3> first(level1);
  EXPECT_EQ(level1->gameObject()->name().rfind("LevelBrain_1", 0), 0u) << level1->gameObject()->name();
  EXPECT_EQ(QuestionTerm(gm), "Txt_BrainLevel_1");
  Frames(60);  // the transition uncovers the level
  gametest::Shot("brain_e2e_2_level1");
  ASSERT_NE(first.get(), nullptr);
  const int bonus = first->CoinBonus();
  ASSERT_TRUE(PlayToWin(first.get())) << Errors();
  EXPECT_EQ(GameData::LevelBrainCurrent(), 1) << "the win moves the brain level on";
  EXPECT_EQ(GameData::LevelBrainClear(), 0);

  // The win popup: the coins it shows are the base reward plus the level's bonus, and they reach the
  // store once Next is pressed, not before.
  PopupWinBrain* win = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        win = Open<PopupWinBrain>();
        return win && Pressable(win->btnNextLevel.get());
      },
      10 * 60))
      << Errors();
  EXPECT_EQ(StoredInt(Key(DataKey::KEY_LEVEL_BRAIN_CURRENT), -1), 1);
  const int reward = win->coinWin + bonus;
  EXPECT_EQ(win->coinWinValue, reward);
  EXPECT_EQ(win->txtCoin->text(), "+" + std::to_string(reward));
  EXPECT_EQ(win->txtLevel->text(), "LEVEL 1");
  EXPECT_EQ(StoredInt(Key(DataKey::KEY_COIN_CURRENT), 0), coinsBefore) << "nothing is paid before Next";
  Frames(30);
  gametest::Shot("brain_e2e_3_win");
  ASSERT_NE(win = Open<PopupWinBrain>(), nullptr);
  win->btnNextLevel->Press();

  // Next: the coins land, the popup closes and brain level 2 is shown.
  LevelMap3* level2 = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        gm = PlayingBrain();
        level2 = gm ? gm->LevelMapCurrent() : nullptr;
        return level2 && level2 != first.get();
      },
      20 * 60))
      << Errors();
  EXPECT_EQ(level2->gameObject()->name().rfind("LevelBrain_2", 0), 0u) << level2->gameObject()->name();
  EXPECT_EQ(QuestionTerm(gm), "Txt_BrainLevel_2");
  EXPECT_EQ(GameData::CoinCurrent(), coinsBefore + reward);
  Frames(1);
  EXPECT_EQ(StoredInt(Key(DataKey::KEY_COIN_CURRENT), 0), coinsBefore + reward) << "the coins shown are stored";

  // Home on the HUD: back to the menu scene.
  Frames(60);
  ASSERT_NE(gm = PlayingBrain(), nullptr);
  ButtonBase* home = gm->gameUi ? gm->gameUi->btnHome.get() : nullptr;
  ASSERT_TRUE(Pressable(home));
  home->Press();
  ASSERT_TRUE(StepUntil([&] { return (menu = MenuReady()) != nullptr; }, 10 * 60)) << Errors();
  Frames(30);
  EXPECT_EQ(Open<Pellar_Tavlin::UI::PopupBase>(), nullptr) << "a screen covers the menu";
  gametest::Shot("brain_e2e_4_menu");
  EXPECT_EQ(GameData::LevelBrainCurrent(), 1);
  EXPECT_EQ(GameData::CoinCurrent(), coinsBefore + reward);

  // Only the first-start markers of the levels shown are stored, and no tutorial is marked seen: the
  // markers belong to the wins of indices 1 and 2.
  std::vector<std::string> started = StoredKeys("levelBrain_");
  std::sort(started.begin(), started.end());
  EXPECT_EQ(started, (std::vector<std::string>{"levelBrain_0", "levelBrain_1"}));
  EXPECT_EQ(StoredKeys("brain_tutorial_"), std::vector<std::string>{});
  EXPECT_EQ(Errors(), "");

  // A new process over the same stored values: the menu finds the brain progress and the coins.
  Launch();
  Installed();
  runtime->LoadScene(0);
  ASSERT_TRUE(StepUntil([&] { return MenuReady() != nullptr; }, 20 * 60)) << Errors();
  EXPECT_EQ(GameData::LevelBrainCurrent(), 1);
  EXPECT_EQ(GameData::LevelBrainClear(), 0);
  EXPECT_EQ(GameData::CoinCurrent(), coinsBefore + reward);
  EXPECT_EQ(GameData::LevelCurrent(), kNormalLevel);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
