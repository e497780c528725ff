#include "app/Components.h"

namespace app {

engine::ComponentRegistry& Components() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  static const bool registered = [&registry] {
    engine::RegisterEngineComponents(registry);
    // Game folders add their Register...Components(registry) calls here.
    return true;
  }();
  (void)registered;
  return registry;
}

}  // namespace app
