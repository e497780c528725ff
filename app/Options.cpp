/*
 * Turns the command line into an Options value and works out which data and assets folders a run
 * uses. ParseOptions walks the arguments once and returns at the first error, so options read
 * before the bad one stay set in the result and callers have to look at ok() first. Rules that
 * span several options are checked after the walk. The two Resolve functions take the folder
 * option, empty when it was not given, and fall back to the environment and then to built-in
 * places.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <type_traits>

namespace app {
namespace {

// Succeeds only when the whole text is one number: from_chars stops at the first character it
// cannot use, so "12x" leaves p short of e. A number too large for T comes back as an error in ec,
// and a minus sign is refused for unsigned types.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  auto [p, ec] = std::from_chars(b, e, out);
  // from_chars reads "inf" and "nan" as valid floating-point numbers, so they are turned away
  // here.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(out)) return false;
  return ec == std::errc() && p == e && !text.empty();
}

}  // namespace

// Written by hand apart from ParseOptions, so an option changed there has to be changed here too.
std::string UsageText() {
  return "usage: nestwick [options]\n"
         "  --headless          run without a window (chosen anyway when no display is available)\n"
         "  --frames N          stop after N frames\n"
         "  --seconds S         stop after S seconds of game time\n"
         "  --scene INDEX       scene to start in (default 0, the loading scene)\n"
         "  --data-dir DIR      where progress is kept (default ~/.local/share/nestwick2)\n"
         "  --assets DIR        the game's assets (default: the repository's assets/)\n"
         "  --seed N            seed the random generators for a repeatable run\n"
         "  --log-level LEVEL   info, warning, error or none (default info)\n"
         "  --screenshot FILE   write the last frame as PNG\n"
         "  --input FILE        drive the run with an input script (taps, drags, keys, text, screenshots)\n"
         "  --template NAME     instantiate assets/templates/NAME.json into the start scene\n"
         "  --level N           open the gameplay scene on classic level N, as a returning player\n"
         "  --level-other N     open the gameplay scene on hero level N (LevelOther_N)\n"
         "  --autoplay N        play the game by itself up to classic level N, one line per level\n"
         "  --brain             with --autoplay: play brain levels 1 to N instead\n"
         "  --check-assets      load every asset, print the first error and exit 1 on it\n"
         "  --help              show this text\n"
         "Headless runs step fixed 1/60 s frames as fast as they can; without --frames or --seconds\n"
         "they stop after 600 frames, with --input once the script is done, with --autoplay once it has\n"
         "won its last level or stopped on one (exit code 1).\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    std::string value;
    bool inlineValue = false;
    // Splits at the first '=', so "--input=a=b" gives the option "--input" and the value "a=b".
    // The value is cut out before a is shortened, since eq is a position in the full argument.
    if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      inlineValue = true;
    }
    // Takes the inline value or else the next argument, which it consumes by moving i on. That
    // argument is taken whatever it looks like, so "--frames -5" reaches the range check below
    // instead of being read as an option.
    auto needValue = [&](const char* what) -> bool {
      if (inlineValue) return true;
      if (i + 1 >= args.size()) {
        r.error = a + " needs " + what;
        return false;
      }
      value = args[++i];
      return true;
    };
    auto flagOnly = [&]() -> bool {
      if (!inlineValue) return true;
      r.error = a + " takes no value";
      return false;
    };
    if (a == "--headless") {
      if (!flagOnly()) return r;
      o.headless = true;
    } else if (a == "--brain") {
      if (!flagOnly()) return r;
      o.brain = true;
    } else if (a == "--check-assets") {
      if (!flagOnly()) return r;
      o.checkAssets = true;
    } else if (a == "--help" || a == "-h") {
      if (!flagOnly()) return r;
      o.help = true;
    } else if (a == "--frames") {
      int64_t n = 0;
      if (!needValue("a number of frames")) return r;
      if (!ParseNumber(value, n) || n < 0) return r.error = "--frames: '" + value + "' is not a whole number of frames", r;
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!needValue("a number of seconds")) return r;
      if (!ParseNumber(value, s) || !(s >= 0)) return r.error = "--seconds: '" + value + "' is not a number of seconds", r;
      // The limit itself passes. The cast in the message prints 1000000000, where to_string on the
      // double would append six decimals.
      if (s > kMaxSeconds)
        return r.error = "--seconds: '" + value + "' is more than " + std::to_string(static_cast<int64_t>(kMaxSeconds)) +
                         " seconds", r;
      o.seconds = s;
    } else if (a == "--scene") {
      int s = 0;
      if (!needValue("a scene index")) return r;
      if (!ParseNumber(value, s) || s < 0) return r.error = "--scene: '" + value + "' is not a scene index", r;
      o.scene = s;
    } else if (a == "--data-dir") {
      if (!needValue("a directory")) return r;
      if (value.empty()) return r.error = "--data-dir: the directory is empty", r;
      o.dataDir = value;
    } else if (a == "--assets") {
      if (!needValue("a directory")) return r;
      if (value.empty()) return r.error = "--assets: the directory is empty", r;
      o.assetsDir = value;
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!needValue("a number")) return r;
      if (!ParseNumber(value, s)) return r.error = "--seed: '" + value + "' is not a whole number", r;
      o.seed = s;
    } else if (a == "--screenshot") {
      if (!needValue("a file")) return r;
      if (value.empty()) return r.error = "--screenshot: the file name is empty", r;
      o.screenshot = value;
    } else if (a == "--input") {
      if (!needValue("a file")) return r;
      if (value.empty()) return r.error = "--input: the file name is empty", r;
      o.input = value;
    } else if (a == "--template") {
      if (!needValue("a template name")) return r;
      if (value.empty()) return r.error = "--template: the template name is empty", r;
      o.templateName = value;
    } else if (a == "--level") {
      int32_t n = 0;
      if (!needValue("a level number")) return r;
      if (!ParseNumber(value, n) || n < 1) return r.error = "--level: '" + value + "' is not a level number (1 or more)", r;
      o.level = n;
    } else if (a == "--level-other") {
      int32_t n = 0;
      if (!needValue("a level number")) return r;
      if (!ParseNumber(value, n) || n < 1)
        return r.error = "--level-other: '" + value + "' is not a level number (1 or more)", r;
      o.levelOther = n;
    } else if (a == "--autoplay") {
      int32_t n = 0;
      if (!needValue("a level number")) return r;
      if (!ParseNumber(value, n) || n < 1)
        return r.error = "--autoplay: '" + value + "' is not a level number (1 or more)", r;
      o.autoplay = n;
    } else if (a == "--log-level") {
      if (!needValue("a level")) return r;
      if (value != "info" && value != "warning" && value != "error" && value != "none")
        return r.error = "--log-level: '" + value + "' is not one of info, warning, error, none", r;
      o.logLevel = value;
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  // Both drive the pointer; one run takes one driver.
  if (o.brain && !o.autoplay) return r.error = "--brain is a mode of --autoplay: it needs --autoplay N", r;
  if (o.autoplay && !o.input.empty()) return r.error = "--autoplay and --input cannot be used together", r;
  if (o.level && o.levelOther) return r.error = "--level and --level-other cannot be used together", r;
  // An explicit "--scene 0" passes, as it equals the default.
  if (o.autoplay && (o.level || o.levelOther || o.scene != 0 || !o.templateName.empty()))
    return r.error = "--autoplay starts at the loading scene: it takes no --level, --level-other, --scene or --template", r;
  return r;
}

// The first source that is set wins, and an environment variable holding an empty string counts as
// not set. The option and NESTWICK_DATA_DIR are used as they stand, while the XDG and home folders
// get a nestwick2 subfolder.
std::string ResolveDataDir(const std::string& fromOption) {
  if (!fromOption.empty()) return fromOption;
  if (const char* d = std::getenv("NESTWICK_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return (std::filesystem::path(x) / "nestwick2").string();
  if (const char* h = std::getenv("HOME"); h && *h)
    return (std::filesystem::path(h) / ".local" / "share" / "nestwick2").string();
  // With none of the variables set, the result depends on the directory the run was started in.
  return (std::filesystem::current_path() / "nestwick2-data").string();
}

std::string ResolveAssetsDir(const std::string& fromOption, const std::string& binaryPath) {
  namespace fs = std::filesystem;
  if (!fromOption.empty()) return fromOption;
  if (const char* d = std::getenv("NESTWICK_ASSETS_DIR"); d && *d) return d;
  std::error_code ec;
  // Resolves symbolic links so the climb starts at the binary's real folder. On failure the path
  // is empty and the loop is skipped.
  fs::path dir = fs::weakly_canonical(fs::path(binaryPath), ec).parent_path();
  // Looks in the binary's folder and at most four above it: /r/build/bin/app tries /r/build/bin,
  // /r/build, /r and /. README.md marks the assets folder, and an error while looking counts as
  // not found.
  for (int up = 0; up < 5 && !dir.empty(); ++up) {
    if (fs::is_regular_file(dir / "assets" / "README.md", ec)) return (dir / "assets").string();
    if (dir == dir.parent_path()) break;
    dir = dir.parent_path();
  }
#ifdef NESTWICK_SOURCE_ASSETS
  return NESTWICK_SOURCE_ASSETS;
#else
  return "assets";
#endif
}

}  // namespace app
