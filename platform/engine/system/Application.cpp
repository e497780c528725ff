/*
 * Holds process-wide facts about the application and forwards live ones to the current Runtime.
 * Paths and identity sit in one shared AppState, so they work without a Runtime. Frame rate,
 * quitting and focus look up the Runtime on each call; with none present, setters do nothing and
 * getters return -1 or false.
 */
#include "platform/engine/system/Application.h"

#include "platform/engine/object/Runtime.h"

namespace engine {
namespace {
struct AppState {
  std::string persistentDataPath;
  std::string dataPath;
  std::string version = "1.0.0";
  std::string identifier = "nestwick2";
};
AppState& State() {
  static AppState s;
  return s;
}
}  // namespace

int Application::targetFrameRate() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt ? rt->time().targetFrameRate : -1;
}

void Application::targetFrameRate(int fps) {
  // Zero and negative rates are both stored as -1, the value for no cap.
  if (Runtime* rt = Runtime::CurrentOrNull()) rt->time().targetFrameRate = fps > 0 ? fps : -1;
}

void Application::Quit(int exitCode) {
  if (Runtime* rt = Runtime::CurrentOrNull()) {
    rt->exitCode(exitCode);
    rt->RequestQuit();
  }
}

bool Application::isPlaying() { return Runtime::CurrentOrNull() != nullptr; }

bool Application::isFocused() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt && rt->focused();
}

// The reference points into the shared state, so a later SetPaths or Reset changes what the caller
// sees.
const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
const std::string& Application::dataPath() { return State().dataPath; }

void Application::SetPaths(std::string persistentDataPath, std::string dataPath) {
  State().persistentDataPath = std::move(persistentDataPath);
  State().dataPath = std::move(dataPath);
}

std::string Application::version() { return State().version; }
std::string Application::identifier() { return State().identifier; }

void Application::SetIdentity(std::string version, std::string identifier) {
  State().version = std::move(version);
  State().identifier = std::move(identifier);
}

void Application::Reset() { State() = AppState(); }

}  // namespace engine
