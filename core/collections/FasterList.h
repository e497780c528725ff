// FasterList<T>: the growable array the library builds on. Callers may hold references into its
// slots and read its raw buffer; a fast clear only resets the count, so objects past the count stay
// there for reuse. "Reference" elements are std::shared_ptr<X>; every index is checked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Exceptions.h"

namespace Orvek::Common {

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class X>
struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {
  using Element = X;
};

// What ReuseOneSlot<TU>(result) and PreFill<TU> deal in: shared_ptr<TU> for object lists, TU itself
// for value lists.
template <class T, class TU>
struct SlotOf {
  static_assert(std::is_same_v<T, TU>, "a value list can only hold its own element type");
  using type = TU;
};
template <class X, class TU>
struct SlotOf<std::shared_ptr<X>, TU> {
  static_assert(std::is_base_of_v<X, TU>, "TU must derive from the list's element type");
  using type = std::shared_ptr<TU>;
};

inline void ThrowIndex() { throw IndexOutOfRangeException(); }

}  // namespace detail

template <class T>
class FasterList;
template <class T>
class FasterReadOnlyList;
template <class T>
class LocalFasterReadOnlyList;

// Walks a buffer and a count fixed when it was made; the buffer stays alive even if the list grows.
template <class T>
class FasterListEnumerator {
 public:
  FasterListEnumerator(std::shared_ptr<T[]> buffer, uint32_t size) : _buffer(std::move(buffer)), _size(size) {}

  bool MoveNext() {
    if (static_cast<uint32_t>(_counter) < _size) {
      ++_counter;
      return true;
    }
    return false;
  }
  T Current() const {
    if (_counter <= 0) detail::ThrowIndex();
    return _buffer[_counter - 1];
  }
  void Reset() { _counter = 0; }

 private:
  std::shared_ptr<T[]> _buffer;
  int32_t _counter = 0;
  uint32_t _size;
};

template <class T>
class FasterList {
 public:
  // Plain forwarders kept for callers that use the static form.
  struct NoVirt {
    static uint32_t Count(const FasterList& list) { return list._count; }
    static std::span<T> ToArrayFast(FasterList& list, uint32_t& count) { return list.ToArrayFast(count); }
    static std::span<T> ToArrayFast(FasterList& list) { return list.Buffer(); }
  };

  // One shared empty list per element type.
  static FasterList& DefaultEmptyList() {
    static FasterList list;
    return list;
  }

  FasterList() = default;
  explicit FasterList(uint32_t initialSize) : _buffer(Allocate(initialSize)), _capacity(initialSize) {}
  explicit FasterList(int32_t initialSize) : FasterList(CheckedSize(initialSize)) {}
  // A copy of the array.
  explicit FasterList(std::span<const T> collection) : FasterList(collection, static_cast<uint32_t>(collection.size())) {}
  // A copy of the first actualSize elements of the array.
  FasterList(std::span<const T> collection, uint32_t actualSize) : FasterList(actualSize) {
    if (actualSize > collection.size()) throw ArgumentException("Source array was not long enough.");
    std::copy_n(collection.begin(), actualSize, _buffer.get());
    _count = actualSize;
  }
  explicit FasterList(const std::vector<T>& collection) : FasterList(std::span<const T>(collection)) {}
  // Any other collection with a count, with extraSize free slots behind its elements.
  template <std::ranges::sized_range C>
    requires(!std::is_convertible_v<const C&, std::span<const T>> && !std::is_same_v<std::decay_t<C>, FasterList>)
  explicit FasterList(const C& collection, uint32_t extraSize = 0)
      : FasterList(static_cast<uint32_t>(std::ranges::size(collection)) + extraSize) {
    std::ranges::copy(collection, _buffer.get());
    _count = static_cast<uint32_t>(std::ranges::size(collection));
  }
  // A copy of the source's elements, capacity exactly its count.
  FasterList(const FasterList& other) : FasterList(std::span<const T>(other._buffer.get(), other._count)) {}
  explicit FasterList(const FasterReadOnlyList<T>& view);
  FasterList(FasterList&& other) noexcept
      : _buffer(std::move(other._buffer)), _capacity(std::exchange(other._capacity, 0)),
        _count(std::exchange(other._count, 0)) {}
  FasterList& operator=(const FasterList& other) {
    if (this != &other) *this = FasterList(other);
    return *this;
  }
  FasterList& operator=(FasterList&& other) noexcept {
    _buffer = std::move(other._buffer);
    _capacity = std::exchange(other._capacity, 0);
    _count = std::exchange(other._count, 0);
    return *this;
  }

