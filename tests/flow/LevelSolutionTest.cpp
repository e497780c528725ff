// Every shipped classic level is a puzzle with an answer: its recorded solution, played through the
// input source on the real gameplay scene, wins it, and its recorded wrong first move loses it. Each
// is reached on the level road: a level past the road's maximum would be replaced by a replayed one.
#include "LevelRun.h"
#include "data/Config.h"

namespace {

using level_run::Outcome;
using Pellar_Tavlin::Data::Config;

class LevelSolutionTest : public level_run::LevelRun, public ::testing::WithParamInterface<int> {};

TEST_P(LevelSolutionTest, TheSolutionWinsAndTheWrongFirstMoveLoses) {
  const int n = GetParam();
  LevelMap* map = OpenLevel(n);
  ASSERT_NE(map, nullptr) << "Level_" << n << " was not shown";
  ASSERT_EQ(level_run::ShownName(map), "Level_" + std::to_string(n)) << "the road's maximum is " << Config::LevelMax();
  auto* solution = map->GetComponent<LevelSolution>();
  ASSERT_NE(solution, nullptr) << "Level_" << n << " carries no solution (shown: " << map->gameObject()->name() << ")";
  ASSERT_EQ(solution->Validate(), "");
  ASSERT_FALSE(solution->wrongMove.empty()) << "Level_" << n << " records no wrong first move";
  std::string error;
  EXPECT_EQ(Name(Play(map, solution->steps, error)), std::string("won")) << "Level_" << n << " " << error;
  EXPECT_EQ(error, "");

  map = OpenLevel(n);
  ASSERT_NE(map, nullptr);
  solution = map->GetComponent<LevelSolution>();
  EXPECT_EQ(Name(Play(map, solution->wrongMove, error)), std::string("lost")) << "Level_" << n << " " << error;
  EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolutionTest, ::testing::ValuesIn(level_run::ShippedLevels("Level_")),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level_" + std::to_string(info.param); });

}  // namespace
