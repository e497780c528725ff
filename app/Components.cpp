#include "app/Components.h"

#include "app/Sandbox.h"

namespace app {

engine::ComponentRegistry& Components() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  static const bool registered = [&registry] {
    engine::RegisterEngineComponents(registry);
    RegisterSandboxComponents(registry);
    // Game folders add their Register...Components(registry) calls here.
    return true;
  }();
  (void)registered;
  return registry;
}

}  // namespace app
