// Every shipped classic level is a puzzle with an answer: its recorded solution, played through the
// input source on the real gameplay scene, wins it, and its recorded wrong first move loses it. Each
// is reached on the level road: a level past the road's maximum would be replaced by a replayed one.
#include <filesystem>
#include <fstream>
#include <regex>

#include "LevelRun.h"
#include "data/Config.h"

namespace {

using level_run::Outcome;
using Pellar_Tavlin::Data::Config;

// The classic levels shipped under assets/levels, by number.
std::vector<int> ShippedLevels() {
  std::vector<int> levels;
  const std::regex name("Level_([0-9]+)\\.json");
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(NESTWICK_ASSETS_DIR) / "levels")) {
    std::smatch m;
    const std::string file = e.path().filename().string();
    if (std::regex_match(file, m, name)) levels.push_back(std::stoi(m[1]));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

class LevelSolutionTest : public level_run::LevelRun, public ::testing::WithParamInterface<int> {};

// The shown map is the level asked for, not a level the road replays in its place.
std::string Shown(Pellar_Tavlin::Control::LevelMap* map) {
  std::string name = map->gameObject()->name();
  if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
  return name;
}

TEST_P(LevelSolutionTest, TheSolutionWinsAndTheWrongFirstMoveLoses) {
  const int n = GetParam();
  LevelMap* map = OpenLevel(n);
  ASSERT_NE(map, nullptr) << "Level_" << n << " was not shown";
  ASSERT_EQ(Shown(map), "Level_" + std::to_string(n)) << "the road's maximum is " << Config::LevelMax();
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

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolutionTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level_" + std::to_string(info.param); });

}  // namespace
