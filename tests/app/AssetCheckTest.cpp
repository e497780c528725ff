// The asset checker over damaged copies of the game's assets: each damage fails with its file named,
// on one line, and the intact tree passes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/Components.h"
#include "app/Game.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/skeleton/SkeletonData.h"

namespace {

namespace fs = std::filesystem;

// The build supplies this path. The tests here only copy from it; every edit goes to a copy.
const fs::path kAssets = NESTWICK_ASSETS_DIR;

// Binary mode keeps the bytes as they are, so an edited file differs from the shipped one only
// where the edit was made. A file that cannot be opened reads as an empty string, which Edit and
// SetKey then report as missing text.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the file when it does not exist, which is how cases add files such as
// resources/Mystery.json, and otherwise replaces the whole content.
void WriteAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// Replaces the first occurrence of what in the file; fails the test when it is not there.
void Edit(const fs::path& p, const std::string& what, const std::string& with) {
  std::string text = ReadAll(p);
  const auto at = text.find(what);
  // A failed ASSERT returns from this helper only, not from the test that called it. The test is
  // already marked as failed by then, but its remaining steps still run on the unedited file.
  ASSERT_NE(at, std::string::npos) << p << " has no " << what;
  text.replace(at, what.size(), with);
  WriteAll(p, text);
}

// Sets a whole-number key of a settings file to value (given as JSON text), whatever it held.
void SetKey(const fs::path& p, const std::string& key, const std::string& value) {
  const std::string text = ReadAll(p);
  // The quotes around the key stop levelMax from matching inside a longer key. The pattern expects
  // exactly one space after the colon, as the assets are written, and the key goes into it
  // unescaped, so it must hold no regex characters.
  const std::regex number("\"" + key + "\": -?[0-9]+");
  ASSERT_TRUE(std::regex_search(text, number)) << p << " has no whole-number " << key;
  // Only the number is swapped and the rest of the file stays: with the value "five" in quotes,
  // "levelMax": 20 becomes "levelMax": "five". The value is used as a regex replacement format,
  // where a dollar sign would have a special meaning.
  WriteAll(p, std::regex_replace(text, number, "\"" + key + "\": " + value, std::regex_constants::format_first_only));
}

// The number a whole-number key of a settings file holds.
int KeyValue(const fs::path& p, const std::string& key) {
  // The match results point into this string, so it has to be a named local that lives until the
  // number is converted.
  const std::string text = ReadAll(p);
  std::smatch m;
  const std::regex number("\"" + key + "\": (-?[0-9]+)");
  // A missing key gives -1, the same as a stored -1, so callers must check the range before they
  // use the result.
  return std::regex_search(text, m, number) ? std::stoi(m[1]) : -1;
}

// Gives each test its own writable copy of the asset tree and runs the checker over that copy.
// Damage made by one test therefore cannot reach another test or the source assets.
class AssetCheckTest : public ::testing::Test {
 protected:
  fs::path tree;

  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');  // a parameterised test's name has a slash
    // The process id keeps test binaries that run at the same time apart, and the test name keeps
    // the tests of one process apart.
    tree = fs::temp_directory_path() / ("nestwick-assetcheck-" + std::to_string(::getpid()) + "-" + test);
    // Process ids are reused, so a folder left by an interrupted run may have this very name. The
    // recursive copy below would stop with an error at the first file that already exists.
    fs::remove_all(tree);
    fs::copy(kAssets, tree, fs::copy_options::recursive);
  }
  void TearDown() override {
    // Put permissions back so the copy can go.
    std::error_code ec;
    // A folder is visited before its content, so the body gives it back its permissions before
    // increment tries to enter it. That is what makes a levels folder set to no permissions
    // removable. A failed change, as on a dangling link, does not end the loop, because increment
    // overwrites ec before the condition reads it.
    for (auto it = fs::recursive_directory_iterator(tree, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The iterator yields what is inside the tree but not the tree folder itself, so that one is
    // handled separately.
    fs::permissions(tree, fs::perms::owner_all, fs::perm_options::add, ec);
    // The error_code form does not throw, so trouble while cleaning up cannot hide the result of
    // the test.
    fs::remove_all(tree, ec);
  }

  // Sprites, materials and skeletons are cleared first because they are shared by the whole
  // process; entries from an earlier tree could otherwise stand in for the damaged files. The
  // asset roots must point at the copy before the check runs, so that lookups made through them
  // land in the same tree as the files being checked.
  engine::AssetCheckResult Check() {
    engine::Sprites::Clear();
    engine::Materials::Clear();
    skeleton::SkeletonDataAssets::Clear();
    app::SetAssetRoots(tree.string());
    return engine::CheckAssets(tree.string(), app::Components(), app::AssetCheckSetup(tree.string()));
  }
};

TEST_F(AssetCheckTest, TheGameTreePasses) {
  const auto r = Check();
  EXPECT_TRUE(r.ok) << r.message;
  // Without a lower bound, a check that found no files at all would pass as well. The number only
  // has to be well above zero, not exact.
  EXPECT_GT(r.checked, 50);
}

// One way to break the tree. The text in what is also turned into the test's name, so it must stay
// unique once everything but letters and digits has become an underscore. Set needsNonRoot for
// damage that consists of taking permissions away.
struct DamageCase {
  const char* what;
  std::function<void(const fs::path&)> damage;
  // Searched for anywhere in the message, so it may cover just the telling part. Brackets and
  // parentheses meant literally need escaping; the plain dots in file names match any character,
  // which does no harm here.
  std::string expected;  // a regular expression the one-line message must match
  bool needsNonRoot = false;
};

// Built on the first call and shared afterwards, so the parameter range, the name generator and
// the test body all index the same list. The test parameter is a position in it, and a new case
// needs no other registration.
const std::vector<DamageCase>& DamageCases() {
  static const std::vector<DamageCase> cases = {
      {"a number field holding text",
       [](const fs::path& t) { SetKey(t / "resources/Config.json", "levelMax", "\"five\""); },
       "resources/Config.json: \\(root\\): levelMax: expected a whole number"},
      {"an unknown key in a settings asset",
       [](const fs::path& t) { Edit(t / "resources/Config.json", "\"levelMax\"", "\"levelMix\": 1, \"levelMax\""); },
       "resources/Config.json: \\(root\\): levelMix: unknown field"},
      {"a settings asset whose top level is an array",
       [](const fs::path& t) { WriteAll(t / "resources/Config.json", "[{\"levelMax\": 5}]"); },
       "resources/Config.json: malformed JSON: the top level must be an object"},
      {"a resources file nobody declared",
       [](const fs::path& t) { WriteAll(t / "resources/Mystery.json", "{}"); },
       "resources/Mystery.json: no record type is declared for resources path 'Mystery'"},
      {"a catalogue of the wrong shape",
       [](const fs::path& t) { WriteAll(t / "resources/RaceResource.json", "{\"_goalLevel\": \"far\"}"); },
       "resources/RaceResource.json: \\(root\\): _goalLevel: "},
      {"a season pass date that is not day month year",
       [](const fs::path& t) {
         // The new value is still a well-formed JSON string, so the failure has to come from the
         // date check and not from the parser.
         Edit(t / "resources/RoyalPassDataResources.json", "\"timeStart\": \"1-12-2026\"", "\"timeStart\": \"2026/12/01\"");
       },
       "resources/RoyalPassDataResources.json: timeStart '2026/12/01' is not a day-month-year date"},
      {"a season pass reward of an unknown kind",
       [](const fs::path& t) {
         // Changes only the class name of the first egg reward and leaves its fields alone, so
         // resolving the class is what fails.
         Edit(t / "resources/RoyalPassDataResources.json", "\"RoyalPassEggRewardData\"", "\"RoyalPassGemRewardData\"");
       },
       "resources/RoyalPassDataResources.json: .*unknown class 'RoyalPassGemRewardData'"},
      {"a season pass reward naming a chest the cards lack",
       [](const fs::path& t) {
         // Breaks the reference and leaves the card data intact. The expected message names
         // listData[1], so the first chest_wood in the file must stay in the second entry's
         // premium reward; reordering the season pass data means updating this case.
         Edit(t / "resources/RoyalPassDataResources.json", "\"cardChestData\": \"chest_wood\"", "\"cardChestData\": \"chest_oak\"");
       },
       "resources/RoyalPassDataResources.json: listData\\[1\\].rewardPremium 'rp_reward_02_premium' names card chest 'chest_oak'"},
      {"a season pass reward naming a frame the profile lacks",
       [](const fs::path& t) { Edit(t / "resources/FrameResource.json", "\"frame_pass_leaf\"", "\"frame_pass_fern\""); },
       "resources/RoyalPassDataResources.json: listData\\[10\\].rewardPremium .* names frame 'frame_pass_leaf'"},
      {"a sound with an unknown waveform",
       [](const fs::path& t) { Edit(t / "sounds/audioButtonClick.json", "\"sine\"", "\"banana\""); },
       "sounds/audioButtonClick.json: .*unknown waveform 'banana'"},
      {"a sound that is not JSON",
       [](const fs::path& t) { WriteAll(t / "sounds/audioCoinMove.json", "{\"waveform\": "); },
       "sounds/audioCoinMove.json: malformed JSON"},
      {"a sprite sheet with an unknown shape",
       [](const fs::path& t) { Edit(t / "sprites/basic.json", "\"Rectangle\"", "\"Blob\""); },
       "sprites/basic.json: .*Blob"},
      {"a skeleton cut short",
       [](const fs::path& t) { WriteAll(t / "skeletons/pet.json", ReadAll(t / "skeletons/pet.json").substr(0, 40)); },
       "skeletons/pet.json"},
      {"a term file cut short",
       [](const fs::path& t) { WriteAll(t / "i18n/es.json", ReadAll(t / "i18n/es.json").substr(0, 30)); },
       "i18n/es.json"},
      {"a level with an unknown component",
       [](const fs::path& t) { Edit(t / "levels/Level_2.json", "\"type\": \"", "\"type\": \"Nope"); },
       "levels/Level_2.json: .*unknown component type 'Nope"},
      {"a template naming a file outside its folder",
       [](const fs::path& t) {
         // The JSON itself is valid and the path points at a levels file by way of the parent
         // folder, so the refusal must be about leaving the templates folder.
         WriteAll(t / "templates/escape.json", R"({"name": "E", "children": [{"template": "../levels/Level_1"}]})");
       },
       "templates/escape.json: E/../levels/Level_1: template: .*leaves its folder"},
      {"a dangling link",
       [](const fs::path& t) { fs::create_symlink(t / "levels/Level_404.json.gone", t / "levels/Level_404.json"); },
       "levels/Level_404.json: dangling link"},
      {"a link that points at itself",
       [](const fs::path& t) { fs::create_symlink("Level_loop.json", t / "levels/Level_loop.json"); },
       "levels/Level_loop.json: dangling link"},
      {"a scene index that does not fit",
       [](const fs::path& t) { fs::copy_file(t / "scenes/1_Menu.json", t / "scenes/99999999999_Menu.json"); },
       "scenes/99999999999_Menu.json: scene files are named <index>_<name>.json"},
      {"a scene file without an index",
       [](const fs::path& t) { fs::copy_file(t / "scenes/1_Menu.json", t / "scenes/Menu.json"); },
       "scenes/Menu.json: scene files are named"},
      {"a pipe where a level should be",
       [](const fs::path& t) { ASSERT_EQ(::mkfifo((t / "levels/Level_900.json").c_str(), 0600), 0); },
       "levels/Level_900.json: not a file or folder"},
      {"an unreadable folder",
       [](const fs::path& t) { fs::permissions(t / "levels", fs::perms::none); },
       "levels: cannot read the folder: Permission denied", true},
      {"an unreadable file",
       [](const fs::path& t) { fs::permissions(t / "templates/sample_ui.json", fs::perms::none); },
       "templates/sample_ui.json: cannot read the file", true},
  };
  return cases;
}

// One damage per run: each checks the whole tree, so each is a test of its own.
class AssetDamageTest : public AssetCheckTest, public ::testing::WithParamInterface<std::size_t> {};

// Damages the fixture's fresh copy, runs the whole check, then looks at the one message it
// returns. The checks on that message are separate so that a failure shows which part of the
// promise broke.
TEST_P(AssetDamageTest, EachDamageFailsNamingItsFile) {
  const DamageCase& c = DamageCases()[GetParam()];
  SCOPED_TRACE(c.what);
  if (c.needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root from reading";
  // An ASSERT inside a damage function leaves only that function, so Check still runs afterwards.
  // If the edit did not apply, expect two failures in the log, of which the first is the cause.
  c.damage(tree);
  const auto r = Check();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
  // The message must carry the path of the copy, which shows that the checker read this tree and
  // not the shipped one.
  EXPECT_NE(r.message.find(tree.string()), std::string::npos) << r.message;
  EXPECT_TRUE(std::regex_search(r.message, std::regex(c.expected))) << r.message;
}

// The range is half open: with 26 cases it would yield the indices 0 to 25.
INSTANTIATE_TEST_SUITE_P(Damages, AssetDamageTest, ::testing::Range<std::size_t>(0, DamageCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names and refuses duplicates. "a sound that is not JSON" becomes
                           // a_sound_that_is_not_JSON, so a single case can be picked with a
                           // filter.
                           std::string name;
                           // The cast in the loop body is needed because isalnum is undefined for
                           // negative values, which a plain char can hold.
                           for (const char* w = DamageCases()[info.param].what; *w; ++w)
                             name += std::isalnum(static_cast<unsigned char>(*w)) ? *w : '_';
                           return name;
                         });

// Each level family's maximum names levels that exist. Over a small tree of settings and level files:
// a maximum one past the files, a family whose first file is gone and a key left out (its default
// names levels too) each fail naming the key and the missing file; maxima that the files cover pass.
TEST(LevelFamilyCheckTest, AMaximumNamingAMissingLevelFailsNamingTheKeyAndTheFile) {
  // This tree is written by hand, since the expected messages depend on exactly which level files
  // exist. The shipped levels can change without touching this test.
  const fs::path t = fs::temp_directory_path() / ("nestwick-families-" + std::to_string(::getpid()));
  fs::remove_all(t);
  fs::create_directories(t / "resources");
  fs::create_directories(t / "levels");
  // Two classic levels and one of every other family. LevelPuzzle files belong to
  // levelCollectionMax, the one key whose name does not resemble its file name.
  for (const char* name : {"Level_1", "Level_2", "LevelPuzzle_1", "LevelOther_1", "LevelMission_1", "LevelBrain_1"})
    WriteAll(t / "levels" / (std::string(name) + ".json"), "{}");
  // Kept without the outer braces so that each case can change or drop one key and then wrap the
  // result into an object.
  const std::string all = R"("levelMax": 2, "levelCollectionMax": 1, "levelOtherMax": 1, "levelMissionMax": 1, "levelBrainMax": 1)";
  struct Case {
    const char* what;
    std::string config;
    const char* removed;   // a level file taken away first, or ""
    std::string expected;  // "" when the check passes
  };
  // The level reported is the first one missing, not the maximum itself: with levelMissionMax at 4
  // and only LevelMission_1 present, the message names LevelMission_2. In the last case the key is
  // left out, so the default of 100 applies and LevelBrain_2 is the first gap.
  const Case cases[] = {
      {"every maximum covered", "{" + all + "}", "", ""},
      {"no levels at all named", R"({"levelMax": 0, "levelCollectionMax": 0, "levelOtherMax": 0, "levelMissionMax": 0, "levelBrainMax": 0})", "", ""},
      {"one classic level too many", "{" + std::regex_replace(all, std::regex("\"levelMax\": 2"), "\"levelMax\": 3") + "}", "",
       "levelMax: 3 names level 'Level_3', but " + (t / "levels/Level_3.json").string() + " is missing"},
      {"a puzzle family whose file is gone", "{" + all + "}", "LevelPuzzle_1",
       "levelCollectionMax: 1 names level 'LevelPuzzle_1'"},
      {"other levels", "{" + std::regex_replace(all, std::regex("\"levelOtherMax\": 1"), "\"levelOtherMax\": 2") + "}", "",
       "levelOtherMax: 2 names level 'LevelOther_2'"},
      {"missions", "{" + std::regex_replace(all, std::regex("\"levelMissionMax\": 1"), "\"levelMissionMax\": 4") + "}", "",
       "levelMissionMax: 4 names level 'LevelMission_2'"},
      {"brain teasers left to the default", "{" + std::regex_replace(all, std::regex(", \"levelBrainMax\": 1"), "") + "}", "",
       "levelBrainMax: 100 names level 'LevelBrain_2'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAll(t / "resources/Config.json", c.config);
    std::string removed;
    // Looks at the first character, so an empty string means that no file is taken away.
    if (*c.removed) {
      // The content is kept so the file can be put back at the end of the round; otherwise each
      // later case would fail on this family too.
      removed = ReadAll(t / "levels" / (std::string(c.removed) + ".json"));
      fs::remove(t / "levels" / (std::string(c.removed) + ".json"));
    }
    const std::string error = app::CheckLevelFamilies(t.string());
    if (c.expected.empty()) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(c.expected), std::string::npos) << error;
      // rfind with position 0 tests for a prefix: the message must begin with the path of the
      // settings file, not just mention it somewhere.
      EXPECT_EQ(error.rfind((t / "resources/Config.json").string(), 0), 0u) << error;
    }
    if (*c.removed) WriteAll(t / "levels" / (std::string(c.removed) + ".json"), removed);
  }
  // The loop uses EXPECT and not ASSERT, so a failing case still reaches this clean-up.
  fs::remove_all(t);
}

// The checker runs that check over the game's tree: the shipped maxima are covered by the shipped
// files, and one classic level past them fails the whole check with the key named.
TEST_F(AssetCheckTest, TheCheckerFailsWhenTheClassicMaximumPassesTheShippedLevels) {
  const fs::path config = tree / "resources/Config.json";
  // Shows that the untouched copy is covered, so the failure further down can only come from the
  // raised maximum.
  EXPECT_EQ(app::CheckLevelFamilies(tree.string()), "");
  const int shipped = KeyValue(config, "levelMax");
  // KeyValue answers -1 for a missing key. Stopping here gives a clearer failure than going on
  // with a maximum of 0.
  ASSERT_GE(shipped, 1);
  // One past the shipped maximum is the smallest change that should fail: a maximum of 20 would
  // become 21 and the message would name Level_21. This relies on the assets having no level file
  // beyond their own maximum.
  SetKey(config, "levelMax", std::to_string(shipped + 1));
  const auto r = Check();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("levelMax: " + std::to_string(shipped + 1) + " names level 'Level_" +
                           std::to_string(shipped + 1) + "'"),
            std::string::npos)
      << r.message;
}

// The runner's form prints "assets ok" only when nothing failed, and the error alone on one line.
TEST_F(AssetCheckTest, RunnerPrintsOkOnlyWhenEverythingLoads) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // The return value is 0 when everything loads and 1 on a failure. Each call needs its own pair
  // of captures, because reading the captured text also ends the capture.
  EXPECT_EQ(app::CheckAllAssets(tree.string()), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout().rfind("assets ok: ", 0), 0u);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  // Works whatever waveform the file holds: "waveform": "sine" becomes "waveform": "banana", "w":
  // "sine". The old value moves to a new key, so the file remains valid JSON.
  Edit(tree / "sounds/audioGameWin.json", "\"waveform\"", "\"waveform\": \"banana\", \"w\"");
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(app::CheckAllAssets(tree.string()), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("audioGameWin.json"), std::string::npos) << err;
  // The first line break must be the last character, which means exactly one line. Empty output
  // would also satisfy this comparison, since both sides would be npos; the check for the file
  // name above rules that out.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

}  // namespace
