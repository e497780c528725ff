// Scenes: a loaded scene's root objects (SceneData, owned by the runtime) and Scene, the small value
// handle game code keeps and compares ("which scene is this object in").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

struct SceneData {
  uint64_t handle = 0;  // unique per load, so a reload is a different scene
  int buildIndex = -1;
  std::string name;
  bool isLoaded = false;
  std::vector<std::unique_ptr<SceneObject>> roots;
};

class Scene {
 public:
  Scene() = default;
  explicit Scene(const SceneData* data)
      : handle_(data ? data->handle : 0), buildIndex_(data ? data->buildIndex : -1), name_(data ? data->name : "") {}

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  uint64_t handle() const { return handle_; }
  bool IsValid() const { return handle_ != 0; }
  // True while this load of the scene is still the loaded one.
  bool isLoaded() const;
  int rootCount() const;
  std::vector<SceneObject*> GetRootGameObjects() const;

  bool operator==(const Scene& o) const { return handle_ == o.handle_; }

 private:
  uint64_t handle_ = 0;
  int buildIndex_ = -1;
  std::string name_;
};

}  // namespace engine
