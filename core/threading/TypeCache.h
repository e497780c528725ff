// Per-type caches of the type object and its hash, filled once when the type is first used.
#pragma once

#include <cstdint>
#include <typeindex>
#include <typeinfo>

namespace Orvek::Common {

template <class T>
class TypeCache {
 public:
  static inline const std::type_info& Type = typeid(T);
};

template <class T>
class TypeHash {
 public:
  static inline const int32_t Hash = static_cast<int32_t>(std::type_index(TypeCache<T>::Type).hash_code());
};

}  // namespace Orvek::Common
