// The brain level check: a spot-the-difference level with two or more wrong spots can never be won and
// fails the check with its file and the spots named; sound levels, levels without spots and the shipped
// brain levels pass.
#include "brain/BrainLevelCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/brain/RiddleTestSupport.h"

using namespace Pellar_Tavlin::Control;

namespace {

class BrainLevelCheckTest : public riddletest::RiddleTest {
 protected:
  static std::string Fixture(const std::string& name) {
    return std::string(NESTWICK_TEST_DIR) + "/riddles/" + name + ".json";
  }
};

TEST_F(BrainLevelCheckTest, TwoWrongSpotsFailNamingTheFileAndTheSpots) {
  struct Case {
    const char* fixture;
    std::vector<std::string> said;  // empty: the level passes
  };
  const Case cases[] = {
      {"BrainTapDifference", {}},
      {"BrainChooseButton", {}},
      {"Empty", {}},
      {"BrainTapDifferenceTwoWrong",
       {Fixture("BrainTapDifferenceTwoWrong") + ": ", "2 wrong BrainTapDifference",
        "LevelBrain_TwoWrongDifferences/Background", "LevelBrain_TwoWrongDifferences/Pictures/Bottom/FlowerBottom"}},
      {"NoSuchLevel", {Fixture("NoSuchLevel") + ": cannot read the file"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string error = CheckBrainLevelFile(Fixture(c.fixture), *game);
    if (c.said.empty()) {
      EXPECT_EQ(error, "");
    }
    for (const std::string& s : c.said) EXPECT_NE(error.find(s), std::string::npos) << error;
  }
}

// What the check guards against: every right spot found, and still no win.
TEST_F(BrainLevelCheckTest, ALevelWithTwoWrongSpotsIsNeverWon) {
  Play("BrainTapDifferenceTwoWrong");
  for (const char* spot : {"Pictures/Top/SunTop", "Pictures/Top/TreeTop", "Pictures/Top/FlowerTop"}) Tap(spot);
  EXPECT_EQ(Marks("BrainMarkCorrect"), 5);  // both suns and trees, the one right flower
  Frames(2 * riddletest::kSecond);
  EXPECT_FALSE(Won());
  EXPECT_EQ(wins, 0);
}

TEST_F(BrainLevelCheckTest, TheShippedBrainLevelsPass) {
  EXPECT_EQ(CheckBrainLevels(NESTWICK_ASSETS_DIR, registry), "");
}

}  // namespace
