// Brain levels 13 to 17 in the brain scene: each shows its riddle, its solution solves it, and where
// the riddle kind answers a wrong move with a cross, the recorded wrong move shows one. The catch
// level is solved whatever the random lanes its apple falls in. With NESTWICK_SHOTS set, each level
// is photographed as it shows, while a cross shows, and once solved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BrainSceneRun.h"
#include "flow/LevelSolution.h"
#include "platform/engine/math/Random.h"
#include "tests/support/Shots.h"

namespace {

using namespace brain_test;
using Pellar_Tavlin::Control::LevelSolution;
using Pellar_Tavlin::Control::SolutionStep;

class BrainLevelsDTest : public ShippedLevelRun {
 protected:
  static int WrongMarks() {
    int n = 0;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
      n += t->gameObject()->name() == "BrainMarkWrong" && t->gameObject()->activeInHierarchy();
    return n;
  }
  // Plays steps on the shown level; each frame ends with `after(frame)`. True when it was solved.
  bool Solves(LevelMap3* map, const std::vector<SolutionStep>& steps, const std::function<void(int)>& after = {}) {
    const Played played = Play(map, steps, {}, after);
    EXPECT_EQ(played.error, "");
    return played.won;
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
    EXPECT_TRUE(Solves(map, map->GetComponent<LevelSolution>()->steps, [&](int frame) {
      if (frame == 50) gametest::Shot(name);
    }));
    Frames(30);  // the correct mark grown
    gametest::Shot(name + "_solved");

    map = Open(c.level);
    ASSERT_NE(map, nullptr);
    int firstCross = -1;
    EXPECT_FALSE(Solves(map, map->GetComponent<LevelSolution>()->wrongMove, [&](int frame) {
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
    EXPECT_TRUE(Solves(map, map->GetComponent<LevelSolution>()->steps));
  }
  EXPECT_EQ(ErrorLines(), "");
}

}  // namespace
