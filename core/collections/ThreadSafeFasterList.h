// ThreadSafeFasterList<T>: a FasterList guarded by one reader-writer lock, for data shared with
// worker threads. References and buffers it hands out are used after the lock is left: callers
// that share them across threads arrange their own exclusion.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/Exceptions.h"
#include "core/collections/FasterList.h"
#include "core/threading/ReaderWriterLockSlimEx.h"

namespace Orvek::Common {

template <class T>
class ThreadSafeFasterList {
 public:
  ThreadSafeFasterList() : _list(std::make_shared<FasterList<T>>()) {}
  // Guards the given list itself, not a copy.
  explicit ThreadSafeFasterList(std::shared_ptr<FasterList<T>> list) : _list(std::move(list)) {
    if (!_list) throw ArgumentException("invalid list");
  }

  uint32_t Count() const {
    Reading guard(_lockQ);
    return _list->Count();
  }
  std::span<T> ToArrayFast(uint32_t& count) {
    Reading guard(_lockQ);
    return _list->ToArrayFast(count);
  }

  T& operator[](int32_t index) {
    Writing guard(_lockQ);
    return (*_list)[index];
  }
  void Add(const T& item) {
    Writing guard(_lockQ);
    _list->Add(item);
  }
  void Add(uint32_t location, const T& item) {
    Writing guard(_lockQ);
    _list->AddAt(location, item);
  }
  void Clear() {
    Writing guard(_lockQ);
    _list->Clear();
  }
  void FastClear() {
    Writing guard(_lockQ);
    _list->FastClear();
  }
  void Insert(uint32_t index, const T& item) {
    Writing guard(_lockQ);
    _list->Insert(index, item);
  }
  void RemoveAt(uint32_t index) {
    Writing guard(_lockQ);
    _list->RemoveAt(index);
  }
  void UnorderedRemoveAt(uint32_t index) {
    Writing guard(_lockQ);
    _list->UnorderedRemoveAt(index);
  }

 private:
  // The lock is left also when the list's operation throws.
  struct Reading {
    const ReaderWriterLockSlimEx& lock;
    explicit Reading(const ReaderWriterLockSlimEx& l) : lock(l) { lock.EnterReadLock(); }
    ~Reading() { lock.ExitReadLock(); }
  };
  struct Writing {
    const ReaderWriterLockSlimEx& lock;
    explicit Writing(const ReaderWriterLockSlimEx& l) : lock(l) { lock.EnterWriteLock(); }
    ~Writing() { lock.ExitWriteLock(); }
  };

  std::shared_ptr<FasterList<T>> _list;
  ReaderWriterLockSlimEx _lockQ = ReaderWriterLockSlimEx::Create();
};

}  // namespace Orvek::Common
