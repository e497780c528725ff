/*
 * Forwards static scene calls to the current runtime and holds no state of its own, so a runtime
 * must exist first.
 */
#include "platform/engine/object/SceneManager.h"

#include <stdexcept>

#include "platform/engine/object/Runtime.h"

namespace engine {
namespace {
int IndexOf(const std::string& name) {
  int index = Runtime::Current().SceneIndex(name);
  // A negative index means an unknown name; throwing here keeps it from reaching a load.
  if (index < 0) throw std::out_of_range("Scene '" + name + "' is not registered");
  return index;
}
}  // namespace

// The returned handle copies id, build index and name, so it can outlive the scene.
Scene SceneManager::GetActiveScene() { return Scene(&Runtime::Current().ActiveScene()); }
int SceneManager::sceneCountInBuildSettings() { return Runtime::Current().SceneCount(); }
void SceneManager::LoadScene(int buildIndex) { Runtime::Current().LoadScene(buildIndex); }
void SceneManager::LoadScene(const std::string& name) { Runtime::Current().LoadScene(IndexOf(name)); }
AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) { return Runtime::Current().LoadSceneAsync(buildIndex); }
// An unknown name throws at this call, before any load is queued.
AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
  return Runtime::Current().LoadSceneAsync(IndexOf(name));
}

}  // namespace engine
