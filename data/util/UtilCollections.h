// General helpers over collections (contains, add-if-missing, random pick and shuffle, index of the
// largest and smallest, dictionaries from lists and shuffled copies of them, sub-arrays) and random
// numbers in ranges and rectangles. Util is a namespace so the other groups of utilities can live in their own
// files. Collections may be passed by reference or by pointer; the checking operations raise
// ArgumentNull for a null pointer, as the game's callers expect of an absent collection.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "core/RandomFaster.h"
#include "data/util/UtilDictionary.h"
#include "data/util/UtilError.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace Util {

namespace detail {

// The collection type behind a reference or a pointer.
template <class C>
using Target = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<C>>>;
template <class C>
using Elem = typename Target<C>::value_type;

// The collection itself; a null pointer raises ArgumentNull with the parameter's name.
template <class C>
decltype(auto) Present(C&& collection, const char* name) {
  if constexpr (std::is_pointer_v<std::remove_cvref_t<C>>) {
    if (!collection) throw ::Error::ArgumentNull(name, "");
    return (*collection);
  } else {
    return (collection);
  }
}

template <class C>
int32_t CountOf(const C& c) {
  return static_cast<int32_t>(c.size());
}

}  // namespace detail

template <class C>
bool IsNullOrEmpty(const C* collection) {
  return collection == nullptr || collection->size() == 0;
}
template <class C>
  requires(!std::is_pointer_v<C>)
bool IsNullOrEmpty(const C& collection) {
  return collection.size() == 0;
}

// The element type's default equality and ordering.
template <class T>
bool Equals(const T& x, const T& y) {
  return x == y;
}
template <class T>
int32_t Compare(const T& x, const T& y) {
  if (x < y) return -1;
  if (y < x) return 1;
  return 0;
}

template <class C>
bool Exists(C&& collection, const detail::Elem<C>& value) {
  auto& c = detail::Present(collection, "collection");
  for (std::size_t i = 0; i < c.size(); ++i)
    if (Equals<detail::Elem<C>>(c[i], value)) return true;
  return false;
}

// Appends value unless it is already present; true when appended.
template <class C>
bool Add(C&& collection, const detail::Elem<C>& value) {
  auto& c = detail::Present(collection, "collection");
  if (Exists(c, value)) return false;
  c.push_back(value);
  return true;
}

// Adds the pair unless key is present (the stored value then stays); true when added.
template <class TKey, class TValue>
bool Add(OrderedDictionary<TKey, TValue>& dictionary, const TKey& key, const TValue& value) {
  if (dictionary.ContainsKey(key)) return false;
  dictionary.Add(key, value);
  return true;
}
template <class TKey, class TValue>
bool Add(OrderedDictionary<TKey, TValue>* dictionary, const TKey& key, const TValue& value) {
  if (!dictionary) throw ::Error::ArgumentNull("dictionary", "");
  return Add(*dictionary, key, value);
}

// A random element (RandomInstance, Next(0, count)); the type's default value, without a draw, for
// an empty collection.
template <class C>
detail::Elem<C> PickRandom(C&& collection) {
  auto& c = detail::Present(collection, "collection");
  const int32_t count = detail::CountOf(c);
  if (count == 0) return detail::Elem<C>{};
  const int32_t i = Skyloom::Utility::RandomInstance::This().Next(0, count);
  return c[static_cast<std::size_t>(i)];
}

// As PickRandom, and the element leaves the list (the ones behind it move down).
template <class C>
detail::Elem<C> PopRandom(C&& collection) {
  auto& c = detail::Present(collection, "collection");
  const int32_t count = detail::CountOf(c);
  if (count == 0) return detail::Elem<C>{};
  const int32_t i = Skyloom::Utility::RandomInstance::This().Next(0, count);
  detail::Elem<C> item = std::move(c[static_cast<std::size_t>(i)]);
  c.erase(c.begin() + i);
  return item;
}

namespace detail {
// The element whose key wins against the best so far; the selector runs once per element, in order.
template <class C, class F, class Better>
Elem<C> BestItem(C&& collection, F&& selector, Better better) {
  auto& c = Present(collection, "collection");
  if (c.size() == 0) throw InvalidOperationException("Sequence is empty.");
  std::size_t best = 0;
  auto bestKey = std::invoke(selector, c[0]);
  for (std::size_t i = 1; i < c.size(); ++i) {
    auto key = std::invoke(selector, c[i]);
    if (better(Compare(key, bestKey))) {
      best = i;
      bestKey = std::move(key);
    }
  }
  return c[best];
}
// Element 0 is read unchecked by the game: an empty collection fails on that read.
template <class C, class Better>
std::pair<int32_t, Elem<C>> BestIndex(C&& collection, Better better) {
  auto& c = Present(collection, "collection");
  if (c.size() == 0) throw IndexOutOfRangeException();
  int32_t index = 0;
  for (std::size_t i = 1; i < c.size(); ++i)
    if (better(Compare<Elem<C>>(c[static_cast<std::size_t>(index)], c[i]))) index = static_cast<int32_t>(i);
  return {index, c[static_cast<std::size_t>(index)]};
}
}  // namespace detail

