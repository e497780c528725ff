// TypeCache<T> and TypeHash<T>: the type object of T and its hash, computed on first use and kept.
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