  // Capacity and count initialSize, slots at their default.
  static FasterList PreInit(uint32_t initialSize) {
    FasterList list(initialSize);
    list._count = initialSize;
    return list;
  }
  // Capacity initialSize, count 0; for object lists every slot gets its own new TU.
  template <class TU>
  static FasterList PreFill(uint32_t initialSize) {
    using Slot = typename detail::SlotOf<T, TU>::type;
    FasterList list(initialSize);
    if constexpr (detail::IsSharedPtr<T>::value) {
      for (uint32_t i = 0; i < initialSize; ++i) list._buffer[i] = Slot(std::make_shared<TU>());
    }
    return list;
  }
  template <class TU>
  static FasterList Fill(uint32_t initialSize) {
    FasterList list = PreFill<TU>(initialSize);
    list._count = initialSize;
    return list;
  }

  // ---- Reading ---------------------------------------------------------------------------------

  uint32_t Count() const { return _count; }
  uint32_t Capacity() const { return _capacity; }

  // Any slot below the capacity, also those above the count.
  T& operator[](int32_t index) {
    if (index < 0) detail::ThrowIndex();
    return (*this)[static_cast<uint32_t>(index)];
  }
  T& operator[](uint32_t index) {
    if (index >= _capacity) detail::ThrowIndex();
    return _buffer[index];
  }
  const T& operator[](int32_t index) const { return const_cast<FasterList&>(*this)[index]; }
  const T& operator[](uint32_t index) const { return const_cast<FasterList&>(*this)[index]; }

  T& Peek() {
    if (_count == 0) detail::ThrowIndex();
    return _buffer[_count - 1];
  }

  bool Contains(const T& item) const {
    for (uint32_t i = 0; i < _count; ++i)
      if (_buffer[i] == item) return true;
    return false;
  }

  std::vector<T> ToArray() const { return std::vector<T>(_buffer.get(), _buffer.get() + _count); }
  // The buffer itself (its length is the capacity) and the count.
  std::span<T> ToArrayFast(uint32_t& count) {
    count = _count;
    return Buffer();
  }
  void CopyTo(std::span<T> array, uint32_t arrayIndex) const {
    if (arrayIndex > array.size() || array.size() - arrayIndex < _count)
      throw ArgumentException("Destination array was not long enough.");
    std::copy_n(_buffer.get(), _count, array.begin() + arrayIndex);
  }

  FasterListEnumerator<T> GetEnumerator() const { return FasterListEnumerator<T>(_buffer, _count); }
  // Range-for over the elements.
  T* begin() { return _buffer.get(); }
  T* end() { return _buffer.get() + _count; }
  const T* begin() const { return _buffer.get(); }
  const T* end() const { return _buffer.get() + _count; }

  // ---- Adding and growing ----------------------------------------------------------------------