// Empty collections raise "Sequence is empty."; on equal keys the earliest element wins.
template <class C, class F>
detail::Elem<C> MaxItem(C&& collection, F&& selector) {
  return detail::BestItem(collection, selector, [](int32_t cmp) { return cmp > 0; });
}
template <class C, class F>
detail::Elem<C> MinItem(C&& collection, F&& selector) {
  return detail::BestItem(collection, selector, [](int32_t cmp) { return cmp < 0; });
}
// (index, item) of the greatest / least element; ties keep the earliest index. Empty collections
// raise IndexOutOfRangeException.
template <class C>
std::pair<int32_t, detail::Elem<C>> MaxIndex(C&& collection) {
  return detail::BestIndex(collection, [](int32_t cmp) { return cmp < 0; });
}
template <class C>
std::pair<int32_t, detail::Elem<C>> MinIndex(C&& collection) {
  return detail::BestIndex(collection, [](int32_t cmp) { return cmp > 0; });
}

// Fisher-Yates from the back with Rand's generator: n - 1 draws of Next(n) for n elements.
template <class C>
  requires requires(detail::Target<C>& c) { c[0]; c.size(); }
void Shuffle(C& source) {
  auto n = static_cast<int32_t>(source.size());
  Orvek::Common::Random& rand = Orvek::Common::Rand::ThreadSafe();
  while (n > 1) {
    const int32_t k = rand.Next(n);
    --n;
    if (k == n) continue;
    detail::Elem<C> tmp = std::move(source[static_cast<std::size_t>(k)]);
    source[static_cast<std::size_t>(k)] = std::move(source[static_cast<std::size_t>(n)]);
    source[static_cast<std::size_t>(n)] = std::move(tmp);
  }
}

// Pairs [i] of keys and values, added in order. Different lengths raise "Size keys and size values
// diffirent!" before anything is built; a repeated key fails at its second occurrence.
template <class TKey, class TValue>
OrderedDictionary<TKey, TValue> MakeDictionary(const std::vector<TKey>& keys, const std::vector<TValue>& values) {
  if (keys.size() != values.size()) throw ArgumentException("Size keys and size values diffirent!");
  OrderedDictionary<TKey, TValue> made;
  for (std::size_t i = 0; i < keys.size(); ++i) made.Add(keys[i], values[i]);
  return made;
}
template <class TKey, class TValue>
OrderedDictionary<TKey, TValue> MakeDictionary(const std::vector<TKey>* keys, const std::vector<TValue>* values) {
  if (!keys) throw ::Error::ArgumentNull("keys", "");
  if (!values) throw ::Error::ArgumentNull("values", "");
  return MakeDictionary(*keys, *values);
}

// A copy of the dictionary with its pairs in shuffled order (RandomInstance, Next(n)); the source stays.
template <class T1, class T2>
OrderedDictionary<T1, T2> Shuffle(const OrderedDictionary<T1, T2>& source) {
  std::vector<T1> keys = source.Keys();
  std::vector<T2> values = source.Values();
  auto n = static_cast<int32_t>(keys.size());
  Skyloom::Utility::RandomFaster& rand = Skyloom::Utility::RandomInstance::This();
  while (n > 1) {
    const int32_t k = rand.Next(n);
    --n;
    std::swap(keys[static_cast<std::size_t>(k)], keys[static_cast<std::size_t>(n)]);
    std::swap(values[static_cast<std::size_t>(k)], values[static_cast<std::size_t>(n)]);
  }
  return MakeDictionary(keys, values);
}

// count elements from source[start] on; a range outside the source raises IndexOutOfRangeException.
template <class T>
std::vector<T> Sub(const std::vector<T>& source, int32_t start, int32_t count) {
  if (start < 0 || count < 0 || static_cast<int64_t>(start) + count > static_cast<int64_t>(source.size()))
    throw IndexOutOfRangeException();
  return std::vector<T>(source.begin() + start, source.begin() + start + count);
}

// (max - min) * u + min in double, u one NextDouble draw.
double NextDouble(Skyloom::Utility::RandomFaster& randomFaster, double min, double max);
// The span in float, the blend in double, rounded to float: the rounding can reach max.
float NextDouble(Skyloom::Utility::RandomFaster& randomFaster, float min, float max);
// A point in rect grown by extendDistance on every side; x is drawn before y.
engine::Vector2 RandomPosition(const engine::Rect& rect, float extendDistance);
// A rectangle of width x height (no bigger than rect) at a random spot inside rect.
engine::Rect RandomSubRect(const engine::Rect& rect, float width, float height);

}  // namespace Util
