// Every shipped hero level is a puzzle with an answer, as the classic ones are: reached on the level
// road as the hero family's next level, its recorded solution, played through the input source on
// the real gameplay scene, wins it, and its recorded wrong first move loses it.
#include <algorithm>
#include <filesystem>
#include <regex>

#include "LevelRun.h"

namespace {

using level_run::Outcome;

// The hero levels shipped under assets/levels, by number.
std::vector<int> ShippedHeroLevels() {
  std::vector<int> levels;
  const std::regex name("LevelOther_([0-9]+)\\.json");
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(NESTWICK_ASSETS_DIR) / "levels")) {
    std::smatch m;
    const std::string file = e.path().filename().string();
    if (std::regex_match(file, m, name)) levels.push_back(std::stoi(m[1]));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

class HeroLevelSolutionTest : public level_run::LevelRun, public ::testing::WithParamInterface<int> {};

TEST_P(HeroLevelSolutionTest, TheSolutionWinsAndTheWrongFirstMoveLoses) {
  const int n = GetParam();
  const std::string name = "LevelOther_" + std::to_string(n);
  LevelMap2* map = OpenOtherLevel(n);
  ASSERT_NE(map, nullptr) << name << ": " << openError;
  std::string shown = map->gameObject()->name();
  if (const auto at = shown.find("(Clone)"); at != std::string::npos) shown.erase(at);
  ASSERT_EQ(shown, name);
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

INSTANTIATE_TEST_SUITE_P(Shipped, HeroLevelSolutionTest, ::testing::ValuesIn(ShippedHeroLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "LevelOther_" + std::to_string(info.param); });

}  // namespace
