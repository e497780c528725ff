// Brain levels 2 to 4 as a player meets them in the brain scene: the recorded wrong action shows a
// cross and leaves the level unsolved, the recorded solution solves it. With NESTWICK_SHOTS set, each
// level is photographed as it shows, with its cross, and solved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrainSceneRun.h"
#include "app/SolutionPlayer.h"
#include "flow/LevelSolution.h"
#include "tests/support/Shots.h"

namespace {

using namespace brain_test;
using Pellar_Tavlin::Common::ELevelState;
using Pellar_Tavlin::Control::LevelSolution;
using Pellar_Tavlin::Control::SolutionStep;

class BrainLevelsATest : public BrainSceneRun, public ::testing::WithParamInterface<int> {
 public:
  static void SetUpTestSuite() {
    UseShippedLevels() = true;
    BrainSceneRun::SetUpTestSuite();
  }

 protected:
  LevelMap3* Open(int n) {
    Progress(ShippedBrainLevels().back(), n - 1, n - 1);
    StartScene();
    LevelMap3* map = gm ? gm->LevelMapCurrent() : nullptr;
    EXPECT_NE(map, nullptr);
    return map;
  }
  // Active answer crosses, on the world or on a level canvas.
  static int Crosses() {
    int n = 0;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
      const std::string& name = t->gameObject()->name();
      n += (name == "BrainMarkWrong" || name == "BrainMarkWrongUI") && t->gameObject()->activeInHierarchy();
    }
    return n;
  }
  // Plays steps until `done` holds or the moves are made and the level's outcome time has passed; a
  // frame bound ends a hang. True when `done` held.
  template <class Done>
  bool PlayUntil(LevelMap3* map, const std::vector<SolutionStep>& steps, Done done) {
    engine::Ref<LevelMap3> held(map);
    auto* solution = map->GetComponent<LevelSolution>();
    app::SolutionPlayer player(solution, steps);
    const int afterBound = static_cast<int>(solution->outcomeSeconds * 60.0f);
    int after = 0;
    for (int frame = 0; frame < 60 * 120; ++frame) {
      if (!held.get()) break;
      if (done()) return true;
      if (player.Finished() && ++after > afterBound) break;
      player.BeforeFrame(gametest::kFrame);
      runtime.Frame(gametest::kFrame);
    }
    EXPECT_EQ(player.error(), "");
    return false;
  }
};

TEST_P(BrainLevelsATest, TheWrongActionShowsACrossAndTheSolutionSolvesIt) {
  const int n = GetParam();
  const std::string name = "brain_level_" + std::to_string(n);
  LevelMap3* map = Open(n);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(LiveLevel(), "LevelBrain_" + std::to_string(n));
  Frames(90);  // past the tutorial hand's delay
  gametest::Shot(name);

  engine::Ref<LevelMap3> held(map);
  auto* solution = map->GetComponent<LevelSolution>();
  ASSERT_NE(solution, nullptr);
  EXPECT_TRUE(PlayUntil(map, solution->wrongMove, [] { return Crosses() > 0; })) << "no cross";
  Frames(20);  // the cross grown to its size
  gametest::Shot(name + "_wrong");
  Frames(60);  // the cross goes a second after it came
  EXPECT_EQ(Crosses(), 0);
  ASSERT_TRUE(held);
  EXPECT_NE(held->state, ELevelState::LEVEL_WIN);

  map = Open(n);
  ASSERT_NE(map, nullptr);
  held = map;
  EXPECT_TRUE(PlayUntil(map, map->GetComponent<LevelSolution>()->steps,
                        [&held] { return held && held->state == ELevelState::LEVEL_WIN; }));
  Frames(20);
  gametest::Shot(name + "_solved");
  EXPECT_EQ(ErrorLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, BrainLevelsATest, ::testing::Values(2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return "LevelBrain_" + std::to_string(info.param); });

}  // namespace
