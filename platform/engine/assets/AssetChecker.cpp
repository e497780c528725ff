#include "platform/engine/assets/AssetChecker.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/assets/Files.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/system/Application.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Every file under root, relative to it with '/' separators, sorted; or the first thing that cannot
// be walked: an unreadable folder, a dangling link, a link loop, a special file.
std::string ListFiles(const fs::path& root, std::vector<std::string>& out) {
  std::vector<fs::path> folders{root};
  while (!folders.empty()) {
    const fs::path dir = folders.back();
    folders.pop_back();
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return dir.string() + ": cannot read the folder: " + ec.message();
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
      if (ec) return dir.string() + ": cannot read the folder: " + ec.message();
      const fs::path path = it->path();
      std::error_code sec;
      const fs::file_status link = fs::symlink_status(path, sec);
      if (sec) return path.string() + ": cannot look at it: " + sec.message();
      const fs::file_status target = fs::status(path, sec);
      if (fs::is_symlink(link) && (sec || !fs::exists(target)))
        return path.string() + ": dangling link" + (sec ? " (" + sec.message() + ")" : std::string());
      if (sec) return path.string() + ": cannot look at it: " + sec.message();
      if (fs::is_directory(target)) {
        folders.push_back(path);
      } else if (fs::is_regular_file(target)) {
        out.push_back(fs::relative(path, root, sec).generic_string());
      } else {
        return path.string() + ": not a file or folder";
      }
    }
    if (ec) return dir.string() + ": cannot read the folder: " + ec.message();
  }
  std::sort(out.begin(), out.end());
  return {};
}

// Opens the file and reads a byte, so permissions and I/O errors show up here with the file's name.
std::string Readable(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return file.string() + ": cannot read the file";
  in.peek();
  if (in.bad()) return file.string() + ": cannot read the file";
  return {};
}

bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

std::string Stem(const std::string& rel, std::size_t prefix, std::size_t extension) {
  return rel.substr(prefix, rel.size() - prefix - extension);
}

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// <index>_<name>.json with an index that fits; -1 otherwise.
int SceneIndex(const std::string& stem, std::string& name) {
  const auto underscore = stem.find('_');
  if (underscore == std::string::npos || underscore == 0) return -1;
  int index = -1;
  const char* first = stem.data();
  const char* last = first + underscore;
  const auto [p, ec] = std::from_chars(first, last, index);
  if (ec != std::errc() || p != last || index < 0) return -1;
  name = stem.substr(underscore + 1);
  return name.empty() ? -1 : index;
}

std::string CheckSound(const fs::path& file, const std::string& name, const std::string& extension) {
  std::string error;
  if (extension == ".json") {
    std::string text;
    if (!ReadTextFile(file, text)) return file.string() + ": cannot read the file";
    auto desc = json::Parse(text, &error);
    if (!desc) return file.string() + ": malformed JSON: " + error;
    if (!AudioClip::FromJson(*desc, name, &error)) return file.string() + ": " + error;
    return {};
  }
  if (!AudioClip::FromFile(file.string(), &error)) return error;
  return {};
}

}  // namespace

AssetCheckResult CheckAssets(const std::string& assetsRoot, ComponentRegistry& registry, const AssetCheckSetup& setup) {
  AssetCheckResult result;
  auto fail = [&](const std::string& message) {
    result.ok = false;
    result.message = OneLine(message);
    return result;
  };
  std::error_code ec;
  if (!fs::is_directory(assetsRoot, ec)) return fail(assetsRoot + ": no such folder");
  const fs::path root(assetsRoot);
  std::vector<std::string> files;
  if (std::string error = ListFiles(root, files); !error.empty()) return fail(error);

  // Scratch components may expect a runtime; give them one unless the caller has.
  std::unique_ptr<Runtime> own;
  if (!Runtime::CurrentOrNull()) own = std::make_unique<Runtime>();
  // Fields naming sounds or animator controllers look them up under the application's data path.
  Application::SetPaths(Application::persistentDataPath(), assetsRoot);
  AssetDatabase db(assetsRoot, registry);
  if (setup.declareResources) setup.declareResources(db);

  // The folders read as a whole go first: templates and levels name their sprites and skeletons, so
  // a broken sheet is reported as itself rather than as the first template that misses a sprite.
  for (const auto& [folder, check] : setup.folders) {
    if (!check) continue;
    if (std::string error = check(); !error.empty()) return fail(error);
  }
  auto inFolder = [](const std::string& rel, const std::string& folder) { return StartsWith(rel, folder + "/"); };
  // Sounds next, for the same reason: a level that names a broken sound reports the sound itself.
  std::stable_partition(files.begin(), files.end(), [&](const std::string& rel) { return inFolder(rel, "sounds"); });
  for (const std::string& rel : files) {
    ++result.checked;
    const fs::path file = root / rel;
    if (std::string error = Readable(file); !error.empty()) return fail(error);
    const std::string extension = fs::path(rel).extension().string();
    bool external = false;
    for (const auto& [folder, check] : setup.folders) external = external || inFolder(rel, folder);
    if (external) continue;  // read by the folder's own check below

    std::string error;
    if (inFolder(rel, "sounds")) {
      if (extension == ".json" || extension == ".wav" || extension == ".ogg")
        error = CheckSound(file, Stem(rel, 7, extension.size()), extension);
    } else if (extension != ".json") {
      continue;
    } else if (inFolder(rel, "templates")) {
      error = db.LoadTemplate(Stem(rel, 10, 5)).error;
    } else if (inFolder(rel, "levels")) {
      error = db.LoadLevel(Stem(rel, 7, 5)).error;
    } else if (inFolder(rel, "scenes")) {
      std::string name;
      const int index = SceneIndex(Stem(rel, 7, 5), name);
      if (index < 0) return fail(file.string() + ": scene files are named <index>_<name>.json with an index from 0 to " +
                                 std::to_string(std::numeric_limits<int>::max()));
      error = db.LoadScene(index, name).error;
    } else if (inFolder(rel, "resources")) {
      const std::string path = Stem(rel, 10, 5);
      if (auto* check = db.DeclaredCheck(path)) {
        error = (*check)(path);
      } else {
        error = file.string() + ": no record type is declared for resources path '" + path + "'";
      }
    } else {
      std::string text;
      if (!ReadTextFile(file, text)) return fail(file.string() + ": cannot read the file");
      std::string perr;
      if (!json::Parse(text, &perr)) error = file.string() + ": malformed JSON: " + perr;
    }
    if (!error.empty()) return fail(error);
  }
  for (const auto& check : setup.checks) {
    if (!check) continue;
    if (std::string error = check(); !error.empty()) return fail(error);
  }
  return result;
}

int RunAssetChecker(const std::string& assetsRoot, ComponentRegistry& registry, const AssetCheckSetup& setup) {
  AssetCheckResult r = CheckAssets(assetsRoot, registry, setup);
  if (!r.ok) {
    std::cerr << r.message << "\n";
    return 1;
  }
  std::cout << "assets ok: " << r.checked << " files under " << assetsRoot << "\n";
  return 0;
}

}  // namespace engine
