// Type names as game code sees them: the class name without its namespaces ("AudioManager").
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The demangled name with namespace qualifiers removed (template arguments are kept as written).
std::string SimpleTypeName(const std::type_info& type);
// The demangled, fully qualified name.
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
  return SimpleTypeName(typeid(T));
}

}  // namespace engine
