// Every shipped hero level is a puzzle with an answer, as the classic ones are: reached on the level
// road as the hero family's next level, its recorded solution, played through the input source on
// the real gameplay scene, wins it, and its recorded wrong first move loses it.
#include "LevelRun.h"

namespace {

using level_run::Outcome;

class HeroLevelSolutionTest : public level_run::LevelRun, public ::testing::WithParamInterface<int> {};

TEST_P(HeroLevelSolutionTest, TheSolutionWinsAndTheWrongFirstMoveLoses) {
  const int n = GetParam();
  const std::string name = "LevelOther_" + std::to_string(n);
  LevelMap2* map = OpenOtherLevel(n);
  ASSERT_NE(map, nullptr) << name << ": " << openError;
  ASSERT_EQ(level_run::ShownName(map), name);
  auto* solution = map->GetComponent<LevelSolution>();
  ASSERT_NE(solution, nullptr) << name << " carries no solution";
  ASSERT_EQ(solution->Validate(), "");
  ASSERT_FALSE(solution->wrongMove.empty()) << name << " records no wrong first move";
  std::string error;
  EXPECT_EQ(Name(Play(map, solution->steps, error)), std::string("won")) << name << " " << error;
  EXPECT_EQ(error, "");

  map = OpenOtherLevel(n);
  ASSERT_NE(map, nullptr) << openError;
  solution = map->GetComponent<LevelSolution>();
  EXPECT_EQ(Name(Play(map, solution->wrongMove, error)), std::string("lost")) << name << " " << error;
  EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, HeroLevelSolutionTest, ::testing::ValuesIn(level_run::ShippedLevels("LevelOther_")),
                         [](const ::testing::TestParamInfo<int>& info) { return "LevelOther_" + std::to_string(info.param); });

}  // namespace
