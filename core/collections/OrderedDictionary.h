// A key-to-value map of the common library that enumerates its pairs in the order they were added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Exceptions.h"

namespace Orvek::Common {

template <class TKey, class TValue, class Hash = std::hash<TKey>>
class OrderedDictionary {
 public:
  using key_type = TKey;
  using mapped_type = TValue;
  using value_type = std::pair<TKey, TValue>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  int32_t Count() const { return static_cast<int32_t>(pairs_.size()); }
  std::size_t size() const { return pairs_.size(); }
  bool ContainsKey(const TKey& key) const { return index_.contains(key); }

  // A key already present is an ArgumentException; the dictionary is left unchanged.
  void Add(const TKey& key, TValue value) {
    if (ContainsKey(key)) throw ArgumentException("An item with the same key has already been added.");
    index_.emplace(key, pairs_.size());
    pairs_.emplace_back(key, std::move(value));
  }
  // Adds the pair, or replaces the value of a present key in its place.
  void Set(const TKey& key, TValue value) {
    if (auto it = index_.find(key); it != index_.end())
      pairs_[it->second].second = std::move(value);
    else
      Add(key, std::move(value));
  }
  bool TryGetValue(const TKey& key, TValue& value) const {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    value = pairs_[it->second].second;
    return true;
  }
  // An absent key is a KeyNotFoundException.
  const TValue& At(const TKey& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) throw KeyNotFoundException();
    return pairs_[it->second].second;
  }
  TValue& At(const TKey& key) { return const_cast<TValue&>(static_cast<const OrderedDictionary&>(*this).At(key)); }
  // Removes the pair; later pairs keep their order.
  bool Remove(const TKey& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t at = it->second;
    index_.erase(it);
    pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& entry : index_)
      if (entry.second > at) --entry.second;
    return true;
  }
  void Clear() {
    pairs_.clear();
    index_.clear();
  }

  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    keys.reserve(pairs_.size());
    for (const auto& p : pairs_) keys.push_back(p.first);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    values.reserve(pairs_.size());
    for (const auto& p : pairs_) values.push_back(p.second);
    return values;
  }

  const_iterator begin() const { return pairs_.begin(); }
  const_iterator end() const { return pairs_.end(); }
  friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) { return a.pairs_ == b.pairs_; }

 private:
  std::vector<value_type> pairs_;
  std::unordered_map<TKey, std::size_t, Hash> index_;
};

}  // namespace Orvek::Common
