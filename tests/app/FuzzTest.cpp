// Seeded byte mutations of the checked-in assets, input scripts and stored level lists through the
// loaders the game uses: none may crash, and every failure is one clear line naming what failed.
// The seeds and the iteration counts are fixed, so a failure repeats exactly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/Components.h"
#include "app/Game.h"
#include "app/InputScript.h"
#include "app/Resources.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/assets/Files.h"
#include "platform/engine/object/Runtime.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = NESTWICK_ASSETS_DIR;

// A file that cannot be read fails the test, so an unreadable corpus file cannot pass as an empty
// one.
std::string ReadAll(const fs::path& p) {
  std::string text;
  EXPECT_TRUE(engine::ReadTextFile(p, text)) << p;
  return text;
}

std::vector<fs::path> Files(const fs::path& dir, const std::string& extension) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
  // Directory order is unspecified, while one random generator runs through all the files. Without
  // sorting, the same seed would give different mutations on another machine.
  std::sort(out.begin(), out.end());
  return out;
}

// One to four edits: flipped or replaced bytes, inserted tokens that matter to the parsers, deleted,
// doubled or cut-off stretches.
std::string Mutate(std::string text, std::mt19937& rng) {
  static const char* const tokens[] = {"{",     "}",    "[",     "]",       "\"",     ":",     ",",  "null",
                                       "-1e309", "1e308", "\\u0000", "\xff\xfe", "99999999999999999999",
                                       "true",  "../",  "/",     "-",       "nan",    "inf",   "\n", "\r",
                                       "{\"x\":[[[[[[[[", "]]]]]]]]}", "\"type\": \"Nope\"", "0.0000001"};
  // Returns an index below n, and 0 for n of 0, where the remainder would be undefined.
  auto pick = [&rng](std::size_t n) { return n == 0 ? std::size_t{0} : static_cast<std::size_t>(rng() % n); };
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    // May equal the size, meaning the very end. Inserting, erasing and resizing accept that
    // position; the cases that read a byte check for it first. An empty text thus stays empty
    // unless a token is inserted.
    const std::size_t at = pick(text.size() + 1);
    switch (rng() % 6) {
      case 0:
        // Flips a single bit, so the byte is certain to change, while the next case may happen to
        // pick the value already there.
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << (rng() % 8)));
        break;
      case 1:
        if (at < text.size()) text[at] = static_cast<char>(rng() % 256);
        break;
      case 2:
        text.insert(at, tokens[pick(std::size(tokens))]);
        break;
      case 3:
        // Removes 1 to 64 bytes; erase stops at the end of the text when fewer are left.
        text.erase(at, pick(64) + 1);
        break;
      case 4:
        // Repeats up to 200 bytes in place, which can produce duplicate keys or nested fragments.
        if (at < text.size()) text.insert(at, text.substr(at, pick(200) + 1));
        break;
      default:
        text.resize(at);
        break;
    }
  }
  return text;
}

// A failure names its file at the start and fits on one line.
void ExpectClearError(const std::string& error, const std::string& file, const std::string& input) {
  EXPECT_FALSE(error.empty()) << "failed without saying why: " << input.substr(0, 200);
  // The prefix test makes sure the file name opens the message. Inputs and messages are cut in the
  // output, since a mutated asset can be long.
  EXPECT_EQ(error.rfind(file, 0), 0u) << error.substr(0, 300);
  EXPECT_EQ(error.find('\n'), std::string::npos) << error.substr(0, 300);
}

class FuzzTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::ComponentRegistry& registry = app::Components();
};

