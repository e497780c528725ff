// The application as game code sees it: frame-rate target, quitting, where data lives, the platform
// and the build's identity.
#pragma once

#include <string>

namespace engine {

class Application {
 public:
  // -1: no cap (the window paces itself by vsync). The desktop loop sleeps to meet a positive target.
  static int targetFrameRate();
  static void targetFrameRate(int fps);
  // Asks the runner to stop after this frame (OnApplicationQuit is delivered then).
  static void Quit(int exitCode = 0);
  static bool isPlaying();
  static bool isFocused();
  static bool runInBackground() { return true; }
  // The data directory (progress, logs, tokens) and the assets folder.
  static const std::string& persistentDataPath();
  static const std::string& dataPath();
  static void SetPaths(std::string persistentDataPath, std::string dataPath);
  static std::string platform() { return "LinuxPlayer"; }
  static std::string version();
  static std::string identifier();
  static void SetIdentity(std::string version, std::string identifier);
  static void Reset();
};

}  // namespace engine
