// Static scene loading as game code calls it: by build index or name, replacing or asynchronous.
#pragma once

#include <string>

#include "platform/engine/object/Coroutine.h"
#include "platform/engine/object/Scene.h"

namespace engine {

class SceneManager {
 public:
  static Scene GetActiveScene();
  static int sceneCountInBuildSettings();
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  static AsyncOperation LoadSceneAsync(int buildIndex);
  static AsyncOperation LoadSceneAsync(const std::string& name);
};

}  // namespace engine