TEST_F(FuzzTest, TemplatesLevelsAndScenesLoadOrFailClearly) {
  engine::AssetDatabase db(kAssets.string(), registry);
  engine::TemplateSource source;
  source.registry = &registry;
  // Templates named inside a mutated text are looked up among the undamaged assets, so nested
  // references still resolve. The lambda holds db by reference, so db must outlive source.
  source.findTemplate = [&db](std::string_view name) { return db.LoadTemplate(name); };
  std::vector<fs::path> corpus;
  for (const char* folder : {"templates", "levels", "scenes"})
    for (const fs::path& p : Files(kAssets / folder, ".json")) corpus.push_back(p);
  ASSERT_FALSE(corpus.empty());
  std::mt19937 rng(20261230);
  int failures = 0;
  for (const fs::path& path : corpus) {
    const std::string original = ReadAll(path);
    // Scene files go through the object list parser, templates and levels through the one for a
    // single object.
    const bool list = path.parent_path().filename() == "scenes";
    // A label only: the text is parsed from memory and nothing is written under this name. It
    // gives ExpectClearError a known prefix to look for.
    const std::string file = "fuzz/" + path.filename().string();
    for (int i = 0; i < 150; ++i) {
      const std::string text = Mutate(original, rng);
      auto r = list ? engine::Template::ParseObjectList(text, file, source) : engine::Template::Parse(text, file, source);
      if (!r) {
        ++failures;
        ExpectClearError(r.error, file, text);
      }
      // Leaves at the first failure, as one broken rule could otherwise be reported for thousands
      // of mutations.
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GT(failures, 0);  // the mutations do reach the error paths
}

TEST_F(FuzzTest, SettingsAssetsLoadOrFailClearly) {
  const fs::path dir = fs::temp_directory_path() / ("nestwick-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(dir / "resources");
  // Every other resource sits beside the damaged one, as shipped: a check may read the catalogues
  // its file names (the season pass names skins, chests, eggs and profile items), and the sprites and
  // the rest of the assets are linked in as they are.
  fs::copy(kAssets / "resources", dir / "resources", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const auto& e : fs::directory_iterator(kAssets))
    if (e.is_directory() && e.path().filename() != "resources")
      fs::create_directory_symlink(e.path(), dir / e.path().filename());
  // Lookups that go through the asset roots must reach the same temporary tree as the database
  // below.
  app::SetAssetRoots(dir.string());
  engine::AssetDatabase db(dir.string(), registry);
  // Declares the record types, without which DeclaredCheck would have nothing to return for a
  // path.
  app::DeclareResources(db);
  std::mt19937 rng(7);
  int failures = 0;
  for (const fs::path& path : Files(kAssets / "resources", ".json")) {
    const std::string original = ReadAll(path);
    // Resources may sit in folders ("Country/CountryResources"): the path below resources/.
    const fs::path rel = path.lexically_relative(kAssets / "resources");
    // The resource path without its extension: Country/CountryResources.json becomes
    // Country/CountryResources, with forward slashes on every platform.
    const std::string stem = (rel.parent_path() / rel.stem()).generic_string();
    const std::string file = (dir / "resources" / rel).string();
    fs::create_directories(fs::path(file).parent_path());
    const auto* check = db.DeclaredCheck(stem);
    ASSERT_NE(check, nullptr) << stem;
    for (int i = 0; i < 300; ++i) {
      const std::string text = Mutate(original, rng);
      // The stream is a temporary, so it is flushed and closed at the end of this statement,
      // before the check reads the file.
      std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
      // Without this the check could be answered from the version loaded in an earlier round and
      // the new mutation would never be parsed.
      db.ClearCache();
      const std::string error = (*check)(stem);
      if (!error.empty()) {
        ++failures;
        ExpectClearError(error, file, text);
      }
      // Uses break and not return, so that the original file, the folder and the asset roots are
      // still put back.
      if (::testing::Test::HasFailure()) break;
    }
    // Later files are checked against this one, so it must be intact again before the next is
    // damaged.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
  }
  fs::remove_all(dir);
  // The roots are shared by the whole process and must not keep pointing at the folder just
  // deleted.
  app::SetAssetRoots(kAssets.string());
  EXPECT_GT(failures, 0);
}

TEST_F(FuzzTest, InputScriptsParseOrNameTheLine) {
  std::vector<std::string> corpus = {ReadAll(fs::path(NESTWICK_TEST_DIR) / "golden" / "sample_ui.input"),
                                     "at 0.5 tap 540 960\nat 1 drag 100 200 300 400 0.5\nkey Escape\ntype hello "
                                     "world\npause\nat 2 resume\nmove 1 2\nup\nscreenshot out.png\n"};
  std::mt19937 rng(99);
  for (const std::string& original : corpus) {
    for (int i = 0; i < 2000; ++i) {
      const std::string text = Mutate(original, rng);
      const app::ScriptParseResult r = app::ParseInputScript(text);
      if (r.ok()) {
        for (const app::ScriptCommand& c : r.commands) {
          // An accepted script must hold only finite values within the parser's limit of 1000000
          // seconds, because times and durations are later turned into frames.
          EXPECT_TRUE(std::isfinite(c.at) && c.at >= 0 && c.at <= 1e6) << text;
          EXPECT_TRUE(std::isfinite(c.duration) && c.duration >= 0 && c.duration <= 1e6) << text;
          EXPECT_TRUE(std::isfinite(c.from.x) && std::isfinite(c.from.y)) << text;
        }
      } else {
        EXPECT_EQ(r.error.rfind("line " + std::to_string(r.errorLine) + ": ", 0), 0u) << r.error;
        // A script is taken whole or not at all: commands read before the bad line are not handed
        // out.
        EXPECT_TRUE(r.commands.empty());
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST_F(FuzzTest, StoredLevelListsReadOrAreRefused) {
  using Pellar_Tavlin::Helper::JsonHelper;
  const std::vector<std::string> corpus = {JsonHelper::ToJson(std::vector<int32_t>{1, 2, 3, 4, 5}),
                                           JsonHelper::ToJson(std::vector<int32_t>{12, 7, 300, 41}, true),
                                           "{\"Items\":[]}"};
  std::mt19937 rng(4242);
  for (const std::string& original : corpus) {
    for (int i = 0; i < 3000; ++i) {
      const std::string text = Mutate(original, rng);
      // Starts with a value in it, so the check for an empty list proves that a refusal clears the
      // output and does not merely leave it alone.
      std::vector<int32_t> out{-1};
      const bool ok = JsonHelper::TryFromJson(text, out);
      if (!ok) {
        EXPECT_TRUE(out.empty()) << text;
      }
      // The throwing form agrees and says what is wrong.
      try {
        const auto items = JsonHelper::FromJson<int32_t>(text);
        // Reached only when FromJson did not throw, so both forms must have accepted the text and
        // must hold the same items. The handler below covers the opposite case.
        EXPECT_TRUE(ok) << text;
        EXPECT_EQ(items, out) << text;
      } catch (const std::exception& e) {
        EXPECT_FALSE(ok) << text;
        EXPECT_NE(std::string(e.what()).find("not a list"), std::string::npos) << e.what();
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
