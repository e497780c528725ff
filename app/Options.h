// The nestwick runner's command line: what to run, for how long, with which data and assets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The longest run --seconds accepts; its frame count still fits the frame counter many times over.
inline constexpr double kMaxSeconds = 1e9;

struct Options {
  bool headless = false;
  bool help = false;
  bool checkAssets = false;  // load every asset, report the first error, and exit
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  int scene = 0;
  std::string dataDir;    // empty: the default data directory
  std::string assetsDir;  // empty: the repository's assets/ next to the build
  std::optional<uint64_t> seed;
  std::string logLevel = "info";
  std::string screenshot;  // write the last frame here as PNG
  std::string input;       // headless input script
  std::string templateName;  // instantiate assets/templates/<name>.json into the start scene
  std::optional<int32_t> level;  // open the gameplay scene on this classic level, as a returning player
  std::optional<int32_t> levelOther;  // the same for this hero level (LevelOther_N)
  // Play the game by itself until classic level N is won (recorded solutions, popups closed as a
  // player would); the run lasts as long as that takes.
  std::optional<int32_t> autoplay;
  // With autoplay: play brain levels 1 to N instead, through the menu's brain button.
  bool brain = false;
};

struct ParseResult {
  Options options;
  std::string error;  // one line naming the bad option; empty when parsing succeeded
  bool ok() const { return error.empty(); }
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

// The data directory: --data-dir, else $NESTWICK_DATA_DIR, else $XDG_DATA_HOME/nestwick2, else
// ~/.local/share/nestwick2.
std::string ResolveDataDir(const std::string& fromOption);
// The assets directory: --assets, else $NESTWICK_ASSETS_DIR, else assets/ found by walking up from
// the binary's folder, else the source tree's assets/ the build was configured from.
std::string ResolveAssetsDir(const std::string& fromOption, const std::string& binaryPath);

}  // namespace app