  FasterList& Add(const T& item) {
    if (_count == _capacity) {
      T value = item;  // item may live in this buffer
      AllocateMore();
      _buffer[_count++] = std::move(value);
      return *this;
    }
    _buffer[_count++] = item;
    return *this;
  }
  // Stores item at the count; returns its index.
  uint32_t Push(const T& item) {
    AddAt(_count, item);
    return _count - 1;
  }
  void AddAt(uint32_t location, const T& item) {
    if (location == UINT32_MAX) detail::ThrowIndex();
    T value = item;  // item may live in this buffer
    ExpandTo(location + 1);
    _buffer[location] = std::move(value);
  }
  T& CreateOrGetAt(uint32_t location) {
    if (location == UINT32_MAX) detail::ThrowIndex();
    if (location >= _count) ExpandTo(location + 1);
    return _buffer[location];
  }
  void ExpandTo(uint32_t newSize) {
    if (_capacity < newSize) AllocateMore(newSize);
    if (_count < newSize) _count = newSize;
  }
  void ExpandBy(uint32_t increment) {
    uint32_t n = _count + increment;
    if (_capacity < n) AllocateMore(n);
    _count = n;
  }
  void AddRange(std::span<const T> items, uint32_t count) {
    if (count == 0) return;
    if (count > items.size()) throw ArgumentException("Source array was not long enough.");
    if (_capacity < _count + count) AllocateMore(_count + count);
    std::copy_n(items.begin(), count, _buffer.get() + _count);
    _count += count;
  }
  void AddRange(std::span<const T> items) { AddRange(items, static_cast<uint32_t>(items.size())); }
  void AddRange(const std::vector<T>& items) { AddRange(std::span<const T>(items)); }
  FasterList& AddRange(const FasterList& items) {
    // Copy first: the source may be this list, and growing would drop its buffer.
    std::vector<T> copy(items._buffer.get(), items._buffer.get() + items._count);
    AddRange(std::span<const T>(copy));
    return *this;
  }
  FasterList& AddRange(const FasterReadOnlyList<T>& items);

  void Insert(uint32_t index, const T& item) {
    if (index > _count) detail::ThrowIndex();
    T value = item;  // item may live in this buffer
    if (_count == _capacity) AllocateMore();
    std::move_backward(_buffer.get() + index, _buffer.get() + _count, _buffer.get() + _count + 1);
    _buffer[index] = std::move(value);
    ++_count;
  }

  // ---- Removing and clearing -------------------------------------------------------------------

  // Shifts the rest down; removing the last element leaves its slot as it was.
  void RemoveAt(uint32_t index) {
    if (index >= _count) detail::ThrowIndex();
    --_count;
    if (index == _count) return;
    std::move(_buffer.get() + index + 1, _buffer.get() + _count + 1, _buffer.get() + index);
    _buffer[_count] = T{};
  }
  // Moves the last element into index; false when index was the last one.
  bool UnorderedRemoveAt(uint32_t index) {
    if (index >= _count) detail::ThrowIndex();
    --_count;
    if (index == _count) {
      _buffer[_count] = T{};
      return false;
    }
    _buffer[index] = std::move(_buffer[_count]);
    _buffer[_count] = T{};
    return true;
  }
  // The removed slot, which keeps its content.
  T& Pop() {
    if (_count == 0) detail::ThrowIndex();
    return _buffer[--_count];
  }
  void Clear() {
    std::fill_n(_buffer.get(), _capacity, T{});
    _count = 0;
  }
  void FastClear() { _count = 0; }
  void ResetToReuse() { _count = 0; }
  void TrimCount(uint32_t newCount) {
    if (newCount > _capacity) throw ArgumentOutOfRangeException("The count cannot exceed the capacity.", "newCount");
    _count = newCount;
  }

  // ---- Reusing slots above the count -----------------------------------------------------------

  bool ReuseOneSlot() {
    if (_count >= _capacity) return false;
    ++_count;
    return true;
  }
  template <class TU>
  bool ReuseOneSlot() {
    return ReuseOneSlot();
  }
  // For object lists: hands back the object left in the next slot (false when it is empty);
  // an object of another type throws InvalidCastException.
  template <class TU>
  bool ReuseOneSlot(typename detail::SlotOf<T, TU>::type& result) {
    using Slot = typename detail::SlotOf<T, TU>::type;
    if (_count >= _capacity) {
      result = Slot{};
      return false;
    }
    if constexpr (detail::IsSharedPtr<T>::value) {
      const T& held = _buffer[_count];
      if (!held) {
        result = Slot{};
        return false;
      }
      Slot cast = std::dynamic_pointer_cast<TU>(held);
      if (!cast) throw InvalidCastException();
      result = std::move(cast);
    } else {
      result = Slot{};
    }
    ++_count;
    return true;
  }

  // ---- Capacity --------------------------------------------------------------------------------

