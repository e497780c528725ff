// The widget kit's registration: its components and strategy classes by name, for scenes and
// templates.
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterWidgetComponents(engine::ComponentRegistry& registry);
