// Every shipped brain level is a riddle with an answer: in the brain scene, its recorded solution,
// played through the input source, solves it, and its recorded wrong action leaves it unsolved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrainSceneRun.h"
#include "app/SolutionPlayer.h"
#include "flow/LevelSolution.h"

namespace {

using namespace brain_test;
using Pellar_Tavlin::Common::ELevelState;
using Pellar_Tavlin::Control::LevelSolution;
using Pellar_Tavlin::Control::SolutionStep;

class BrainLevelSolutionTest : public BrainSceneRun, public ::testing::WithParamInterface<int> {
 public:
  static void SetUpTestSuite() {
    UseShippedLevels() = true;
    BrainSceneRun::SetUpTestSuite();
  }

 protected:
  // Brain level n shown in the scene, for a player who has every level unlocked.
  LevelMap3* Open(int n) {
    Progress(ShippedBrainLevels().back(), n - 1, n - 1);
    StartScene();
    LevelMap3* map = gm ? gm->LevelMapCurrent() : nullptr;
    EXPECT_NE(map, nullptr);
    return map;
  }
  // Plays steps on the shown level, then steps on until it is solved or `outcomeSeconds` have passed.
  bool Play(LevelMap3* map, const std::vector<SolutionStep>& steps, std::string& error) {
    engine::Ref<LevelMap3> held(map);
    auto* solution = map->GetComponent<LevelSolution>();
    app::SolutionPlayer player(solution, steps);
    const int afterBound = static_cast<int>(solution->outcomeSeconds * 60.0f);
    int after = 0;
    for (int frame = 0; frame < 60 * 600; ++frame) {
      LevelMap3* live = held.get();
      if (!live) break;
      if (live->state == ELevelState::LEVEL_WIN) break;
      if (player.Finished() && ++after > afterBound) break;
      player.BeforeFrame(gametest::kFrame);
      runtime.Frame(gametest::kFrame);
    }
    error = player.error();
    LevelMap3* live = held.get();
    const bool won = live && live->state == ELevelState::LEVEL_WIN;
    // A win in the middle of a drag leaves the pointer down: lift it before the next play.
    player.Stop();
    runtime.Frame(gametest::kFrame);
    return won;
  }
};

TEST_P(BrainLevelSolutionTest, TheSolutionSolvesItAndTheWrongActionDoesNot) {
  const int n = GetParam();
  const std::string name = "LevelBrain_" + std::to_string(n);
  LevelMap3* map = Open(n);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(LiveLevel().rfind(name, 0), 0u) << LiveLevel();
  auto* solution = map->GetComponent<LevelSolution>();
  ASSERT_NE(solution, nullptr) << name << " carries no solution";
  ASSERT_EQ(solution->Validate(), "");
  ASSERT_FALSE(solution->wrongMove.empty()) << name << " records no wrong action";
  std::string error;
  EXPECT_TRUE(Play(map, solution->steps, error)) << name << " " << error;
  EXPECT_EQ(error, "");

  map = Open(n);
  ASSERT_NE(map, nullptr);
  solution = map->GetComponent<LevelSolution>();
  EXPECT_FALSE(Play(map, solution->wrongMove, error)) << name << ": the wrong action solved it";
  EXPECT_EQ(error, "");
  EXPECT_EQ(ErrorLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, BrainLevelSolutionTest, ::testing::ValuesIn(ShippedBrainLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "LevelBrain_" + std::to_string(info.param); });

}  // namespace
