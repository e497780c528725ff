// Stepping through an enumeration's defined values, as registered in the engine's enum value tables
// (ComponentRegistry::Enum), in ascending order of the values read as unsigned numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Orvek::Common::Util {

// The defined value after val, wrapping from the last to the first; val itself when it is not a
// defined value or the enumeration has no table.
template <class T>
  requires std::is_enum_v<T>
T GetNextEnum(T val, const engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared()) {
  using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
  const std::type_index type(typeid(T));
  std::vector<T> values;
  for (const std::string& name : registry.EnumNames(type)) {
    int64_t value = 0;
    if (registry.EnumValue(type, name, value)) values.push_back(static_cast<T>(value));
  }
  std::stable_sort(values.begin(), values.end(),
                   [](T a, T b) { return static_cast<Unsigned>(a) < static_cast<Unsigned>(b); });
  const auto at = std::find(values.begin(), values.end(), val);
  if (at == values.end()) return val;
  const auto next = at + 1;
  return next == values.end() ? values.front() : *next;
}

// Replaces val with GetNextEnum(val).
template <class T>
  requires std::is_enum_v<T>
void ShiftEnum(T& val, const engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared()) {
  val = GetNextEnum(val, registry);
}

}  // namespace Orvek::Common::Util
