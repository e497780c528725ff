#include "app/Game.h"

#include <memory>

#include "app/Components.h"
#include "platform/engine/AssetDatabase.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"

namespace app {
namespace {
std::unique_ptr<engine::AssetDatabase> database;
}

void RegisterGame(engine::Runtime& runtime, const std::string& assetsDir) {
  // The four scenes by build index; a scene file in assets/scenes takes the place of the bare root
  // object registered here.
  const char* names[] = {"Loading", "Menu", "GamePlay", "Brain"};
  for (int i = 0; i < 4; ++i) {
    std::string name = names[i];
    runtime.RegisterScene(i, name, [name](engine::SceneData&) { engine::SceneObject::Create(name); });
  }
  database = std::make_unique<engine::AssetDatabase>(assetsDir, Components());
  database->InstallSceneSource(runtime);
}

engine::AssetDatabase& Assets() { return *database; }

}  // namespace app
