// Every shipped brain level is a riddle with an answer: in the brain scene, its recorded solution,
// played through the input source, solves it, and its recorded wrong action leaves it unsolved.
#include <gtest/gtest.h>

#include <string>

#include "BrainSceneRun.h"
#include "flow/LevelSolution.h"

namespace {

using namespace brain_test;
using Pellar_Tavlin::Control::LevelSolution;

class BrainLevelSolutionTest : public ShippedLevelRun, public ::testing::WithParamInterface<int> {};

TEST_P(BrainLevelSolutionTest, TheSolutionSolvesItAndTheWrongActionDoesNot) {
  const int n = GetParam();
  const std::string name = "LevelBrain_" + std::to_string(n);
  LevelMap3* map = Open(n);
  ASSERT_NE(map, nullptr);
  auto* solution = map->GetComponent<LevelSolution>();
  ASSERT_NE(solution, nullptr) << name << " carries no solution";
  ASSERT_EQ(solution->Validate(), "");
  ASSERT_FALSE(solution->wrongMove.empty()) << name << " records no wrong action";
  const Played solved = Play(map, solution->steps);
  EXPECT_TRUE(solved.won) << name << " " << solved.error;
  EXPECT_EQ(solved.error, "");

  map = Open(n);
  ASSERT_NE(map, nullptr);
  const Played wrong = Play(map, map->GetComponent<LevelSolution>()->wrongMove);
  EXPECT_FALSE(wrong.won) << name << ": the wrong action solved it";
  EXPECT_EQ(wrong.error, "");
  EXPECT_EQ(ErrorLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, BrainLevelSolutionTest, ::testing::ValuesIn(ShippedBrainLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "LevelBrain_" + std::to_string(info.param); });

}  // namespace
