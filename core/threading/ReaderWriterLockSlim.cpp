/*
 * Keeps a lock with read, upgradable and write modes as plain bookkeeping: a list of reader
 * threads, one upgrader, one writer and a count of waiting writers, all guarded by one mutex. Each
 * Enter method first rejects requests that clash with what the calling thread already holds, then
 * sleeps until its condition is true and records the thread. Each Exit method checks ownership,
 * clears the record and wakes the sleepers to test again. Modes belong to threads, so the thread
 * that entered must also exit.
 */
#include "core/threading/ReaderWriterLockSlim.h"

#include <algorithm>

#include "core/Exceptions.h"

namespace Orvek::Common {

namespace {
// A default thread id matches no running thread, so it can mark a free slot.
const std::thread::id kNobody{};
}

// Call with mutex_ held. A thread appears at most once in readers_, because EnterReadLock refuses
// a second entry.
bool ReaderWriterLockSlim::IsReaderLocked(std::thread::id self) const {
  return std::find(readers_.begin(), readers_.end(), self) != readers_.end();
}

void ReaderWriterLockSlim::EnterReadLock() {
  const auto self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  if (IsReaderLocked(self)) throw LockRecursionException("Recursive read lock acquisitions not allowed in this mode.");
  if (writer_ == self)
    throw LockRecursionException("A read lock may not be acquired with the write lock held in this mode.");
  if (upgrader_ == self)
    throw LockRecursionException("A read lock may not be acquired with the upgradeable read lock held in this mode.");
  // Waiting writers also hold back new readers; otherwise a steady flow of overlapping readers
  // could keep a writer out forever.
  changed_.wait(lock, [this] { return writer_ == kNobody && waitingWriters_ == 0; });
  readers_.push_back(self);
}

void ReaderWriterLockSlim::ExitReadLock() {
  const auto self = std::this_thread::get_id();
  std::lock_guard lock(mutex_);
  auto it = std::find(readers_.begin(), readers_.end(), self);
  if (it == readers_.end()) throw SynchronizationLockException("The read lock is being released without being held.");
  readers_.erase(it);
  // Sleepers share one condition variable but wait for different conditions, so waking just one
  // might pick a thread that still can't go on.
  changed_.notify_all();
}

void ReaderWriterLockSlim::EnterUpgradableReadLock() {
  const auto self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  if (upgrader_ == self)
    throw LockRecursionException("Recursive upgradeable lock acquisitions not allowed in this mode.");
  if (writer_ == self)
    throw LockRecursionException("An upgradeable lock may not be acquired with the write lock held in this mode.");
  if (IsReaderLocked(self)) throw LockRecursionException("Upgradeable lock may not be acquired with read lock held.");
  // Existing readers don't matter here: one upgrader may run beside them.
  changed_.wait(lock, [this] { return writer_ == kNobody && upgrader_ == kNobody && waitingWriters_ == 0; });
  upgrader_ = self;
}

void ReaderWriterLockSlim::ExitUpgradableReadLock() {
  const auto self = std::this_thread::get_id();
  std::lock_guard lock(mutex_);
  if (upgrader_ != self)
    throw SynchronizationLockException("The upgradeable lock is being released without being held.");
  if (writer_ == self)
    throw SynchronizationLockException("The upgradeable lock is being released while the write lock is held.");
  upgrader_ = kNobody;
  changed_.notify_all();
}

void ReaderWriterLockSlim::EnterWriteLock() {
  const auto self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  if (writer_ == self) throw LockRecursionException("Recursive write lock acquisitions not allowed in this mode.");
  // Without this check the thread would wait for readers_ to become empty while being in it
  // itself.
  if (IsReaderLocked(self))
    throw LockRecursionException(
        "Write lock may not be acquired with read lock held. This pattern is prone to deadlocks. Please ensure that "
        "read locks are released before taking a write lock. If an upgrade is necessary, use an upgrade lock in "
        "place of the read lock.");
  // Counted before sleeping, so new readers stop entering while the present ones drain.
  ++waitingWriters_;
  if (upgrader_ == self) {
    // The upgrade: other readers drain, nobody else can hold the upgradable or write mode.
    changed_.wait(lock, [this] { return readers_.empty(); });
  } else {
    changed_.wait(lock, [this] { return writer_ == kNobody && upgrader_ == kNobody && readers_.empty(); });
  }
  --waitingWriters_;
  // The count drops and the writer is recorded under one hold of the mutex, so no reader can slip
  // in between.
  writer_ = self;
}

void ReaderWriterLockSlim::ExitWriteLock() {
  const auto self = std::this_thread::get_id();
  std::lock_guard lock(mutex_);
  if (writer_ != self) throw SynchronizationLockException("The write lock is being released without being held.");
  // After an upgrade upgrader_ is still set, so the thread falls back to upgradable mode and must
  // exit that separately.
  writer_ = kNobody;
  changed_.notify_all();
}

bool ReaderWriterLockSlim::IsReadLockHeld() const {
  std::lock_guard lock(mutex_);
  return IsReaderLocked(std::this_thread::get_id());
}

bool ReaderWriterLockSlim::IsUpgradableReadLockHeld() const {
  std::lock_guard lock(mutex_);
  return upgrader_ == std::this_thread::get_id();
}

bool ReaderWriterLockSlim::IsWriteLockHeld() const {
  std::lock_guard lock(mutex_);
  return writer_ == std::this_thread::get_id();
}

}  // namespace Orvek::Common
