// Brain levels 2 to 4 as a player meets them in the brain scene: the recorded wrong action shows a
// cross and leaves the level unsolved, the recorded solution solves it. With NESTWICK_SHOTS set, each
// level is photographed as it shows, with its cross, and solved.
#include <gtest/gtest.h>

#include <string>

#include "BrainSceneRun.h"
#include "flow/LevelSolution.h"
#include "tests/support/Shots.h"

namespace {

using namespace brain_test;
using Pellar_Tavlin::Common::ELevelState;
using Pellar_Tavlin::Control::LevelSolution;

class BrainLevelsATest : public ShippedLevelRun, public ::testing::WithParamInterface<int> {
 protected:
  // Active answer crosses, on the world or on a level canvas.
  static int Crosses() {
    int n = 0;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
      const std::string& name = t->gameObject()->name();
      n += (name == "BrainMarkWrong" || name == "BrainMarkWrongUI") && t->gameObject()->activeInHierarchy();
    }
    return n;
  }
};

TEST_P(BrainLevelsATest, TheWrongActionShowsACrossAndTheSolutionSolvesIt) {
  const int n = GetParam();
  const std::string name = "brain_level_" + std::to_string(n);
  LevelMap3* map = Open(n);
  ASSERT_NE(map, nullptr);
  Frames(90);  // past the tutorial hand's delay
  gametest::Shot(name);

  engine::Ref<LevelMap3> held(map);
  auto* solution = map->GetComponent<LevelSolution>();
  ASSERT_NE(solution, nullptr);
  const Played wrong = Play(map, solution->wrongMove, [] { return Crosses() > 0; });
  EXPECT_TRUE(wrong.stopped) << "no cross";
  EXPECT_EQ(wrong.error, "");
  Frames(20);  // the cross grown to its size
  gametest::Shot(name + "_wrong");
  Frames(60);  // the cross goes a second after it came
  EXPECT_EQ(Crosses(), 0);
  ASSERT_TRUE(held);
  EXPECT_NE(held->state, ELevelState::LEVEL_WIN);

  map = Open(n);
  ASSERT_NE(map, nullptr);
  const Played solved = Play(map, map->GetComponent<LevelSolution>()->steps);
  EXPECT_TRUE(solved.won) << solved.error;
  Frames(20);
  gametest::Shot(name + "_solved");
  EXPECT_EQ(ErrorLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, BrainLevelsATest, ::testing::Values(2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return "LevelBrain_" + std::to_string(info.param); });

}  // namespace
