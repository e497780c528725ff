// Brain levels 13 to 17 in the brain scene: each shows its riddle, its solution solves it, and where
// the riddle kind answers a wrong move with a cross, the recorded wrong move shows one. The catch
// level is solved whatever the random lanes its apple falls in. With NESTWICK_SHOTS set, each level
// is photographed as it shows, while a cross shows, and once solved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BrainSceneRun.h"
#include "app/SolutionPlayer.h"
#include "flow/LevelSolution.h"
#include "platform/engine/math/Random.h"
#include "tests/support/Shots.h"

namespace {

using namespace brain_test;
using Pellar_Tavlin::Common::ELevelState;
using Pellar_Tavlin::Control::LevelSolution;
using Pellar_Tavlin::Control::SolutionStep;

class BrainLevelsDTest : public BrainSceneRun {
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
    if (map) {
      EXPECT_EQ(LiveLevel(), "LevelBrain_" + std::to_string(n));
    }
    return map;
  }
  static int WrongMarks() {
    int n = 0;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
      n += t->gameObject()->name() == "BrainMarkWrong" && t->gameObject()->activeInHierarchy();
    return n;
  }
  // Plays steps on the shown level, then steps on until it is solved or `outcomeSeconds` have passed;
  // each frame ends with `after(frame)`. True when the level was solved.
  bool Play(LevelMap3* map, const std::vector<SolutionStep>& steps, const std::function<void(int)>& after = {}) {
    engine::Ref<LevelMap3> held(map);
    auto* solution = map->GetComponent<LevelSolution>();
    app::SolutionPlayer player(solution, steps);
    const int afterBound = static_cast<int>(solution->outcomeSeconds * 60.0f);
    int waited = 0;
    for (int frame = 0; frame < 60 * 600; ++frame) {
      LevelMap3* live = held.get();
      if (!live || live->state == ELevelState::LEVEL_WIN) break;
      if (player.Finished() && ++waited > afterBound) break;
      player.BeforeFrame(gametest::kFrame);
      runtime.Frame(gametest::kFrame);
      if (after) after(frame);
    }
    EXPECT_EQ(player.error(), "");
    LevelMap3* live = held.get();
    const bool won = live && live->state == ELevelState::LEVEL_WIN;
    // A win in the middle of a move leaves the pointer pressed: lifted before the next level.
    player.Stop();
    runtime.Frame(gametest::kFrame);
    return won;
  }
};

TEST_F(BrainLevelsDTest, EachLevelIsSolvedAndItsWrongMoveCrossedWhereTheRiddleCrosses) {
  struct Case {
    int level;
    bool crossed;  // the wrong move shows a cross
  };
  const Case cases[] = {{13, true}, {14, true}, {15, false}, {16, false}, {17, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const std::string name = "brain_level_" + std::to_string(c.level);
    LevelMap3* map = Open(c.level);
    ASSERT_NE(map, nullptr);
    // The first move waits a second: the level has settled in by then.
    EXPECT_TRUE(Play(map, map->GetComponent<LevelSolution>()->steps, [&](int frame) {
      if (frame == 50) gametest::Shot(name);
    }));
    Frames(30);  // the correct mark grown
    gametest::Shot(name + "_solved");

    map = Open(c.level);
    ASSERT_NE(map, nullptr);
    int firstCross = -1;
    EXPECT_FALSE(Play(map, map->GetComponent<LevelSolution>()->wrongMove, [&](int frame) {
      if (firstCross < 0 && WrongMarks() > 0) firstCross = frame;
      if (firstCross >= 0 && frame == firstCross + 15) gametest::Shot(name + "_wrong");
    }));
    EXPECT_EQ(firstCross >= 0, c.crossed);
  }
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(BrainLevelsDTest, TheCatchIsSolvedWhateverLanesTheAppleFallsIn) {
  for (int seed : {1, 2, 77, 2027}) {
    SCOPED_TRACE(seed);
    LevelMap3* map = Open(14);
    ASSERT_NE(map, nullptr);
    engine::Random::InitState(seed);
    EXPECT_TRUE(Play(map, map->GetComponent<LevelSolution>()->steps));
  }
  EXPECT_EQ(ErrorLines(), "");
}

}  // namespace
