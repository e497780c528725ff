#include "app/Game.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"

namespace app {

void RegisterGame(engine::Runtime& runtime, const std::string& /*assetsDir*/) {
  // Scene contents come from assets/scenes once the asset database reads them; until then each scene
  // holds its root object only.
  const char* names[] = {"Loading", "Menu", "GamePlay", "Brain"};
  for (int i = 0; i < 4; ++i) {
    std::string name = names[i];
    runtime.RegisterScene(i, name, [name](engine::SceneData&) { engine::SceneObject::Create(name); });
  }
}

}  // namespace app
