/*
 * Three checks build on one another: the folder check lists level files, the file check parses
 * one, and the template check walks its node tree for wrong spots. An empty string means success
 * at each layer, and the first error text is passed up unchanged and ends the run. One asset
 * database is shared by all files of a folder run.
 */
#include "brain/BrainLevelCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/assets/Template.h"

namespace Pellar_Tavlin::Control {

namespace {

constexpr const char* kDifferenceType = "BrainTapDifference";
constexpr const char* kLevelPrefix = "LevelBrain_";

// The spot's answer as the loader reads it: the last "answer" key, false when there is none.
bool Answer(const engine::TemplateComponent& c, const engine::Template& level, const std::string& path) {
  const json::Document* value = nullptr;
  for (const engine::TemplateField& f : c.fields)
    if (f.key == "answer") value = &f.value;
  // A spot that has no answer key counts as wrong, just like one that says false.
  if (!value) return false;
  bool answer = false;
  engine::ReadContext ctx;
  ctx.registry = &level.Registry();
  ctx.key = path + ": answer";
  try {
    engine::FieldKind<bool>::Read(*value, answer, ctx);
  } catch (const engine::FieldError&) {
    return false;  // the template loader reports the malformed value itself
  }
  return answer;
}

// The paths of the wrong spots below node, in pre-order.
void WrongSpots(const engine::TemplateNode& node, const std::string& path, const engine::Template& level,
                std::vector<std::string>& out) {
  // The type is tested first because a component may have none, and its name could not be read
  // then.
  for (const engine::TemplateComponent& c : node.components)
    if (c.type && c.type->Name() == kDifferenceType && !Answer(c, level, path)) out.push_back(path);
  // The path grows by one name per level, so a root A with child B and grandchild C gives A/B/C.
  for (const engine::TemplateNode& child : node.children) WrongSpots(child, path + "/" + child.name, level, out);
}

}  // namespace

std::string CheckBrainLevel(const engine::Template& level) {
  std::vector<std::string> wrong;
  WrongSpots(level.Root(), level.Root().name, level, wrong);
  // With 5 spots and 1 wrong, four reports bring the count from 5 to 1 and win; with 2 wrong,
  // three reports leave it at 2. No wrong spot, or no spot at all, passes too.
  if (wrong.size() < 2) return {};
  std::string names;
  for (const std::string& w : wrong) names += (names.empty() ? "" : ", ") + w;
  return level.File() + ": " + std::to_string(wrong.size()) + " wrong " + kDifferenceType + " objects (" + names +
         "): only one may be wrong, or the level can never be won";
}

std::string CheckBrainLevelFile(const std::string& file, engine::AssetDatabase& game) {
  std::ifstream in(file);
  if (!in) return file + ": cannot read the file";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::TemplateSource source;
  source.registry = &game.Registry();
  source.findTemplate = [&game](std::string_view name) { return game.LoadTemplate(name); };
  auto level = engine::Template::Parse(text, file, source);
  if (!level) return level.error.empty() ? file + ": does not load" : level.error;
  return CheckBrainLevel(*level.value);
}

std::string CheckBrainLevels(const std::string& assetsDir, engine::ComponentRegistry& registry) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(assetsDir) / "levels";
  std::vector<fs::path> files;
  std::error_code ec;
  // With ec passed in, a folder that cannot be opened gives an empty range instead of an
  // exception, so the loop is skipped and the test after it reports the reason.
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    // rfind with position 0 can match only at the start of the name, which makes it a prefix test.
    if (e.is_regular_file() && name.rfind(kLevelPrefix, 0) == 0 && e.path().extension() == ".json")
      files.push_back(e.path());
  }
  if (ec) return folder.string() + ": cannot list the folder: " + ec.message();
  // Directory order is unspecified, so sorting keeps the first reported error the same from run to
  // run.
  std::sort(files.begin(), files.end());
  engine::AssetDatabase game(assetsDir, registry);
  for (const fs::path& f : files)
    if (std::string error = CheckBrainLevelFile(f.string(), game); !error.empty()) return error;
  return {};
}

}  // namespace Pellar_Tavlin::Control
