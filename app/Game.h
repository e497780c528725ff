// What the runner starts: the game's scenes by build index, registered with the runtime.
#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace app {

// Registers the four scenes (0 loading, 1 menu, 2 gameplay, 3 brain teasers).
void RegisterGame(engine::Runtime& runtime, const std::string& assetsDir);

}  // namespace app
