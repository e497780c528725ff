// The runner's autoplay in its brain mode, over the game as the runner starts it: from a fresh install
// through the consent, the tutorial level and the intro to the menu's brain button, the level choice
// and brain levels won by their recorded solutions, leading on through the brain win popup; and the
// verdicts of a run that cannot go on.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "StartUpRun.h"
#include "app/Autoplay.h"
#include "brain/BrainGamemanager.h"
#include "brain/PopupWinBrain.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "flow/LevelMap3.h"
#include "flow/LevelSolution.h"
#include "ui/GamePopup.h"

using namespace Pellar_Tavlin::Control;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;

namespace {

constexpr int kMinute = 60 * 60;

class BrainAutoplayTest : public startup_test::StartUpRun {
 protected:
  // Runs the driver until it is done, with a bound far past any run here; the lines it printed.
  std::vector<std::string> Run(app::Autoplay& autoplay) {
    for (int i = 0; i < 10 * kMinute && !autoplay.Done(); ++i) {
      autoplay.BeforeFrame(*runtime, startup_test::kFrame);
      runtime->Frame(startup_test::kFrame);
    }
    return lines;
  }
  app::Autoplay::Mode brain = app::Autoplay::Mode::Brain;
  std::vector<std::string> lines;
  std::function<void(const std::string&)> print = [this](const std::string& line) { lines.push_back(line); };

  static Pellar_Tavlin::UI::PopupWinBrain* WinPopup() {
    auto* popups = engine::FindObjectOfType<Pellar_Tavlin::UI::GamePopup>();
    auto* win = popups ? popups->Get<Pellar_Tavlin::UI::PopupWinBrain>() : nullptr;
    return win && win->isActiveAndEnabled() ? win : nullptr;
  }
};

// Offline, with the settings asking for a connection: the run turns the check off for itself, or the
// win popup's next button would refuse to lead on.
TEST_F(BrainAutoplayTest, AFreshInstallGetsThroughTheMenusBrainButtonToBrainLevelTwosWin) {
  Config::IsCheckInternet(true);
  runtime->LoadScene(0);
  app::Autoplay autoplay(2, print, brain);
  Run(autoplay);
  ASSERT_TRUE(autoplay.Done());
  EXPECT_EQ(autoplay.ExitCode(), 0) << autoplay.Failure();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("tutorial: won in ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("brain 1: won in ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("brain 2: won in ", 0), 0u) << lines[2];
  const std::vector<std::string> expected = {"consent dialog",    "level", "intro", "menu brain button",
                                             "brain level choice", "level", "brain win popup", "level",
                                             "brain win popup"};
  EXPECT_EQ(autoplay.Actions(), expected);
  EXPECT_EQ(ActiveScene(), 3);
  EXPECT_NE(WinPopup(), nullptr) << "it ends on brain level 2's win popup";
  EXPECT_EQ(GameData::LevelBrainCurrent(), 2) << "both wins are recorded";
  EXPECT_EQ(GameData::LevelCurrent(), 60) << "the classic level that unlocks the first brain levels";
  EXPECT_GE(GameData::LevelBrainSealedMax(), 2);
  EXPECT_FALSE(Config::IsCheckInternet());
  EXPECT_EQ(Errors(), "");
}

// A returning player in the brain scene: a level its moves do not solve, a level without its recorded
// solution, and a win past the last unlocked brain level each end the run with the level and why.
struct StopCase {
  const char* name;
  bool pastTheLast;  // play the last brain level in a run to the one after it
  void (*change)(engine::Runtime&, LevelSolution&);
  const char* line;  // how the verdict begins; past the last level, after "brain <max + 1>: "
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class BrainAutoplayStopTest : public BrainAutoplayTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(BrainAutoplayStopTest, ARunThatCannotGoOnStopsWithTheLevelAndTheReason) {
  const StopCase& c = GetParam();
  const int32_t max = Config::LevelBrainMax();
  const int32_t current = c.pastTheLast ? max - 1 : 0;
  app::StartAtLevel(60);
  GameData::LevelBrainSealedMax(max);
  GameData::LevelBrainClear(current - 1);
  GameData::LevelBrainCurrent(current);
  DataController::SaveLevelBrainCurrent();
  runtime->LoadScene(3);
  BrainGamemanager* gm = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        gm = engine::FindObjectOfType<BrainGamemanager>();
        return gm && gm->State() == EGameState::GAME_PLAYING && gm->LevelMapCurrent();
      },
      10 * 60));
  auto* solution = gm->LevelMapCurrent()->GetComponent<LevelSolution>();
  ASSERT_NE(solution, nullptr);
  if (c.change) c.change(*runtime, *solution);

  app::Autoplay autoplay(c.pastTheLast ? max + 1 : 3, print, brain);
  Run(autoplay);
  ASSERT_TRUE(autoplay.Done());
  EXPECT_EQ(autoplay.ExitCode(), 1);
  ASSERT_FALSE(lines.empty());
  const std::string line = (c.pastTheLast ? "brain " + std::to_string(max + 1) + ": " : std::string()) + c.line;
  EXPECT_EQ(lines.back().rfind(line, 0), 0u) << lines.back();
  EXPECT_EQ(autoplay.Failure(), lines.back());
  if (c.pastTheLast) {
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("brain " + std::to_string(max) + ": won in ", 0), 0u) << lines[0];
  }
  EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, BrainAutoplayStopTest,
    ::testing::Values(
        StopCase{"Unsolved", false, [](engine::Runtime&, LevelSolution& s) { s.steps = s.wrongMove; },
                 "brain 1: not won "},
        StopCase{"NoSolution", false, [](engine::Runtime& r, LevelSolution& s) { r.DestroyImmediate(&s); },
                 "brain 1: LevelBrain_1 has no recorded solution"},
        StopCase{"PastTheLastUnlockedLevel", true, nullptr, "no further brain level is unlocked"}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

}  // namespace
