// The asset checker: loads every asset under an assets folder the way the game does and stops at the
// first error, so broken data fails the build instead of a player's session.
#pragma once

#include <string>

#include "platform/engine/assets/ComponentRegistry.h"

namespace engine {

struct AssetCheckResult {
  bool ok = true;
  std::string message;  // the first error, "<file>: <object path>: <key>: <what>"
  int checked = 0;      // files loaded
};

// Templates, levels and scenes load as templates (every field read, every reference bound);
// resources load through their declared classes, as templates when they look like one, or as JSON;
// every other .json file must parse.
AssetCheckResult CheckAssets(const std::string& assetsRoot, ComponentRegistry& registry);

// The `--check-assets` entry: prints the first error (or a summary) and returns the exit code, 1 on
// an error and 0 when everything loads. Call after every Register...Components function has run.
int RunAssetChecker(const std::string& assetsRoot, ComponentRegistry& registry = ComponentRegistry::Shared());

}  // namespace engine