  // Exactly newSize slots, keeping the old ones up to min(capacity, newSize), also above the count.
  void Resize(uint32_t newSize) {
    if (newSize < _count) throw ArgumentOutOfRangeException("The capacity cannot go below the count.", "newSize");
    if (newSize == _capacity) return;
    auto next = Allocate(newSize);
    std::copy_n(_buffer.get(), std::min(_capacity, newSize), next.get());
    _buffer = std::move(next);
    _capacity = newSize;
  }
  void Trim() {
    if (_count < _capacity) Resize(_count);
  }

 private:
  static std::shared_ptr<T[]> Allocate(uint32_t size) {
    return size == 0 ? std::shared_ptr<T[]>() : std::make_shared<T[]>(size);
  }
  static uint32_t CheckedSize(int32_t size) {
    if (size < 0) throw ArgumentOutOfRangeException("Non-negative number required.", "initialSize");
    return static_cast<uint32_t>(size);
  }
  std::span<T> Buffer() { return std::span<T>(_buffer.get(), _capacity); }

  // Growth copies only the slots below the count.
  void GrowTo(uint32_t newCapacity) {
    auto next = Allocate(newCapacity);
    if (_count > 0) std::copy_n(_buffer.get(), _count, next.get());
    _buffer = std::move(next);
    _capacity = newCapacity;
  }
  // Both rules work in single precision and truncate; a size past 32 bits is refused.
  static uint32_t Grown(float size) {
    if (!(size < 4294967296.0f)) throw ArgumentOutOfRangeException("The list cannot grow that large.");
    return static_cast<uint32_t>(size);
  }
  void AllocateMore() { GrowTo(Grown((static_cast<float>(_capacity) + 1.0f) * 1.5f)); }
  void AllocateMore(uint32_t n) { GrowTo(Grown(static_cast<float>(n) * 1.5f)); }

  std::shared_ptr<T[]> _buffer;
  uint32_t _capacity = 0;
  uint32_t _count = 0;

  friend class FasterReadOnlyList<T>;
};

// A view that cannot change the list's structure.
template <class T>
class FasterReadOnlyList {
 public:
  static FasterReadOnlyList defaultEmptyList() { return FasterReadOnlyList(FasterList<T>::DefaultEmptyList()); }

  FasterReadOnlyList(FasterList<T>& list) : _list(&list) {}  // NOLINT: a list reads as its read-only view

  uint32_t Count() const { return _list->Count(); }
  uint32_t Capacity() const { return _list->Capacity(); }
  T& operator[](int32_t index) const { return (*_list)[index]; }
  T& operator[](uint32_t index) const { return (*_list)[index]; }
  FasterListEnumerator<T> GetEnumerator() const { return _list->GetEnumerator(); }
  std::span<T> ToArrayFast(uint32_t& count) const { return _list->ToArrayFast(count); }
  void CopyTo(std::span<T> array, uint32_t arrayIndex) const { _list->CopyTo(array, arrayIndex); }
  const T* begin() const { return _list->begin(); }
  const T* end() const { return _list->end(); }
  operator LocalFasterReadOnlyList<T>() const { return LocalFasterReadOnlyList<T>(*_list); }  // NOLINT

 private:
  friend class FasterList<T>;
  FasterList<T>* _list;
};

// The same view with lower-case count and capacity.
template <class T>
class LocalFasterReadOnlyList {
 public:
  LocalFasterReadOnlyList(FasterList<T>& list) : _list(&list) {}  // NOLINT: a list reads as its read-only view

  uint32_t count() const { return _list->Count(); }
  uint32_t capacity() const { return _list->Capacity(); }
  T& operator[](int32_t index) const { return (*_list)[index]; }
  T& operator[](uint32_t index) const { return (*_list)[index]; }
  FasterListEnumerator<T> GetEnumerator() const { return _list->GetEnumerator(); }
  std::span<T> ToArrayFast(uint32_t& count) const { return _list->ToArrayFast(count); }

 private:
  FasterList<T>* _list;
};

template <class T>
FasterList<T>::FasterList(const FasterReadOnlyList<T>& view) : FasterList(*view._list) {}

template <class T>
FasterList<T>& FasterList<T>::AddRange(const FasterReadOnlyList<T>& items) {
  return AddRange(*items._list);
}

}  // namespace Orvek::Common
