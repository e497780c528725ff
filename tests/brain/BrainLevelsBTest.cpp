// Brain levels 5 to 8 in the brain scene: spot the difference, count the hidden stars, roll one big
// snowball, feed each animal. Their recorded solutions show the marks the riddles give for them (both
// pictures' marks for each difference, one tick per fed animal) and their wrong actions show a cross
// where the riddle has one. With NESTWICK_SHOTS set, each level is drawn when it shows, after its
// wrong action and once solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BrainSceneRun.h"
#include "flow/LevelSolution.h"
#include "tests/support/Shots.h"

namespace {

using namespace brain_test;
using Pellar_Tavlin::Control::LevelSolution;
using Pellar_Tavlin::Control::SolutionStep;

struct LevelCase {
  int level;
  const char* correctMark;  // the mark a right answer leaves
  int correctMarks;         // how many the solution shows at once
  const char* wrongMark;    // the cross of a wrong answer, or nullptr where the riddle has none
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << "LevelBrain_" << c.level; }

const LevelCase kCases[] = {
    {5, "BrainMarkCorrect", 6, "BrainMarkWrong"},
    {6, "BrainMarkCorrectUI", 1, "BrainMarkWrongUI"},
    {7, "BrainMarkCorrect", 1, "BrainMarkWrong"},
    {8, "BrainMarkCorrect", 2, nullptr},
};

int ActiveNamed(const std::string& name) {
  int n = 0;
  for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
    if (t->gameObject()->name() == name && t->gameObject()->activeInHierarchy()) ++n;
  return n;
}

class BrainLevelsBTest : public ShippedLevelRun, public ::testing::WithParamInterface<LevelCase> {
 protected:
  struct Outcome {
    bool won = false;
    int mostCorrect = 0;  // the most right marks seen at once
    int mostWrong = 0;    // the most wrong marks seen at once
  };
  // Plays steps, counting the marks each frame, until the level is won or `outcomeSeconds` after the
  // last move; `shot` is written 0.5 s after the first wrong mark shows (when named).
  Outcome PlayCounting(LevelMap3* map, const std::vector<SolutionStep>& steps, const LevelCase& c,
                       const std::string& shot) {
    Outcome out;
    int sinceWrong = -1;
    const Played played = Play(map, steps, {}, [&](int) {
      out.mostCorrect = std::max(out.mostCorrect, ActiveNamed(c.correctMark));
      if (c.wrongMark) {
        const int wrong = ActiveNamed(c.wrongMark);
        out.mostWrong = std::max(out.mostWrong, wrong);
        if (wrong > 0 && sinceWrong < 0) sinceWrong = 0;
      }
      if (sinceWrong >= 0 && ++sinceWrong == 30 && !shot.empty()) gametest::Shot(shot);
    });
    EXPECT_EQ(played.error, "");
    out.won = played.won;
    return out;
  }
};

TEST_P(BrainLevelsBTest, TheSolutionShowsItsMarksAndTheWrongActionACross) {
  const LevelCase& c = GetParam();
  const std::string name = "brain_level_" + std::to_string(c.level);
  LevelMap3* map = Open(c.level);
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->GetComponent<LevelSolution>(), nullptr);
  Frames(60);  // the number panel opens 0.4 s in
  gametest::Shot(name);

  Outcome solved = PlayCounting(map, map->GetComponent<LevelSolution>()->steps, c, "");
  EXPECT_TRUE(solved.won);
  EXPECT_EQ(solved.mostCorrect, c.correctMarks);
  EXPECT_EQ(solved.mostWrong, 0) << "the solution made a wrong move";
  Frames(30);  // the last mark grows
  gametest::Shot(name + "_solved");

  map = Open(c.level);
  ASSERT_NE(map, nullptr);
  Outcome wrong = PlayCounting(map, map->GetComponent<LevelSolution>()->wrongMove, c, name + "_wrong");
  if (!c.wrongMark) gametest::Shot(name + "_wrong");
  EXPECT_FALSE(wrong.won);
  EXPECT_EQ(wrong.mostCorrect, 0);
  EXPECT_EQ(wrong.mostWrong, c.wrongMark ? 1 : 0);
  EXPECT_EQ(ErrorLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, BrainLevelsBTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           return "LevelBrain_" + std::to_string(info.param.level);
                         });

}  // namespace
