// The asset checker: loads every asset under an assets folder the way the game does and stops at the
// first error, so broken data fails the build instead of a player's session.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"

namespace engine {

class AssetDatabase;

struct AssetCheckResult {
  bool ok = true;
  std::string message;  // the first error on one line, "<file>: <object path>: <key>: <what>"
  int checked = 0;      // files looked at
};

// What the game adds to the engine's own checks.
struct AssetCheckSetup {
  // Declares the record type of every resources/ file on the checker's database (DeclareResource);
  // a resources/ file nobody declared is an error naming it.
  std::function<void(AssetDatabase&)> declareResources;
  // Folders whose files a loader outside the engine reads as a whole (sprites, skeletons, terms):
  // the folder name under the root and a check that loads it and returns its first error, or empty.
  std::vector<std::pair<std::string, std::function<std::string()>>> folders;
  // Checks across files, run once every file has loaded (a setting that names files, ...): each
  // returns its first error, or empty.
  std::vector<std::function<std::string()>> checks;
};

// Walks the whole folder: an unreadable folder or file, a dangling link or anything that is not a
// file or folder is an error. Templates, levels and scenes load as templates (every field read, every
// reference bound); resources load through their declared types; sounds through the sound loader;
// the setup's folders through their checks; any other .json file must parse.
AssetCheckResult CheckAssets(const std::string& assetsRoot, ComponentRegistry& registry,
                             const AssetCheckSetup& setup = {});

// The `--check-assets` entry: prints the first error to stderr and returns 1, or prints "assets ok"
// with the count and returns 0. Call after every Register...Components function has run.
int RunAssetChecker(const std::string& assetsRoot, ComponentRegistry& registry = ComponentRegistry::Shared(),
                    const AssetCheckSetup& setup = {});

}  // namespace engine
