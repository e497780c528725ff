// The common utilities' collection operations: random picks and removals on the calling thread's
// generator (Rand::ThreadSafe), shuffles, sub-arrays and insertion-ordered dictionary building.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/Random.h"
#include "core/collections/OrderedDictionary.h"

namespace Orvek::Common::Util {

namespace detail {

template <class T>
int32_t CountOf(const std::vector<T>& collection) {
  if (collection.size() > static_cast<std::size_t>(INT32_MAX)) throw OverflowException("Collection too large.");
  return static_cast<int32_t>(collection.size());
}

// Swaps at a draw k in [0, n) and n - 1, from the end; `swap` applies one swap.
template <class Swap>
void ShuffleIndices(int32_t n, Swap swap) {
  Random& random = Rand::ThreadSafe();
  while (n > 1) {
    const int32_t k = random.Next(n);
    swap(static_cast<std::size_t>(k), static_cast<std::size_t>(n - 1));
    --n;
  }
}

}  // namespace detail

// An element at a random index; the default value, without a draw, when empty.
template <class T>
T PickRandom(const std::vector<T>& collection) {
  if (collection.empty()) return T{};
  const int32_t index = Rand::ThreadSafe().Next(0, detail::CountOf(collection));
  return collection.at(static_cast<std::size_t>(index));
}

// (element, index); (default, -1) when empty. Draws once even when empty.
template <class T>
std::pair<T, int32_t> PickRandomWithIndex(const std::vector<T>& collection) {
  const int32_t index = Rand::ThreadSafe().Next(0, detail::CountOf(collection));
  if (collection.empty()) return {T{}, -1};
  return {collection.at(static_cast<std::size_t>(index)), index};
}

// Removes and returns a random element; the default value, without a draw, when empty.
template <class T>
T PopRandom(std::vector<T>& collection) {
  if (collection.empty()) return T{};
  const int32_t index = Rand::ThreadSafe().Next(0, detail::CountOf(collection));
  T element = std::move(collection.at(static_cast<std::size_t>(index)));
  collection.erase(collection.begin() + index);
  return element;
}

// Removes a random element and returns (element, index); (default, 0), without a draw, when empty.
template <class T>
std::pair<T, int32_t> PopRandomWithIndex(std::vector<T>& collection) {
  if (collection.empty()) return {T{}, 0};
  const int32_t index = Rand::ThreadSafe().Next(0, detail::CountOf(collection));
  T element = std::move(collection.at(static_cast<std::size_t>(index)));
  collection.erase(collection.begin() + index);
  return {std::move(element), index};
}

// In place, one draw per position from the end down to the second; fewer than two elements draw nothing.
template <class T>
void Shuffle(std::vector<T>& source) {
  detail::ShuffleIndices(detail::CountOf(source), [&](std::size_t a, std::size_t b) {
    using std::swap;
    swap(source.at(a), source.at(b));
  });
}

// keys[i] mapped to values[i], in index order. Counts that differ are an ArgumentException
// "Size keys and size values diffirent!"; a repeated key fails as the dictionary's Add does.
template <class TKey, class TValue>
OrderedDictionary<TKey, TValue> MakeDictionary(const std::vector<TKey>& keys, const std::vector<TValue>& values) {
  if (keys.size() != values.size()) throw ArgumentException("Size keys and size values diffirent!");
  OrderedDictionary<TKey, TValue> dictionary;
  for (std::size_t i = 0; i < keys.size(); ++i) dictionary.Add(keys[i], values[i]);
  return dictionary;
}

// A new dictionary with the same pairs inserted in a shuffled order; source is unchanged.
template <class TKey, class TValue>
OrderedDictionary<TKey, TValue> Shuffle(const OrderedDictionary<TKey, TValue>& source) {
  std::vector<TKey> keys;
  std::vector<TValue> values;
  for (const auto& [key, value] : source) {
    keys.push_back(key);
    values.push_back(value);
  }
  detail::ShuffleIndices(detail::CountOf(keys), [&](std::size_t a, std::size_t b) {
    using std::swap;
    swap(keys.at(a), keys.at(b));
    swap(values.at(a), values.at(b));
  });
  return MakeDictionary(keys, values);
}

// count elements from start; outside source's bounds is an IndexOutOfRangeException.
template <class T>
std::vector<T> Sub(const std::vector<T>& source, int32_t start, int32_t count) {
  if (start < 0 || count < 0 || static_cast<int64_t>(start) + count > static_cast<int64_t>(source.size()))
    throw IndexOutOfRangeException();
  return std::vector<T>(source.begin() + start, source.begin() + start + count);
}

// False, leaving the dictionary unchanged, when key is present; otherwise adds the pair.
template <class TKey, class TValue>
bool Add(OrderedDictionary<TKey, TValue>& dictionary, const TKey& key, TValue value) {
  if (dictionary.ContainsKey(key)) return false;
  dictionary.Add(key, std::move(value));
  return true;
}

template <class TKey, class TValue>
TValue GetOrDefault(const OrderedDictionary<TKey, TValue>& dictionary, const TKey& key, TValue defaultOverride) {
  TValue value{};
  return dictionary.TryGetValue(key, value) ? value : defaultOverride;
}

}  // namespace Orvek::Common::Util
