#include "platform/engine/assets/AssetChecker.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/object/Runtime.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Every .json file under dir, relative to root, in a stable order.
std::vector<std::string> JsonFiles(const fs::path& root, const fs::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json")
      out.push_back(fs::relative(it->path(), root, ec).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

std::string WithoutJson(const std::string& rel, std::size_t prefix) {
  return rel.substr(prefix, rel.size() - prefix - 5);
}

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

}  // namespace

AssetCheckResult CheckAssets(const std::string& assetsRoot, ComponentRegistry& registry) {
  AssetCheckResult result;
  std::error_code ec;
  if (!fs::is_directory(assetsRoot, ec)) {
    result.ok = false;
    result.message = assetsRoot + ": no such folder";
    return result;
  }
  // Scratch components may expect a runtime; give them one unless the caller has.
  std::unique_ptr<Runtime> own;
  if (!Runtime::CurrentOrNull()) own = std::make_unique<Runtime>();
  AssetDatabase db(assetsRoot, registry);
  const fs::path root(assetsRoot);
  auto fail = [&](const std::string& message) {
    result.ok = false;
    result.message = message;
    return result;
  };
  for (const std::string& rel : JsonFiles(root, root)) {
    ++result.checked;
    std::string error;
    if (StartsWith(rel, "templates/")) {
      error = db.LoadTemplate(WithoutJson(rel, 10)).error;
    } else if (StartsWith(rel, "levels/")) {
      error = db.LoadLevel(WithoutJson(rel, 7)).error;
    } else if (StartsWith(rel, "scenes/")) {
      const std::string stem = WithoutJson(rel, 7);
      const auto underscore = stem.find('_');
      int index = -1;
      if (underscore != std::string::npos && underscore > 0 &&
          stem.find_first_not_of("0123456789") == underscore)
        index = std::stoi(stem.substr(0, underscore));
      if (index < 0) return fail((root / rel).string() + ": scene files are named <index>_<name>.json");
      error = db.LoadScene(index, stem.substr(underscore + 1)).error;
    } else if (StartsWith(rel, "resources/")) {
      const std::string path = WithoutJson(rel, 10);
      if (auto* check = db.DeclaredCheck(path)) {
        error = (*check)(path);
      } else {
        std::string text;
        db.ReadText(rel, text);
        std::string perr;
        auto parsed = json::Parse(text, &perr);
        if (!parsed) error = (root / rel).string() + ": malformed JSON: " + perr;
        else if (parsed->Has("components") || parsed->Has("children") || parsed->Has("template"))
          error = db.LoadResourceTemplate(path).error;
      }
    } else {
      std::string text;
      db.ReadText(rel, text);
      std::string perr;
      if (!json::Parse(text, &perr)) error = (root / rel).string() + ": malformed JSON: " + perr;
    }
    if (!error.empty()) return fail(error);
  }
  return result;
}

int RunAssetChecker(const std::string& assetsRoot, ComponentRegistry& registry) {
  AssetCheckResult r = CheckAssets(assetsRoot, registry);
  if (!r.ok) {
    std::cerr << r.message << "\n";
    return 1;
  }
  std::cout << "assets ok: " << r.checked << " files under " << assetsRoot << "\n";
  return 0;
}

}  // namespace engine
